/*
 * Maps squares to pixels and back, and sizes the board for its widget. The board is eight squares
 * plus a frame of boardLeft_ and boardTop_ on each side, and origin_ centres it within the widget.
 * FitSquares fixes a natural square size; FitInto later resizes within the resize limits and can
 * scale the frame in proportion to naturalSquare_. Sums are computed in long long and clamped to
 * kMaxExtent, or to a wider bound, before narrowing to int.
 */
#include "board/core/board_geometry.h"

#include <algorithm>

namespace zarbel {

void BoardGeometry::SetSizeOfBorder(int value) {
  sizeOfBorder_ = value;
  boardLeft_ = value;
  boardTop_ = value;
}

int BoardGeometry::SideFor(long long square, long long border) const {
  // For example, square 40 and border 10 give 8·40 + 2·10 = 340.
  return static_cast<int>(std::clamp<long long>(8LL * square + 2LL * border, 0, kMaxExtent));
}

int BoardGeometry::FitSquares(int width, int height) {
  // For example, a 400×300 widget with border 10 gives a mean of 350 and a room of 330, so each
  // square is 41.
  const long long mean = (static_cast<long long>(width) + height) / 2;
  const long long room = mean - 2LL * sizeOfBorder_;
  sizeOfSquare_ = static_cast<int>(std::max(0LL, room / 8));
  // The natural square is the reference for later frame scaling in FitInto.
  naturalSquare_ = sizeOfSquare_;
  boardLeft_ = boardTop_ = sizeOfBorder_;
  origin_ = QPoint(0, 0);
  return Side();
}

void BoardGeometry::FitInto(int width, int height) {
  const long long room = std::min(width, height);
  // The limits never cross (their setters see to it); the widget's own
  // extent bounds them as it bounds every side.
  const long long side =
      std::min<long long>(std::clamp<long long>(room, resizeMinSize_, resizeMaxSize_), kMaxExtent);
  boardLeft_ = boardTop_ = sizeOfBorder_;
  if (scaleFrame_ && naturalSquare_ > 0 && sizeOfBorder_ > 0) {
    // side = 8 S + 2 round(B S / N): the largest S that fits.
    const long long b = sizeOfBorder_;
    const long long n = naturalSquare_;
    auto frameFor = [&](long long s) { return std::max(1LL, (2 * b * s + n) / (2 * n)); };
    // The estimate can miss by rounding, so the two loops correct it. With b = 10, n = 40 and side
    // 340: s = 40 and the frame is (800+40)/80 = 10, so 340 fits. Trying s = 41 gives 328 + 20 =
    // 348, which does not fit, so s stays 40.
    long long s = std::max(0LL, side * n / (8 * n + 2 * b));
    while (s > 0 && 8 * s + 2 * frameFor(s) > side) --s;
    while (8 * (s + 1) + 2 * frameFor(s + 1) <= side) ++s;
    sizeOfSquare_ = static_cast<int>(s);
    // The frame never exceeds half the side.
    boardLeft_ = boardTop_ = static_cast<int>(std::min<long long>(frameFor(s), side / 2));
  } else {
    const long long squares = side - 2LL * sizeOfBorder_;
    sizeOfSquare_ = static_cast<int>(std::max(0LL, squares / 8));
  }
  const int used = Side();
  // Leftover space is split evenly, so the board is centred and never gets a negative offset.
  origin_ = QPoint(std::max(0, (width - used) / 2), std::max(0, (height - used) / 2));
}

int BoardGeometry::MinimumSide() const {
  return std::clamp(std::max(resizeMinSize_, SideFor(1, sizeOfBorder_)), 0, kMaxExtent);
}

int BoardGeometry::HeightForWidth(int width) const {
  // Without fitting, the height just follows the width, since the board is square.
  if (!fitToWidget_) return std::clamp(width, 0, kMaxExtent);
  const int least = MinimumSide();
  return std::clamp(width, least, std::clamp(resizeMaxSize_, least, kMaxExtent));
}

QPoint BoardGeometry::ScreenCell(Square sq) const {
  const int c = EngineIndex(sq) % 8;
  const int r = EngineIndex(sq) / 8;
  // With white on top, both column and row are mirrored.
  return whiteOnTop_ ? QPoint(7 - c, 7 - r) : QPoint(c, r);
}

QRect BoardGeometry::SquareRect(Square sq) const {
  const QPoint corner = LocalCorner(sq);
  return QRect(corner.x(), corner.y(), sizeOfSquare_, sizeOfSquare_);
}

Square BoardGeometry::PixelToSquare(int x, int y) const {
  // Without room for squares no pixel belongs to one; this check also keeps
  // the divisions below away from zero.
  if (sizeOfSquare_ <= 0) return Square::None;
  const long long span = 8LL * sizeOfSquare_;
  const long long dx = static_cast<long long>(x) - origin_.x() - boardLeft_;
  const long long dy = static_cast<long long>(y) - origin_.y() - boardTop_;
  if (dx < 0 || dx >= span || dy < 0 || dy >= span) return Square::None;
  long long col = std::min(dx / sizeOfSquare_, 7LL);
  long long row = std::min(dy / sizeOfSquare_, 7LL);
  if (whiteOnTop_) {
    col = 7 - col;
    row = 7 - row;
  }
  return SquareOfEngineIndex(static_cast<int>(row * 8 + col));
}

QPoint BoardGeometry::LocalCorner(Square sq) const {
  // A square off the grid maps to the board's top-left corner.
  if (!IsBoardSquare(sq)) return QPoint(boardLeft_, boardTop_);
  const QPoint cell = ScreenCell(sq);
  return Pt(boardLeft_ + static_cast<long long>(cell.x()) * sizeOfSquare_,
            boardTop_ + static_cast<long long>(cell.y()) * sizeOfSquare_);
}

QPoint BoardGeometry::SquareToPixel(Square sq) const {
  const QPoint corner = LocalCorner(sq);
  return Pt(static_cast<long long>(corner.x()) + origin_.x(),
            static_cast<long long>(corner.y()) + origin_.y());
}

void BoardGeometry::SetResizeMinSize(int value) {
  // Each setter limits its value by the other limit, so min never exceeds max.
  resizeMinSize_ = value < resizeMaxSize_ ? value : resizeMaxSize_;
}

void BoardGeometry::SetResizeMaxSize(int value) {
  resizeMaxSize_ = value > resizeMinSize_ ? value : resizeMinSize_;
}

int BoardGeometry::ResizeTo(int x, int y) const {
  // The larger dimension is used, clamped between the min and max limits.
  int v = std::max(x, y);
  if (v < resizeMinSize_) v = resizeMinSize_;
  if (v > resizeMaxSize_) v = resizeMaxSize_;
  return v;
}

int BoardGeometry::ClampToInt(long long v) {
  // Coordinates far off the board are bounded rather than wrapped by the narrowing cast.
  return static_cast<int>(std::clamp<long long>(v, -kMaxExtent * 4LL, kMaxExtent * 4LL));
}

QRect BoardGeometry::RectBetween(long long left, long long top, long long right, long long bottom) {
  const int l = ClampToInt(left);
  const int t = ClampToInt(top);
  return QRect(l, t, ClampToInt(right) - l, ClampToInt(bottom) - t);
}

}  // namespace zarbel
