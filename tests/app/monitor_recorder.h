#pragma once

// Records what a PulseAudio null sink plays, from its monitor, with the time
// each stretch of sound came out: parec's output is read on a thread of its
// own, and every block is stamped with the steady clock when it arrives, so a
// stretch the recording lost moves nothing after it. A stream of zeros played
// into the sink with a short latency keeps it rendering in small blocks: left
// to itself it renders seconds ahead, or not at all while idle.
//
// The sink is ZARBEL_PULSE_SINK (default "zarbel_null") on the server of
// PULSE_SERVER (scripts/lib/services.sh starts one).

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace zarbel::test {

using SteadyTime = std::chrono::steady_clock::time_point;

/// One stretch of the recording: its loudness and when it came out.
struct SoundWindow {
  SteadyTime end;  // when its last sample arrived
  double rms = 0;
};

class MonitorRecorder {
 public:
  static constexpr int kRate = 8000;  // samples per second, mono

  MonitorRecorder();
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  /// Whether a server answers with the sink.
  static bool ServerAnswers();
  static QString Sink();

  /// Starts both streams and returns once the recording flows (at most 10 s);
  /// false if it did not.
  bool Start();
  /// Ends both streams and returns the recording in windows of `windowMs`.
  std::vector<SoundWindow> Stop(int windowMs);
  /// How much of the time since Start the recording covers, 0 to 1.
  double Coverage() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

/// The time from `from` to `to` in milliseconds.
inline double Ms(SteadyTime from, SteadyTime to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace zarbel::test
