// Prints how much of a core the program burns while the computer's moves
// glide: a board in a window plays a game against its engine (strength 1) with
// sliding on, and for every reply the process's CPU time during the glide is
// set against the glide's wall time. A fraction of 1.0 is one whole core busy;
// a UI thread that waits by sleeping shows only what repainting the image
// costs. The person's own moves are made without sliding, so only the
// engine's glides are counted. Not a test: nothing is asserted.
//
// Run: build/bench/board/slide_cpu_bench [AnimationDelay ms, default 3]
//      [replies, default 40]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <zarbelschach/chess_brd.h>

#include "board/widget/chess_brd_p.h"

using namespace zarbel;

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Glide {
  double wall = 0;
  double cpu = 0;
};

// A glide runs from the moment the floating image is shown until it is hidden
// again; the watch notes the clocks at both ends.
class GlideWatch : public QObject {
 public:
  std::vector<Glide> glides;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      wallStart_ = WallSeconds();
      cpuStart_ = ProcessCpuSeconds();
      open_ = true;
    } else if (event->type() == QEvent::Hide && open_) {
      glides.push_back({WallSeconds() - wallStart_, ProcessCpuSeconds() - cpuStart_});
      open_ = false;
    }
    return false;
  }

 private:
  double wallStart_ = 0;
  double cpuStart_ = 0;
  bool open_ = false;
};

// The person's move: the first legal one in square order, or none.
bool PlayFirstLegalMove(TChessBrd& board) {
  for (int from = 1; from <= 64; ++from) {
    for (int to = 1; to <= 64; ++to) {
      const Square a = ToSquare(from);
      const Square b = ToSquare(to);
      if (board.IsLegalMove(a, b)) return board.MakeMove(a, b);
    }
  }
  return false;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int delay = argc > 1 ? std::atoi(argv[1]) : 3;
  const int replies = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;

  QWidget window;
  window.resize(420, 420);
  auto* board = new TChessBrd(&window);
  board->move(10, 10);
  board->SetWidth(376);
  board->SetHeight(376);
  board->SetSizeOfSquare(41);
  board->SetAnimationDelay(delay);
  board->SetSearchDepth(1);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "the window was not shown\n");
    return 1;
  }
  // The floating image's widget comes with its first use: a slide of no
  // distance makes it without changing anything.
  Inside(*board).AnimateMove(Square::E2, Square::E2, 0);
  QWidget* image = Inside(*board).FloatingPieceImage().Widget();
  if (image == nullptr) {
    std::fprintf(stderr, "no floating image\n");
    return 1;
  }
  GlideWatch watch;
  image->installEventFilter(&watch);
  board->SetComputerPlaysBlack(true);

  int moves = 0;
  while (static_cast<int>(watch.glides.size()) < replies) {
    QCoreApplication::processEvents();
    if (!board->WhiteToMove() || board->Thinking()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      continue;
    }
    board->SetAnimateMoves(false);
    const bool moved = moves < 60 && PlayFirstLegalMove(*board);
    board->SetAnimateMoves(true);
    if (moved) {
      ++moves;
    } else {
      board->NewGame();  // the game ended or grew long: start again
      moves = 0;
    }
    // Wait for the engine's reply to be made.
    QElapsedTimer limit;
    limit.start();
    while (moved && !board->WhiteToMove() && limit.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }
  image->removeEventFilter(&watch);

  double wall = 0;
  double cpu = 0;
  std::vector<double> fractions;
  for (const Glide& g : watch.glides) {
    wall += g.wall;
    cpu += g.cpu;
    if (g.wall > 0) fractions.push_back(g.cpu / g.wall);
  }
  std::printf("platform %s, AnimationDelay %d ms, %d glides of the engine's replies\n",
              qPrintable(QGuiApplication::platformName()), delay,
              static_cast<int>(watch.glides.size()));
  std::printf("glide wall time  total %8.1f ms, mean %6.1f ms\n", wall * 1e3,
              wall * 1e3 / static_cast<double>(watch.glides.size()));
  std::printf("process CPU time total %8.1f ms\n", cpu * 1e3);
  std::printf("CPU during glides: %.3f of one core (median glide %.3f, worst %.3f)\n",
              wall > 0 ? cpu / wall : 0.0, fractions.empty() ? 0.0 : Median(fractions),
              fractions.empty() ? 0.0 : *std::max_element(fractions.begin(), fractions.end()));
  return 0;
}
