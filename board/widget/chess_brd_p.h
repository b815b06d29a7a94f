// The board widget's private side: its state and the parts that do its work.
// Never installed; a program using the library sees only one pointer to it,
// so fields can be added here without changing what such a program sees.
// Tests and benchmarks of this tree reach a board's parts through Inside().
#pragma once

#include <zarbelschach/chess_brd.h>
#include <array>
#include <string>

#include "board/core/board_controller.h"
#include "board/core/board_extras.h"
#include "board/core/board_geometry.h"
#include "board/core/board_painter.h"
#include "board/core/engine_link.h"
#include "board/core/paint_target.h"
#include "board/core/piece_image_list.h"
#include "board/core/piece_sets.h"
#include "board/widget/drag_input.h"
#include "board/widget/move_animator.h"
#include "game/chess_game.h"
#include "toolkit/drag_client.h"
#include "toolkit/floating_image.h"

class QScrollArea;

namespace zarbel {

/// Everything a TChessBrd holds. The game, the engine and the signals are
/// the controller's; the widget's own are its painting, its mouse input, its
/// slides and the events of the widget side. It is the controller's front
/// end, the painter's target and the drag service's client, roles the widget
/// itself does not show to programs. Members are listed in the order they
/// are built: each part is made from those above it; the engine thread is
/// started last and ended first.
class TChessBrdPrivate final : public BoardFrontEnd,
                               public DragClient,
                               public PaintTarget,
                               public ExtrasHost {
 public:
  TChessBrdPrivate(TChessBrd& board, bool designMode);

  /// The private side of `board`.
  static TChessBrdPrivate& Of(TChessBrd& board) { return *board.d; }
  static const TChessBrdPrivate& Of(const TChessBrd& board) { return *board.d; }

  // ---- BoardFrontEnd: what the controller asks of the picture.
  void PaintBoard() override { q.PaintBoard(); }
  void PaintSquare(Square sq) override { painter.PaintSquare(sq); }
  void DrawPiece(Square sq, char letter) override { painter.DrawPiece(sq, letter); }
  void DrawGridLines() override { painter.DrawGridLines(); }
  /// The squares of the last drag and drop, as the mouse input keeps them.
  std::pair<Square, Square> LastMoveByHand() const override {
    return {input.DragFromSquare(), input.DropSquare()};
  }
  /// The emptied origin gets its grid lines back before the piece leaves it;
  /// the piece slides at AnimationDelay.
  void Glide(Square from, Square to) override {
    painter.DrawGridLines();
    animator.AnimateMove(from, to, animator.AnimationDelay());
  }
  /// Slides the piece on `from` to `to` whatever the settings say.
  void AnimateMove(Square from, Square to, int delay) { animator.AnimateMove(from, to, delay); }

  // ---- PaintTarget: the surface is shown by the widget.
  double DevicePixelRatio() const override { return q.devicePixelRatioF(); }
  void ShowAll() override { q.update(); }
  void ShowArea(const QRect& area) override { q.update(area); }

  // ---- DragClient: the drag service's calls, handed to the mouse input.
  QWidget* DragWidget() override { return &q; }
  void DragCompletePress(int x, int y) override { input.CompletePress(x, y); }
  void DragStarted() override { input.Started(); }
  void DragCanceled() override { input.HandleDragCancel(); }
  void DragEnded(DragClient* target, int x, int y) override {
    input.Ended(DragInput::ObjectOf(target), x, y);
  }
  TCursor DragCursorShape() const override { return input.DragCursor(); }
  void DragOver(DragClient* source, int x, int y, TDragState state, bool& accept) override {
    input.HandleDragOver(DragInput::ObjectOf(source), x, y, state, accept);
  }
  void DragDrop(DragClient* source, int x, int y) override {
    input.HandleDragDrop(DragInput::ObjectOf(source), x, y);
  }

  // ---- ExtrasHost: what clicks, keys, marks and screen readers ask of the
  // widget (chess_brd_extras.cpp).
  QObject* BoardObject() const override { return &q; }
  QAccessibleInterface* ParentInterface() const override;
  QWindow* BoardWindow() const override;
  QPoint MapToScreen(QPoint local) const override { return q.mapToGlobal(local); }
  QSize BoardSize() const override { return q.size(); }
  bool HasFocus() const override { return q.hasFocus(); }
  bool Visible() const override { return q.isVisible(); }
  Square LiftedSquare() const override {
    return floating.IsActive() ? input.DragFromSquare() : Square::None;
  }
  void ArrowsChanged() override { Q_EMIT q.arrowsChanged(); }
  void FocusableChanged(bool focusable) override;

  /// The controller's signals as the widget's own, and the widget's
  /// properties watched by the controller (chess_brd_signals.cpp).
  void ConnectSignals();
  /// The controller tells every property whose value changed
  /// (BoardController::NotifyChanges). Every operation that may change a
  /// property ends with it.
  void NotifyChanges() { controller.NotifyChanges(); }

  // ---- What tests and benchmarks of this tree look at or drive directly.
  ChessGame& Game() { return game; }
  const ChessGame& Game() const { return game; }
  /// The thinking thread; null in design mode.
  TChessThread* Engine() const { return engine.Engine(); }
  /// Run by the engine at the end of each cycle.
  void ThinkingFinished() { engine.ThinkingFinished(); }
  const PieceSets& Pieces() const { return pieces; }
  const PieceImageList& PieceImages() const { return pieces.Images(); }
  const QImage& StandardPieceBitmap() const { return pieces.StandardPieceBitmap(); }
  const std::array<std::array<int, 6>, 2>& PieceImageTable() const {
    return pieces.PieceImageTable();
  }
  void LoadStandardSet() { pieces.LoadStandardSet(); }
  void BuildPieceImages() { pieces.BuildPieceImages(); }
  /// Where the surface's logical pixels lie in its device pixels.
  const DeviceGrid& SurfaceGrid() const { return painter.Grid(); }
  /// The piece image floating above the board during a drag or slide.
  const FloatingImage& FloatingPieceImage() const { return floating; }
  /// The pointer shape to go back to when a drag or resize ends.
  TCursor SavedCursor() const { return input.SavedCursor(); }
  ///@{
  /// The board's mouse handling in widget coordinates, as the widget's mouse
  /// events and the drag service call it; each first raises the matching
  /// event, then does the board's own work.
  void HandleMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    input.HandleMouseDown(button, shift, x, y);
  }
  void HandleMouseMove(TShiftState shift, int x, int y) { input.HandleMouseMove(shift, x, y); }
  void HandleMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    input.HandleMouseUp(button, shift, x, y);
  }
  void HandleDragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
    input.HandleDragOver(source, x, y, state, accept);
  }
  void HandleDragDrop(TObject* source, int x, int y) { input.HandleDragDrop(source, x, y); }
  void HandleDragCancel() { input.HandleDragCancel(); }
  ///@}
  ///@{
  /// The slides of a move, in the containing window's coordinates.
  void SlideHorizontal(int x1, int x2, int delay, int y) {
    animator.SlideHorizontal(x1, x2, delay, y);
  }
  void SlideVertical(int y1, int y2, int delay, int x) { animator.SlideVertical(y1, y2, delay, x); }
  void SlideStraight(int x1, int y1, int x2, int y2, int delay) {
    animator.SlideStraight(x1, y1, x2, y2, delay);
  }
  ///@}

  /// Run by every full repaint before it draws. On its own the board takes
  /// the square size from the mean of width and height (a size without room
  /// for squares keeps squares of size 0 and paints the frame only) and
  /// chooses the widget size that follows; with FitToWidget it fits the
  /// board into the widget as it is.
  void NormaliseSize();
  /// Run by every full repaint after it drew: gives the widget the size
  /// NormaliseSize chose, so that nothing is resized while it is drawn. A
  /// container that puts the old size straight back wins: its size is held.
  void ApplyChosenSize();
  /// SizeOfSquare or SizeOfBorder was set: on its own the board takes the
  /// width that follows; with FitToWidget only the size it asks for changes.
  void SizePropertyChanged();
  /// ResizeMinSize or ResizeMaxSize was set; with FitToWidget the board fits
  /// itself again.
  void ResizeLimitsChanged();
  /// The size policy for the current FitToWidget: expanding while the
  /// layout decides the size, preferred otherwise; square either way.
  void AdoptSizePolicy();
  /// Like the platform's paint request: it comes later, once, however many
  /// size changes happened meanwhile.
  void ScheduleFullPaint();
  /// True when a layout (also a main window's, for its central widget) or a
  /// splitter places the board.
  bool PlacedByLayout() const;
  /// The scroll area whose widget the board is; null elsewhere.
  const QScrollArea* ScrollAreaHolding() const;
  /// Without FitToWidget, where a layout places the board: makes `size` its
  /// least and greatest size, so that the layout keeps it and leaves room for
  /// it; an invalid `size` keeps what is held, or else holds the board's own
  /// side. Elsewhere, or with FitToWidget, gives up sizes it held before.
  void HoldOwnSize(QSize size = QSize());
  /// The height a fitted board in `area` asks for at `width`: the view's
  /// height, not below the board's least side.
  int HeightInScrollArea(const QScrollArea& area, int width) const;

  TChessBrd& q;
  const bool designMode;
  /// The game, the engine, the signals; its engine thread is started once
  /// everything the engine reads is built, and ended first.
  BoardController controller{*this, &q};
  ChessGame& game = controller.Game();
  EngineLink& engine = controller.Engine();
  /// The events of the widget side; the input raises them.
  TNotifyEvent onClick;
  TNotifyEvent onDblClick;
  TDragDropEvent onDragDrop;
  TDragOverEvent onDragOver;
  TEndDragEvent onEndDrag;
  TStartDragEvent onStartDrag;
  TMouseEvent onMouseDown;
  TMouseMoveEvent onMouseMove;
  TMouseEvent onMouseUp;

  BoardGeometry geometry;
  PieceSets pieces;
  BoardPainter painter{*this, geometry, pieces, game};
  FloatingImage floating;
  MoveAnimator animator{q, floating, geometry, pieces, game};
  bool firstPaintDone = false;
  bool paintScheduled = false;
  bool shownOnce = false;
  /// The widget size the running repaint chose; invalid when it keeps it.
  QSize chosenSize;
  /// A size that a container put straight back after the board resized
  /// itself away from it; repaints keep it instead of asking again.
  QSize heldSize;
  /// True while HoldOwnSize holds the widget's least and greatest size.
  bool holdingOwnSize = false;
  /// The mouse input asks the controller whether a person may move.
  DragInput input;
  /// Clicks, keys, marks, arrows and the board for screen readers; made
  /// last, as it reads the parts above.
  BoardExtras extras{*this, controller, geometry, painter};
};

/// The private side of a board, for this tree's tests and benchmarks.
inline TChessBrdPrivate& Inside(TChessBrd& board) {
  return TChessBrdPrivate::Of(board);
}
inline const TChessBrdPrivate& Inside(const TChessBrd& board) {
  return TChessBrdPrivate::Of(board);
}

}  // namespace zarbel
