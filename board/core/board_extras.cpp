/*
 * Connects a board's extra features to a BoardController: moves by click and by keys, marks,
 * arrows and circles, and screen-reader narration. The constructor builds the move rules from
 * controller callbacks and gives the painter the marks. It syncs the marks with the game, follows
 * the controller's signals and registers the board for accessibility; the destructor undoes each
 * of these. Mouse, key and focus input goes to BoardInteraction, and every resulting InputOutcome
 * passes through Report. The controller's per-move signals feed the narrator, MoveMade turns the
 * gathered facts into the announcement, and toldCells_ keeps the position last told to a screen
 * reader so that only differing cells are reported.
 */
#include "board/core/board_extras.h"

#include <utility>

#include "board/core/board_controller.h"
#include "board/core/board_geometry.h"
#include "board/core/board_painter.h"
#include "game/chess_game.h"

namespace zarbel {

// Member order in the header matters: marks_ and rules_ are declared before input_, so both exist
// when input_ is built from them. The rule callback ignores the square and asks only the
// controller's PersonMayMove. toldCells_ starts at the current position, so the first move reports
// only the cells it changed.
BoardExtras::BoardExtras(ExtrasHost& host, BoardController& controller,
                         const BoardGeometry& geometry, BoardPainter& painter)
    : host_(host),
      controller_(controller),
      game_(controller.Game()),
      geometry_(geometry),
      painter_(painter),
      rules_(
          controller.Game(), [&controller](Square) { return controller.PersonMayMove(); },
          [&controller](Square from, Square to) { return controller.MakeMove(from, to); }),
      input_(rules_, marks_),
      toldCells_(controller.Game().Position()) {
  painter_.SetMarks(&marks_);
  // Syncing and then taking the changes leaves no pending change from the initial state.
  marks_.SyncWithGame(game_);
  marks_.TakeChanges();
  ConnectToController();
  RegisterAccessibleBoard(host_.BoardObject(), this);
}

BoardExtras::~BoardExtras() {
  // The connections use the controller as their context object, so Qt would not drop them when the
  // extras die; without this, lambdas holding a dangling `this` could run.
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  UnregisterAccessibleBoard(host_.BoardObject());
  painter_.SetMarks(nullptr);
}

void BoardExtras::ConnectToController() {
  // Each right after its event, while the game stands as the event left it.
  BoardController* c = &controller_;
  // Every connection is kept in connections_ so that the destructor can cut exactly these.
  auto on = [&](auto signal, auto slot) {
    connections_.push_back(QObject::connect(c, signal, c, slot));
  };
  // These handlers record facts about the move in the narrator; MoveMade later reads them through
  // narrator_.Facts() to build its sentence.
  on(&BoardController::legalMove,
     [this](const Square& from, const Square& to) { narrator_.LegalMove(game_, from, to); });
  on(&BoardController::captured,
     [this](const Square&, const Square&, QChar piece) { narrator_.Capture(piece.toLatin1()); });
  on(&BoardController::promoted,
     [this](const Square&, const Square&, QChar piece) { narrator_.Promotion(piece.toLatin1()); });
  on(&BoardController::castled, [this](const Square&, const Square& to) { narrator_.Castle(to); });
  on(&BoardController::check, [this](const Square&) { narrator_.Check(); });
  on(&BoardController::mate, [this](const Square&, const Square&) { narrator_.Mate(); });
  on(&BoardController::stalemate, [this](const Square&, const Square&) { narrator_.StaleMate(); });
  on(&BoardController::insufficientMaterial, [this] { narrator_.NoMatingMaterial(); });
  on(&BoardController::threefoldRepetition, [this] { narrator_.ThreefoldPosition(); });
  on(&BoardController::moveMade,
     [this](const Square&, const Square&, const QString&) { MoveMade(); });
  // Every other change of the game ends with the controller's notifications.
  on(&BoardController::fenChanged, [this](const QString&) { GameChanged(); });
  on(&BoardController::positionChanged, [this] { GameChanged(); });
}

void BoardExtras::Repaint() {
  // The lifted square is passed so that a dragged piece is not drawn back under the pointer.
  painter_.RepaintMarks(host_.LiftedSquare());
}

void BoardExtras::Painted() {
  marks_.TakeChanges();
}

void BoardExtras::SetClickMoves(bool value) {
  input_.SetClickMoves(value);
  Repaint();
}

void BoardExtras::SetKeyboardMoves(bool value) {
  // An unchanged value returns early, so the host hears FocusableChanged only on a real change.
  if (value == input_.KeyboardMoves()) return;
  input_.SetKeyboardMoves(value);
  host_.FocusableChanged(value);
  Repaint();
}

void BoardExtras::SetPromotionChoice(bool value) {
  input_.SetPromotionChoice(value);
  Repaint();
}

void BoardExtras::SetShown(BoardMarks::Kind kind, bool value) {
  marks_.SetShown(kind, value);
  Repaint();
}

void BoardExtras::SetColor(BoardMarks::Kind kind, const QColor& color) {
  marks_.SetColor(kind, color);
  Repaint();
}

void BoardExtras::SetDrawArrows(bool value) {
  drawArrows_ = value;
  marks_.SetArrowsShown(value);
  // Turning drawing off forgets any right press that is still waiting for its release.
  if (!value) arrowFrom_ = Square::None;
  Repaint();
}

bool BoardExtras::SetSpeechLanguage(const QString& language) {
  const bool shipped = speech_.SetLanguage(language);
  // A position-changed event makes a screen reader read the board again, now in the new language;
  // the return value is SetLanguage's own.
  accessible_events::PositionChanged(host_.BoardObject());
  return shipped;
}

void BoardExtras::WhiteOnTopChanged(bool whiteOnTop) {
  input_.SetWhiteOnTop(whiteOnTop);
}

bool BoardExtras::AddArrow(Square from, Square to, const QColor& color) {
  const QColor used = color.isValid() ? color : BrushColor(ArrowBrush::Green);
  const std::vector<BoardArrow> before = marks_.Arrows();
  // A true result from AddArrow need not mean the list changed, so the list is compared with its
  // earlier copy and the host is told only of a real difference.
  if (!marks_.AddArrow(BoardArrow{from, to, used})) return false;
  if (marks_.Arrows() != before) {
    Repaint();
    host_.ArrowsChanged();
  }
  return true;
}

bool BoardExtras::RemoveArrow(Square from, Square to) {
  if (!marks_.RemoveArrow(from, to)) return false;
  Repaint();
  host_.ArrowsChanged();
  return true;
}

void BoardExtras::ClearArrows() {
  if (!marks_.ClearArrows()) return;
  Repaint();
  host_.ArrowsChanged();
}

int BoardExtras::AddArrowsOfComment(const QString& comment) {
  // The returned count is the number of arrows parsed from the comment, whether or not each one
  // was new.
  const std::vector<BoardArrow> arrows = ArrowsOfComment(comment);
  if (arrows.empty()) return 0;
  for (const BoardArrow& arrow : arrows) marks_.AddArrow(arrow);
  Repaint();
  host_.ArrowsChanged();
  return static_cast<int>(arrows.size());
}

void BoardExtras::Report(const InputOutcome& outcome) {
  Repaint();
  // A refused move is reported at its start square through the controller.
  if (outcome.refused) controller_.ReportIllegalMove(outcome.refusedFrom);
  if (outcome.cursorMoved && host_.HasFocus())
    accessible_events::CursorFocused(host_.BoardObject(), geometry_, input_.Cursor());
}

bool BoardExtras::LeftPress(Square sq) {
  const bool wasChoosing = input_.ChoosingPromotion();
  const InputOutcome outcome = input_.Press(sq);
  Report(outcome);
  // Comparing the promotion state before and after tells a screen reader when the chooser opens or
  // closes, since its squares then take other names.
  if (wasChoosing != input_.ChoosingPromotion())
    accessible_events::CellsRenamed(host_.BoardObject(), geometry_, marks_.ChooserSquares());
  return outcome.handled;
}

bool BoardExtras::LeftClick(Square sq) {
  const InputOutcome outcome = input_.Click(sq);
  Report(outcome);
  // With click moves, a click on a piece is a selection, never a refusal.
  return input_.ClickMoves() && IsBoardSquare(sq);
}

bool BoardExtras::RightPress(Square sq, int) {
  if (!drawArrows_) return false;
  // The colour is taken from the release's modifiers, so the press ignores its own.
  arrowFrom_ = sq;
  return true;
}

bool BoardExtras::RightRelease(Square sq, int modifiers) {
  if (!drawArrows_) return false;
  const Square from = arrowFrom_;
  arrowFrom_ = Square::None;
  // A gesture that starts or ends off the grid is still consumed (true), but it draws nothing.
  if (!IsBoardSquare(from) || !IsBoardSquare(sq)) return true;
  // The same gesture again takes the arrow or circle away.
  if (marks_.ToggleArrow(BoardArrow{from, sq, BrushColor(BrushOfModifiers(modifiers))})) {
    Repaint();
    host_.ArrowsChanged();
  }
  return true;
}

void BoardExtras::DragStarted(Square from) {
  input_.DragStarted(from);
  Repaint();
}

void BoardExtras::DragEnded() {
  input_.DragEnded();
  Repaint();
}

bool BoardExtras::DropTakenForChoice(Square from, Square to) {
  if (!input_.PromotionChoice()) return false;
  const char piece = game_.PieceAt(from);
  // For example, 'P' dropped on a square of rank 8, or 'p' on rank 1, promotes; any other drop
  // goes straight back to the front end.
  const bool promotes = (piece == 'P' && RankOf(to) == 8) || (piece == 'p' && RankOf(to) == 1);
  if (!promotes || !rules_.MayMoveFrom(from) || !game_.IsLegalMove(from, to)) return false;
  InputOutcome outcome;
  input_.RequestMove(from, to, outcome);
  Report(outcome);
  accessible_events::CellsRenamed(host_.BoardObject(), geometry_, marks_.ChooserSquares());
  // True only if the request opened the chooser; false lets the front end make the move as usual.
  return input_.ChoosingPromotion();
}

bool BoardExtras::Key(int key, int modifiers) {
  if (!input_.KeyboardMoves()) return false;
  // Keys with Ctrl, Alt or Meta belong to the program (shortcuts).
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  BoardKey code;
  switch (key) {
    case Qt::Key_Left:
      code = BoardKey::Left;
      break;
    case Qt::Key_Right:
      code = BoardKey::Right;
      break;
    case Qt::Key_Up:
      code = BoardKey::Up;
      break;
    case Qt::Key_Down:
      code = BoardKey::Down;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      code = BoardKey::Activate;
      break;
    case Qt::Key_Escape:
      code = BoardKey::Cancel;
      break;
    case Qt::Key_Q:
      code = BoardKey::Queen;
      break;
    case Qt::Key_R:
      code = BoardKey::Rook;
      break;
    case Qt::Key_B:
      code = BoardKey::Bishop;
      break;
    case Qt::Key_N:
      code = BoardKey::Knight;
      break;
    default:
      return false;
  }
  // The orientation is read from the geometry before each key, so the arrow keys follow the board
  // as it is drawn now.
  input_.SetWhiteOnTop(geometry_.WhiteOnTop());
  const bool wasChoosing = input_.ChoosingPromotion();
  const Square selectedBefore = input_.Selected();
  const InputOutcome outcome = input_.Key(code);
  Report(outcome);
  if (wasChoosing != input_.ChoosingPromotion()) {
    accessible_events::CellsRenamed(host_.BoardObject(), geometry_, marks_.ChooserSquares());
  }
  if (input_.ChoosingPromotion()) {
    // The highlighted choice is where a screen reader's focus goes.
    const Square choice =
        marks_.ChooserSquares()[static_cast<std::size_t>(marks_.ChooserHighlight())];
    if (host_.HasFocus()) accessible_events::CursorFocused(host_.BoardObject(), geometry_, choice);
  } else if (wasChoosing || selectedBefore != input_.Selected()) {
    // Taken up or put back: the cursor's cell tells its new state.
    if (host_.HasFocus())
      accessible_events::CursorFocused(host_.BoardObject(), geometry_, input_.Cursor());
  }
  return outcome.handled;
}

void BoardExtras::FocusChanged(bool hasFocus) {
  Report(input_.FocusChanged(hasFocus));
}

void BoardExtras::SetCursor(Square sq) {
  input_.SetCursor(sq);
  Repaint();
}

// Index i of the position string is taken as square n = i + 1. A string shorter than 64 counts
// every missing cell as changed, so a short earlier string reports all cells past its end. The
// told position is updated afterwards, so each change is reported once.
std::vector<Square> BoardExtras::ChangedCells() {
  const std::string now = game_.Position();
  std::vector<Square> changed;
  for (int n = 1; n <= 64; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (i >= toldCells_.size() || i >= now.size() || toldCells_[i] != now[i])
      changed.push_back(ToSquare(n));
  }
  toldCells_ = now;
  return changed;
}

void BoardExtras::MoveMade() {
  // The sentence is built first, from the facts the signal handlers gathered for this move.
  announcement_ = speech_.MoveText(narrator_.Facts());
  // The host hears of arrows only when the marks report that the move changed them.
  if (marks_.MoveMade()) host_.ArrowsChanged();
  marks_.SyncWithGame(game_);
  input_.Revalidate();
  Repaint();
  // ChangedCells also stores the new position, which lets the GameChanged that follows a move
  // return early and keep this announcement.
  accessible_events::MoveAnnounced(host_.BoardObject(), geometry_, ChangedCells());
}

void BoardExtras::GameChanged() {
  marks_.SyncWithGame(game_);
  input_.Revalidate();
  Repaint();
  // When the position equals the one last told (for example, just after MoveMade), the
  // announcement stays and nothing more is told.
  if (game_.Position() == toldCells_) return;
  // A new position without a move (a new game, a take-back, a game loaded):
  // the last sentence no longer fits it.
  announcement_.clear();
  const std::vector<Square> changed = ChangedCells();
  accessible_events::CellsRenamed(host_.BoardObject(), geometry_, changed);
  accessible_events::PositionChanged(host_.BoardObject());
}

}  // namespace zarbel
