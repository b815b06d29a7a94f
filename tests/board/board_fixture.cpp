/*
 * Holds the shared set-up for the board tests. BoardWindow owns a top-level widget with one board
 * placed at kBoardOffset. Mouse converts board coordinates through that window's ToWindow and
 * sends QTest events to its native window. The free helpers let repaints run, load the main
 * window's board settings, read surface pixels, compute square centres, save PNGs, record where
 * the floating image was painted, and prepare the line-pen tests.
 */
#include "board_fixture.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTest>

using namespace zarbel;

BoardWindow::BoardWindow() : window(std::make_unique<QWidget>()) {
  window->resize(620, 600);
  // The board is a child of `window`, so the unique_ptr's deletion also destroys it.
  board = new TChessBrd(window.get());
  board->move(kBoardOffset);
}

bool BoardWindow::ShowAndSettle() {
  window->show();
  // If the window is not exposed within QTest's wait, this returns false without settling.
  if (!QTest::qWaitForWindowExposed(window.get())) return false;
  Settle();
  return true;
}

void Mouse::Press(Qt::MouseButton button, QPoint p) {
  QTest::mousePress(window_, button, {}, bw_.ToWindow(p));
}

void Mouse::Release(Qt::MouseButton button, QPoint p) {
  QTest::mouseRelease(window_, button, {}, bw_.ToWindow(p));
}

void Mouse::MoveTo(QPoint from, QPoint to) {
  // Moves at the quarter points. From (0,0) to (40,20) it sends (10,5), (20,10), (30,15) and
  // (40,20), so the last event is exactly at `to`.
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(window_, bw_.ToWindow(from + (to - from) * i / 4));
}

void Mouse::Drag(Square from, Square to) {
  const QPoint a = SquareCentre(*bw_.board, from);
  const QPoint b = SquareCentre(*bw_.board, to);
  Press(Qt::LeftButton, a);
  MoveTo(a, b);
  Release(Qt::LeftButton, b);
}

void Settle() {
  // A fixed number of rounds, so events posted while handling earlier ones also run without
  // waiting on a timer.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

void ApplyMainWindowSettings(TChessBrd& board, const QImage& marble, const QImage& customSet) {
  // Position and size come before the pictures, font and other setters.
  board.move(0, 0);
  board.SetWidth(376);
  board.SetHeight(376);
  board.SetAnimateMoves(true);
  board.SetAnimationDelay(0);
  board.SetBoardLines(true);
  board.FillBorderBitmap(marble);
  board.SetBorderColor(TColor::FromRgb(255, 255, 0));
  board.SetCastlingAllowed(CastleSet::All());
  board.SetComputerPlaysBlack(true);
  board.SetComputerPlaysWhite(false);
  TFont font;
  font.Name = QStringLiteral("Arial");
  font.SetPixelHeight(9);
  font.Color = clWhite;
  board.FillCoordFont(font);
  board.FillCustomPieceSet(customSet);
  board.SetDisplayCoords(CoordSet::All());
  board.SetPosition(
      QStringLiteral("rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR"));
  board.SetResizable(false);
  board.SetResizeMinSize(100);
  board.SetResizeMaxSize(1000);
  board.SetSearchDepth(1);
  board.SetSizeOfBorder(24);
  board.SetSizeOfSquare(41);
  board.SetSquareColorDark(TColor::FromRgb(0, 0, 255));
  board.SetSquareColorLight(TColor::FromRgb(255, 255, 0));
  board.SetStandardSize(StandardSet::Size40);
  board.SetWhiteOnTop(false);
  board.SetWhiteToMove(true);
  board.SetThinkingPriority(TThreadPriority::tpNormal);
}

QColor SurfacePixel(const TChessBrd& board, int x, int y) {
  return QColor(board.Surface().pixel(x, y));
}

QPoint SquareCentre(const TChessBrd& board, Square sq) {
  const int h = board.SizeOfSquare() / 2;
  return board.SquareToPixel(sq) + QPoint(h, h);
}

QString SaveScreenshot(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(ZARBEL_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  // An empty path tells the caller that the save failed.
  return image.save(path) ? path : QString();
}

FloatingImageRecorder::FloatingImageRecorder(QWidget* overlay) {
  if (overlay != nullptr) overlay->installEventFilter(this);
}

bool FloatingImageRecorder::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets every paint go on to the widget itself.
  if (event->type() == QEvent::Paint) positions.push_back(static_cast<QWidget*>(watched)->pos());
  return false;
}

void UseLinePen(TChessBrd& board, TColor color, TPenMode mode, TPenStyle style) {
  // Clears the position so that no piece covers the grid lines being checked.
  board.SetPosition(QString());
  board.SetBoardLines(true);
  TPen pen;
  pen.Color = color;
  pen.Mode = mode;
  pen.Style = style;
  board.SetLineStyle(pen);
}
