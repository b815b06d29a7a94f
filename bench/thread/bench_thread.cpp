// Prints two figures of the board with its engine thread:
//  1. the processor time the whole program uses while it waits for a person's
//     move (the engine plays Black, White is to move), over a number of
//     seconds (default 10); the goal is under 1% of one core;
//  2. the time from MakeMove (a person's e2-e4) to the engine's DoMove of its
//     answer at search depth 1 from the initial position, without the slide.
//
// Usage: zarbel_bench_thread [seconds]. Without a display it uses Qt's
// offscreen platform.
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Runs the event loop for `ms` milliseconds.
void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  QWidget window;
  window.resize(600, 420);
  auto* board = new TChessBrd(&window);
  board->SetSearchDepth(1);
  board->SetComputerPlaysBlack(true);
  window.show();
  RunFor(500);  // first paint done, engine released and asleep

  // 1. Waiting for a person's move.
  const double cpuBefore = ProcessCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  RunFor(seconds * 1000);
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  const double elapsed = static_cast<double>(wall.elapsed()) / 1000.0;
  std::printf(
      "waiting for a person's move: %.1f ms of processor time in %.2f s = %.3f%% of one core\n",
      cpu * 1000.0, elapsed, 100.0 * cpu / elapsed);

  // 2. From MakeMove to the engine's DoMove.
  board->SetAnimateMoves(false);
  QElapsedTimer sinceMakeMove;
  bool answered = false;
  double answerMs = 0;
  board->OnLegalMove = [&](TObject*, Square, Square) {
    if (Inside(*board).Engine()->InHandOver() && !answered) {
      answerMs = static_cast<double>(sinceMakeMove.nsecsElapsed()) / 1e6;
      answered = true;
    }
  };
  constexpr int kRounds = 25;
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    board->StopThinking();
    board->NewGame();
    answered = false;
    sinceMakeMove.start();
    board->MakeMove(Square::E2, Square::E4);
    QElapsedTimer guard;
    guard.start();
    while (!answered && guard.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    if (!answered) {
      std::printf("no answer within 10 s in round %d\n", round + 1);
      return 1;
    }
    times.push_back(answerMs);
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "MakeMove to the engine's DoMove, depth 1, initial position, %d rounds: "
      "min %.3f ms, median %.3f ms, max %.3f ms\n",
      kRounds, times.front(), times[times.size() / 2], times.back());
  return 0;
}
