// Everything the board offers beyond dragging a piece, built once for both
// front ends on the board's controller: moves by click and by keys, the
// promotion choice, the marks under the pieces, arrows and circles drawn
// with the right button, and the board for screen readers with a sentence
// per move. It follows the game through the controller's signals; a front
// end owns one, hands it its mouse, keys and focus, and does what it asks
// through ExtrasHost.
#pragma once

#include <QColor>
#include <QMetaObject>
#include <QString>
#include <string>
#include <vector>

#include "board/core/board_accessible.h"
#include "board/core/board_interaction.h"
#include "board/core/board_marks.h"
#include "board/core/board_speech.h"

namespace zarbel {

class BoardController;
class BoardGeometry;
class BoardPainter;
class ChessGame;

/// What the features ask of the front end that shows them.
class ExtrasHost {
 public:
  virtual ~ExtrasHost() = default;
  /// The widget or the item.
  virtual QObject* BoardObject() const = 0;
  virtual QAccessibleInterface* ParentInterface() const = 0;
  virtual QWindow* BoardWindow() const = 0;
  /// A point of the front end's coordinates (logical pixels) on the screen.
  virtual QPoint MapToScreen(QPoint local) const = 0;
  virtual QSize BoardSize() const = 0;
  virtual bool HasFocus() const = 0;
  virtual bool Visible() const = 0;
  /// The square whose piece is lifted (being dragged); None otherwise. Its
  /// piece is not drawn back when its marks are repainted.
  virtual Square LiftedSquare() const = 0;
  /// The arrows or circles changed (by the person, a move or code).
  virtual void ArrowsChanged() = 0;
  /// Whether the board takes the keyboard focus changed.
  virtual void FocusableChanged(bool focusable) = 0;
};

class BoardExtras final : public AccessibleBoardHost {
 public:
  /// A person moves under the controller's rule (PersonMayMove) and
  /// through its MakeMove; a refused move is its ReportIllegalMove. All must
  /// outlive the extras.
  BoardExtras(ExtrasHost& host, BoardController& controller, const BoardGeometry& geometry,
              BoardPainter& painter);
  ~BoardExtras() override;
  BoardExtras(const BoardExtras&) = delete;
  BoardExtras& operator=(const BoardExtras&) = delete;

  // ---- Settings.
  bool ClickMoves() const { return input_.ClickMoves(); }
  void SetClickMoves(bool value);
  bool KeyboardMoves() const { return input_.KeyboardMoves(); }
  void SetKeyboardMoves(bool value);
  bool PromotionChoice() const { return input_.PromotionChoice(); }
  void SetPromotionChoice(bool value);
  bool Shown(BoardMarks::Kind kind) const { return marks_.Shown(kind); }
  void SetShown(BoardMarks::Kind kind, bool value);
  QColor Color(BoardMarks::Kind kind) const { return marks_.Color(kind); }
  void SetColor(BoardMarks::Kind kind, const QColor& color);
  /// Arrows and circles: drawn with the right button, and shown.
  bool DrawArrows() const { return drawArrows_; }
  void SetDrawArrows(bool value);
  bool KeepArrows() const { return marks_.KeepArrows(); }
  void SetKeepArrows(bool value) { marks_.SetKeepArrows(value); }
  QString SpeechLanguage() const { return speech_.Language(); }
  /// See BoardSpeech::SetLanguage; the screen reader hears the change.
  bool SetSpeechLanguage(const QString& language);
  /// The board was turned round.
  void WhiteOnTopChanged(bool whiteOnTop);

  // ---- Arrows and circles from code.
  const std::vector<BoardArrow>& Arrows() const { return marks_.Arrows(); }
  /// An invalid colour draws with the green brush.
  bool AddArrow(Square from, Square to, const QColor& color);
  bool RemoveArrow(Square from, Square to);
  void ClearArrows();
  /// Adds the arrows and circles of a PGN comment ("[%cal Ge2e4]",
  /// "[%csl Rd5]"); the number added.
  int AddArrowsOfComment(const QString& comment);

  // ---- Input. Squares are those under the pointer (None off the grid);
  // `modifiers` are Qt::KeyboardModifiers.
  /// A press of the left button: true when it was used up here (a click
  /// move, the promotion choice), so that no drag begins from it.
  bool LeftPress(Square sq);
  /// The left button came up on `sq` where it went down, without a drag.
  /// True when the click was the board's own (a selection), so that it is
  /// no refused drag.
  bool LeftClick(Square sq);
  /// A press and release of the right button: arrows and circles. True when
  /// they were used here (no drag begins from the press).
  bool RightPress(Square sq, int modifiers);
  bool RightRelease(Square sq, int modifiers);
  /// A drag of the piece on `from` begins, and ends.
  void DragStarted(Square from);
  void DragEnded();
  /// A piece dropped on `to`: true when it was taken here (the promotion
  /// choice opened over `to`); the front end then puts the piece back and
  /// reports nothing. False: the front end makes the move as always.
  bool DropTakenForChoice(Square from, Square to);
  /// A key (Qt::Key) while the board has the focus: true when it was used.
  bool Key(int key, int modifiers);
  void FocusChanged(bool hasFocus);
  Square Cursor() const { return input_.Cursor(); }
  void SetCursor(Square sq);
  bool ChoosingPromotion() const { return input_.ChoosingPromotion(); }

  // ---- The game, as the controller's signals tell of it.
  /// The move is complete: its sentence, the marks, the arrows.
  void MoveMade();
  /// Anything else may have changed the game (a new game, a position set,
  /// a take-back, a game loaded): marks and input follow, and a screen
  /// reader hears of a new position.
  void GameChanged();
  /// The painter drew everything anew: the marks' pending changes are in it.
  void Painted();
  /// The sentence of the last move; empty before the first of a game.
  QString Announcement() const override { return announcement_; }
  const BoardMarks& Marks() const override { return marks_; }
  const BoardSpeech& Speech() const override { return speech_; }
  const BoardInteraction& Input() const { return input_; }

  // ---- AccessibleBoardHost.
  QObject* BoardObject() const override { return host_.BoardObject(); }
  QAccessibleInterface* ParentInterface() const override { return host_.ParentInterface(); }
  QWindow* BoardWindow() const override { return host_.BoardWindow(); }
  QPoint MapToScreen(QPoint local) const override { return host_.MapToScreen(local); }
  QSize BoardSize() const override { return host_.BoardSize(); }
  const BoardGeometry& Geometry() const override { return geometry_; }
  const ChessGame& Game() const override { return game_; }
  bool Focusable() const override { return input_.KeyboardMoves(); }
  bool HasFocus() const override { return host_.HasFocus(); }
  bool Visible() const override { return host_.Visible(); }

 private:
  /// Reports an input's outcome and repaints what its marks changed.
  void Report(const InputOutcome& outcome);
  void Repaint();
  /// The squares whose letters differ from the last ones told.
  std::vector<Square> ChangedCells();

  /// Follows the controller's signals (disconnected with the extras).
  void ConnectToController();

  ExtrasHost& host_;
  BoardController& controller_;
  ChessGame& game_;
  const BoardGeometry& geometry_;
  BoardPainter& painter_;
  BoardMarks marks_;
  GameMoveRules rules_;
  BoardInteraction input_;
  BoardSpeech speech_;
  MoveNarrator narrator_;
  QString announcement_;
  bool drawArrows_ = false;
  Square arrowFrom_ = Square::None;
  /// The squares as a screen reader last heard of them.
  std::string toldCells_;
  std::vector<QMetaObject::Connection> connections_;
};

}  // namespace zarbel
