// Moves as text for the command-line engine and tests: long algebraic moves
// ("e2e4", "e7e8q"), played on a position. FEN and square names are the game's
// (game/fen.h, game/square.h).
#pragma once

#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/engine_types.h"
#include "game/chess_position.h"

namespace zarbel::engine {

// Long algebraic form of a move: from, to and for a promotion the letter of
// the new piece ("e7e8q").
std::string MoveText(EngineMove move);

// Copies the engine board into a position. EnPassantSquare -1 gives None.
ChessPosition ExportPosition(const ChessEngine& engine);

// Plays one move given in long algebraic form on position, using engine as
// a scratch board (its board, move stack and Ply are overwritten; its
// search line and history are not touched). Returns false, with position
// unchanged and a short English description in error, when the text is not a
// move ("malformed move") or names no legal move of the position.
bool PlayMoveText(ChessEngine& engine, ChessPosition& position, std::string_view text,
                  std::string& error);

}  // namespace zarbel::engine
