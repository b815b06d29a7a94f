// Prints what a board costs before it is used: the time from construction to
// the first full repaint on screen, with and without the engine thread, the
// size of the widget object and the resident memory that boards add. Not a
// test: nothing is asserted.
//
// Run: build/bench/board/board_startup_bench [design]   (uses the offscreen
// platform unless QT_QPA_PLATFORM says otherwise; QT_SCALE_FACTOR=2 measures
// a screen of two device pixels per logical pixel, whose pieces are built at
// that resolution on first use)
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include <zarbelschach/chess_brd.h>

using namespace zarbel;

namespace {

void Settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Resident memory of this process in KiB, from /proc (0 where there is none).
long ResidentKib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4;
}

// Mean milliseconds from constructing a board in a window to its first full
// repaint, over `runs` boards built and destroyed one after another.
double StartupMillis(int runs, bool designMode) {
  double total = 0;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.resize(420, 420);
    auto* board = new TChessBrd(&window, designMode);
    board->move(10, 20);
    window.show();
    while (!board->FirstPaintDone()) QCoreApplication::processEvents();
    total += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  return total / runs;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  {
    QWidget window;
    TChessBrd board(&window, true);
    std::printf("device pixel ratio %.2f: surface of a 368 x 368 board ",
                board.devicePixelRatioF());
    window.show();
    while (!board.FirstPaintDone()) QCoreApplication::processEvents();
    std::printf("%d x %d pixels, %lld KiB\n", board.Surface().width(), board.Surface().height(),
                static_cast<long long>(board.Surface().sizeInBytes() / 1024));
  }
  // The first board pays for loading fonts and pictures; it is not counted.
  StartupMillis(1, false);
  Settle();

  // Memory first, before boards built and freed by the timings leave room
  // in the heap that later boards would reuse. `design` as the argument
  // measures boards without an engine thread.
  const bool designMode = argc > 1 && qstrcmp(argv[1], "design") == 0;
  constexpr int kBoards = 40;
  {
    const long before = ResidentKib();
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < kBoards; ++i) {
      windows.push_back(std::make_unique<QWidget>());
      windows.back()->resize(420, 420);
      auto* board = new TChessBrd(windows.back().get(), designMode);
      board->move(10, 20);
      windows.back()->show();
      while (!board->FirstPaintDone()) QCoreApplication::processEvents();
    }
    Settle();
    const long after = ResidentKib();
    std::printf("resident memory per shown board (%d boards, %s): %.1f KiB\n", kBoards,
                designMode ? "design mode" : "with engine thread",
                static_cast<double>(after - before) / kBoards);
  }

  std::printf("resident memory once those boards are gone: %ld KiB\n", ResidentKib());
  std::printf("sizeof(TChessBrd): %zu bytes\n", sizeof(TChessBrd));
  std::printf("construction to first repaint, with engine thread: %.2f ms (mean of 50)\n",
              StartupMillis(50, false));
  std::printf("construction to first repaint, design mode: %.2f ms (mean of 50)\n",
              StartupMillis(50, true));
  // Boards built and destroyed one after another should leave nothing behind.
  const long beforeChurn = ResidentKib();
  StartupMillis(200, designMode);
  Settle();
  std::printf("resident memory left per board built and destroyed (200 boards): %.2f KiB\n",
              static_cast<double>(ResidentKib() - beforeChurn) / 200);
  std::printf("resident memory at the end: %ld KiB\n", ResidentKib());
  return 0;
}
