#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "toolkit/drag_client.h"

class QMouseEvent;
class QWidget;

namespace zarbel {

// The application's one drag-and-drop service for drags inside the program
// (dragging a piece across the board). QDrag is not used: it is made for
// drags between applications and runs a blocking loop of its own.
//
// A drag begins deferred: it becomes active only once the pointer has moved
// 5 pixels or more from the press point along either axis. While a drag is
// pending or active the service owns the mouse (an application event filter,
// and a mouse grab on the source where the platform grants one to ordinary
// windows; on Wayland the press's implicit grab does that work): no widget
// receives mouse events. On each
// pointer move of an active drag the control under the pointer receives
// drag-over calls (leave for the one left, enter for the one reached, then
// move); the reply to the move call chooses the pointer shape. Only a release
// of the left button ends the drag: the control under the pointer gets one
// more drag-over (state leave) and, when it accepts, the drop; otherwise the
// source's DragCanceled runs. Last the source hears DragEnded.
class DragService : public QObject {
  Q_OBJECT

 public:
  // The service of the running QApplication (created on first use, owned by
  // the application object).
  static DragService& Instance();
  // The service if it has been created and its application still runs.
  static DragService* Existing();

  // Begins a deferred drag from `source`, whose widget received a press of
  // `button` at `localPos` (widget coordinates) / `globalPos` (screen). Does
  // nothing while another drag is going on. `source` must stay alive until
  // the drag ends (a destroyed source ends the drag without calls).
  void BeginDrag(DragClient* source, Qt::MouseButton button, QPoint localPos, QPoint globalPos);

  // True from BeginDrag until the drag has ended.
  bool Dragging() const { return source_ != nullptr; }
  // True once the pointer has moved far enough.
  bool Active() const { return active_; }
  DragClient* Source() const { return source_; }

  // Ends a drag from `client` without any further call; for a source that is
  // being destroyed.
  void Forget(DragClient* client);

  // Makes `client` the drag client of `widget`, for a widget that does not
  // implement DragClient itself but hands the role to an object it owns.
  // `client` must live as long as `widget`.
  static void Attach(QWidget* widget, DragClient* client);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit DragService(QObject* parent);

  void PointerMoved(QPoint globalPos);
  void DragTo(QPoint globalPos);
  void LeftReleased(QPoint globalPos);
  void Finish();
  QWidget* WidgetAt(QPoint globalPos) const;
  static DragClient* ClientOf(QWidget* widget);
  void SetPointerShape(TCursor cursor);

  DragClient* source_ = nullptr;
  QPointer<QWidget> sourceWidget_;
  QPointer<QWidget> target_;
  QPoint pressGlobal_;
  bool active_ = false;
  bool overrideCursor_ = false;
};

}  // namespace zarbel
