#include "board/widget/drag_input.h"

#include <zarbelschach/chess_brd.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "board/core/board_extras.h"
#include "toolkit/drag_service.h"

namespace zarbel {

namespace {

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

TShiftState ModifierBits(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  return shift;
}

// The modifier keys of a shift state, as Qt::KeyboardModifiers.
int QtModifiersOf(TShiftState shift) {
  int modifiers = 0;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & ssAlt) modifiers |= Qt::AltModifier;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  return modifiers;
}

}  // namespace

DragInput::DragInput(QWidget& board, DragClient& client, TObject& sender,
                     const BoardInputEvents& events, const BoardGeometry& geometry,
                     BoardPainter& painter, const PieceSets& pieces, BoardController& controller,
                     FloatingImage& floating, void (*setWidth)(QWidget& board, int width))
    : board_(board),
      client_(client),
      sender_(sender),
      events_(events),
      geometry_(geometry),
      painter_(painter),
      pieces_(pieces),
      controller_(controller),
      game_(controller.Game()),
      floating_(floating),
      setWidth_(setWidth) {}

TShiftState DragInput::ShiftStateOf(const QMouseEvent& event) {
  TShiftState shift = ModifierBits(event.modifiers());
  if (event.buttons() & Qt::LeftButton) shift |= ssLeft;
  if (event.buttons() & Qt::RightButton) shift |= ssRight;
  if (event.buttons() & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

TObject* DragInput::ObjectOf(DragClient* client) {
  if (client == nullptr) return nullptr;
  // A board hands its client role to a private object; events name the widget.
  if (auto* object = dynamic_cast<TObject*>(client)) return object;
  return dynamic_cast<TObject*>(client->DragWidget());
}

// ---- Qt's mouse events, turned into the board's handlers.

void DragInput::Press(const QMouseEvent& event) {
  TMouseButton button;
  if (!ToBoardButton(event.button(), button)) return;
  if (button == TMouseButton::mbLeft) leftPressedHere_ = true;
  const QPoint p = event.position().toPoint();
  HandleMouseDown(button, ShiftStateOf(event), p.x(), p.y());
}

void DragInput::DoubleClick(const QMouseEvent& event) {
  TMouseButton button;
  if (!ToBoardButton(event.button(), button)) return;
  if (button == TMouseButton::mbLeft) {
    leftPressedHere_ = true;
    if (events_.OnDblClick) events_.OnDblClick(&sender_);
    Q_EMIT events_.board.doubleClicked();
  }
  const QPoint p = event.position().toPoint();
  HandleMouseDown(button, ShiftStateOf(event) | ssDouble, p.x(), p.y());
}

void DragInput::Move(const QMouseEvent& event) {
  const QPoint p = event.position().toPoint();
  HandleMouseMove(ShiftStateOf(event), p.x(), p.y());
}

void DragInput::Release(const QMouseEvent& event) {
  TMouseButton button;
  if (!ToBoardButton(event.button(), button)) return;
  const QPoint p = event.position().toPoint();
  // A click is a left press and release both on the board.
  if (button == TMouseButton::mbLeft && leftPressedHere_) {
    leftPressedHere_ = false;
    if (board_.rect().contains(p)) RaiseClick();
  }
  HandleMouseUp(button, ShiftStateOf(event), p.x(), p.y());
}

// ---- The board's own mouse work.

void DragInput::HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (events_.OnMouseDown) events_.OnMouseDown(&sender_, button, shift, x, y);
  Q_EMIT events_.board.mousePressed(static_cast<int>(button), shift, x, y);
  // Whose turn it is, the piece's colour and the engine decide at the drop.
  const Square sq = geometry_.PixelToSquare(x, y);
  if (extras_ != nullptr) {
    // A click move, the promotion choice or an arrow uses the press up.
    if (button == TMouseButton::mbLeft && extras_->LeftPress(sq)) return;
    if (button == TMouseButton::mbRight && extras_->RightPress(sq, QtModifiersOf(shift))) return;
  }
  if (!IsBoardSquare(sq) || game_.PieceAt(sq) == kBlank) return;
  dragFromSquare_ = sq;
  const QPoint local(x, y);
  DragService::Instance().BeginDrag(&client_, ToQtButton(button), local, board_.mapToGlobal(local));
}

void DragInput::HandleMouseMove(TShiftState shift, int x, int y) {
  if (events_.OnMouseMove) events_.OnMouseMove(&sender_, shift, x, y);
  Q_EMIT events_.board.mouseMoved(shift, x, y);
  if (cursor_ != crSizeNWSE && cursor_ != crSizeWE && cursor_ != crSizeNS) savedCursor_ = cursor_;
  const int w = board_.width();
  const int h = board_.height();
  // Inside a layout that sizes the board, the corner has nothing to resize.
  const bool resizable = geometry_.Resizable() && !geometry_.FitToWidget();
  if (resizable && w - 10 <= x && x <= w && h - 10 <= y && y <= h) {
    SetCursor(crSizeNWSE);
    if (shift & ssLeft) resizing_ = true;
  } else if (resizable && !resizing_) {
    SetCursor(savedCursor_);
  }
  if (resizable && resizing_) {
    const int v = geometry_.ResizeTo(x, y);
    // The height follows at the repaint, from the mean of both.
    if (v != w) setWidth_(board_, v);
  }
}

void DragInput::HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (events_.OnMouseUp) events_.OnMouseUp(&sender_, button, shift, x, y);
  Q_EMIT events_.board.mouseReleased(static_cast<int>(button), shift, x, y);
  resizing_ = false;
  if (extras_ != nullptr && button == TMouseButton::mbRight)
    extras_->RightRelease(geometry_.PixelToSquare(x, y), QtModifiersOf(shift));
}

void DragInput::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (cursor == crDefault) {
    board_.unsetCursor();
  } else {
    board_.setCursor(QCursor(ToQtCursorShape(cursor)));
  }
}

// ---- Dragging a piece.

void DragInput::HandleDragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = true;
  if (events_.OnDragOver) {
    events_.OnDragOver(&sender_, source, x, y, state, accept);
  } else {
    accept = false;
  }
  Q_EMIT events_.board.draggedOver(dynamic_cast<QObject*>(source), x, y, static_cast<int>(state));
  const Square target = geometry_.PixelToSquare(x, y);
  const long long h = geometry_.SizeOfSquare() / 2;
  const QPoint offset = ContainerOffset(board_);
  const QPoint topLeft(
      static_cast<int>(std::clamp<long long>(x - h + offset.x(), INT_MIN, INT_MAX)),
      static_cast<int>(std::clamp<long long>(y - h + offset.y(), INT_MIN, INT_MAX)));
  if (!floating_.IsActive()) {
    // First drag-over of this drag: the piece leaves its square and floats.
    painter_.PaintSquare(dragFromSquare_);
    painter_.DrawGridLines();
    floating_.BeginDrag(
        pieces_.FloatingImageOf(game_.PieceAt(dragFromSquare_), board_.devicePixelRatioF()));
    floating_.DragEnter(FloatingContainer(board_), topLeft);
    // The held piece's targets, where they are shown.
    if (extras_ != nullptr) extras_->DragStarted(dragFromSquare_);
  }
  floating_.DragMove(topLeft);
  // The board only ever adds its own acceptance to the application's.
  if (source == &sender_ && controller_.PersonMayMove() &&
      (game_.IsLegalMove(dragFromSquare_, target) || target == dragFromSquare_))
    accept = true;
}

void DragInput::HandleDragDrop(TObject* source, int x, int y) {
  if (events_.OnDragDrop) events_.OnDragDrop(&sender_, source, x, y);
  Q_EMIT events_.board.dropped(dynamic_cast<QObject*>(source), x, y);
  if (floating_.IsActive()) {
    floating_.DragShowNolock(false);
    floating_.EndDrag();
    floating_.DragLeave();
  }
  dropSquare_ = geometry_.PixelToSquare(x, y);
  if (extras_ != nullptr) extras_->DragEnded();
  if (dropSquare_ != dragFromSquare_ && extras_ != nullptr &&
      extras_->DropTakenForChoice(dragFromSquare_, dropSquare_)) {
    // The promotion choice opened: the pawn waits on its square.
    PutDraggedPieceBack();
    return;
  }
  if (dropSquare_ != dragFromSquare_) {
    // A drop that an application accepted against the rules is refused here;
    // the piece then goes back rather than leaving its square drawn empty.
    if (!controller_.MakeMove(dragFromSquare_, dropSquare_)) PutDraggedPieceBack();
  } else {
    PutDraggedPieceBack();
  }
}

void DragInput::HandleDragCancel() {
  // A drag that never moved far enough to show the piece afloat was a click.
  const bool wasAfloat = floating_.IsActive();
  floating_.DragShowNolock(false);
  floating_.EndDrag();
  floating_.DragLeave();
  // A click that selects or puts back: the piece never left its square.
  if (extras_ != nullptr && !wasAfloat && extras_->LeftClick(dragFromSquare_)) return;
  PutDraggedPieceBack();
  if (extras_ != nullptr && wasAfloat) extras_->DragEnded();
  controller_.ReportIllegalMove(dragFromSquare_);
}

void DragInput::PutDraggedPieceBack() {
  painter_.DrawPiece(dragFromSquare_, game_.PieceAt(dragFromSquare_));
}

// ---- The drag service's calls.

void DragInput::CompletePress(int x, int y) {
  if (leftPressedHere_) {
    leftPressedHere_ = false;
    if (board_.rect().contains(QPoint(x, y))) RaiseClick();
  }
  HandleMouseUp(TMouseButton::mbLeft, ModifierBits(QGuiApplication::keyboardModifiers()), x, y);
}

void DragInput::Started() {
  if (events_.OnStartDrag) events_.OnStartDrag(&sender_);
  Q_EMIT events_.board.dragStarted();
}

void DragInput::Ended(TObject* target, int x, int y) {
  if (events_.OnEndDrag) events_.OnEndDrag(&sender_, target, x, y);
  Q_EMIT events_.board.dragEnded(dynamic_cast<QObject*>(target), x, y);
}

void DragInput::RaiseClick() {
  if (events_.OnClick) events_.OnClick(&sender_);
  Q_EMIT events_.board.clicked();
}

}  // namespace zarbel
