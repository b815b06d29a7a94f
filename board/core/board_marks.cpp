/*
 * Keeps the marks drawn over the board (last move, check, selection and targets, keyboard cursor,
 * promotion chooser and arrows) and records which squares need repainting when any of them
 * changes. Setters touch the squares of the old and the new value, but only for kinds that are
 * shown; arrow changes mark the whole board instead. TakeChanges hands the collected squares, or
 * the whole-board flag, to the front end and clears them, so it belongs after a batch of changes
 * and before painting. ArrowsOfComment reads arrow and square marks out of a comment's [%cal ...]
 * and [%csl ...] commands.
 */
#include "board/core/board_marks.h"

#include <QRegularExpression>
#include <algorithm>

#include "board/core/game_ending.h"
#include "game/chess_game.h"

namespace zarbel {

QColor BrushColor(ArrowBrush brush) {
  switch (brush) {
    case ArrowBrush::Red:
      return QColor(200, 30, 30, 190);
    case ArrowBrush::Blue:
      return QColor(0, 90, 200, 190);
    case ArrowBrush::Yellow:
      return QColor(230, 170, 0, 200);
    case ArrowBrush::Green:
      break;
  }
  // Green ends up here after the switch.
  return QColor(20, 130, 40, 190);
}

ArrowBrush BrushOfModifiers(int modifiers) {
  // Shift or Control asks for red, Alt or Meta for blue, one of each for yellow and none for
  // green; Shift+Alt gives Yellow.
  const bool red = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
  const bool blue = (modifiers & (Qt::AltModifier | Qt::MetaModifier)) != 0;
  if (red && blue) return ArrowBrush::Yellow;
  if (red) return ArrowBrush::Red;
  if (blue) return ArrowBrush::Blue;
  return ArrowBrush::Green;
}

QColor BoardMarks::DefaultColor(Kind kind) {
  switch (kind) {
    case kLastMove:
      return QColor(155, 199, 0, 105);
    case kCheck:
      return QColor(230, 0, 0, 220);
    case kSelection:
      return QColor(20, 85, 30, 128);
    case kTargets:
      // Selection and targets share one colour by default.
      return QColor(20, 85, 30, 128);
    case kCursor:
      return QColor(0, 80, 230, 230);
    case kKinds:
      break;
  }
  // kKinds is a count, not a kind, and gets an invalid colour.
  return QColor();
}

BoardMarks::BoardMarks() {
  for (int k = 0; k < kKinds; ++k) colors_[k] = DefaultColor(static_cast<Kind>(k));
}

void BoardMarks::SetShown(Kind kind, bool value) {
  if (shown_[kind] == value) return;
  // Noted while it is still shown, or once it is: either way the squares change.
  shown_[kind] = true;
  switch (kind) {
    case kLastMove:
      Touch(lastFrom_);
      Touch(lastTo_);
      break;
    case kCheck:
      Touch(check_);
      break;
    case kSelection:
      Touch(selected_);
      break;
    case kTargets:
      for (Square t : targets_) Touch(t);
      break;
    case kCursor:
      // A hidden cursor has no square drawn, so there is nothing to repaint.
      if (cursorVisible_) Touch(cursor_);
      break;
    case kKinds:
      break;
  }
  shown_[kind] = value;
}

void BoardMarks::SetColor(Kind kind, const QColor& color) {
  if (colors_[kind] == color) return;
  colors_[kind] = color;
  if (!shown_[kind]) return;
  // Repaint what shows the colour.
  shown_[kind] = false;
  SetShown(kind, true);
}

void BoardMarks::SetArrowsShown(bool value) {
  if (arrowsShown_ == value) return;
  // Arrows can cross the whole board, so hiding or showing them repaints everything, but only when
  // there are some.
  if (!arrows_.empty()) allChanged_ = true;
  arrowsShown_ = value;
}

bool BoardMarks::AnyDrawn() const {
  if (arrowsShown_ && !arrows_.empty()) return true;
  // The chooser counts as drawn whatever shown_ says.
  if (!chooser_.empty()) return true;
  return std::any_of(std::begin(shown_), std::end(shown_), [](bool b) { return b; });
}

void BoardMarks::SyncWithGame(const ChessGame& game) {
  // The move that led to the position shown: the half-move recorded before
  // it, while the position shown is the record's own (not one set by hand).
  Square from = Square::None;
  Square to = Square::None;
  const bool white = game.WhiteToMove();
  const int move = game.CurrentMove();
  const MoveInfo& here = game.HistorySlot(move, white);
  // With White to move the previous half-move is Black's of the move before, with Black to move
  // White's of the same move: at move 12 with White to move it is slot (11, Black).
  const MoveInfo& before = white ? game.HistorySlot(move - 1, false) : game.HistorySlot(move, true);
  // The last move is marked only when the shown position equals the recorded one and the previous
  // half-move has both squares on the board; a position set by hand gets no mark.
  if (!before.Board.empty() && here.Board == game.Position() && IsBoardSquare(before.OldSq) &&
      IsBoardSquare(before.NewSq)) {
    from = before.OldSq;
    to = before.NewSq;
  }
  if (from != lastFrom_ || to != lastTo_) {
    // Old squares are touched before the values change and new ones after, so both get repainted.
    TouchIf(shown_[kLastMove], lastFrom_);
    TouchIf(shown_[kLastMove], lastTo_);
    lastFrom_ = from;
    lastTo_ = to;
    TouchIf(shown_[kLastMove], lastFrom_);
    TouchIf(shown_[kLastMove], lastTo_);
  }
  const Square check =
      game.SideToMoveInCheck() ? ToSquare(KingSquareOfSideToMove(game)) : Square::None;
  if (check != check_) {
    TouchIf(shown_[kCheck], check_);
    check_ = check;
    TouchIf(shown_[kCheck], check_);
  }
}

void BoardMarks::SetSelection(Square sq, const std::vector<Square>& targets) {
  if (sq != selected_) {
    TouchIf(shown_[kSelection], selected_);
    selected_ = sq;
    TouchIf(shown_[kSelection], selected_);
  }
  if (targets != targets_) {
    for (Square t : targets_) TouchIf(shown_[kTargets], t);
    targets_ = targets;
    for (Square t : targets_) TouchIf(shown_[kTargets], t);
  }
}

void BoardMarks::SetCursor(Square sq, bool visible) {
  // Off-board squares never show a cursor, even when asked to.
  if (!IsBoardSquare(sq)) visible = false;
  if (sq == cursor_ && visible == cursorVisible_) return;
  // Only a visible cursor had a square painted.
  if (cursorVisible_) TouchIf(shown_[kCursor], cursor_);
  cursor_ = sq;
  cursorVisible_ = visible;
  if (cursorVisible_) TouchIf(shown_[kCursor], cursor_);
}

void BoardMarks::OpenChooser(const std::vector<Square>& squares, const QString& letters,
                             int highlighted) {
  // Repaints the squares of a chooser already open before it is replaced.
  for (Square sq : chooser_) Touch(sq);
  chooser_ = squares;
  chooserLetters_ = letters;
  // Clamped into 0..size-1; an empty list gives 0.
  highlight_ = std::clamp(highlighted, 0, std::max(0, static_cast<int>(squares.size()) - 1));
  for (Square sq : chooser_) Touch(sq);
}

void BoardMarks::CloseChooser() {
  for (Square sq : chooser_) Touch(sq);
  chooser_.clear();
  chooserLetters_.clear();
  highlight_ = 0;
}

void BoardMarks::SetChooserHighlight(int index) {
  if (chooser_.empty()) return;
  // An index out of range goes to the nearest choice rather than being ignored.
  index = std::clamp(index, 0, static_cast<int>(chooser_.size()) - 1);
  if (index == highlight_) return;
  Touch(chooser_[highlight_]);
  highlight_ = index;
  Touch(chooser_[highlight_]);
}

char BoardMarks::ChooserLetterAt(Square sq) const {
  const int i = ChooserIndexOf(sq);
  // 0 also when the square is not in the chooser or has no letter.
  if (i < 0 || i >= chooserLetters_.size()) return 0;
  return chooserLetters_.at(i).toLatin1();
}

int BoardMarks::ChooserIndexOf(Square sq) const {
  const auto it = std::find(chooser_.begin(), chooser_.end(), sq);
  return it == chooser_.end() ? -1 : static_cast<int>(it - chooser_.begin());
}

bool BoardMarks::AddArrow(const BoardArrow& arrow) {
  if (!IsBoardSquare(arrow.from) || !IsBoardSquare(arrow.to) || !arrow.color.isValid())
    return false;
  const auto same = [&](const BoardArrow& a) { return a.from == arrow.from && a.to == arrow.to; };
  const auto it = std::find_if(arrows_.begin(), arrows_.end(), same);
  if (it != arrows_.end()) {
    // An arrow on the same squares is recoloured rather than added twice; the same colour changes
    // nothing and still answers true.
    if (it->color == arrow.color) return true;
    it->color = arrow.color;
  } else {
    arrows_.push_back(arrow);
  }
  // Changes are recorded only while arrows are drawn.
  if (arrowsShown_) allChanged_ = true;
  return true;
}

bool BoardMarks::RemoveArrow(Square from, Square to) {
  const auto it = std::find_if(arrows_.begin(), arrows_.end(),
                               [&](const BoardArrow& a) { return a.from == from && a.to == to; });
  if (it == arrows_.end()) return false;
  arrows_.erase(it);
  if (arrowsShown_) allChanged_ = true;
  return true;
}

bool BoardMarks::ToggleArrow(const BoardArrow& arrow) {
  // Only an arrow equal to `arrow` is removed; otherwise AddArrow adds it or recolours the one on
  // the same squares.
  const auto it = std::find(arrows_.begin(), arrows_.end(), arrow);
  if (it != arrows_.end()) return RemoveArrow(arrow.from, arrow.to);
  return AddArrow(arrow);
}

bool BoardMarks::ClearArrows() {
  if (arrows_.empty()) return false;
  arrows_.clear();
  if (arrowsShown_) allChanged_ = true;
  return true;
}

bool BoardMarks::MoveMade() {
  // True only when arrows were cleared; keepArrows_ keeps them across moves.
  return !keepArrows_ && ClearArrows();
}

BoardMarks::Changes BoardMarks::TakeChanges() {
  Changes changes;
  changes.all = allChanged_;
  // With the whole board changed, the square list stays empty.
  if (!allChanged_) {
    for (int n = 1; n <= 64; ++n)
      if (changed_[n]) changes.squares.push_back(ToSquare(n));
  }
  changed_.reset();
  allChanged_ = false;
  return changes;
}

void BoardMarks::Touch(Square sq) {
  // None and other non-board values are ignored, so callers can touch without checking first.
  if (IsBoardSquare(sq)) changed_[SquareNumber(sq)] = true;
}

void BoardMarks::TouchAll() {
  allChanged_ = true;
}

void BoardMarks::TouchIf(bool shown, Square sq) {
  if (shown) Touch(sq);
}

std::vector<BoardArrow> ArrowsOfComment(const QString& comment) {
  std::vector<BoardArrow> result;
  // Matches a [%cal ...] or [%csl ...] command, capturing its name and everything up to the
  // closing bracket.
  static const QRegularExpression command(QStringLiteral("\\[%(cal|csl)\\s+([^\\]]*)\\]"));
  auto brushOf = [](QChar c, QColor& color) {
    switch (c.toUpper().toLatin1()) {
      case 'G':
        color = BrushColor(ArrowBrush::Green);
        return true;
      case 'R':
        color = BrushColor(ArrowBrush::Red);
        return true;
      case 'B':
        color = BrushColor(ArrowBrush::Blue);
        return true;
      case 'Y':
        color = BrushColor(ArrowBrush::Yellow);
        return true;
      default:
        return false;
    }
  };
  for (auto it = command.globalMatch(comment); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const bool arrows = match.captured(1) == QLatin1String("cal");
    const QStringList entries = match.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString entry : entries) {
      entry = entry.trimmed();
      // An arrow entry is a colour letter and two squares, such as "Ge2e4" (5 characters); a
      // square entry is a letter and one square, such as "Rd4" (3).
      const int length = arrows ? 5 : 3;
      QColor color;
      // Entries of the wrong length or with an unknown colour letter are skipped; the rest of the
      // command is still read.
      if (entry.size() != length || !brushOf(entry.at(0), color)) continue;
      const Square from = ParseSquareName(entry.mid(1, 2).toLatin1().toStdString());
      // A square mark is stored as an arrow from a square to itself.
      const Square to = arrows ? ParseSquareName(entry.mid(3, 2).toLatin1().toStdString()) : from;
      if (!IsBoardSquare(from) || !IsBoardSquare(to)) continue;
      // An arrow entry from a square to itself is dropped, since that form stands for square
      // marks.
      if (arrows && from == to) continue;
      result.push_back(BoardArrow{from, to, color});
    }
  }
  return result;
}

}  // namespace zarbel
