/*
 * Lays docked child widgets along the window's bottom and right edges. The event filter lays them
 * out again each time the window is resized.
 */
#include "app/edge_docking.h"

#include <QEvent>

namespace zarbel {

EdgeDocking::EdgeDocking(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void EdgeDocking::DockBottom(QWidget* control) {
  bottom_.push_back(control);
  Arrange();
}

void EdgeDocking::DockRight(QWidget* control) {
  right_.push_back(control);
  Arrange();
}

void EdgeDocking::Arrange() {
  // Within the window's contents margins.
  const QRect area = window_->contentsRect();
  // This is one past the last row, so subtracting a height gives a control's top. For an area from
  // 0 to 99, a 20-pixel control lands at 80.
  int bottom = area.bottom() + 1;
  // The bottom ones first, stacked upwards in the order they were docked.
  for (QWidget* control : bottom_) {
    bottom -= control->height();
    control->setGeometry(area.left(), bottom, area.width(), control->height());
  }
  int right = area.right() + 1;
  for (QWidget* control : right_) {
    right -= control->width();
    // The right controls end at `bottom`, the top of the highest bottom control, so they never
    // cover it.
    control->setGeometry(right, area.top(), control->width(), bottom - area.top());
  }
}

bool EdgeDocking::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) Arrange();
  // The event is only watched, never consumed.
  return QObject::eventFilter(watched, event);
}

}  // namespace zarbel
