// Moves by click and by keys, and the choice of the piece a pawn becomes:
// the rules of the board's input beyond the drag, shared by both front ends.
// The front ends turn their mouse and key events into the calls below and
// repaint what the marks note as changed.
#pragma once

#include <functional>
#include <vector>

#include <zarbelschach/square.h>

namespace zarbel {

class BoardMarks;
class ChessGame;

/// What the input needs to know of the game, and the one thing it does to it.
class MoveRules {
 public:
  virtual ~MoveRules() = default;
  /// The letter on the square; a blank when it is empty.
  virtual char PieceAt(Square sq) const = 0;
  /// True when a piece of the side to move stands on `sq`.
  virtual bool SideToMoveOn(Square sq) const = 0;
  /// True when a person may move the piece on `from` now (its side is to
  /// move and the board lets a person move it).
  virtual bool MayMoveFrom(Square from) const = 0;
  virtual bool IsLegalMove(Square from, Square to) const = 0;
  /// Makes the move; `promotion` is the letter a promoting pawn becomes
  /// ('q', 'r', 'b', 'n'), or 0 for the board's own PromotionPiece. True
  /// when it was made.
  virtual bool PlayMove(Square from, Square to, char promotion) = 0;
};

/// The rules of a ChessGame, with the front end's own rule of whose pieces
/// a person may move.
class GameMoveRules final : public MoveRules {
 public:
  /// `mayMove` tells whether a person may move the piece on a square now
  /// (beyond the side to move: the engine, the computer's side); `makeMove`
  /// makes a move (the game's MakeMove when empty).
  GameMoveRules(ChessGame& game, std::function<bool(Square)> mayMove,
                std::function<bool(Square, Square)> makeMove = {});
  char PieceAt(Square sq) const override;
  bool SideToMoveOn(Square sq) const override;
  bool MayMoveFrom(Square from) const override;
  bool IsLegalMove(Square from, Square to) const override;
  /// MakeMove. A chosen promotion piece is the board's PromotionPiece for
  /// this move only: OnPromotion hands it to its handler, which may change
  /// it as always; unless the handler changed it, the letter the board had
  /// before comes back afterwards, so the engine's promotions stay as they
  /// were.
  bool PlayMove(Square from, Square to, char promotion) override;

 private:
  ChessGame& game_;
  std::function<bool(Square)> mayMove_;
  std::function<bool(Square, Square)> makeMove_;
};

/// The keys the board answers, already turned from the toolkit's codes.
enum class BoardKey {
  Left,
  Right,
  Up,
  Down,
  Activate,  // Space, Enter, Return
  Cancel,    // Escape
  Queen,     // Q, R, B, N: a choice of the promotion piece
  Rook,
  Bishop,
  Knight,
};

/// What one call did, for the front end to report.
struct InputOutcome {
  /// The call was for the board (the event is accepted).
  bool handled = false;
  /// A move was made.
  bool moved = false;
  /// A move was tried and refused: the piece on `refusedFrom` stays.
  bool refused = false;
  Square refusedFrom = Square::None;
  /// The keyboard cursor moved or appeared (its square is the focus).
  bool cursorMoved = false;
};

/// Click-click moves, the keyboard cursor with take-up and put-down, and the
/// promotion choice. Keeps the selection, the cursor and the choice in
/// `marks` (which draws them when their marks are shown).
class BoardInteraction {
 public:
  /// Both must outlive the interaction.
  BoardInteraction(MoveRules& rules, BoardMarks& marks);

  // ---- Settings.
  bool ClickMoves() const { return clickMoves_; }
  /// Off: clicks select nothing; a selection is dropped.
  void SetClickMoves(bool value);
  bool KeyboardMoves() const { return keyboardMoves_; }
  /// Off: keys do nothing, the cursor is hidden and a held piece goes back.
  void SetKeyboardMoves(bool value);
  bool PromotionChoice() const { return promotionChoice_; }
  /// Off: a promotion is made at once with the board's PromotionPiece; an
  /// open choice closes.
  void SetPromotionChoice(bool value);
  /// The board turned round: the arrow keys follow the screen.
  void SetWhiteOnTop(bool value) { whiteOnTop_ = value; }

  // ---- The mouse. A press on a square; then, when the pointer came up on
  // the same square without a drag, Click. A drag begun from a press ends
  // with DragEnded.
  /// A press on `sq` (None: off the squares). With click moves, selects a
  /// piece that may move, makes the move to a legal target of the selected
  /// piece, or drops the selection. With the promotion choice open, a press
  /// on a choice takes it and any other press closes the choice. `handled`
  /// tells that the press was used up here: no drag should begin from it.
  InputOutcome Press(Square sq);
  /// The press on `sq` came up there without a drag: a second click on the
  /// selected piece puts it back.
  InputOutcome Click(Square sq);
  /// A drag from `from` begins (a held piece): its targets are shown as a
  /// selected piece's are.
  void DragStarted(Square from);
  /// The drag ended, with a move or without.
  void DragEnded();
  /// A drop or a click-move from `from` to `to`: made at once, or, when it
  /// is a promotion and the choice is on, the choice opens. False when the
  /// move is illegal.
  bool RequestMove(Square from, Square to, InputOutcome& outcome);

  // ---- The keyboard.
  /// A key while the board has the focus.
  InputOutcome Key(BoardKey key);
  /// The board gained or lost the focus: the cursor shows only with it.
  InputOutcome FocusChanged(bool hasFocus);
  Square Cursor() const { return cursor_; }
  /// Puts the cursor on `sq` (a board square).
  void SetCursor(Square sq);

  // ---- The state.
  Square Selected() const { return selected_; }
  bool ChoosingPromotion() const { return promotionFrom_ != Square::None; }
  Square PromotionFrom() const { return promotionFrom_; }
  Square PromotionTo() const { return promotionTo_; }
  /// Takes choice `index` (0 queen, 1 knight, 2 rook, 3 bishop) and makes
  /// the move.
  InputOutcome Choose(int index);
  /// Closes the choice; the pawn stays where it was.
  void CancelChoice();
  /// The game changed by other means (a move of the other side, a new
  /// position, a take-back): a selection or a choice of a piece that is no
  /// longer there or no longer the side to move's is dropped, and the
  /// targets are worked out anew.
  void Revalidate();
  /// Drops selection and choice.
  void Reset();

  /// The letters of the choice, in the order shown from the promotion square.
  static constexpr const char* kChoiceLetters = "qnrb";

 private:
  void Select(Square sq);
  void Deselect() { Select(Square::None); }
  std::vector<Square> TargetsOf(Square from) const;
  bool IsPromotion(Square from, Square to) const;
  void OpenChoice(Square from, Square to);
  void ShowCursor();
  Square Step(Square sq, int dx, int dy) const;
  bool MovablePiece(Square sq) const;

  MoveRules& rules_;
  BoardMarks& marks_;
  bool clickMoves_ = false;
  bool keyboardMoves_ = false;
  bool promotionChoice_ = false;
  bool whiteOnTop_ = false;
  bool hasFocus_ = false;

  Square selected_ = Square::None;
  /// The press selected the piece it was on: its click keeps the selection.
  bool pressSelected_ = false;
  /// The press was used up (a move, a choice): its click does nothing.
  bool pressUsed_ = false;
  Square cursor_ = Square::A1;
  Square promotionFrom_ = Square::None;
  Square promotionTo_ = Square::None;
  int choice_ = 0;
};

}  // namespace zarbel
