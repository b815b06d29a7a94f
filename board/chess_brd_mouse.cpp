/*
 * Turns Qt's mouse events into the board's own handlers, which fire the application's callbacks,
 * start a piece drag through the drag service when a press lands on an occupied square, and resize
 * the board from its bottom-right corner. The flag leftPressedHere_ is shared by press,
 * double-click, release and DragCompletePress, so that a left press followed by a release inside
 * the widget raises OnClick at most once. Once a drag starts, the drag service calls back through
 * DragOver, DragDrop and DragCanceled. The board then floats the piece image with floating_, and
 * on a drop it tries MakeMove or puts the piece back on dragFromSquare_.
 */
#include <QGuiApplication>
#include <QMouseEvent>
#include <algorithm>
#include <climits>

#include "board/chess_brd.h"
#include "board/drag_service.h"

namespace {

// Any other button, such as a side button, returns false, and the event handlers then ignore the
// event entirely.
bool ToBoardButton(Qt::MouseButton button, TMouseButton& out) {
  switch (button) {
    case Qt::LeftButton:
      out = TMouseButton::mbLeft;
      return true;
    case Qt::RightButton:
      out = TMouseButton::mbRight;
      return true;
    case Qt::MiddleButton:
      out = TMouseButton::mbMiddle;
      return true;
    default:
      return false;
  }
}

// mbLeft, like any value the switch does not name, falls through to Qt::LeftButton.
Qt::MouseButton ToQtButton(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbRight:
      return Qt::RightButton;
    case TMouseButton::mbMiddle:
      return Qt::MiddleButton;
    case TMouseButton::mbLeft:
      break;
  }
  return Qt::LeftButton;
}

// Only Shift, Alt and Control are mapped; any other modifier is dropped.
TShiftState ModifierBits(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  return shift;
}

}  // namespace

// buttons() lists the buttons held at the event, so on a release the released button is no longer
// among them.
TShiftState TChessBrd::ShiftStateOf(const QMouseEvent& event) {
  TShiftState shift = ModifierBits(event.modifiers());
  if (event.buttons() & Qt::LeftButton) shift |= ssLeft;
  if (event.buttons() & Qt::RightButton) shift |= ssRight;
  if (event.buttons() & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// ---- Qt's mouse events, turned into the board's handlers.

void TChessBrd::mousePressEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ToBoardButton(event->button(), button)) return;
  if (button == TMouseButton::mbLeft) leftPressedHere_ = true;
  const QPoint p = event->position().toPoint();
  HandleMouseDown(button, ShiftStateOf(*event), p.x(), p.y());
}

void TChessBrd::mouseDoubleClickEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ToBoardButton(event->button(), button)) return;
  if (button == TMouseButton::mbLeft) {
    leftPressedHere_ = true;
    // OnDblClick fires before HandleMouseDown, so the application sees the double-click before
    // OnMouseDown, which then gets ssDouble.
    if (OnDblClick) OnDblClick(this);
  }
  const QPoint p = event->position().toPoint();
  HandleMouseDown(button, ShiftStateOf(*event) | ssDouble, p.x(), p.y());
}

void TChessBrd::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  HandleMouseMove(ShiftStateOf(*event), p.x(), p.y());
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  if (!ToBoardButton(event->button(), button)) return;
  const QPoint p = event->position().toPoint();
  // A click is a left press and release both on the board.
  if (button == TMouseButton::mbLeft && leftPressedHere_) {
    leftPressedHere_ = false;
    // A release outside rect() still clears the flag, so that press can no longer become a click.
    if (rect().contains(p) && OnClick) OnClick(this);
  }
  HandleMouseUp(button, ShiftStateOf(*event), p.x(), p.y());
}

// ---- The board's own mouse work.

void TChessBrd::HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  // Whose turn it is, the piece's colour and the engine decide at the drop.
  const Square sq = PixelToSquare(x, y);
  // A press off the board or on an empty square starts no drag and leaves dragFromSquare_ as it
  // was.
  if (!IsBoardSquare(sq) || PieceOn(sq) == kBlank) return;
  dragFromSquare_ = sq;
  const QPoint local(x, y);
  DragService::Instance().BeginDrag(this, ToQtButton(button), local, mapToGlobal(local));
}

void TChessBrd::HandleMouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
  // The resize arrow is never saved, so leaving the corner restores the cursor that was set before
  // it.
  if (cursor_ != crSizeNWSE && cursor_ != crSizeWE && cursor_ != crSizeNS) savedCursor_ = cursor_;
  const int w = width();
  const int h = height();
  // The grip is the last 10 pixels, edges included: with a width of 400, x runs from 390 to 400.
  if (resizable_ && w - 10 <= x && x <= w && h - 10 <= y && y <= h) {
    SetCursor(crSizeNWSE);
    // Resizing starts only with the left button held inside the grip, then goes on outside it
    // until HandleMouseUp ends it.
    if (shift & ssLeft) resizing_ = true;
  } else if (resizable_ && !resizing_) {
    SetCursor(savedCursor_);
  }
  if (resizable_ && resizing_) {
    // The side follows the larger coordinate: with x=350, y=420 and a maximum of 400, v becomes
    // 400.
    int v = std::max(x, y);
    if (v < resizeMinSize_) v = resizeMinSize_;
    if (v > resizeMaxSize_) v = resizeMaxSize_;
    // The height follows at the repaint, from the mean of both.
    if (v != w) SetWidth(v);
  }
}

void TChessBrd::HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  resizing_ = false;
}

void TChessBrd::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  // crDefault unsets the widget's cursor, so the parent's cursor shows instead.
  if (cursor == crDefault) {
    unsetCursor();
  } else {
    setCursor(QCursor(ToQtCursorShape(cursor)));
  }
}

// ---- Dragging a piece.

void TChessBrd::HandleDragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  // With a handler, accept starts true and the handler may change it; without one, the drop is
  // refused unless the board accepts it below.
  accept = true;
  if (OnDragOver) {
    OnDragOver(this, source, x, y, state, accept);
  } else {
    accept = false;
  }
  const Square target = PixelToSquare(x, y);
  // Half a square to the left and up centres the floating image on the pointer; adding the offset
  // moves it into container coordinates.
  const long long h = sizeOfSquare_ / 2;
  const QPoint offset = ContainerOffset();
  const QPoint topLeft(
      static_cast<int>(std::clamp<long long>(x - h + offset.x(), INT_MIN, INT_MAX)),
      static_cast<int>(std::clamp<long long>(y - h + offset.y(), INT_MIN, INT_MAX)));
  if (!floating_.IsActive()) {
    // First drag-over of this drag: the piece leaves its square and floats.
    PaintSquare(dragFromSquare_);
    DrawGridLines();
    floating_.BeginDrag(pieceImages_.Image(PieceImageIndex(PieceOn(dragFromSquare_))));
    floating_.DragEnter(Container(), topLeft);
  }
  floating_.DragMove(topLeft);
  // The board only ever adds its own acceptance to the application's.
  if (source == static_cast<TObject*>(this) && !Thinking() &&
      (IsLegalMove(dragFromSquare_, target) || target == dragFromSquare_))
    accept = true;
}

void TChessBrd::HandleDragDrop(TObject* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(this, source, x, y);
  if (floating_.IsActive()) {
    floating_.DragShowNolock(false);
    floating_.EndDrag();
    floating_.DragLeave();
  }
  // A drop off the board gives Square::None, which differs from the start and so goes to MakeMove.
  dropSquare_ = PixelToSquare(x, y);
  if (dropSquare_ != dragFromSquare_) {
    // A drop that an application accepted against the rules is refused here;
    // the piece then goes back rather than leaving its square drawn empty.
    if (!MakeMove(dragFromSquare_, dropSquare_)) PutDraggedPieceBack();
  } else {
    PutDraggedPieceBack();
  }
}

void TChessBrd::HandleDragCancel() {
  floating_.DragShowNolock(false);
  floating_.EndDrag();
  floating_.DragLeave();
  // The piece is redrawn before OnIllegalMove reports the starting square.
  PutDraggedPieceBack();
  if (OnIllegalMove) OnIllegalMove(this, dragFromSquare_);
}

void TChessBrd::PutDraggedPieceBack() {
  DrawPiece(dragFromSquare_, PieceOn(dragFromSquare_));
}

// ---- The drag service's calls.

void TChessBrd::DragCompletePress(int x, int y) {
  // A left release taken over by the drag service: it gets the same click test as
  // mouseReleaseEvent, with the modifiers read from the application and no button bits.
  if (leftPressedHere_) {
    leftPressedHere_ = false;
    if (rect().contains(QPoint(x, y)) && OnClick) OnClick(this);
  }
  HandleMouseUp(TMouseButton::mbLeft, ModifierBits(QGuiApplication::keyboardModifiers()), x, y);
}

void TChessBrd::DragStarted() {
  if (OnStartDrag) OnStartDrag(this);
}

void TChessBrd::DragCanceled() {
  HandleDragCancel();
}

void TChessBrd::DragEnded(TObject* target, int x, int y) {
  if (OnEndDrag) OnEndDrag(this, target, x, y);
}

void TChessBrd::DragOver(DragClient* source, int x, int y, TDragState state, bool& accept) {
  // A null source passes null, which never equals this, so the board adds no acceptance of its
  // own.
  HandleDragOver(source != nullptr ? source->DragObject() : nullptr, x, y, state, accept);
}

void TChessBrd::DragDrop(DragClient* source, int x, int y) {
  HandleDragDrop(source != nullptr ? source->DragObject() : nullptr, x, y);
}
