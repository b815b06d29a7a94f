// A move as a value, what it does to a position, and where reading or
// loading a game stopped. Shared by the move text (san.h), the game text
// (pgn.h) and ChessGame::LoadGame.
#pragma once

#include <string>

#include <zarbelschach/square.h>
#include "game/chess_position.h"

namespace zarbel {

/// One half-move: the squares the piece leaves and reaches, and for a pawn
/// reaching the last rank the piece it becomes ("Q", "R", "B" or "N"; upper
/// case for either side). `promotion` is NUL for every other move.
struct ChessMove {
  Square from = Square::None;
  Square to = Square::None;
  char promotion = '\0';

  friend bool operator==(const ChessMove&, const ChessMove&) = default;
};

/// True when the piece on `from` is a pawn that reaches its last rank on `to`.
bool IsPromotion(const ChessPosition& position, Square from, Square to);

/// The position after `move`, changed exactly as ChessGame::DoMove changes
/// its own: the piece moves, a pawn taken en passant leaves, a promoting pawn
/// becomes `move.promotion` (a queen when it is NUL), the castling rook moves,
/// the en-passant square and the castling set follow, the other side is to
/// move. Expects a move that IsLegalMove (rules.h) accepts; for any other it
/// still returns a position but not a meaningful one.
ChessPosition PositionAfter(const ChessPosition& position, const ChessMove& move);

/// The counters after `move` from `position`: the clock starts again at 0
/// after a pawn move or a capture and grows by one after any other move; the
/// move number grows after Black's move. Both stop at the largest int.
MoveCounters CountersAfter(const ChessPosition& position, const ChessMove& move,
                           MoveCounters counters);

/// Why a game text or a list of moves was refused. `moveNumber` is 0 when the
/// fault lies before the moves (a tag, the FEN, an unclosed comment); then
/// `moveText` is empty too.
struct GameError {
  /// The move number of the half-move refused and its side, counted as FEN
  /// and PGN count them: from the move number of the game's start (1 for a
  /// game from the initial position, where this is the record's number).
  int moveNumber = 0;
  bool white = true;
  /// The move as the text wrote it (or, for a list of moves, as SAN or
  /// from-to squares).
  std::string moveText;
  /// What is wrong, in a short English sentence.
  std::string reason;

  /// "move 12... Nf3: no piece can go there", or the reason alone.
  std::string Text() const;
};

}  // namespace zarbel
