// The Qt Quick board's private side: the same parts the widget is built
// from (game model, geometry, piece sets, painter, engine link), with the
// item's own input and glide.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QVariantAnimation>

#include "board/core/board_extras.h"
#include "board/core/board_geometry.h"
#include "board/core/board_painter.h"
#include "board/core/engine_link.h"
#include "board/core/game_ending.h"
#include "board/core/paint_target.h"
#include "board/core/piece_sets.h"
#include "game/chess_game.h"
#include "game/game_listener.h"
#include "game/game_view.h"
#include "game/thinking_switch.h"
#include "quick/chess_board_item.h"
#include "quick/move_list_model.h"

namespace zarbel {

/// A piece that glides over the scene: the computer's move, or any move not
/// dropped by hand. The board underneath is shown as it was when the move
/// began (its origin already empty); the move itself is already made.
struct Glide {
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

class ChessBoardItemPrivate final : public GameView,
                                    public ThinkingSwitch,
                                    public GameListener,
                                    public PaintTarget,
                                    public ExtrasHost {
 public:
  explicit ChessBoardItemPrivate(ChessBoardItem& item);

  // ---- GameView.
  void PaintBoard() override;
  void PaintSquare(Square sq) override { painter.PaintSquare(sq); }
  void DrawPiece(Square sq, char letter) override { painter.DrawPiece(sq, letter); }
  void DrawGridLines() override { painter.DrawGridLines(); }
  void ShowMoveStarting(Square from, Square to) override;

  // ---- ThinkingSwitch.
  void StopThinking() override { engine.StopThinking(); }
  void ResumeThinking() override { engine.ResumeThinking(); }

  // ---- PaintTarget.
  double DevicePixelRatio() const override;
  void ShowAll() override;
  void ShowArea(const QRect&) override { ShowAll(); }

  // ---- GameListener: the game's events as the item's signals.
  void LegalMove(Square from, Square to) override;
  void Capture(Square from, Square to, char piece) override;
  void Promotion(Square from, Square to, char piece) override;
  void Castle(Square from, Square to) override;
  void Check(Square from, Square to) override;
  void Mate(Square from, Square to) override;
  void StaleMate(Square from, Square to) override;
  void NoMatingMaterial() override;
  void ThreefoldPosition() override;
  void Draw() override;
  void MoveMade(Square from, Square to) override;

  // ---- ExtrasHost (chess_board_item_extras.cpp).
  QObject* BoardObject() const override { return &item; }
  QAccessibleInterface* ParentInterface() const override;
  QWindow* BoardWindow() const override;
  QPoint MapToScreen(QPoint local) const override;
  QSize BoardSize() const override;
  bool HasFocus() const override { return item.hasActiveFocus(); }
  bool Visible() const override { return item.isVisible(); }
  Square LiftedSquare() const override { return drag.from; }
  void MoveRefused(Square from) override { Q_EMIT item.illegalMove(SquareNumber(from)); }
  void ArrowsChanged() override { Q_EMIT item.arrowsChanged(); }
  void FocusableChanged(bool focusable) override;
  /// Whose pieces a person may move now: not while the computer thinks or
  /// it is its turn.
  bool PersonMayMove() const;
  /// Makes the item known to Qt Quick's accessibility (the window then
  /// lists it among its children).
  void MarkAccessible();
  /// The announcement, when it changed.
  void NotifyAnnouncement();

  /// Chooses the square size for the item's size (fitToItem) or the item's
  /// implicit size for the square size, then paints everything.
  void Layout();
  /// A setting of the picture changed: paint it all again, soon.
  void Repaint() { item.polish(); }
  /// Tells every game property whose value differs from the one last told,
  /// and brings the move list up to date.
  void NotifyGameChanges();
  /// Shows in the list the moves of the record's `line` that led to the
  /// position shown.
  void ShowMoves(QStringList line, bool blackStarts);
  /// fen, whiteToMove, currentMove and thinking, each when it changed.
  void NotifyPosition();
  void NotifyThinking();
  void SetLastError(const QString& text);

  // ---- Input.
  void BeginDrag(Square from, QPointF point);
  void MoveDrag(QPointF point);
  void Drop(QPointF point);
  /// The drag ends without a move: the piece goes back, and the refusal is told.
  void CancelDrag();

  // ---- The glide.
  void StartGlide(Square from, Square to);
  /// Ends a running glide at once: the board shows the game as it is.
  void FinishGlide();

  /// The square under an item point; None off the squares and for
  /// non-finite coordinates.
  Square SquareUnder(QPointF point) const;
  QPointF PieceTopLeft(Square sq) const;

  ChessBoardItem& item;
  ChessGame game;
  BoardGeometry geometry;
  PieceSets pieces;
  BoardPainter painter{*this, geometry, pieces, game};
  MoveListModel moves;
  GameEnding ending;
  QString lastError;

  bool fitToItem = true;
  bool animateMoves = true;
  int slideDuration = 250;
  QUrl customPieceSet;
  QUrl lightSquareImage;
  QUrl darkSquareImage;
  QUrl borderImage;

  /// The last move dropped by hand; it does not glide.
  Square droppedFrom = Square::None;
  Square droppedTo = Square::None;
  Drag drag;
  Glide glide;
  QVariantAnimation glideAnimation;

  /// What the scene shows: set when the surface or the floating piece
  /// changed, cleared when the render thread took it.
  bool surfaceChanged = true;
  bool pieceChanged = true;
  bool painted = false;

  // The values last told, for NotifyGameChanges.
  QString toldFen;
  bool toldWhiteToMove = true;
  int toldMove = 1;
  bool toldThinking = false;
  int toldSquare = 0;  // told by Layout, which alone changes it

  QString toldAnnouncement;
  int toldCursor = 0;
  /// The press began on this square: a release there is a click.
  Square pressedOn = Square::None;

  /// Made last, ended first: the engine reads the game.
  EngineLink engine;
  /// Clicks, keys, marks, arrows and the board for screen readers.
  BoardExtras extras{*this, game, geometry, painter, [this](Square) { return PersonMayMove(); }};
};

}  // namespace zarbel
