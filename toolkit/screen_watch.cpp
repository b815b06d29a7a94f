#include "toolkit/screen_watch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <utility>

namespace zarbel {

ScreenWatch::ScreenWatch(QWidget& widget, std::function<void()> changed)
    : QObject(&widget), widget_(widget), changed_(std::move(changed)) {
  widget_.installEventFilter(this);
  if (widget_.isVisible()) FollowWindow();
}

bool ScreenWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &widget_) {
    if (event->type() == QEvent::Show) FollowWindow();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // Also a change of ratio without a change of screen (a screen's scale
    // set anew).
    if (event->type() == QEvent::DevicePixelRatioChange) changed_();
#endif
  }
  return false;
}

void ScreenWatch::FollowWindow() {
  // The widget may have come into another window since it was last shown, or
  // its window may have a new handle.
  QWindow* window = widget_.window()->windowHandle();
  if (window == window_) return;
  disconnect(connection_);
  window_ = window;
  if (window != nullptr) {
    connection_ = connect(window, &QWindow::screenChanged, this, [this](QScreen*) { changed_(); });
  }
}

}  // namespace zarbel
