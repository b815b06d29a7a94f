#pragma once

#include <zarbelschach/board_types.h>
#include <zarbelschach/events.h>
#include <zarbelschach/input_types.h>
#include <zarbelschach/tobject.h>
#include "board/core/board_controller.h"
#include "board/core/board_geometry.h"
#include "board/core/board_painter.h"
#include "board/core/piece_sets.h"
#include "game/chess_game.h"
#include "toolkit/drag_client.h"
#include "toolkit/floating_image.h"
#include "toolkit/qt_cursor_shapes.h"

class QMouseEvent;
class QWidget;

namespace zarbel {

class BoardExtras;
class TChessBrd;

/// The board's events of the widget side; they belong to the board, the input
/// only raises them, each before its own work, and has the board emit the
/// matching signal right after. A cancelled drag raises the game's
/// OnIllegalMove.
struct BoardInputEvents {
  TChessBrd& board;
  TNotifyEvent& OnClick;
  TNotifyEvent& OnDblClick;
  TDragDropEvent& OnDragDrop;
  TDragOverEvent& OnDragOver;
  TEndDragEvent& OnEndDrag;
  TStartDragEvent& OnStartDrag;
  TMouseEvent& OnMouseDown;
  TMouseMoveEvent& OnMouseMove;
  TMouseEvent& OnMouseUp;
};

/// The mouse on the board: clicks, resizing at the lower right corner, and
/// dragging a piece from its square to another, which makes the move when the
/// game allows it. The board's drag client role forwards here.
class DragInput {
 public:
  /// Everything passed in must outlive the input. `board` is the widget, which
  /// is also the drag client `client` that the drag service talks to and the
  /// `sender` that events name; `controller` holds the game and says whether
  /// a person may move; `setWidth` changes the width of `board` (resizing
  /// with the mouse).
  DragInput(QWidget& board, DragClient& client, TObject& sender, const BoardInputEvents& events,
            const BoardGeometry& geometry, BoardPainter& painter, const PieceSets& pieces,
            BoardController& controller, FloatingImage& floating,
            void (*setWidth)(QWidget& board, int width));

  // ---- Qt's mouse events of the board widget.
  void Press(const QMouseEvent& event);
  void DoubleClick(const QMouseEvent& event);
  void Move(const QMouseEvent& event);
  void Release(const QMouseEvent& event);

  // ---- The board's own mouse work; each first raises the matching event.
  void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void HandleMouseMove(TShiftState shift, int x, int y);
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void HandleDragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  void HandleDragDrop(TObject* source, int x, int y);
  void HandleDragCancel();

  // ---- The drag service's calls to the board as the source of a drag.
  void CompletePress(int x, int y);
  void Started();
  void Ended(TObject* target, int x, int y);

  /// Clicks, arrows and the promotion choice, when the board offers them:
  /// they may take a press before it begins a drag, a click before it counts
  /// as a refused drag, and a drop before it makes a move.
  void SetExtras(BoardExtras* extras) { extras_ = extras; }

  /// The object a drag client stands for in events (nullptr for none).
  static TObject* ObjectOf(DragClient* client);

  Square DragFromSquare() const { return dragFromSquare_; }
  Square DropSquare() const { return dropSquare_; }
  bool Resizing() const { return resizing_; }
  TCursor SavedCursor() const { return savedCursor_; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor cursor) { dragCursor_ = cursor; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode mode) { dragMode_ = mode; }

 private:
  static TShiftState ShiftStateOf(const QMouseEvent& event);
  /// OnClick, then the clicked() signal.
  void RaiseClick();
  void PutDraggedPieceBack();

  QWidget& board_;
  DragClient& client_;
  TObject& sender_;
  BoardInputEvents events_;
  const BoardGeometry& geometry_;
  BoardPainter& painter_;
  const PieceSets& pieces_;
  BoardController& controller_;
  ChessGame& game_;
  FloatingImage& floating_;
  void (*setWidth_)(QWidget& board, int width);
  BoardExtras* extras_ = nullptr;

  Square dragFromSquare_ = Square::None;
  Square dropSquare_ = Square::None;
  bool resizing_ = false;
  TCursor savedCursor_ = crDefault;
  TCursor cursor_ = crDefault;
  TCursor dragCursor_ = crDrag;
  TDragMode dragMode_ = TDragMode::dmManual;
  bool leftPressedHere_ = false;
};

}  // namespace zarbel
