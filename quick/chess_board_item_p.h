// The Qt Quick board's private side: the board's controller (game, engine,
// signals) and painter, with the item's own input, glide and scene.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QVariantAnimation>

#include "board/core/board_controller.h"
#include "board/core/board_extras.h"
#include "board/core/board_geometry.h"
#include "board/core/board_painter.h"
#include "board/core/paint_target.h"
#include "board/core/piece_sets.h"
#include "game/chess_game.h"
#include "quick/chess_board_item.h"

namespace zarbel {

/// A piece that glides over the scene: the computer's move, or any move not
/// dropped by hand. The board underneath is shown as it was when the move
/// began (its origin already empty); the move itself is already made.
struct GlidingPiece {
  QImage backdrop;  // the surface at the start, device pixels
  QImage piece;     // at the screen's resolution
  QPointF from;     // top-left corners of the piece, item coordinates
  QPointF to;
  double progress = 0;  // 0 at the start, 1 at the end
};

/// A piece the person drags.
struct Drag {
  Square from = Square::None;
  QImage piece;
  QPointF topLeft;  // item coordinates
};

class ChessBoardItemPrivate final : public BoardFrontEnd, public PaintTarget, public ExtrasHost {
 public:
  explicit ChessBoardItemPrivate(ChessBoardItem& item);

  // ---- BoardFrontEnd.
  void PaintBoard() override { Layout(); }
  void PaintSquare(Square sq) override { painter.PaintSquare(sq); }
  void DrawPiece(Square sq, char letter) override { painter.DrawPiece(sq, letter); }
  void DrawGridLines() override { painter.DrawGridLines(); }
  std::pair<Square, Square> LastMoveByHand() const override { return {droppedFrom, droppedTo}; }
  /// Glides when the scene can show it: a window, the item visible, a
  /// duration above 0, and no piece in the person's hand (that one is the
  /// piece afloat; the move then appears at once, as on the widget).
  void Glide(Square from, Square to) override;

  // ---- PaintTarget.
  double DevicePixelRatio() const override;
  void ShowAll() override;
  void ShowArea(const QRect&) override { ShowAll(); }

  // ---- ExtrasHost (chess_board_item_extras.cpp).
  QObject* BoardObject() const override { return &item; }
  QAccessibleInterface* ParentInterface() const override;
  QWindow* BoardWindow() const override;
  QPoint MapToScreen(QPoint local) const override;
  QSize BoardSize() const override;
  bool HasFocus() const override { return item.hasActiveFocus(); }
  bool Visible() const override { return item.isVisible(); }
  Square LiftedSquare() const override { return drag.from; }
  void ArrowsChanged() override { Q_EMIT item.arrowsChanged(); }
  void FocusableChanged(bool focusable) override;
  /// Makes the item known to Qt Quick's accessibility (the window then
  /// lists it among its children).
  void MarkAccessible();
  /// Has the controller tell of the extras' read-only properties
  /// (moveAnnouncement, keyboardCursor) as of its own.
  void WatchExtras();

  /// The controller's signals as the item's own, and the item's properties
  /// watched by the controller.
  void ConnectSignals();
  void NotifyChanges() { controller.NotifyChanges(); }
  void ResumeThinking() { controller.ResumeThinking(); }
  /// Places the board in the item (fitToItem) or sets the item's implicit
  /// size for the square size: arithmetic only, so that the geometry read
  /// by bindings and squareAt/squareCenter follows the item at once.
  void FitGeometry();
  /// FitGeometry, then paints everything.
  void Layout();
  /// A setting of the picture changed: paint it all again, soon.
  void Repaint() { item.polish(); }
  /// The squares' rectangle in item coordinates; empty without room.
  QRectF BoardRect() const;
  /// A value written to `property` was refused or changed: says why on the
  /// console, as QML's own warnings do (with the item's place in its file).
  void Warn(const char* property, const QString& why) const;
  /// The same for a game input, whose refusal also goes into lastError.
  void Refuse(const char* property, const QString& why);

  // ---- Input.
  void BeginDrag(Square from, QPointF point);
  void MoveDrag(QPointF point);
  void Drop(QPointF point);
  /// The drag ends without a move: the piece goes back, and the refusal is told.
  void CancelDrag();

  // ---- The glide.
  void StartGlide(Square from, Square to);
  /// Ends a running glide at once: the board shows the game as it is. Tells
  /// nothing; the caller's NotifyChanges does.
  void FinishGlide();

  /// The square under an item point; None off the squares and for
  /// non-finite coordinates.
  Square SquareUnder(QPointF point) const;
  QPointF PieceTopLeft(Square sq) const;

  ChessBoardItem& item;
  /// The game, the engine, the signals; the engine thread is ended first.
  BoardController controller{*this, nullptr};
  ChessGame& game = controller.Game();
  EngineLink& engine = controller.Engine();
  BoardGeometry geometry;
  PieceSets pieces;
  BoardPainter painter{*this, geometry, pieces, game};

  bool fitToItem = true;
  int slideDuration = 250;
  QUrl customPieceSet;
  QUrl lightSquareImage;
  QUrl darkSquareImage;
  QUrl borderImage;
  QUrl pieceSetFolder;

  /// The last move dropped by hand, while it is made; it does not glide.
  Square droppedFrom = Square::None;
  Square droppedTo = Square::None;
  Drag drag;
  GlidingPiece glide;
  QVariantAnimation glideAnimation;

  /// What the scene shows: set when the surface or the floating piece
  /// changed, cleared when the render thread took it.
  bool surfaceChanged = true;
  bool pieceChanged = true;
  bool painted = false;
  /// The press began on this square: a release there is a click.
  Square pressedOn = Square::None;

  /// Clicks, keys, marks, arrows and the board for screen readers.
  BoardExtras extras{*this, controller, geometry, painter};
};

}  // namespace zarbel
