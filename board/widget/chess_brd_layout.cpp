// How the board sizes itself, on its own or inside a layout: the repaint's
// choice of size, applied after painting, and what layouts ask of a widget.
#include <zarbelschach/chess_brd.h>

#include <QSizePolicy>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

void TChessBrdPrivate::NormaliseSize() {
  chosenSize = QSize();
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
  return d->geometry.HeightForWidth(width);
}

}  // namespace zarbel
