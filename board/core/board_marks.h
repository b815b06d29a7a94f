// What the board can mark on its squares besides the pieces: the last move,
// the king in check, the selected piece with the squares it may go to, the
// keyboard cursor, the promotion choice, and the arrows and circles a person
// or a program draws. Both front ends hold one; the painter draws it under
// the pieces.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <bitset>
#include <vector>

#include <zarbelschach/square.h>

namespace zarbel {

class ChessGame;

/// An arrow from one square to another; a circle when both are the same.
struct BoardArrow {
  Square from = Square::None;
  Square to = Square::None;
  QColor color;

  bool IsCircle() const { return from == to; }
  bool operator==(const BoardArrow& other) const = default;
};

/// The colours a person draws with, chosen by the modifier keys held, as on
/// web boards: none green, Shift (or Ctrl) red, Alt (or Meta) blue, both
/// yellow.
enum class ArrowBrush { Green, Red, Blue, Yellow };
QColor BrushColor(ArrowBrush brush);
/// The brush of the modifier keys held (Qt::KeyboardModifiers as an int).
ArrowBrush BrushOfModifiers(int modifiers);

/// The marks and their settings. Every change notes the squares whose
/// picture changes; the front end takes them (TakeChanges) and has them
/// repainted. A mark that is switched off is never drawn and never noted,
/// so with every mark off the board's pixels are those of a board without
/// marks.
class BoardMarks {
 public:
  enum Kind { kLastMove, kCheck, kSelection, kTargets, kCursor, kKinds };

  BoardMarks();

  // ---- Which marks are shown, and their colours.
  bool Shown(Kind kind) const { return shown_[kind]; }
  void SetShown(Kind kind, bool value);
  QColor Color(Kind kind) const { return colors_[kind]; }
  void SetColor(Kind kind, const QColor& color);
  /// The colour a mark has on a new board.
  static QColor DefaultColor(Kind kind);
  /// Arrows and circles are drawn (the ones a program or a person added).
  bool ArrowsShown() const { return arrowsShown_; }
  void SetArrowsShown(bool value);
  /// Arrows and circles stay when a move is made (else they are cleared).
  bool KeepArrows() const { return keepArrows_; }
  void SetKeepArrows(bool value) { keepArrows_ = value; }
  /// Whether anything at all may be drawn: a mark shown, arrows shown, or
  /// the promotion choice open.
  bool AnyDrawn() const;

  // ---- The game's marks, read from the game (SyncWithGame).
  /// Reads the last move (the one that led to the position shown) and the
  /// checked king from the game; notes what changed.
  void SyncWithGame(const ChessGame& game);
  Square LastMoveFrom() const { return lastFrom_; }
  Square LastMoveTo() const { return lastTo_; }
  Square CheckSquare() const { return check_; }

  // ---- The person's marks, set by the input.
  Square Selected() const { return selected_; }
  /// The selected (or held) piece's square and its legal targets; each
  /// target that holds a piece is a capture.
  void SetSelection(Square sq, const std::vector<Square>& targets);
  const std::vector<Square>& Targets() const { return targets_; }
  Square Cursor() const { return cursor_; }
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursor(Square sq, bool visible);

  // ---- The promotion choice: four pieces over the promotion square.
  bool ChooserOpen() const { return !chooser_.empty(); }
  /// Opens it on `squares` (the promotion square first) with the letters
  /// shown on them; `highlighted` is the index of the choice under the
  /// keyboard.
  void OpenChooser(const std::vector<Square>& squares, const QString& letters, int highlighted);
  void CloseChooser();
  /// Moves the keyboard's highlight to choice `index`.
  void SetChooserHighlight(int index);
  /// The piece the choice shows on `sq`; 0 where it shows none.
  char ChooserLetterAt(Square sq) const;
  /// The index of `sq` among the choice's squares; -1 when it is none.
  int ChooserIndexOf(Square sq) const;
  int ChooserHighlight() const { return highlight_; }
  const std::vector<Square>& ChooserSquares() const { return chooser_; }

  // ---- Arrows and circles.
  const std::vector<BoardArrow>& Arrows() const { return arrows_; }
  /// Adds the arrow, or changes the colour of one between the same
  /// squares. False for squares off the board.
  bool AddArrow(const BoardArrow& arrow);
  /// False when there was none between these squares.
  bool RemoveArrow(Square from, Square to);
  /// What a person's gesture does: the same arrow in the same colour again
  /// takes it away, anything else adds or recolours it.
  bool ToggleArrow(const BoardArrow& arrow);
  /// False when there was nothing to clear.
  bool ClearArrows();
  /// A move was made: the arrows go unless they are kept. True when any went.
  bool MoveMade();

  // ---- What changed since the last TakeChanges.
  struct Changes {
    bool all = false;  // every square (an arrow spans several)
    std::vector<Square> squares;
    bool Empty() const { return !all && squares.empty(); }
  };
  Changes TakeChanges();
  /// Notes a square or everything as changed, when anything is drawn there.
  void Touch(Square sq);
  void TouchAll();

 private:
  void TouchIf(bool shown, Square sq);

  bool shown_[kKinds] = {};
  QColor colors_[kKinds];
  bool arrowsShown_ = false;
  bool keepArrows_ = false;

  Square lastFrom_ = Square::None;
  Square lastTo_ = Square::None;
  Square check_ = Square::None;
  Square selected_ = Square::None;
  std::vector<Square> targets_;
  Square cursor_ = Square::None;
  bool cursorVisible_ = false;
  std::vector<Square> chooser_;
  QString chooserLetters_;
  int highlight_ = 0;
  std::vector<BoardArrow> arrows_;

  std::bitset<65> changed_;
  bool allChanged_ = false;
};

/// Arrows and circles written in a PGN comment as other programs write
/// them: "[%cal Ge2e4,Rd8h4]" (arrows) and "[%csl Gd5,Ye4]" (circles), the
/// letters G, R, B, Y naming the brush. Anything else in the comment, and
/// any entry that cannot be read, is passed over.
std::vector<BoardArrow> ArrowsOfComment(const QString& comment);

}  // namespace zarbel
