// Prints how long the board's drawing takes: a full repaint at the main
// window's size and at a large size, the small update after a move, one
// drag-over, and a whole slide of a move. Not a test: nothing is asserted.
//
// Run: build/bench/board/board_bench   (uses the offscreen platform unless
// QT_QPA_PLATFORM says otherwise)
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

#include <zarbelschach/chess_brd.h>
#include "board/widget/chess_brd_p.h"

using namespace zarbel;

namespace {

// Mean time of one call in microseconds, over `runs` calls after a warm-up.
double MeanMicros(int runs, const std::function<void()>& call) {
  call();
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < runs; ++i) call();
  return static_cast<double>(clock.nsecsElapsed()) / 1000.0 / runs;
}

void Settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

void MainWindowSettings(TChessBrd& board) {
  board.SetWidth(376);
  board.SetHeight(376);
  board.SetBoardLines(true);
  board.FillBorderBitmap(QImage(QStringLiteral(":/form/marble.bmp")));
  TFont font;
  font.SetPixelHeight(9);
  font.Color = clWhite;
  board.FillCoordFont(font);
  board.FillCustomPieceSet(QImage(QStringLiteral(":/form/custom_set.bmp")));
  board.SetDisplayCoords(CoordSet::All());
  board.SetSizeOfSquare(41);
  board.SetSquareColorDark(clBlue);
  board.SetSquareColorLight(clYellow);
  board.SetStandardSize(StandardSet::Size40);
  Settle();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  QWidget window;
  window.resize(1100, 1100);
  auto* board = new TChessBrd(&window);
  board->move(10, 20);
  MainWindowSettings(*board);
  window.show();
  Settle();

  std::printf("board at %d x %d, squares of %d, pieces of %d\n", board->width(), board->height(),
              board->SizeOfSquare(), board->PieceImageSize());
  std::printf("full repaint (PaintBoard), 376 x 376: %.1f us\n",
              MeanMicros(300, [&] { board->PaintBoard(); }));
  std::printf("update after a move (2 squares, 1 piece, grid lines): %.1f us\n",
              MeanMicros(2000, [&] {
                board->PaintSquare(Square::E2);
                board->PaintSquare(Square::E4);
                board->DrawPiece(Square::E4, 'P');
                board->DrawGridLines();
              }));

  // One drag-over of a piece lifted from e2, as each pointer move makes it.
  bool accept = false;
  Inside(*board).HandleDragOver(board, 200, 200, TDragState::dsDragEnter, accept);
  int x = 0;
  std::printf("one drag-over (legality, floating image moved and shown): %.1f us\n",
              MeanMicros(2000, [&] {
                x = (x + 1) % 300;
                Inside(*board).HandleDragOver(board, 30 + x, 200, TDragState::dsDragMove, accept);
              }));
  Inside(*board).HandleDragCancel();

  QElapsedTimer clock;
  clock.start();
  Inside(*board).AnimateMove(Square::E2, Square::E4, 0);
  const double pawn = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  std::printf("slide e2-e4 (83 steps, no delay): %.1f ms, %.0f us per step\n", pawn,
              pawn * 1000.0 / 83);
  clock.restart();
  Inside(*board).AnimateMove(Square::G1, Square::F3, 0);
  const double knight = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  std::printf("slide g1-f3 (125 steps, no delay): %.1f ms, %.0f us per step\n", knight,
              knight * 1000.0 / 125);

  // A large board with textured squares: the most a repaint ever does.
  board->SetSquareLight(QImage(QStringLiteral(":/form/marble.bmp")));
  board->SetSquareDark(QImage(QStringLiteral(":/form/marble.bmp")).mirrored(true, false));
  board->SetWidth(1000);
  board->SetHeight(1000);
  Settle();
  std::printf("full repaint, %d x %d with textured squares: %.1f us\n", board->width(),
              board->height(), MeanMicros(100, [&] { board->PaintBoard(); }));
  return 0;
}
