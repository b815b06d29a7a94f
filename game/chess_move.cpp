// The squares' side of making a move, for reading and writing move text on
// positions that no game holds. ChessGame::LoadGame checks every move it
// loads against DoMove itself, so a difference would show there.
#include "game/chess_move.h"

#include <algorithm>
#include <limits>

#include "game/castling.h"

namespace zarbel {
namespace {

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

bool IsPromotion(const ChessPosition& position, Square from, Square to) {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const char piece = position.At(from);
  return (piece == 'P' && RankOf(to) == 8) || (piece == 'p' && RankOf(to) == 1);
}

ChessPosition PositionAfter(const ChessPosition& position, const ChessMove& move) {
  const Square from = move.from;
  const Square to = move.to;
  ChessPosition after = position;
  after.Set(to, position.At(from));
  after.Set(from, kBlank);
  after.whiteToMove = !position.whiteToMove;

  // The same order as DoMove: promotion, the pawn taken en passant (judged by
  // the square the move before left), the new en-passant square, the rook of
  // a castling, the castlings given up.
  const char moved = after.At(to);
  if ((moved == 'P' || moved == 'p') && (RankOf(to) == 8 || RankOf(to) == 1)) {
    const char upper = UpperAscii(move.promotion == '\0' ? 'q' : move.promotion);
    after.Set(to, RankOf(to) == 8 ? upper : static_cast<char>(upper + 32));
  }
  if (to == position.enPassant) {
    if (RankOf(to) == 6 && after.At(to) == 'P') after.Set(SquareAt(FileOf(to), 5), kBlank);
    if (RankOf(to) == 3 && after.At(to) == 'p') after.Set(SquareAt(FileOf(to), 4), kBlank);
  }
  const bool twoSquareAdvance = (after.At(to) == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                                (after.At(to) == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  after.enPassant =
      twoSquareAdvance ? ToSquare((SquareNumber(from) + SquareNumber(to)) / 2) : Square::None;
  for (const CastlingRule& c : kCastlingRules) {
    if (after.At(to) == c.king && from == c.kingFrom && to == c.kingTo) {
      after.Set(c.rookFrom, kBlank);
      after.Set(c.rookTo, c.rook);
    }
  }
  after.castling = CastlingAfterMove(position.castling, from, to);
  return after;
}

MoveCounters CountersAfter(const ChessPosition& position, const ChessMove& move,
                           MoveCounters counters) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const char piece = position.At(move.from);
  const bool resets = piece == 'P' || piece == 'p' || position.At(move.to) != kBlank;
  counters.halfMoveClock = resets ? 0 : std::min(counters.halfMoveClock, kMost - 1) + 1;
  if (!position.whiteToMove)
    counters.fullMoveNumber = std::min(counters.fullMoveNumber, kMost - 1) + 1;
  return counters;
}

std::string GameError::Text() const {
  if (moveNumber <= 0) return reason;
  return "move " + std::to_string(moveNumber) + (white ? ". " : "... ") + moveText + ": " + reason;
}

}  // namespace zarbel
