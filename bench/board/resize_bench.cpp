// How long a fitted board takes to follow its window: the widget with
// FitToWidget is resized through 200 sizes from 120 to 1600 pixels, and each
// step is timed from the resize until the board has repainted itself and
// been copied to the window (pieces drawn for the new size included). Prints
// the median, 95th percentile and largest step, how many piece images each
// step made, and the memory the piece images hold, for the pieces drawn at
// the squares' size and for the built-in set's pictures (ScalePieces off).
// Not a test: nothing is asserted.
//
// Processor time is the UI thread's own, so that other work on the machine
// does not count; the wall clock is printed beside it.
//
// Run: build/bench/board/resize_bench [ratio=1]   (offscreen unless
// QT_QPA_PLATFORM says otherwise; the ratio becomes QT_SCALE_FACTOR)
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include <zarbelschach/chess_brd.h>
#include "board/widget/chess_brd_p.h"

using namespace zarbel;

namespace {

// Processor time of this thread in ms: what a step costs, whatever else
// the machine runs meanwhile.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Figures {
  std::vector<double> ms;      // per step, wall clock
  std::vector<double> cpu;     // per step, this thread's processor time
  std::vector<double> pieces;  // per step, processor time of the pieces made for it
  int imagesMade = 0;
  int largestStepImages = 0;
  qint64 largestMemory = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::min<double>(v.size() - 1, p * (v.size() - 1) + 0.5));
  return v[i];
}

// Resizes `board` through the sizes, `rounds` times over, timing each step.
Figures Sweep(TChessBrd& board, const std::vector<int>& sizes, int rounds) {
  Figures f;
  const PieceSets& pieces = Inside(board).Pieces();
  for (int round = 0; round < rounds; ++round) {
    for (const int size : sizes) {
      const int made = pieces.ScaledCache().ImagesMade();
      bool painted = false;
      const auto connection =
          QObject::connect(&board, &TChessBrd::painted, [&painted] { painted = true; });
      QElapsedTimer clock;
      clock.start();
      const double cpu = ThreadMs();
      // The pieces for the new size, made first on their own to tell their
      // share of the step; the repaint then finds them made.
      if (pieces.ScaleToSquares()) {
        const int square = (size - 2 * board.SizeOfBorder()) / 8;
        const int side = static_cast<int>(std::lround(square * board.devicePixelRatioF()));
        for (const char letter : std::string_view("PNBRQKpnbrqk")) pieces.ScaledImage(letter, side);
        f.pieces.push_back(ThreadMs() - cpu);
      }
      board.resize(size, size);
      // The repaint the resize schedules, then the copy to the window.
      while (!painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
      board.repaint();
      f.cpu.push_back(ThreadMs() - cpu);
      f.ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
      QObject::disconnect(connection);
      const int step = pieces.ScaledCache().ImagesMade() - made;
      f.imagesMade += std::max(0, step);
      f.largestStepImages = std::max(f.largestStepImages, step);
      f.largestMemory = std::max(f.largestMemory, pieces.ImageMemoryBytes());
    }
  }
  return f;
}

void Print(const char* what, const Figures& f, const TChessBrd& board) {
  std::printf(
      "%s:\n  %zu steps; processor time per step: median %.2f ms, p95 %.2f ms, max "
      "%.2f ms; wall clock: median %.2f ms, p95 %.2f ms\n  piece images made %d (at "
      "most %d in a step); piece images hold %.1f MiB (at most %.1f MiB)\n",
      what, f.ms.size(), Percentile(f.cpu, 0.5), Percentile(f.cpu, 0.95), Percentile(f.cpu, 1.0),
      Percentile(f.ms, 0.5), Percentile(f.ms, 0.95), f.imagesMade, f.largestStepImages,
      Inside(board).Pieces().ImageMemoryBytes() / 1048576.0, f.largestMemory / 1048576.0);
  if (!f.pieces.empty()) {
    std::printf(
        "  of which the pieces for the new size: median %.2f ms, p95 %.2f ms, max %.2f ms\n",
        Percentile(f.pieces, 0.5), Percentile(f.pieces, 0.95), Percentile(f.pieces, 1.0));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* ratio = argc > 1 ? argv[1] : "1";
  qputenv("QT_SCALE_FACTOR", ratio);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  std::vector<int> sizes;
  for (int i = 0; i < 200; ++i) sizes.push_back(120 + (1600 - 120) * i / 199);

  TChessBrd board;
  board.SetFitToWidget(true);
  board.SetResizeMaxSize(4096);
  board.SetDisplayCoords(CoordSet::All());
  board.SetBoardLines(true);
  board.resize(400, 400);
  board.show();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  std::printf("widget, device pixel ratio %.2f, 200 sizes from 120 to 1600 (twice over)\n",
              board.devicePixelRatioF());

  // A first pass through the sizes in either mode, not counted: the window's
  // buffers and the allocator's memory grow to the largest size once, which
  // would otherwise burden whichever sweep came first.
  for (const bool scale : {false, true}) {
    board.SetScalePieces(scale);
    Sweep(board, sizes, 1);
  }
  for (const StandardSet set : {StandardSet::Size40, StandardSet::SizeOrvan40}) {
    board.SetStandardSize(set);
    board.SetScalePieces(true);
    const Figures scaled = Sweep(board, sizes, 2);
    Print(set == StandardSet::Size40 ? "pieces at the squares' size, line art"
                                     : "pieces at the squares' size, polished",
          scaled, board);
    board.SetScalePieces(false);
    const Figures pictures = Sweep(board, sizes, 2);
    Print(set == StandardSet::Size40 ? "the set's pictures (Size40)"
                                     : "the set's pictures (SizeOrvan40)",
          pictures, board);
  }
  return 0;
}
