// Positions as FEN text, for the command-line engine, its tests and the
// game's own tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/chess_position.h"

namespace zarbel {

// What went wrong with a text, in a short English sentence; empty (nullopt)
// when the text was read.
using FenError = std::optional<std::string>;

// Reads a FEN of four to six fields separated by blanks or tabs: placement,
// side ("w" or "b"), castling ("-" or letters of "KQkq"), en-passant square
// ("-" or a square on rank 6 with White to move, rank 3 with Black), and
// optionally the two move counters (digits only; their values are not
// kept). The placement needs exactly one king of each colour. Castling
// rights whose king or rook is not on its home square are dropped without
// an error. On an error `position` is left as it was.
FenError ParseFen(std::string_view fen, ChessPosition& position);

// Reads the placement field alone ("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/
// RNBQKBNR": ranks 8 to 1, digits for runs of empty squares) into the
// squares of `position`; the other fields stay as they are. Any number of
// kings is accepted. On an error `position` is left as it was.
FenError ParsePlacement(std::string_view placement, ChessPosition& position);

// The FEN of a position, with the move counters "0 1". Squares holding
// anything but the twelve piece letters are written as empty; an en-passant
// square off the board is written as "-".
std::string ToFen(const ChessPosition& position);

// Outside input as an error text shows it: in single quotes, at most `limit`
// characters, anything unprintable as "?", "..." where it was cut. So that a
// message never carries control characters or runs on.
std::string QuoteInput(std::string_view text, std::size_t limit = 16);

}  // namespace zarbel
