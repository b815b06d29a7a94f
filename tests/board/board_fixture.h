#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include <zarbelschach/chess_brd.h>

#include "board/widget/chess_brd_p.h"

// A window holding one board away from its top-left corner, so that the
// difference between board and window coordinates shows in every test.
struct BoardWindow {
  static constexpr QPoint kBoardOffset{10, 20};

  BoardWindow();
  // Shows the window, waits until it is exposed and the board has settled.
  bool ShowAndSettle();
  // Window coordinates of a point given in board coordinates.
  QPoint ToWindow(QPoint boardPoint) const { return boardPoint + kBoardOffset; }

  std::unique_ptr<QWidget> window;
  zarbel::TChessBrd* board;  // owned by `window`
};

// Drives the mouse through the board's window in board coordinates (logical
// pixels, as the platform delivers them at every scale).
class Mouse {
 public:
  explicit Mouse(BoardWindow& bw) : bw_(bw), window_(bw.window->windowHandle()) {}
  void Press(Qt::MouseButton button, QPoint p);
  void Release(Qt::MouseButton button, QPoint p);
  // Moves in a few steps, as a hand does.
  void MoveTo(QPoint from, QPoint to);
  void Drag(zarbel::Square from, zarbel::Square to);

 private:
  BoardWindow& bw_;
  QWindow* window_;
};

// Lets the board's pending repaints (after size changes) run.
void Settle();

// The main window's stored board settings, applied as the window applies
// them: size first, pictures and font filled in directly, then the setters
// in their stored order.
void ApplyMainWindowSettings(zarbel::TChessBrd& board, const QImage& marble,
                             const QImage& customSet);

// Empties the board, turns its grid lines on and gives frames and lines a pen
// of `color`, `mode` and `style`: the set-up of the line-drawing tests.
void UseLinePen(zarbel::TChessBrd& board, zarbel::TColor color, zarbel::TPenMode mode,
                zarbel::TPenStyle style = zarbel::TPenStyle::psSolid);

// The colour of one pixel of the board's surface.
QColor SurfacePixel(const zarbel::TChessBrd& board, int x, int y);
// The centre of a square, in board coordinates.
QPoint SquareCentre(const zarbel::TChessBrd& board, zarbel::Square sq);
// Saves `image` as a PNG under the test build tree's screenshots folder and
// answers the file's path (empty when saving failed).
QString SaveScreenshot(const QImage& image, const QString& name);

// Records where the floating piece image was each time it was painted.
class FloatingImageRecorder : public QObject {
 public:
  // Watches `overlay` (the floating image's widget).
  explicit FloatingImageRecorder(QWidget* overlay);
  std::vector<QPoint> positions;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
