#include "toolkit/drag_service.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <cstdlib>

namespace zarbel {

namespace {
// The pointer must move this far (screen pixels, along either axis) before a
// pending drag becomes active, so that a plain click never drags.
constexpr int kDragThreshold = 5;

// Whether a grab is needed and granted for the pointer of an ordinary
// window. Where it is not, the drag still sees every pointer event: Qt sends
// the mouse to the pressed widget until the release, and the platform sends
// it to the pressed window even outside it. Platforms without a pointer of
// their own (offscreen, minimal) cannot grab; a Wayland compositor grants a
// grab only to popups and Qt warns on each other attempt, while the
// compositor's implicit grab already holds the pointer from press to release.
bool PlatformGrabsForWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
         !platform.startsWith(QLatin1String("wayland"));
}

QPointer<DragService>& TheInstance() {
  static QPointer<DragService> instance;
  return instance;
}
}  // namespace

DragService& DragService::Instance() {
  if (!TheInstance()) TheInstance() = new DragService(qApp);
  return *TheInstance();
}

DragService* DragService::Existing() {
  return TheInstance().data();
}

DragService::DragService(QObject* parent) : QObject(parent) {}

void DragService::BeginDrag(DragClient* source, Qt::MouseButton button, QPoint localPos,
                            QPoint globalPos) {
  if (source_ != nullptr || source == nullptr) return;
  source_ = source;
  sourceWidget_ = source->DragWidget();
  target_ = nullptr;
  active_ = false;
  pressGlobal_ = globalPos;
  qApp->installEventFilter(this);

  // A left press is completed first, as if released where it happened: the
  // source's click and release handling run before the service owns the
  // mouse. Other buttons stay held and are ignored until the drag is over.
  if (button == Qt::LeftButton) {
    source->DragCompletePress(localPos.x(), localPos.y());
    if (!sourceWidget_ || source_ != source) {
      if (source_ == source) Finish();
      return;
    }
  }
  if (PlatformGrabsForWindows()) sourceWidget_->grabMouse();
  source->DragStarted();
  if (!sourceWidget_ && source_ == source) Finish();
}

bool DragService::eventFilter(QObject* watched, QEvent* event) {
  // Only events on their way to a widget are taken: the window-level events
  // pass, so that Qt's own bookkeeping of pressed buttons stays right.
  if (source_ == nullptr || !watched->isWidgetType()) return false;
  if (!sourceWidget_) {
    Finish();
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove:
      PointerMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) LeftReleased(mouse->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return false;
  }
}

void DragService::PointerMoved(QPoint globalPos) {
  if (!active_) {
    const QPoint d = globalPos - pressGlobal_;
    if (std::abs(d.x()) < kDragThreshold && std::abs(d.y()) < kDragThreshold) return;
    active_ = true;
  }
  DragTo(globalPos);
}

void DragService::DragTo(QPoint globalPos) {
  DragClient* const source = source_;
  QWidget* const under = WidgetAt(globalPos);
  if (under != target_) {
    if (DragClient* old = ClientOf(target_)) {
      bool ignored = false;
      const QPoint p = target_->mapFromGlobal(globalPos);
      old->DragOver(source, p.x(), p.y(), TDragState::dsDragLeave, ignored);
      if (source_ != source || !sourceWidget_) return;
    }
    target_ = under;
    if (DragClient* now = ClientOf(target_)) {
      bool ignored = false;
      const QPoint p = target_->mapFromGlobal(globalPos);
      now->DragOver(source, p.x(), p.y(), TDragState::dsDragEnter, ignored);
      if (source_ != source || !sourceWidget_) return;
    }
  }
  bool accept = false;
  if (DragClient* client = ClientOf(target_)) {
    const QPoint p = target_->mapFromGlobal(globalPos);
    client->DragOver(source, p.x(), p.y(), TDragState::dsDragMove, accept);
    if (source_ != source || !sourceWidget_) return;
  }
  SetPointerShape(accept ? source->DragCursorShape() : crNoDrop);
}

void DragService::LeftReleased(QPoint globalPos) {
  DragClient* const source = source_;
  const QPointer<QWidget> sourceWidget = sourceWidget_;
  const QPointer<QWidget> target = active_ ? target_ : QPointer<QWidget>();
  DragClient* const client = ClientOf(target);
  QPoint local;
  bool accept = false;
  if (client != nullptr) {
    // The control under the pointer decides with one more drag-over.
    local = target->mapFromGlobal(globalPos);
    client->DragOver(source, local.x(), local.y(), TDragState::dsDragLeave, accept);
  }
  Finish();
  if (!sourceWidget) return;
  if (accept && target) {
    client->DragDrop(source, local.x(), local.y());
    if (sourceWidget) source->DragEnded(client, local.x(), local.y());
    return;
  }
  const QPoint sourceLocal = sourceWidget->mapFromGlobal(globalPos);
  source->DragCanceled();
  if (sourceWidget) source->DragEnded(nullptr, sourceLocal.x(), sourceLocal.y());
}

void DragService::Finish() {
  if (sourceWidget_ && QWidget::mouseGrabber() == sourceWidget_) sourceWidget_->releaseMouse();
  qApp->removeEventFilter(this);
  if (overrideCursor_) QApplication::restoreOverrideCursor();
  overrideCursor_ = false;
  source_ = nullptr;
  sourceWidget_ = nullptr;
  target_ = nullptr;
  active_ = false;
}

void DragService::Forget(DragClient* client) {
  if (client != nullptr && client == source_) Finish();
}

QWidget* DragService::WidgetAt(QPoint globalPos) const {
  QWidget* widget = QApplication::topLevelAt(globalPos);
  // Down to the deepest visible child under the point. Widgets that let the
  // mouse through (the floating piece image) are looked through, never
  // taken as the control under the pointer.
  while (widget != nullptr) {
    QWidget* hit = nullptr;
    const QObjectList& children = widget->children();
    for (auto it = children.rbegin(); it != children.rend() && hit == nullptr; ++it) {
      if (!(*it)->isWidgetType()) continue;
      auto* child = static_cast<QWidget*>(*it);
      if (child->isWindow() || !child->isVisible() ||
          child->testAttribute(Qt::WA_TransparentForMouseEvents))
        continue;
      if (child->rect().contains(child->mapFromGlobal(globalPos))) hit = child;
    }
    if (hit == nullptr) break;
    widget = hit;
  }
  return widget;
}

namespace {
// Where an attached client is kept: on the widget itself, so it goes with it.
constexpr char kClientProperty[] = "_zarbel_drag_client";
}  // namespace

void DragService::Attach(QWidget* widget, DragClient* client) {
  widget->setProperty(kClientProperty, QVariant::fromValue(static_cast<void*>(client)));
}

DragClient* DragService::ClientOf(QWidget* widget) {
  if (widget == nullptr || !widget->isEnabled()) return nullptr;
  if (auto* client = dynamic_cast<DragClient*>(widget)) return client;
  return static_cast<DragClient*>(widget->property(kClientProperty).value<void*>());
}

void DragService::SetPointerShape(TCursor cursor) {
  const QCursor shape(ToQtCursorShape(cursor));
  if (overrideCursor_) {
    QApplication::changeOverrideCursor(shape);
  } else {
    QApplication::setOverrideCursor(shape);
    overrideCursor_ = true;
  }
}

}  // namespace zarbel
