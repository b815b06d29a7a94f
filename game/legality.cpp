// The game's rule queries: the free rules of rules.h applied to the current
// position, with the repetition rule of the record on top where it counts.
// Everything else about the rules is asked of rules.h directly.
#include "game/chess_game.h"
#include "game/rules.h"

namespace zarbel {

bool ChessGame::IsLegalMove(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  if (repetitionRuleOn_ && IsThreefoldRepetition()) return false;
  return zarbel::IsLegalMove(position_, from, to);
}

bool ChessGame::HasLegalMove() const {
  // The repetition rule does not depend on the move tried, so it is asked
  // once rather than for every candidate.
  return !(repetitionRuleOn_ && IsThreefoldRepetition()) && zarbel::HasLegalMove(position_);
}

bool ChessGame::SideToMoveInCheck() const {
  return zarbel::SideToMoveInCheck(position_);
}

bool ChessGame::NoMatingMaterial() const {
  return zarbel::NoMatingMaterial(position_);
}

}  // namespace zarbel
