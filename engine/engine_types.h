// Value types of the search engine: its move record, the colour and piece
// codes of its board, and the sizes of its fixed arrays.
//
// Inside the engine a square is an integer 0..63: 0 = a8, 7 = h8, 8 = a7 ...
// 56 = a1, 63 = h1 (the board's one-byte square number minus one). Adding 8
// steps one rank towards White's side.
#pragma once

#include <bit>
#include <cstdint>

namespace zarbel::engine {

// Colour codes of the engine board.
inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
inline constexpr int kEmpty = 6;  // an empty square, in both colour and piece array

// Piece codes of the engine board (kEmpty = 6 marks an empty square).
inline constexpr int kPawn = 0;
inline constexpr int kKnight = 1;
inline constexpr int kBishop = 2;
inline constexpr int kRook = 3;
inline constexpr int kQueen = 4;
inline constexpr int kKing = 5;

// Flag bits of a move. The generator produces exactly these combinations:
// 0 quiet piece move, 1 piece capture, 2 castling, 16 pawn advance, 17 pawn
// capture, 24 double advance, 21 capture en passant, 48 promotion by advance,
// 49 promotion by capture.
inline constexpr std::uint8_t CaptureFlag = 1;
inline constexpr std::uint8_t CastleFlag = 2;  // the king's move; TryMove moves the rook
inline constexpr std::uint8_t EnPassantFlag = 4;
inline constexpr std::uint8_t DoubleStepFlag = 8;
inline constexpr std::uint8_t PawnMoveFlag = 16;
inline constexpr std::uint8_t PromotionFlag = 32;

// The engine's move record. Bit layout of the 32-bit value (little-endian):
//   bits  0.. 7  From     engine square the piece leaves
//   bits  8..15  To       engine square it reaches
//   bits 16..23  Promote  piece code a promoting pawn becomes (1..4), else 0
//   bits 24..31  Flags    the flag bits above
// All zero is the move "a8 to a8", which a new engine holds in its principal
// variation before its first search.
struct EngineMove {
  std::uint8_t From = 0;
  std::uint8_t To = 0;
  std::uint8_t Promote = 0;
  std::uint8_t Flags = 0;

  // The whole record as one 32-bit value.
  constexpr std::uint32_t Value() const { return std::bit_cast<std::uint32_t>(*this); }
  friend constexpr bool operator==(EngineMove a, EngineMove b) { return a.Value() == b.Value(); }
};
static_assert(sizeof(EngineMove) == 4, "a move must copy as one 32-bit value");

// A generated move with its ordering score (higher is tried first).
struct ScoredMove {
  EngineMove Move;
  std::int32_t Score = 0;
};

// What making a move saves so that UndoMove can take it back.
struct UndoRecord {
  EngineMove Move;
  std::int32_t Captured = kEmpty;  // piece code on the to-square before the move
  std::int32_t CastleRights = 0;
  std::int32_t EnPassantSquare = -1;
  std::int32_t FiftyCount = 0;
};

// Sizes of the fixed arrays.
inline constexpr int kMaxPly = 64;                  // per-ply arrays: plies 0..63
inline constexpr int kMoveStackSize = 4096;         // generated moves of the whole search path
inline constexpr int kLastSearchPly = kMaxPly - 1;  // a node at this ply is scored, not expanded

// Search scores.
inline constexpr int kInfinity = 10000;    // the root window is -kInfinity..kInfinity
inline constexpr int kMateScore = 10000;   // a side mated at ply p scores p - kMateScore
inline constexpr int kPVBonus = 10000000;  // ordering bonus of the previous line's move

}  // namespace zarbel::engine
