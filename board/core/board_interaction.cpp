/*
 * Turns front-end presses, clicks, drags and keys into selections, moves and promotion choices,
 * with GameMoveRules adapting a ChessGame to the MoveRules questions the input asks.
 * BoardInteraction keeps the selected square, the keyboard cursor and an open promotion choice,
 * and mirrors each of them into BoardMarks as it changes, so the front end only has to repaint. A
 * mouse gesture runs Press, then Click or DragStarted and DragEnded, and Press leaves
 * pressSelected_ and pressUsed_ for the Click that follows. Moves go through RequestMove, which
 * either plays them or opens the choice, whose Choose then plays the move.
 */
#include "board/core/board_interaction.h"

#include <QString>
#include <utility>

#include "board/core/board_marks.h"
#include "game/chess_game.h"

namespace zarbel {

GameMoveRules::GameMoveRules(ChessGame& game, std::function<bool(Square)> mayMove,
                             std::function<bool(Square, Square)> makeMove)
    : game_(game), mayMove_(std::move(mayMove)), makeMove_(std::move(makeMove)) {}

char GameMoveRules::PieceAt(Square sq) const {
  return game_.PieceAt(sq);
}

// Uppercase letters are White's pieces and lowercase Black's, so 'N' on the square with White to
// move answers true and 'n' answers false.
bool GameMoveRules::SideToMoveOn(Square sq) const {
  const char piece = game_.PieceAt(sq);
  if (piece == kBlank) return false;
  const bool white = piece >= 'A' && piece <= 'Z';
  return white == game_.WhiteToMove();
}

bool GameMoveRules::MayMoveFrom(Square from) const {
  // The side to move is checked first; an empty mayMove_ adds no further limit.
  return SideToMoveOn(from) && (!mayMove_ || mayMove_(from));
}

bool GameMoveRules::IsLegalMove(Square from, Square to) const {
  return game_.IsLegalMove(from, to);
}

bool GameMoveRules::PlayMove(Square from, Square to, char promotion) {
  // makeMove_ takes the place of the game's MakeMove when it was given.
  auto make = [&] { return makeMove_ ? makeMove_(from, to) : game_.MakeMove(from, to); };
  // 0 leaves the board's PromotionPiece untouched.
  if (promotion == 0) return make();
  const char before = game_.PromotionPiece();
  game_.SetPromotionPiece(promotion);
  const bool made = make();
  // The earlier letter comes back only when the move's handler left the chosen one in place: with
  // 'q' before and 'n' chosen, an unchanged 'n' turns back into 'q', while a letter the handler
  // set stays.
  if (game_.PromotionPiece() == promotion) game_.SetPromotionPiece(before);
  return made;
}

BoardInteraction::BoardInteraction(MoveRules& rules, BoardMarks& marks)
    : rules_(rules), marks_(marks) {}

void BoardInteraction::SetClickMoves(bool value) {
  clickMoves_ = value;
  // The keyboard also holds a selection, so it is dropped only when neither way of moving is on.
  if (!clickMoves_ && !keyboardMoves_) Deselect();
}

void BoardInteraction::SetKeyboardMoves(bool value) {
  keyboardMoves_ = value;
  if (!keyboardMoves_ && !clickMoves_) Deselect();
  // Hides or shows the cursor to match the new setting.
  ShowCursor();
}

void BoardInteraction::SetPromotionChoice(bool value) {
  promotionChoice_ = value;
  if (!promotionChoice_) CancelChoice();
}

void BoardInteraction::SetCursor(Square sq) {
  if (!IsBoardSquare(sq)) return;
  cursor_ = sq;
  ShowCursor();
}

void BoardInteraction::ShowCursor() {
  // The cursor is drawn only while keyboard moves are on and the board has the focus.
  marks_.SetCursor(cursor_, keyboardMoves_ && hasFocus_);
}

bool BoardInteraction::MovablePiece(Square sq) const {
  return IsBoardSquare(sq) && rules_.PieceAt(sq) != kBlank && rules_.MayMoveFrom(sq);
}

std::vector<Square> BoardInteraction::TargetsOf(Square from) const {
  std::vector<Square> targets;
  if (!IsBoardSquare(from)) return targets;
  // Asks IsLegalMove for each of the 64 squares numbered 1..64, so every selection costs 64
  // legality checks.
  for (int n = 1; n <= 64; ++n) {
    const Square to = ToSquare(n);
    if (rules_.IsLegalMove(from, to)) targets.push_back(to);
  }
  return targets;
}

void BoardInteraction::Select(Square sq) {
  selected_ = sq;
  // Select(None) clears the marks too, since TargetsOf answers no targets for a non-board square.
  marks_.SetSelection(sq, TargetsOf(sq));
}

bool BoardInteraction::IsPromotion(Square from, Square to) const {
  const char piece = rules_.PieceAt(from);
  return (piece == 'P' && RankOf(to) == 8) || (piece == 'p' && RankOf(to) == 1);
}

void BoardInteraction::OpenChoice(Square from, Square to) {
  promotionFrom_ = from;
  promotionTo_ = to;
  choice_ = 0;
  // The four pieces stand over the promotion square and the three squares
  // towards the side that promotes, whichever way the board is turned.
  const bool white = rules_.PieceAt(from) == 'P';
  std::vector<Square> squares;
  QString letters;
  for (int i = 0; i < 4; ++i) {
    // White promoting on e8 gets e8, e7, e6, e5; Black on e1 gets e1, e2, e3, e4, so index 0, the
    // queen, always stands on the promotion square.
    squares.push_back(SquareAt(FileOf(to), white ? 8 - i : 1 + i));
    const char letter = kChoiceLetters[i];
    // White's letters are uppercased by offset: 'q' - 'a' + 'A' gives 'Q'.
    letters.append(QChar::fromLatin1(white ? static_cast<char>(letter - 'a' + 'A') : letter));
  }
  marks_.OpenChooser(squares, letters, choice_);
}

void BoardInteraction::CancelChoice() {
  if (!ChoosingPromotion()) return;
  promotionFrom_ = promotionTo_ = Square::None;
  marks_.CloseChooser();
}

InputOutcome BoardInteraction::Choose(int index) {
  InputOutcome outcome;
  if (!ChoosingPromotion() || index < 0 || index > 3) return outcome;
  const Square from = promotionFrom_;
  const Square to = promotionTo_;
  // from and to are copied first because CancelChoice clears them; the chooser closes whether or
  // not the move is then made.
  CancelChoice();
  outcome.handled = true;
  if (rules_.PlayMove(from, to, kChoiceLetters[index])) {
    outcome.moved = true;
  } else {
    outcome.refused = true;
    outcome.refusedFrom = from;
  }
  return outcome;
}

bool BoardInteraction::RequestMove(Square from, Square to, InputOutcome& outcome) {
  // Returns false without setting handled, leaving it to the caller to report a refusal.
  if (!rules_.MayMoveFrom(from) || !rules_.IsLegalMove(from, to)) return false;
  outcome.handled = true;
  // The move is not made yet: Choose makes it once a piece is picked.
  if (promotionChoice_ && IsPromotion(from, to)) {
    OpenChoice(from, to);
    return true;
  }
  if (rules_.PlayMove(from, to, 0)) {
    outcome.moved = true;
    return true;
  }
  // PlayMove refused a legal move; handled stays true.
  return false;
}

InputOutcome BoardInteraction::Press(Square sq) {
  InputOutcome outcome;
  // Both flags are read by the Click that ends this press, so each press starts them afresh.
  pressSelected_ = false;
  pressUsed_ = false;
  if (ChoosingPromotion()) {
    // The choice is modal: a press takes a piece or closes it.
    const int index = marks_.ChooserIndexOf(sq);
    if (index >= 0) {
      outcome = Choose(index);
    } else {
      CancelChoice();
    }
    outcome.handled = true;
    pressUsed_ = true;
    return outcome;
  }
  if (!clickMoves_) return outcome;
  // A press on a legal target of the current selection is a move; the selection is dropped before
  // the move, so its marks go whether or not the move is made.
  if (IsBoardSquare(selected_) && sq != selected_ && rules_.IsLegalMove(selected_, sq)) {
    const Square from = selected_;
    Deselect();
    if (!RequestMove(from, sq, outcome)) {
      outcome.refused = true;
      outcome.refusedFrom = from;
    }
    outcome.handled = true;
    pressUsed_ = true;
    return outcome;
  }
  if (MovablePiece(sq)) {
    // Pressing the piece already selected leaves pressSelected_ false, so the Click that follows
    // puts it back.
    if (sq != selected_) {
      Select(sq);
      pressSelected_ = true;
    }
    // A drag may still begin from here.
    return outcome;
  }
  // Anywhere else the selection goes.
  if (IsBoardSquare(selected_)) {
    Deselect();
    outcome.handled = true;
    pressUsed_ = true;
  }
  return outcome;
}

InputOutcome BoardInteraction::Click(Square sq) {
  InputOutcome outcome;
  // A press that made a move, closed a choice or dropped the selection, or a finished drag, leaves
  // nothing for the click to do.
  if (!clickMoves_ || pressUsed_) return outcome;
  if (sq == selected_ && IsBoardSquare(sq)) {
    outcome.handled = true;
    if (!pressSelected_) Deselect();
  }
  return outcome;
}

void BoardInteraction::DragStarted(Square from) {
  // Without click moves a drag is the only way to hold a piece by mouse, so its targets show
  // whenever the piece may move.
  if (!clickMoves_) {
    // The held piece's targets show as a selected piece's do.
    if (MovablePiece(from)) Select(from);
    return;
  }
  if (MovablePiece(from) && from != selected_) Select(from);
}

void BoardInteraction::DragEnded() {
  Deselect();
  pressSelected_ = false;
  // Setting pressUsed_ keeps a Click that arrives after the drag from acting on the selection.
  pressUsed_ = true;
}

Square BoardInteraction::Step(Square sq, int dx, int dy) const {
  // dx, dy on the screen: right and up. A board turned round reverses both.
  if (whiteOnTop_) {
    dx = -dx;
    dy = -dy;
  }
  const Square next = SquareAt(FileOf(sq) + dx, RankOf(sq) + dy);
  // A step off the edge keeps the square: Right on h4 with White below leaves the cursor on h4.
  return IsBoardSquare(next) ? next : sq;
}

InputOutcome BoardInteraction::Key(BoardKey key) {
  InputOutcome outcome;
  if (!keyboardMoves_) return outcome;
  if (ChoosingPromotion()) {
    outcome.handled = true;
    const int count = 4;
    // The choice runs from the promotion square towards the promoting side,
    // which is down the screen for White on a board the right way round.
    const bool downIsNext = (RankOf(promotionTo_) == 8) != whiteOnTop_;
    switch (key) {
      case BoardKey::Up:
      case BoardKey::Down: {
        const bool next = (key == BoardKey::Down) == downIsNext;
        // Adding count - 1 steps back with wrap-around: from choice 0, the previous one is 3.
        choice_ = (choice_ + (next ? 1 : count - 1)) % count;
        marks_.SetChooserHighlight(choice_);
        break;
      }
      case BoardKey::Activate:
        return Choose(choice_);
      case BoardKey::Cancel:
        CancelChoice();
        break;
      // The letter keys pick by piece in the order of kChoiceLetters (0 queen, 1 knight, 2 rook, 3
      // bishop), not in the enum's order.
      case BoardKey::Queen:
        return Choose(0);
      case BoardKey::Knight:
        return Choose(1);
      case BoardKey::Rook:
        return Choose(2);
      case BoardKey::Bishop:
        return Choose(3);
      default:
        break;
    }
    return outcome;
  }
  switch (key) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down: {
      const int dx = key == BoardKey::Left ? -1 : key == BoardKey::Right ? 1 : 0;
      const int dy = key == BoardKey::Down ? -1 : key == BoardKey::Up ? 1 : 0;
      // Arrow keys move only the cursor; Activate is what takes up or puts down a piece.
      cursor_ = Step(cursor_, dx, dy);
      ShowCursor();
      outcome.handled = true;
      outcome.cursorMoved = true;
      return outcome;
    }
    case BoardKey::Activate: {
      outcome.handled = true;
      if (!IsBoardSquare(selected_)) {
        if (MovablePiece(cursor_)) Select(cursor_);
        return outcome;
      }
      if (cursor_ == selected_) {
        Deselect();  // put back
        return outcome;
      }
      if (rules_.IsLegalMove(selected_, cursor_)) {
        const Square from = selected_;
        Deselect();
        if (!RequestMove(from, cursor_, outcome)) {
          outcome.refused = true;
          outcome.refusedFrom = from;
        }
        return outcome;
      }
      if (MovablePiece(cursor_)) {
        Select(cursor_);  // takes up another piece instead
        return outcome;
      }
      // Not a square it may go to: it stays held.
      outcome.refused = true;
      outcome.refusedFrom = selected_;
      return outcome;
    }
    case BoardKey::Cancel:
      if (IsBoardSquare(selected_)) {
        Deselect();
        outcome.handled = true;
      }
      return outcome;
    default:
      return outcome;
  }
}

InputOutcome BoardInteraction::FocusChanged(bool hasFocus) {
  InputOutcome outcome;
  hasFocus_ = hasFocus;
  ShowCursor();
  // Reports the cursor as moved only when it appears, so the front end can treat its square as the
  // focus.
  outcome.cursorMoved = hasFocus && keyboardMoves_;
  return outcome;
}

void BoardInteraction::Revalidate() {
  // An open choice closes when its pawn may no longer make that move.
  if (ChoosingPromotion() &&
      !(rules_.MayMoveFrom(promotionFrom_) && rules_.IsLegalMove(promotionFrom_, promotionTo_))) {
    CancelChoice();
  }
  // A selected piece that can no longer move is dropped; otherwise Select runs again, also with no
  // selection, where it clears any stale targets.
  if (IsBoardSquare(selected_) && !MovablePiece(selected_)) {
    Deselect();
  } else {
    // The same piece may have other targets now.
    Select(selected_);
  }
}

void BoardInteraction::Reset() {
  // Choice first, then selection; both update the marks.
  CancelChoice();
  Deselect();
}

}  // namespace zarbel
