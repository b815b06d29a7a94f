// The game's rule queries: the free rules of rules.h applied to the current
// position, with the repetition rule of the record on top where it counts.
#include "game/chess_game.h"
#include "game/rules.h"

namespace zarbel {

int ChessGame::PieceColor(Square sq) const {
  return zarbel::PieceColor(position_, sq);
}

bool ChessGame::WhiteKingAttackedAfter(Square from, Square to) const {
  return KingAttackedAfter(position_, from, to, true);
}

bool ChessGame::BlackKingAttackedAfter(Square from, Square to) const {
  return KingAttackedAfter(position_, from, to, false);
}

bool ChessGame::PawnCanMove(Square from, Square to) const {
  return zarbel::PawnCanMove(position_, from, to);
}

bool ChessGame::KnightCanMove(Square from, Square to) const {
  return zarbel::KnightCanMove(position_, from, to);
}

bool ChessGame::BishopCanMove(Square from, Square to) const {
  return zarbel::BishopCanMove(position_, from, to);
}

bool ChessGame::RookCanMove(Square from, Square to) const {
  return zarbel::RookCanMove(position_, from, to);
}

bool ChessGame::QueenCanMove(Square from, Square to) const {
  return zarbel::QueenCanMove(position_, from, to);
}

bool ChessGame::KingCanMove(Square from, Square to) const {
  return zarbel::KingCanMove(position_, from, to);
}

bool ChessGame::IsLegalMove(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  if (IsThreefoldRepetition()) return false;
  return zarbel::IsLegalMove(position_, from, to);
}

bool ChessGame::HasLegalMove() const {
  // The repetition rule does not depend on the move tried, so it is asked
  // once rather than for every candidate.
  return !IsThreefoldRepetition() && zarbel::HasLegalMove(position_);
}

bool ChessGame::SideToMoveInCheck() const {
  return zarbel::SideToMoveInCheck(position_);
}

bool ChessGame::NoMatingMaterial() const {
  return zarbel::NoMatingMaterial(position_);
}

}  // namespace zarbel
