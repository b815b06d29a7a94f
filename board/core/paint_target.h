// Where the board's picture is shown: a widget, or an item of a Qt Quick
// scene. The painter draws into its own surface and only tells the target
// which part to show anew; the target copies the surface when it next draws.
#pragma once

#include <QRect>

namespace zarbel {

class PaintTarget {
 public:
  virtual ~PaintTarget() = default;

  /// Device pixels per logical pixel of the screen the target is shown on.
  virtual double DevicePixelRatio() const = 0;
  /// The whole target is to be shown anew.
  virtual void ShowAll() = 0;
  /// The area (the target's logical coordinates) is to be shown anew.
  virtual void ShowArea(const QRect& area) = 0;
};

}  // namespace zarbel
