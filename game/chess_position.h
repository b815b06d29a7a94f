// One position as a value: the 64 squares, the side to move, the castling set
// and the en-passant square. The game keeps its position in one, hands a copy
// to the engine thread, and FEN text is read into and written from one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <zarbelschach/square.h>

namespace zarbel {

/// One position: the letters on the 64 squares, the side to move, the
/// castlings still allowed and the en-passant square. A plain value.
class ChessPosition {
 public:
  /// An empty board, White to move, no castling, no en-passant square.
  ChessPosition();
  /// The initial position, White to move, all four castlings.
  static ChessPosition Initial();

  /// The byte on a board square; a blank for any other Square value.
  char At(Square sq) const { return IsBoardSquare(sq) ? cells_[SquareNumber(sq)] : kBlank; }
  /// Stores any byte on a board square; does nothing for any other value.
  void Set(Square sq, char letter) {
    if (IsBoardSquare(sq)) cells_[SquareNumber(sq)] = letter;
  }

  /// The 64 squares in Square order (a8, b8 ... h1), the position string.
  std::string_view Text() const { return {cells_.data() + 1, 64}; }
  /// Copies the first 64 bytes of `text` onto the squares in Square order;
  /// squares beyond a shorter text become blank. Nothing else changes.
  void SetText(std::string_view text);
  /// Every square blank.
  void Clear();

  /// The squares with two guards around them: element 0 (no square) holds
  /// "_", elements 1..64 the squares A8..H1, element 65 NUL, so that elements
  /// 1..65 read as a NUL-terminated text.
  const std::array<char, 66>& Cells() const { return cells_; }

  /// True when White is to move.
  bool whiteToMove = true;
  /// The castlings not yet ruled out.
  CastleSet castling;
  /// The square a pawn may take en passant on; None when there is none.
  Square enPassant = Square::None;

  /// Equal when squares, side to move, castling set and en-passant square are.
  friend bool operator==(const ChessPosition&, const ChessPosition&) = default;

 private:
  std::array<char, 66> cells_;
};

/// The two counters a FEN carries beside the position: the half-moves since
/// the last capture or pawn move (the fifty-move rule's clock) and the number
/// of the move in progress, which grows after each Black move.
struct MoveCounters {
  int halfMoveClock = 0;
  int fullMoveNumber = 1;

  friend bool operator==(const MoveCounters&, const MoveCounters&) = default;
};

}  // namespace zarbel
