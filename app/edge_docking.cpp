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
  const int width = window_->width();
  int bottom = window_->height();
  // The bottom ones first, stacked upwards in the order they were docked.
  for (QWidget* control : bottom_) {
    bottom -= control->height();
    control->setGeometry(0, bottom, width, control->height());
  }
  int right = width;
  for (QWidget* control : right_) {
    right -= control->width();
    control->setGeometry(right, 0, control->width(), bottom);
  }
}

bool EdgeDocking::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) Arrange();
  return QObject::eventFilter(watched, event);
}

}  // namespace zarbel
