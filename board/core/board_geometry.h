#pragma once

#include <QPoint>
#include <QRect>

#include <zarbelschach/square.h>

namespace zarbel {

/// Where everything lies on the board: the size of the squares and the frame,
/// which way round the board is shown, and the limits of resizing it with the
/// mouse. Pure arithmetic; the widget asks it and applies the answers.
///
/// Board arithmetic runs in 64 bits, so that no stored value can overflow it;
/// coordinates handed out are limited to a range well beyond any surface.
class BoardGeometry {
 public:
  /// Widths and heights of the board are never larger than this.
  static constexpr int kMaxExtent = 4096;

  int SizeOfSquare() const { return sizeOfSquare_; }
  /// Also the square size the board asks a layout for (NaturalSquare).
  void SetSizeOfSquare(int value) { sizeOfSquare_ = naturalSquare_ = value; }
  int SizeOfBorder() const { return sizeOfBorder_; }
  /// Also moves the grid's top-left corner to (value, value).
  void SetSizeOfBorder(int value);
  int BoardLeft() const { return boardLeft_; }
  int BoardTop() const { return boardTop_; }
  bool WhiteOnTop() const { return whiteOnTop_; }
  void SetWhiteOnTop(bool value) { whiteOnTop_ = value; }

  /// The side of a board of eight squares and two frames, within 0..kMaxExtent.
  int SideFor(long long square, long long border) const;
  /// The board's side as drawn: eight squares and two frames of Frame().
  int Side() const { return SideFor(sizeOfSquare_, boardLeft_); }
  /// The frame's width as drawn: SizeOfBorder, or on a fitted board with
  /// ScaleFrame its share of the square (see FitInto).
  int Frame() const { return boardLeft_; }
  /// Takes the square size from the mean of `width` and `height` (0 when there
  /// is no room for squares) and answers the side the board must then have.
  /// The board's own size rule: it also becomes the natural square size, and
  /// the board lies at the widget's top-left corner.
  int FitSquares(int width, int height);

  // ---- The board inside a layout (FitToWidget): the widget's size belongs
  // to the layout, and the board is the largest square that fits into it,
  // centred, within the resize limits.
  bool FitToWidget() const { return fitToWidget_; }
  void SetFitToWidget(bool value) { fitToWidget_ = value; }
  /// Takes the square size for a widget of `width` x `height` and centres the
  /// board in it (the top-left corner never above or left of the widget's).
  /// With ScaleFrame the frame keeps the proportion SizeOfBorder :
  /// NaturalSquare to the squares (rounded; a frame set above 0 stays at
  /// least one pixel), so that the board looks the same at every size.
  void FitInto(int width, int height);
  /// Whether a fitted board's frame follows its squares (off: SizeOfBorder
  /// at every size). Boards at their own size always draw SizeOfBorder.
  bool ScaleFrame() const { return scaleFrame_; }
  void SetScaleFrame(bool value) { scaleFrame_ = value; }
  /// Where the board's top-left corner lies in the widget; (0, 0) unless the
  /// board is centred in a larger widget.
  QPoint Origin() const { return origin_; }
  /// The square size the board would choose for itself: the value last set,
  /// or derived by the board's own size rule; a layout's space never changes it.
  int NaturalSquare() const { return naturalSquare_; }
  /// The side a layout is asked for (8 natural squares and two frames).
  int NaturalSide() const { return SideFor(naturalSquare_, sizeOfBorder_); }
  /// The least side worth giving the board: one pixel per square, and not
  /// below ResizeMinSize.
  int MinimumSide() const;
  /// The height the board wants for a widget `width` wide: as much as the
  /// width, within what FitInto would use.
  int HeightForWidth(int width) const;

  /// The square under widget pixel (x, y); None outside the grid and while
  /// squares have no size.
  Square PixelToSquare(int x, int y) const;
  /// The top-left widget pixel of a board square; a value that is no board
  /// square answers the grid's top-left corner.
  QPoint SquareToPixel(Square sq) const;
  /// The square's rectangle on the board's own surface (without Origin).
  QRect SquareRect(Square sq) const;
  /// True when single squares can be drawn: their size is above 0 and sane.
  bool SquaresDrawable() const { return sizeOfSquare_ > 0 && sizeOfSquare_ <= kMaxExtent; }

  /// Resizing with the mouse.
  bool Resizable() const { return resizable_; }
  void SetResizable(bool value) { resizable_ = value; }
  int ResizeMinSize() const { return resizeMinSize_; }
  /// Stores the smaller of `value` and ResizeMaxSize.
  void SetResizeMinSize(int value);
  int ResizeMaxSize() const { return resizeMaxSize_; }
  /// Stores the larger of `value` and ResizeMinSize.
  void SetResizeMaxSize(int value);
  /// The size a drag of the corner to (x, y) asks for, within the limits.
  int ResizeTo(int x, int y) const;

  /// A coordinate limited to the range every drawing call gets.
  static int ClampToInt(long long v);
  static QPoint Pt(long long x, long long y) { return QPoint(ClampToInt(x), ClampToInt(y)); }
  /// The rectangle from (left, top) up to, not including, (right, bottom).
  static QRect RectBetween(long long left, long long top, long long right, long long bottom);

 private:
  /// Screen column and row of a board square.
  QPoint ScreenCell(Square sq) const;
  /// The top-left pixel of a square on the board's own surface.
  QPoint LocalCorner(Square sq) const;

  int sizeOfSquare_ = 40;
  int sizeOfBorder_ = 24;
  int boardLeft_ = 24;
  int boardTop_ = 24;
  bool whiteOnTop_ = false;
  bool resizable_ = false;
  int resizeMinSize_ = 100;
  int resizeMaxSize_ = 1000;
  int naturalSquare_ = 40;
  bool fitToWidget_ = false;
  bool scaleFrame_ = false;
  QPoint origin_;
};

}  // namespace zarbel
