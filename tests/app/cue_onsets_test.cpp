// Every cue of a game is heard, except those a later cue cuts off. The window
// plays a scripted game through the program's own cue player into the null
// sink of a PulseAudio server (scripts/lib/services.sh starts one), whose
// monitor is recorded meanwhile. Each cue the window started is then looked
// for in the recording:
//   - a cue followed by the next one within a moment (the window starts
//     "laser", "error" and "tot" of a mating capture back to back) is cut off
//     at once and need not be heard;
//   - every other cue must be heard from its start, as far as its own sound
//     goes or until the next cue begins, matched by the shape of its
//     loudness over time;
//   - nothing may sound where no cue was started.
// Without such a server the test reports itself skipped.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyleFactory>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

#include "app/data_files.h"
#include "app/main_form.h"
#include "app/sound_player.h"
#include "tests/app/monitor_recorder.h"

using namespace zarbel;
using namespace zarbel::test;

namespace {

constexpr int kWindowMs = 10;
// A cue followed by the next within this time is cut off before it can be
// told apart; it need not be heard.
constexpr int kCutAtOnceMs = 100;
// How late a cue may come out and still count as the one started.
constexpr int kLatestOnsetMs = 150;
constexpr double kLoud = 300;  // RMS of a 16-bit sample; the null sink's silence is 0

// Hands every cue on to the program's player and notes when it was asked for.
class TappedPlayer : public SoundPlayer {
 public:
  explicit TappedPlayer(SoundPlayer& inner) : inner_(inner) {}
  void Play(const QString& fileName) override {
    calls.push_back({std::chrono::steady_clock::now(), fileName});
    inner_.Play(fileName);
  }
  void Prepare() override { inner_.Prepare(); }

  struct Call {
    SteadyTime at;
    QString file;
  };
  std::vector<Call> calls;

 private:
  SoundPlayer& inner_;
};

// The loudness of a 16-bit mono wave file, window by window.
std::vector<double> Envelope(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 44) return {};
  const quint32 rate = qFromLittleEndian<quint32>(bytes.constData() + 24);
  const int data = int(bytes.indexOf("data"));
  if (data < 0 || rate == 0) return {};
  const auto* samples = bytes.constData() + data + 8;
  const qsizetype count = (bytes.size() - data - 8) / 2;
  const int perWindow = int(rate) * kWindowMs / 1000;
  std::vector<double> envelope;
  for (qsizetype start = 0; start + perWindow <= count; start += perWindow) {
    double sum = 0;
    for (qsizetype i = start; i < start + perWindow; ++i) {
      const double s = qFromLittleEndian<qint16>(samples + 2 * i);
      sum += s * s;
    }
    envelope.push_back(std::sqrt(sum / perWindow));
  }
  return envelope;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = double(a.size());
  const double ma = std::accumulate(a.begin(), a.end(), 0.0) / n;
  const double mb = std::accumulate(b.begin(), b.end(), 0.0) / n;
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// How many windows from the start a sound lasts: up to its last window above
// a tenth of its loudest.
std::size_t SoundingLength(const std::vector<double>& envelope) {
  const double loudest = *std::max_element(envelope.begin(), envelope.end());
  std::size_t length = 0;
  for (std::size_t i = 0; i < envelope.size(); ++i) {
    if (envelope[i] > loudest / 10) length = i + 1;
  }
  return length;
}

// One cue the window started, and what the recording holds of it.
struct StartedCue {
  SteadyTime at;
  QString file;
  double spanMs = 0;  // how long it may sound: its length, or until the next cue
  bool mustBeHeard = false;
  bool heard = false;
  bool toItsEnd = false;
  double onsetMs = -1;  // from the call to the start of its sound
  double match = 0;
};

// Looks for `cue` in the recording: its envelope, as far as it may sound,
// must follow the cue's own closely, starting at most kLatestOnsetMs late.
void Find(StartedCue& cue, const std::vector<SoundWindow>& recording) {
  const std::vector<double> full = Envelope(FindDataFile(cue.file));
  const std::size_t span =
      std::min(full.size(), std::size_t(std::max(1.0, cue.spanMs / kWindowMs)));
  if (span < 4) return;
  const std::vector<double> shape(full.begin(), full.begin() + std::ptrdiff_t(span));
  std::size_t first = 0;
  while (first < recording.size() && recording[first].end < cue.at) ++first;
  for (int lag = 0; lag <= kLatestOnsetMs / kWindowMs; ++lag) {
    const std::size_t start = first + std::size_t(lag);
    if (start + span > recording.size()) break;
    std::vector<double> heard(span);
    for (std::size_t i = 0; i < span; ++i) heard[i] = recording[start + i].rms;
    const double match = Correlation(shape, heard);
    const double level = std::accumulate(heard.begin(), heard.end(), 0.0) / double(span);
    if (match > cue.match && level > kLoud) {
      cue.match = match;
      cue.onsetMs = Ms(cue.at, recording[start].end) - kWindowMs;
      // Heard to the end of its span: it goes on sounding as long as the
      // file does (a window of slack for where the windows fall).
      cue.toItsEnd = SoundingLength(heard) + 2 >= SoundingLength(shape);
    }
  }
  cue.heard = cue.match >= 0.6;
}

}  // namespace

class CueOnsetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The cues are found beside the test, where the build copies them.
    QVERIFY(QDir::setCurrent(QStringLiteral(ZARBEL_TEST_SOUND_DIR)));
  }

  void everyCueNotCutOffIsHeard() {
    // ZARBEL_CUE_TEST_PLAYER=qt tries the Qt Multimedia player instead, to
    // compare; the test is meant for the program's own.
    std::unique_ptr<SoundPlayer> program =
        qEnvironmentVariable("ZARBEL_CUE_TEST_PLAYER") == QStringLiteral("qt")
            ? std::make_unique<QtSoundPlayer>()
            : MakeProgramSoundPlayer();
    TappedPlayer player(*program);
    TForm1 form(&player);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The window readies its player once its first frame stands.
    QTest::qWait(1500);
    TChessBrd& board = *form.ChessBrd1;

    MonitorRecorder recorder;
    QVERIFY(recorder.Start());
    const SteadyTime began = std::chrono::steady_clock::now();
    player.calls.clear();
    auto move = [&board](Square from, Square to) {
      QVERIFY(board.MakeMove(from, to));
      QTest::qWait(700);
    };

    // Two people: Black switched to "Mensch" ("Click001").
    form.RadioGroup2->SetItemIndex(0);
    QTest::qWait(500);
    // Captures ("laser"), a check ("error"), quiet moves (no cue).
    move(Square::E2, Square::E4);
    move(Square::D7, Square::D5);
    move(Square::E4, Square::D5);
    move(Square::D8, Square::D5);
    move(Square::B1, Square::C3);
    move(Square::D5, Square::E5);
    move(Square::F1, Square::E2);
    // Three take-backs ("next", 300 ms each) and the strength ("hotclik").
    for (int i = 0; i < 3; ++i) {
      form.SpeedButton2Click(nullptr);
      QTest::qWait(400);
    }
    form.SpinEdit1->setValue(2);
    QTest::qWait(500);
    form.SpinEdit1->setValue(1);
    QTest::qWait(500);
    // A new game: Black back to the computer ("Click001", 300 ms), "hotclik"
    // (300 ms), then "Click006".
    form.BitBtn1Click(nullptr);
    QTest::qWait(700);
    // Two people again, and a mate by a capture that checks: "laser",
    // "error" and "tot" start back to back, only "tot" is heard.
    form.RadioGroup2->SetItemIndex(0);
    QTest::qWait(500);
    move(Square::E2, Square::E4);
    move(Square::E7, Square::E5);
    move(Square::F1, Square::C4);
    move(Square::B8, Square::C6);
    move(Square::D1, Square::H5);
    move(Square::G8, Square::F6);
    move(Square::H5, Square::F7);
    QCOMPARE(form.ShownGameEnd(), GameEnd::Mate);
    // Against the computer: its answers ("credits" only sounds should a move
    // be listed while the engine thinks, which its hand-over rules out).
    form.BitBtn1Click(nullptr);
    QTest::qWait(700);
    for (const auto& [from, to] : {std::pair{Square::E2, Square::E4}, {Square::G1, Square::F3}}) {
      const int lines = form.ListBox1->count();
      QVERIFY(board.MakeMove(from, to));
      QTRY_VERIFY_WITH_TIMEOUT(form.ListBox1->count() >= lines + 2, 20000);
      QTest::qWait(900);
    }
    // "Autoplay anhalten" ("hotclik"), then quiet to the end.
    form.SpeedButton3Click(nullptr);
    QTest::qWait(1200);
    const std::vector<SoundWindow> recording = recorder.Stop(kWindowMs);
    const double coverage = recorder.Coverage();
    qInfo("recorded %.1f s, %.0f%% of the time", Ms(began, std::chrono::steady_clock::now()) / 1000,
          coverage * 100);
    QVERIFY2(coverage > 0.9, "the recording lost too much to judge");

    // The cues asked for, and which must be heard.
    std::vector<StartedCue> cues;
    for (std::size_t i = 0; i < player.calls.size(); ++i) {
      StartedCue cue{player.calls[i].at, player.calls[i].file};
      const double length = double(Envelope(FindDataFile(cue.file)).size()) * kWindowMs;
      const double untilNext =
          i + 1 < player.calls.size() ? Ms(cue.at, player.calls[i + 1].at) : 1e9;
      cue.spanMs = std::min(length, untilNext);
      cue.mustBeHeard = untilNext >= kCutAtOnceMs;
      Find(cue, recording);
      cues.push_back(cue);
    }
    int mustBeHeard = 0, heard = 0, cutOff = 0;
    QStringList lost;
    std::vector<double> onsets;
    for (const StartedCue& cue : cues) {
      qInfo("%8.0f ms  %-13s %-10s match %.2f  onset %5.0f ms  %s", Ms(began, cue.at),
            qPrintable(cue.file), cue.mustBeHeard ? "must sound" : "cut off", cue.match,
            cue.onsetMs, cue.heard ? (cue.toItsEnd ? "heard" : "heard, cut short") : "not heard");
      if (!cue.mustBeHeard) {
        ++cutOff;
        continue;
      }
      ++mustBeHeard;
      if (cue.heard && cue.toItsEnd) {
        ++heard;
        onsets.push_back(cue.onsetMs);
      } else {
        lost << QStringLiteral("%1 at %2 ms").arg(cue.file).arg(Ms(began, cue.at), 0, 'f', 0);
      }
    }
    std::sort(onsets.begin(), onsets.end());
    qInfo(
        "%d cues started, %d cut off at once by the next, %d heard of the %d that must be; "
        "onset median %.0f ms, largest %.0f ms",
        int(cues.size()), cutOff, heard, mustBeHeard,
        onsets.empty() ? -1.0 : onsets[onsets.size() / 2], onsets.empty() ? -1.0 : onsets.back());

    // Every kind of cue of the script was asked for.
    for (const char* name : {"Click001", "hotclik", "Click006", "next", "error", "tot", "laser"}) {
      const QString file = QString::fromLatin1(name) + QStringLiteral(".wav");
      QVERIFY2(std::any_of(cues.begin(), cues.end(),
                           [&](const StartedCue& c) { return c.file == file; }),
               name);
    }
    QVERIFY(cutOff >= 2);  // "laser" and "error" of the mating capture
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
    QCOMPARE(heard, mustBeHeard);

    // Nothing sounds where no cue may: outside the time from each cue's call
    // to the end of its span, found onset and a little more included.
    int strayMs = 0;
    for (const SoundWindow& window : recording) {
      if (window.rms <= kLoud) continue;
      const bool explained = std::any_of(cues.begin(), cues.end(), [&](const StartedCue& c) {
        const double since = Ms(c.at, window.end);
        return since >= 0 && since <= std::max(c.onsetMs, 0.0) + c.spanMs + 3 * kWindowMs + 50;
      });
      if (!explained) {
        strayMs += kWindowMs;
        qInfo("stray sound at %.0f ms", Ms(began, window.end));
      }
    }
    QVERIFY2(strayMs <= 2 * kWindowMs, qPrintable(QString::number(strayMs)));
  }
};

int main(int argc, char* argv[]) {
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);
  if (!MonitorRecorder::ServerAnswers()) {
    std::fputs(
        "SKIP: no PulseAudio server with the null sink (PULSE_SERVER); "
        "scripts/lib/services.sh starts one\n",
        stderr);
    return 77;
  }
  CueOnsetsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "cue_onsets_test.moc"
