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
// optionally the two move counters (digits only, at most 9; missing ones
// are 0 and 1, a move number 0 is read as 1). The placement needs exactly
// one king of each colour. Castling rights whose king or rook is not on its
// home square are dropped without an error. On an error `position` and
// `counters` are left as they were.
FenError ParseFen(std::string_view fen, ChessPosition& position, MoveCounters& counters);
// The same, for callers that do not keep the counters.
FenError ParseFen(std::string_view fen, ChessPosition& position);

// Why a position cannot arise in a game, or nullopt when it can as far as
// these checks go: not exactly one king of each colour, the side not to move
// in check, a pawn on the first or last rank, more than 8 pawns or more than
// 16 pieces of one side.
FenError ImpossiblePosition(const ChessPosition& position);

// The en-passant square of the position when a two-square advance can have
// made it (the pawn stands in front of it, the square itself and the one the
// pawn came from are empty, and the side to move fits), else None.
Square PossibleEnPassant(const ChessPosition& position);

// ParseFen for a game to be played from the position: also refuses what
// ImpossiblePosition names, and drops an en-passant square that no
// two-square advance can have made (as castling rights without their king or
// rook are dropped).
FenError ParsePlayableFen(std::string_view fen, ChessPosition& position, MoveCounters& counters);

// Reads the placement field alone ("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/
// RNBQKBNR": ranks 8 to 1, digits for runs of empty squares) into the
// squares of `position`; the other fields stay as they are. Any number of
// kings is accepted. On an error `position` is left as it was.
FenError ParsePlacement(std::string_view placement, ChessPosition& position);

// The FEN of a position with the given move counters (by default "0 1").
// Squares holding anything but the twelve piece letters are written as
// empty; an en-passant square off the board is written as "-". The
// en-passant square is written after every two-square advance, as the PGN
// standard's FEN asks, whether or not a pawn can take there.
std::string ToFen(const ChessPosition& position, const MoveCounters& counters = {});

// Outside input as an error text shows it: in single quotes, at most `limit`
// characters, anything unprintable as "?", "..." where it was cut. So that a
// message never carries control characters or runs on.
std::string QuoteInput(std::string_view text, std::size_t limit = 16);

}  // namespace zarbel
