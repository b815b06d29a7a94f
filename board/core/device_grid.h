#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zarbel {

/// Where logical pixels land on a surface of `ratio` device pixels per
/// logical pixel. Logical x maps to device pixel D(x) = round(x * ratio), so
/// that two areas sharing a logical edge share the device edge too: at
/// fractional ratios nothing is left between neighbours and nothing is drawn
/// twice. At ratio 1 every mapping is the identity.
class DeviceGrid {
 public:
  /// Ratios below 1, and values that are no number, count as 1.
  explicit DeviceGrid(double ratio = 1.0);

  /// Device pixels per logical pixel, 1 or more.
  double Ratio() const { return ratio_; }
  /// True at a ratio of exactly 1, where device and logical pixels are one.
  bool IsIdentity() const { return ratio_ == 1.0; }

  /// D(x): the device pixel where logical pixel x begins.
  int Map(long long x) const;
  /// D of both coordinates: the device pixel where logical pixel `p` begins.
  QPoint Map(QPoint p) const { return QPoint(Map(p.x()), Map(p.y())); }
  /// The device pixels of the logical rectangle: [D(left), D(right + 1)) on
  /// each axis.
  QRect Map(const QRect& logical) const;
  /// A length of `n` logical pixels in device pixels, round(n * ratio).
  int Length(int n) const { return Map(n); }
  /// The width of a line of one logical pixel: max(1, round(ratio)).
  int LineWidth() const;
  /// The size of a surface covering `logical`: ceil(w * ratio) x ceil(h * ratio).
  QSize SurfaceSize(const QSize& logical) const;

 private:
  double ratio_;
};

/// The device pixel ratio a picture claims, or 1 when it claims less.
double PictureRatio(const QImage& picture);
/// A picture's size in logical pixels: its pixel size divided by its
/// PictureRatio, rounded down.
QSize LogicalSize(const QImage& picture);
/// True when the picture's logical width and height are both above 0.
bool IsPresentPicture(const QImage& picture);

}  // namespace zarbel
