// How soon a cue is heard after the window asks for it: the program's cue
// player plays a tone into the null sink of a PulseAudio server while the
// sink's monitor is recorded, and the time from Play() to the first loud
// stretch of the recording is taken (the end of a 5 ms stretch: a little
// late rather than early). Each run is a process of its own, so that its
// first cue meets a player that has loaded nothing yet:
//   cold      the first cue of a player that was never prepared (its library
//             and the server connection are loaded for that cue)
//   prepared  the first cue after Prepare(), as the window does once its
//             first frame is on screen
// and in both, a second cue 800 ms later. Prints each run, then the medians
// and the largest. Not a test: nothing is asserted.
//
// Usage: cue_latency_bench [RUNS]   (PULSE_SERVER and ZARBEL_PULSE_SINK as
// scripts/lib/services.sh sets them)

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/desktop_sound_player.h"
#include "tests/app/monitor_recorder.h"
#include "tests/app/wav_writer.h"

using namespace zarbel;
using namespace zarbel::test;

namespace {

constexpr int kWindowMs = 5;

void Sleep(int ms) {
  // The player's calls back onto this thread (only for failures) may run.
  const SteadyTime until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

std::optional<double> OnsetAfter(const std::vector<SoundWindow>& windows, SteadyTime from) {
  for (const SoundWindow& w : windows) {
    if (w.end > from && w.rms > 1000) return Ms(from, w.end);
  }
  return std::nullopt;
}

// One run in this process: prints "first second" latencies in ms, or "-".
int RunOnce(bool prepared) {
  QTemporaryDir dir;
  if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 1;
  if (!WriteToneWav(QStringLiteral("a.wav"), 1000, 300) ||
      !WriteToneWav(QStringLiteral("b.wav"), 700, 300)) {
    return 1;
  }
  MonitorRecorder recorder;
  if (!recorder.Start()) return 1;
  DesktopSoundPlayer player([] { std::fprintf(stderr, "fallback\n"); });
  if (prepared) {
    player.Prepare();
    Sleep(1000);
  } else {
    Sleep(300);
  }
  const SteadyTime first = std::chrono::steady_clock::now();
  player.Play(QStringLiteral("a.wav"));
  Sleep(800);
  const SteadyTime second = std::chrono::steady_clock::now();
  player.Play(QStringLiteral("b.wav"));
  Sleep(800);
  const std::vector<SoundWindow> windows = recorder.Stop(kWindowMs);
  const auto a = OnsetAfter(windows, first);
  const auto b = OnsetAfter(windows, second);
  std::printf("%s %s %.2f\n", a ? QByteArray::number(*a, 'f', 1).constData() : "-",
              b ? QByteArray::number(*b, 'f', 1).constData() : "-", recorder.Coverage());
  return 0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--one")
    return RunOnce(QByteArray(argv[2]) == "prepared");
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
  if (!MonitorRecorder::ServerAnswers()) {
    std::fprintf(stderr, "no PulseAudio server with the sink %s at PULSE_SERVER\n",
                 qPrintable(MonitorRecorder::Sink()));
    return 1;
  }
  std::printf("%-4s %-9s %10s %10s %9s\n", "run", "player", "first ms", "second ms", "recorded");
  for (const char* mode : {"cold", "prepared"}) {
    std::vector<double> firsts, seconds;
    for (int i = 0; i < runs; ++i) {
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--one"), QString::fromLatin1(mode)});
      child.waitForFinished(30000);
      const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
      if (fields.size() != 3) {
        std::printf("%-4d %-9s no result\n", i + 1, mode);
        continue;
      }
      std::printf("%-4d %-9s %10s %10s %8.0f%%\n", i + 1, mode, fields[0].constData(),
                  fields[1].constData(), fields[2].toDouble() * 100);
      if (fields[0] != "-") firsts.push_back(fields[0].toDouble());
      if (fields[1] != "-") seconds.push_back(fields[1].toDouble());
    }
    std::printf(
        "%s: first cue median %.1f ms, largest %.1f ms (%zu heard of %d); "
        "second cue median %.1f ms, largest %.1f ms (%zu heard)\n",
        mode, Median(firsts), firsts.empty() ? 0 : *std::max_element(firsts.begin(), firsts.end()),
        firsts.size(), runs, Median(seconds),
        seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()), seconds.size());
    std::fflush(stdout);
  }
  return 0;
}
