// The cue player against a real sound server: a PulseAudio server with a null
// sink (started by scripts/lib/services.sh), whose monitor this test records
// with parec. It shows that a cue really sounds, and that a new cue cuts off
// the one still playing. Without a server the test reports itself skipped.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstdio>

#include "app/sound_player.h"
#include "tests/app/wav_writer.h"
#if defined(ZARBEL_HAVE_CANBERRA)
#include "app/desktop_sound_player.h"
#endif

using namespace zarbel;

namespace {

constexpr int kRate = 8000;    // recording rate, samples per second
constexpr int kWindowMs = 20;  // analysis window
constexpr int kWindow = kRate * kWindowMs / 1000;

QString Sink() {
  const QString sink = qEnvironmentVariable("ZARBEL_PULSE_SINK");
  return sink.isEmpty() ? QStringLiteral("zarbel_null") : sink;
}

bool ServerAnswers() {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) return false;
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"),
              {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
  if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) return false;
  return QString::fromUtf8(pactl.readAllStandardOutput()).contains(Sink());
}

// One analysis window of the recording.
struct Window {
  double rms;
  int crossings;  // zero crossings, twice the frequency per second times the window
};

// Records the sink's monitor while `during` runs, then for `tailMs` more.
class Recorder {
 public:
  void Start() {
    // A stream of zeros with a short latency keeps the null sink running and
    // rendering in small blocks: left to itself it renders seconds ahead, or
    // not at all while idle, and its monitor then delivers in bursts or gaps.
    silence_.setStandardInputFile(QStringLiteral("/dev/zero"));
    silence_.start(
        QStringLiteral("pacat"),
        {QStringLiteral("--playback"), QStringLiteral("-d"), Sink(), QStringLiteral("--raw"),
         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    QVERIFY(silence_.waitForStarted(5000));
    parec_.start(
        QStringLiteral("parec"),
        {QStringLiteral("-d"), Sink() + QStringLiteral(".monitor"), QStringLiteral("--raw"),
         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    QVERIFY(parec_.waitForStarted(5000));
    // Until the recording flows, nothing counts: wait for 300 ms of it.
    QTRY_VERIFY_WITH_TIMEOUT(parec_.bytesAvailable() >= kRate * 2 * 3 / 10, 10000);
    parec_.readAllStandardOutput();
  }

  QList<Window> Stop() {
    parec_.terminate();
    parec_.waitForFinished(5000);
    silence_.terminate();
    silence_.waitForFinished(5000);
    const QByteArray raw = parec_.readAllStandardOutput();
    QList<Window> windows;
    const auto* samples = reinterpret_cast<const uchar*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    for (qsizetype start = 0; start + kWindow <= count; start += kWindow) {
      double sum = 0;
      int crossings = 0;
      qint16 previous = 0;
      for (qsizetype i = start; i < start + kWindow; ++i) {
        const qint16 s = qFromLittleEndian<qint16>(samples + 2 * i);
        sum += double(s) * s;
        if (i > start && ((s >= 0) != (previous >= 0))) ++crossings;
        previous = s;
      }
      windows << Window{std::sqrt(sum / kWindow), crossings};
    }
    return windows;
  }

 private:
  QProcess silence_;
  QProcess parec_;
};

// One character per window, '#' where it sounds: printed to help a reader.
QString Picture(const QList<Window>& windows) {
  QString picture;
  for (const Window& w : windows) picture += w.rms > 500 ? QLatin1Char('#') : QLatin1Char('.');
  return picture;
}

// The windows in which something sounds (well above the null sink's silence).
QList<int> LoudWindows(const QList<Window>& windows) {
  QList<int> loud;
  for (int i = 0; i < windows.size(); ++i) {
    if (windows[i].rms > 500) loud << i;
  }
  return loud;
}

double FrequencyOf(const Window& w) {
  return w.crossings * 1000.0 / kWindowMs / 2.0;
}

// Plays what `scenario` starts while recording for `wallMs` in all. On a busy
// machine the recording can lose stretches; a recording much shorter than the
// time it ran is taken again, up to three times.
template <typename Scenario>
QList<Window> Record(int wallMs, Scenario scenario) {
  QList<Window> windows;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Recorder recorder;
    recorder.Start();
    QElapsedTimer clock;
    clock.start();
    scenario();
    QTest::qWait(int(qMax<qint64>(0, wallMs - clock.elapsed())));
    windows = recorder.Stop();
    qInfo("%s", qPrintable(Picture(windows)));
    if (windows.size() * kWindowMs >= wallMs * 8 / 10) break;
    qInfo("the recording has gaps; once more");
  }
  return windows;
}

enum class Pitch { Silent, Low, High };
Pitch PitchOf(const Window& w) {
  if (w.rms <= 500) return Pitch::Silent;
  return FrequencyOf(w) < 1000 ? Pitch::Low : Pitch::High;
}

}  // namespace

class RealSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void cueSoundsOnTheSink() {
    QVERIFY(WriteToneWav(QStringLiteral("tone.wav"), 1000, 1000));
    int fallbacks = 0;
    QtSoundPlayer player([&fallbacks] { ++fallbacks; });
    const QList<Window> windows =
        Record(1800, [&player] { player.Play(QStringLiteral("tone.wav")); });
    const QList<int> loud = LoudWindows(windows);
    QCOMPARE(fallbacks, 0);
    const int heardMs = int(loud.size()) * kWindowMs;
    // The second is heard (less what a gap in the recording may have lost,
    // never more), at its pitch.
    QVERIFY2(heardMs >= 500 && heardMs <= 1100, qPrintable(QString::number(heardMs)));
    const double pitch = FrequencyOf(windows[loud[loud.size() / 2]]);
    QVERIFY2(std::abs(pitch - 1000) < 100, qPrintable(QString::number(pitch)));
  }

  void newCueCutsOffTheOld() {
    QVERIFY(WriteToneWav(QStringLiteral("long.wav"), 400, 3000));
    QVERIFY(WriteToneWav(QStringLiteral("short.wav"), 1600, 300));
    int fallbacks = 0;
    QtSoundPlayer player([&fallbacks] { ++fallbacks; });
    const QList<Window> windows = Record(3600, [&player] {
      player.Play(QStringLiteral("long.wav"));
      QTest::qWait(600);
      player.Play(QStringLiteral("short.wav"));
    });
    QCOMPARE(fallbacks, 0);
    int lowMs = 0;
    int highMs = 0;
    int lowAfterHighMs = 0;  // the long cue heard again after the short one began
    for (const Window& window : windows) {
      const Pitch pitch = PitchOf(window);
      if (pitch == Pitch::Low) (highMs > 0 ? lowAfterHighMs : lowMs) += kWindowMs;
      if (pitch == Pitch::High) highMs += kWindowMs;
    }
    qInfo("low %d ms, high %d ms", lowMs, highMs);
    // The short cue sounds; the long one stops for it after about 600 of its
    // 3000 ms (a gap in the recording may hide some of these, never add) and
    // does not come back after it.
    QVERIFY2(highMs >= 150, qPrintable(QString::number(highMs)));
    QVERIFY2(lowMs <= 900, qPrintable(QString::number(lowMs)));
    // A window where the short cue starts or ends mixes it with silence and
    // may count as low; the long cue going on would add hundreds of ms.
    QVERIFY2(lowAfterHighMs <= 2 * kWindowMs, qPrintable(QString::number(lowAfterHighMs)));
  }

#if defined(ZARBEL_HAVE_CANBERRA)
  void desktopCueSoundsOnTheSink() {
    QVERIFY(WriteToneWav(QStringLiteral("tone.wav"), 1000, 1000));
    int fallbacks = 0;
    DesktopSoundPlayer player([&fallbacks] { ++fallbacks; });
    const QList<Window> windows =
        Record(1800, [&player] { player.Play(QStringLiteral("tone.wav")); });
    const QList<int> loud = LoudWindows(windows);
    QCOMPARE(fallbacks, 0);
    QVERIFY(player.Connected());
    const int heardMs = int(loud.size()) * kWindowMs;
    QVERIFY2(heardMs >= 500 && heardMs <= 1100, qPrintable(QString::number(heardMs)));
    const double pitch = FrequencyOf(windows[loud[loud.size() / 2]]);
    QVERIFY2(std::abs(pitch - 1000) < 100, qPrintable(QString::number(pitch)));
  }

  void desktopNewCueCutsOffTheOld() {
    QVERIFY(WriteToneWav(QStringLiteral("long.wav"), 400, 3000));
    QVERIFY(WriteToneWav(QStringLiteral("short.wav"), 1600, 300));
    int fallbacks = 0;
    DesktopSoundPlayer player([&fallbacks] { ++fallbacks; });
    const QList<Window> windows = Record(3600, [&player] {
      player.Play(QStringLiteral("long.wav"));
      QTest::qWait(600);
      player.Play(QStringLiteral("short.wav"));
    });
    QCOMPARE(fallbacks, 0);
    int lowMs = 0;
    int highMs = 0;
    int lowAfterHighMs = 0;
    for (const Window& window : windows) {
      const Pitch pitch = PitchOf(window);
      if (pitch == Pitch::Low) (highMs > 0 ? lowAfterHighMs : lowMs) += kWindowMs;
      if (pitch == Pitch::High) highMs += kWindowMs;
    }
    qInfo("low %d ms, high %d ms", lowMs, highMs);
    QVERIFY2(lowMs >= 300, qPrintable(QString::number(lowMs)));
    QVERIFY2(highMs >= 150, qPrintable(QString::number(highMs)));
    QVERIFY2(lowMs <= 900, qPrintable(QString::number(lowMs)));
    QVERIFY2(lowAfterHighMs <= 2 * kWindowMs, qPrintable(QString::number(lowAfterHighMs)));
  }

  // The program's own fallback: the desktop's "bell" through the same server,
  // for a file that is missing and for one that cannot be played.
  void desktopFallbackSoundIsHeard_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("missing file") << QStringLiteral("absent.wav");
    QTest::newRow("broken file") << QStringLiteral("broken.wav");
  }
  void desktopFallbackSoundIsHeard() {
    QFETCH(QString, file);
    QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/share/sounds/freedesktop/stereo/bell.oga")),
             "the desktop's sound theme is missing (sound-theme-freedesktop)");
    QFile broken(QStringLiteral("broken.wav"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("no wave at all");
    broken.close();
    DesktopSoundPlayer player;
    const QList<Window> windows = Record(1500, [&player, &file] { player.Play(file); });
    const int heardMs = int(LoudWindows(windows).size()) * kWindowMs;
    QVERIFY2(heardMs >= 100, qPrintable(QString::number(heardMs)));
  }
#endif
 private:
  QTemporaryDir dir_;
};

int main(int argc, char* argv[]) {
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);
  if (!ServerAnswers()) {
    std::fputs(
        "SKIP: no PulseAudio server with the null sink (PULSE_SERVER); "
        "scripts/lib/services.sh starts one\n",
        stderr);
    return 77;
  }
  RealSoundTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "real_sound_test.moc"
