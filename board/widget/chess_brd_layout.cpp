// How the board sizes itself, on its own or inside a layout: the repaint's
// choice of size, applied after painting, and what layouts ask of a widget.
#include <zarbelschach/chess_brd.h>

#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QSplitter>
#include <algorithm>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

namespace {

// True when `layout`, or a layout inside it, places `widget`.
bool Places(QLayout& layout, const QWidget& widget) {
  for (int i = 0; QLayoutItem* item = layout.itemAt(i); ++i) {
    if (item->widget() == &widget) return true;
    if (QLayout* inner = item->layout(); inner != nullptr && Places(*inner, widget)) return true;
  }
  return false;
}

}  // namespace

bool TChessBrdPrivate::PlacedByLayout() const {
  const QWidget* parent = q.parentWidget();
  if (parent == nullptr || q.isWindow()) return false;
  if (qobject_cast<const QSplitter*>(parent) != nullptr) return true;
  if (const auto* main = qobject_cast<const QMainWindow*>(parent))
    if (main->centralWidget() == &q) return true;
  return parent->layout() != nullptr && Places(*parent->layout(), q);
}

const QScrollArea* TChessBrdPrivate::ScrollAreaHolding() const {
  const QWidget* viewport = q.parentWidget();
  if (viewport == nullptr) return nullptr;
  const auto* area = qobject_cast<const QScrollArea*>(viewport->parentWidget());
  return area != nullptr && area->widget() == &q ? area : nullptr;
}

void TChessBrdPrivate::HoldOwnSize(QSize size) {
  const bool hold = !geometry.FitToWidget() && PlacedByLayout();
  if (hold) {
    if (!size.isValid()) {
      // Sizes held stay until the board chooses another one.
      if (holdingOwnSize) return;
      size = QSize(geometry.Side(), geometry.Side());
    }
    holdingOwnSize = true;
    if (q.minimumSize() == size && q.maximumSize() == size) return;
    // The least and the greatest size at once: a layout or a splitter gives
    // the board exactly its own size and makes room for it (the window's
    // least size grows with it) instead of drawing a neighbour over it.
    q.setMinimumSize(size);
    q.setMaximumSize(size);
    return;
  }
  if (!holdingOwnSize) return;
  holdingOwnSize = false;
  q.setMinimumSize(0, 0);
  q.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

int TChessBrdPrivate::HeightInScrollArea(const QScrollArea& area, int width) const {
  // A fitted board shows whole in any room from its least side up: it asks
  // for the height the view has, so that it scrolls only below its least
  // side, and then only as far as that needs.
  const QSize view = area.maximumViewportSize();
  int height = view.height();
  if (width > view.width() && area.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    height -= area.horizontalScrollBar()->sizeHint().height();
  return std::clamp(height, geometry.MinimumSide(), BoardGeometry::kMaxExtent);
}

void TChessBrdPrivate::NormaliseSize() {
  chosenSize = QSize();
  HoldOwnSize();
  if (geometry.FitToWidget()) {
    geometry.FitInto(q.width(), q.height());
    return;
  }
  const int side = geometry.FitSquares(q.width(), q.height());
  const QSize wanted(side, side);
  if (q.size() == wanted) {
    heldSize = QSize();
    return;
  }
  // A container holds this size: the board is painted at its chosen size
  // from the widget's top-left corner and does not ask again.
  if (q.size() == heldSize) return;
  chosenSize = wanted;
}

void TChessBrdPrivate::ApplyChosenSize() {
  if (!chosenSize.isValid() || q.size() == chosenSize) return;
  const QSize wanted = chosenSize;
  chosenSize = QSize();
  HoldOwnSize(wanted);
  q.resize(wanted);
  // A scroll area with a resizable widget, or fixed size limits, answer a
  // resize at once with the size they hold. Asking again would only repeat
  // that forever.
  if (q.size() != wanted) heldSize = q.size();
  // As after any change of size: a repaint at the new size follows.
  ScheduleFullPaint();
}

void TChessBrdPrivate::SizePropertyChanged() {
  if (!geometry.FitToWidget()) {
    q.SetWidth(geometry.Side());
    return;
  }
  q.updateGeometry();
  ScheduleFullPaint();
}

void TChessBrdPrivate::ResizeLimitsChanged() {
  if (!geometry.FitToWidget()) return;
  q.updateGeometry();
  ScheduleFullPaint();
}

void TChessBrdPrivate::AdoptSizePolicy() {
  const QSizePolicy::Policy policy =
      geometry.FitToWidget() ? QSizePolicy::Expanding : QSizePolicy::Preferred;
  QSizePolicy square(policy, policy);
  // Scroll areas read the flag from the policy, layouts ask the widget.
  square.setHeightForWidth(true);
  q.setSizePolicy(square);
}

bool TChessBrd::FitToWidget() const {
  return d->geometry.FitToWidget();
}

void TChessBrd::SetFitToWidget(bool value) {
  if (value == d->geometry.FitToWidget()) return;
  d->geometry.SetFitToWidget(value);
  d->heldSize = QSize();
  d->AdoptSizePolicy();
  PaintBoard();
  Q_EMIT fitToWidgetChanged(value);
}

void TChessBrd::setFitToWidget(bool value) {
  SetFitToWidget(value);
}

QSize TChessBrd::sizeHint() const {
  const int side = d->geometry.NaturalSide();
  return QSize(side, side);
}

QSize TChessBrd::minimumSizeHint() const {
  const int side = d->geometry.MinimumSide();
  return QSize(side, side);
}

bool TChessBrd::hasHeightForWidth() const {
  return true;
}

int TChessBrd::heightForWidth(int width) const {
  if (d->geometry.FitToWidget())
    if (const QScrollArea* area = d->ScrollAreaHolding())
      return d->HeightInScrollArea(*area, width);
  return d->geometry.HeightForWidth(width);
}

}  // namespace zarbel
