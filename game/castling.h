// The four castlings and the squares each one involves, for the rules, for
// making the move and for reading positions from text.
#pragma once

#include <array>

#include <zarbelschach/square.h>

namespace zarbel {

struct CastlingRule {
  CanStillCastle member;
  bool white;
  char king;
  char rook;
  Square kingFrom;
  Square kingTo;
  Square rookFrom;
  Square rookTo;
  // Squares between king and rook that must be empty; None-terminated when
  // shorter.
  std::array<Square, 3> mustBeBlank;
  // The king's start, the square it passes and its goal: none may be
  // attacked.
  std::array<Square, 3> kingPath;
};

inline constexpr std::array<CastlingRule, 4> kCastlingRules = {{
    {CanStillCastle::WhiteKingSide,
     true,
     'K',
     'R',
     Square::E1,
     Square::G1,
     Square::H1,
     Square::F1,
     {Square::F1, Square::G1, Square::None},
     {Square::E1, Square::F1, Square::G1}},
    {CanStillCastle::WhiteQueenSide,
     true,
     'K',
     'R',
     Square::E1,
     Square::C1,
     Square::A1,
     Square::D1,
     {Square::B1, Square::C1, Square::D1},
     {Square::E1, Square::D1, Square::C1}},
    {CanStillCastle::BlackKingSide,
     false,
     'k',
     'r',
     Square::E8,
     Square::G8,
     Square::H8,
     Square::F8,
     {Square::F8, Square::G8, Square::None},
     {Square::E8, Square::F8, Square::G8}},
    {CanStillCastle::BlackQueenSide,
     false,
     'k',
     'r',
     Square::E8,
     Square::C8,
     Square::A8,
     Square::D8,
     {Square::B8, Square::C8, Square::D8},
     {Square::E8, Square::D8, Square::C8}},
}};

// The set without the castlings that a piece leaving `from` gives up: a king
// leaving its home square gives up both of its side, a rook its own.
constexpr CastleSet CastlingAfterLeaving(CastleSet set, Square from) {
  for (const CastlingRule& rule : kCastlingRules) {
    if (from == rule.kingFrom || from == rule.rookFrom) set.Exclude(rule.member);
  }
  return set;
}

// The set after a move from `from` to `to`: what leaving `from` gives up,
// and what a piece arriving on `to` ends: a rook taken on its corner takes
// its castling with it (and a piece reaching a king's home square finds the
// king gone). The engine's castling masks say the same.
constexpr CastleSet CastlingAfterMove(CastleSet set, Square from, Square to) {
  return CastlingAfterLeaving(CastlingAfterLeaving(set, from), to);
}

// True when `from` is the home square of a king or rook of some castling.
constexpr bool IsCastlingHomeSquare(Square from) {
  for (const CastlingRule& rule : kCastlingRules) {
    if (from == rule.kingFrom || from == rule.rookFrom) return true;
  }
  return false;
}

}  // namespace zarbel
