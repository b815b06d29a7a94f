// Moves in standard algebraic notation (SAN): "Nf3", "exd5", "O-O",
// "e8=Q+", "Qh4#". Written exactly as the standard asks; read as players
// write it. Legality is always that of rules.h (the repetition rule of a
// game record aside).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/chess_move.h"
#include "game/chess_position.h"

namespace zarbel {

/// The SAN of a legal move: piece letter (none for a pawn), the file, rank or
/// whole square of the origin only where another piece of the same kind
/// could also go there (file first, then rank), "x" for a capture, the
/// target, "=Q" for a promotion, "+" for check and "#" for mate; "O-O" and
/// "O-O-O" for castling. Empty when the move is not legal on `position`.
std::string ToSan(const ChessPosition& position, const ChessMove& move);

/// What is wrong with a move text; nullopt when it was read.
using SanError = std::optional<std::string>;

/// Reads one move in SAN as players write it: with or without "+"/"#" and
/// trailing "!"/"?" marks, "0-0" and "0-0-0" as well as "O-O" and "O-O-O",
/// more of the origin than needed ("Ng1f3", "Ng1-f3", "e4xd5"), "=Q" or a bare
/// "Q" for a promotion. A capture mark is not checked against the board. On
/// success `move` is set (its promotion letter in upper case); a text that
/// fits no legal move, or more than one, is refused with `move` unchanged.
SanError ParseSan(const ChessPosition& position, std::string_view text, ChessMove& move);

}  // namespace zarbel
