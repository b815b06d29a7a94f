// Text forms of positions and moves for the command-line engine and tests:
// FEN, long algebraic moves ("e2e4", "e7e8q") and square names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/engine_types.h"

namespace zarbel::engine {

// A position in the form the engine imports: the 64 square characters a8,
// b8 .. h1 ("KQRBNP", "kqrbnp", blank), the side to move, the castling set
// (bit 0 White king side, 1 White queen side, 2 Black king side, 3 Black
// queen side) and the en-passant square as the board numbers it (1..64, 0 for
// none).
struct BoardPosition {
  std::array<char, 64> Squares{};
  bool WhiteToMove = true;
  std::uint8_t Castling = 0;
  std::uint8_t EnPassant = 0;

  friend bool operator==(const BoardPosition&, const BoardPosition&) = default;
};

// The initial position with all castlings allowed.
BoardPosition StartPosition();

// Reads a FEN of four to six fields (placement, side, castling, en passant,
// and optionally the two move counters). On success fills position and
// returns true. On failure returns false, leaves position unchanged and puts a
// short English description into error. Castling rights whose king or rook is
// not on its home square are dropped without error.
bool ParseFen(std::string_view fen, BoardPosition& position, std::string& error);

// The FEN of a position, with the move counters "0 1".
std::string ToFen(const BoardPosition& position);

// "a8" for engine square 0 ... "h1" for 63; "??" for anything else.
std::string SquareName(int engineSquare);

// Engine square of a name such as "e4", or -1 when it is not one.
int ParseSquareName(std::string_view name);

// Long algebraic form of a move: from, to and for a promotion the letter of
// the new piece ("e7e8q").
std::string MoveText(EngineMove move);

// Copies the engine board into the board's form. EnPassantSquare -1 gives 0.
BoardPosition ExportPosition(const ChessEngine& engine);

// Plays one move given in long algebraic form on position, using engine as
// a scratch board (its board, move stack and Ply are overwritten; its
// search line and history are not touched). Returns false, with position
// unchanged and a short English description in error, when the text is not a
// move ("malformed move") or names no legal move of the position.
bool PlayMoveText(ChessEngine& engine, BoardPosition& position, std::string_view text,
                  std::string& error);

}  // namespace zarbel::engine
