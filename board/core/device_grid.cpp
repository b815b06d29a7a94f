/*
 * Maps logical pixel coordinates to device pixels by multiplying by a ratio of at least 1 and
 * rounding halves up, clamped to the int range. Rectangles are mapped edge by edge rather than by
 * size. Surfaces are sized by rounding up, so they cover every mapped pixel.
 */
#include "board/core/device_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zarbel {

namespace {

int ClampedRound(double v) {
  // Halves round up, so that the mapping keeps its steps for negative
  // coordinates too.
  const double r = std::floor(v + 0.5);
  return static_cast<int>(
      std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

DeviceGrid::DeviceGrid(double ratio) : ratio_(std::isfinite(ratio) && ratio > 1.0 ? ratio : 1.0) {}

int DeviceGrid::Map(long long x) const {
  // At ratio 1 only the clamp to int applies.
  if (IsIdentity()) return static_cast<int>(std::clamp<long long>(x, INT_MIN, INT_MAX));
  return ClampedRound(static_cast<double>(x) * ratio_);
}

QRect DeviceGrid::Map(const QRect& logical) const {
  const int left = Map(logical.left());
  const int top = Map(logical.top());
  // The far edge is mapped as the pixel after the rectangle: left 3 and width 10 at ratio 1.5 give
  // 5 (4.5 rounds up) and D(13) = 20, so width 15.
  const int right = Map(static_cast<long long>(logical.left()) + logical.width());
  const int bottom = Map(static_cast<long long>(logical.top()) + logical.height());
  return QRect(left, top, right - left, bottom - top);
}

int DeviceGrid::LineWidth() const {
  return std::max(1, ClampedRound(ratio_));
}

QSize DeviceGrid::SurfaceSize(const QSize& logical) const {
  if (IsIdentity()) return logical;
  auto up = [this](int n) {
    // The tolerance keeps a product such as 10 × 1.1, stored just above 11, from gaining a pixel.
    return static_cast<int>(std::min(std::ceil(n * ratio_ - 1e-9), static_cast<double>(INT_MAX)));
  };
  return QSize(up(logical.width()), up(logical.height()));
}

double PictureRatio(const QImage& picture) {
  const double d = picture.devicePixelRatio();
  return std::isfinite(d) && d > 1.0 ? d : 1.0;
}

QSize LogicalSize(const QImage& picture) {
  const double d = PictureRatio(picture);
  if (d == 1.0) return picture.size();
  // The tolerance keeps a quotient stored just below a whole number from losing a pixel.
  auto logical = [d](int pixels) { return static_cast<int>(std::floor(pixels / d + 1e-9)); };
  return QSize(logical(picture.width()), logical(picture.height()));
}

bool IsPresentPicture(const QImage& picture) {
  const QSize size = LogicalSize(picture);
  return size.width() > 0 && size.height() > 0;
}

}  // namespace zarbel
