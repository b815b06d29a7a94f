// Prints how soon the computer's answer to a person's drop shows in the main
// window, and how long its slide takes: the time from the release of the mouse
// button to the first frame of the slide, and to the settled board (the move
// made, the floating piece gone). Two answers are measured, each the only legal
// reply, so that every run slides the same way: a pawn's two-square advance
// (83 one-pixel steps, as e2-e4) and a knight's move of one file and two ranks
// (125 steps, as g1-f3). The window is the program's own, with its stored
// settings, strength 1. Not a test: nothing is asserted.
//
// Run: build/bench/app/slide_bench [runs]   (offscreen unless QT_QPA_PLATFORM
// or a DISPLAY says otherwise; under X the frames reach the X server)
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/main_form.h"
#include "app/sound_player.h"
#include <zarbelschach/chess_brd.h>
#include "board/widget/chess_brd_p.h"

namespace {

using namespace zarbel;

class SilentPlayer : public SoundPlayer {
 public:
  void Play(const QString&) override {}
};

// Notes the frames of the floating piece image: each paint of it is one frame
// on screen.
class FrameWatch : public QObject {
 public:
  // Frames count only while `counts` says so.
  FrameWatch(QElapsedTimer& clock, std::function<bool()> counts)
      : clock_(clock), counts_(std::move(counts)) {}
  void Arm() {
    armed_ = true;
    first_ = -1;
    frames_ = 0;
    positions_.clear();
  }
  void Disarm() { armed_ = false; }
  double FirstMs() const { return first_; }
  int Frames() const { return frames_; }
  int Positions() const { return static_cast<int>(positions_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && event->type() == QEvent::Paint &&
        watched->objectName() == QStringLiteral("FloatingPieceImage") && counts_()) {
      if (first_ < 0) first_ = static_cast<double>(clock_.nsecsElapsed()) / 1.0e6;
      ++frames_;
      const QPoint p = static_cast<QWidget*>(watched)->pos();
      positions_.insert(static_cast<quint64>(p.x()) << 32 | static_cast<quint32>(p.y()));
    }
    return false;
  }

 private:
  QElapsedTimer& clock_;
  std::function<bool()> counts_;
  bool armed_ = false;
  double first_ = -1;
  int frames_ = 0;
  QSet<quint64> positions_;
};

QString Ranks(std::initializer_list<const char*> ranks) {
  QString text;
  for (const char* rank : ranks) text += QString::fromLatin1(rank);
  return text;
}

// The centre of a square ("e2") in the window, White at the bottom.
QPoint Centre(const char* square) {
  const int file = square[0] - 'a';
  const int rank = square[1] - '0';
  return {24 + file * 41 + 20, 24 + (8 - rank) * 41 + 20};
}

struct Case {
  const char* name;
  QString position;  // White, the person, to move
  const char* from;
  const char* to;
  Square replyFrom;  // Black's only legal answer
  Square replyTo;
};

struct Figures {
  std::vector<double> first;
  std::vector<double> settled;
  std::vector<int> frames;
  std::vector<int> positions;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

bool RunOnce(TForm1& form, FrameWatch& watch, QElapsedTimer& clock, const Case& c, Figures& out) {
  TChessBrd& board = *form.ChessBrd1;
  board.StopThinking();
  board.NewGame();  // a fresh record: no run repeats the position of another
  board.SetPosition(c.position);
  board.SetWhiteToMove(true);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  // The end of the engine's move: its piece stands on the target square and
  // the person is to move again.
  double settledAt = -1;
  board.OnPaint = [&](TObject*) {
    if (settledAt < 0 && board.WhiteToMove() && Inside(board).Game().PieceAt(c.replyFrom) == ' ' &&
        Inside(board).Game().PieceAt(c.replyTo) != ' ') {
      settledAt = static_cast<double>(clock.nsecsElapsed()) / 1.0e6;
    }
  };

  QWindow* window = form.windowHandle();
  const QPoint a = Centre(c.from);
  const QPoint b = Centre(c.to);
  QTest::mousePress(window, Qt::LeftButton, {}, a);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, a + (b - a) * i / 4);
  watch.Arm();
  clock.restart();
  QTest::mouseRelease(window, Qt::LeftButton, {}, b);
  QElapsedTimer limit;
  limit.start();
  while (settledAt < 0 && limit.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  watch.Disarm();
  board.OnPaint = nullptr;
  if (settledAt < 0 || watch.FirstMs() < 0) {
    return false;
  }
  out.first.push_back(watch.FirstMs());
  out.settled.push_back(settledAt);
  out.frames.push_back(watch.Frames());
  out.positions.push_back(watch.Positions());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

  SilentPlayer player;
  TForm1 form(&player);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::fprintf(stderr, "the window was not shown\n");
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  // The engine's slide comes while Black is to move: the person's drop is
  // made, the engine's move not yet.
  FrameWatch watch(clock, [&form] { return !form.ChessBrd1->WhiteToMove(); });
  app.installEventFilter(&watch);

  // Black's king is in check from the rook just dropped; one reply parries it.
  const Case cases[] = {
      {"pawn two squares (83 steps)",
       Ranks({"        ", "    p  B", "       p", "       k", "     K p", "        ", "        ",
              "R       "}),
       "a1", "a5", Square::E7, Square::E5},
      {"knight d6-e8 (125 steps)",
       Ranks({"       k", "      pp", "   n    ", "        ", "        ", "        ", "        ",
              "K   R   "}),
       "e1", "e8", Square::D6, Square::E8},
  };

  std::printf("platform %s, AnimationDelay %d ms, strength %d, %d runs each\n",
              qPrintable(QGuiApplication::platformName()), form.ChessBrd1->AnimationDelay(),
              form.ChessBrd1->SearchDepth(), runs);
  std::printf("%-30s %12s %12s %12s %12s %8s %10s\n", "computer's answer", "first med", "first max",
              "settled med", "settled max", "frames", "positions");
  for (const Case& c : cases) {
    Figures f;
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
      if (!RunOnce(form, watch, clock, c, f)) ++failed;
    }
    if (f.first.empty()) {
      std::printf("%-30s no run slid (%d failed)\n", c.name, failed);
      continue;
    }
    std::printf("%-30s %9.1f ms %9.1f ms %9.1f ms %9.1f ms %8d %10d", c.name, Median(f.first),
                *std::max_element(f.first.begin(), f.first.end()), Median(f.settled),
                *std::max_element(f.settled.begin(), f.settled.end()),
                *std::min_element(f.frames.begin(), f.frames.end()),
                *std::min_element(f.positions.begin(), f.positions.end()));
    if (failed > 0) std::printf("   (%d runs without a slide)", failed);
    std::printf("\n");
  }
  return 0;
}
