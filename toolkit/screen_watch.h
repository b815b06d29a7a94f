#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

class QEvent;
class QWidget;

namespace zarbel {

/// Tells a widget when the window that holds it has reached another screen,
/// so that it can draw for that screen's resolution, through Qt's public
/// interface only: the screenChanged signal of the window's handle, taken up
/// each time the widget is shown (a widget put into another window is shown
/// there anew, and a window gets its handle before its widgets are shown), and
/// from Qt 6.6 on the widget's own DevicePixelRatioChange event too.
///
/// The watch is a child of the widget and ends with it; `changed` runs on the
/// UI thread, after Qt has moved the window to its new screen.
class ScreenWatch : public QObject {
 public:
  ScreenWatch(QWidget& widget, std::function<void()> changed);

  /// The window handle whose screen is followed (nullptr before the widget
  /// was first shown).
  QWindow* Window() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowWindow();

  QWidget& widget_;
  std::function<void()> changed_;
  QPointer<QWindow> window_;
  QMetaObject::Connection connection_;
};

}  // namespace zarbel
