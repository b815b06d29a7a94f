/*
 * Finds the side to move's king by scanning squares 1 to 64 for its letter.
 */
#include "board/core/game_ending.h"

namespace zarbel {

int KingSquareOfSideToMove(const ChessGame& game) {
  const char king = game.WhiteToMove() ? 'K' : 'k';
  for (int sq = 1; sq <= 64; ++sq) {
    if (game.PieceAt(ToSquare(sq)) == king) return sq;
  }
  return 0;
}

}  // namespace zarbel
