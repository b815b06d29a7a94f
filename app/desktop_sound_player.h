#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "app/sound_player.h"

namespace zarbel {

/// The program's player: the cues go to the desktop's sound server through its
/// event-sound library, libcanberra, as other desktop programs' event sounds
/// do. The library is loaded, and the server connected, on a thread of the
/// player's own, at Prepare() or at the first cue, never before: nothing of
/// the sound system is in the process while its window is first drawn, and
/// no call of the user-interface thread ever waits for the server. Prepared,
/// a cue starts within a few milliseconds; unprepared, the first one waits
/// for the library and the connection, some 20 to 70 ms.
///
/// Play() looks the file up with FindDataFile() at every call and hands it to
/// the player's thread, which stops the cue still playing and starts the new
/// one. A file that is missing, is no wave file the library plays (PCM, 8 or
/// 16 bits) or is refused by the library gives the fallback sound. Without a
/// sound server or library the cues are silent; the program goes on as ever.
class DesktopSoundPlayer : public QObject, public SoundPlayer {
 public:
  /// `fallback` is called on the user-interface thread instead of a cue that
  /// cannot be played; the default plays the desktop's "bell" sound, or the
  /// display's bell where the desktop has none. A test may pass a counter.
  explicit DesktopSoundPlayer(std::function<void()> fallback = {}, QObject* parent = nullptr);
  /// Stops the cue still playing. Waits for the player's thread at most a
  /// moment: a thread held up by a sound server that does not answer is left
  /// to end on its own.
  ~DesktopSoundPlayer() override;

  void Play(const QString& fileName) override;

  /// Loads the library and connects to the sound server now, on the player's
  /// thread, so that the first cue does not wait for that. Returns at once.
  void Prepare() override;

  /// Plays the fallback sound: the desktop's "bell", else the display's bell.
  void PlayFallbackSound();

  /// For tests and benchmarks: waits until the player's thread has handled
  /// every request made so far, at most `timeoutMs`; true if it has.
  bool WaitUntilIdle(int timeoutMs) const;
  /// Whether the player's thread reached a sound server or device (as of the
  /// last request it handled).
  bool Connected() const;
  /// How many cues the library started without an error, and how many it
  /// refused (and got the fallback for instead), so far.
  int CuesStarted() const;
  int CuesRefused() const;

  struct Shared;

 private:
  void Fallback();
  void DisplayBell();

  std::function<void()> fallback_;
  std::shared_ptr<Shared> shared_;
};

/// Whether the file at `path` is a wave file the cue player can play: RIFF
/// WAVE, a plain 16-byte PCM format chunk, 1 to 8 channels of 8 or 16 bits,
/// a rate above 0, and a data chunk.
bool IsPlayableWave(const QString& path);

}  // namespace zarbel
