// One slot of the game record.
#pragma once

#include <string>

#include <zarbelschach/square.h>

namespace zarbel {

/// A recorded position and the half-move played from it. A slot that was
/// never written has an empty Board and no squares.
struct MoveInfo {
  /// The position string (64 characters) of the slot's position; empty when
  /// the slot holds no position of any game, for instance the missing White
  /// position of a game whose first half-move was Black's.
  std::string Board;
  /// The castling set in that position.
  CastleSet Castling;
  /// From- and to-square of the half-move played from that position; None in
  /// both when no half-move from it belongs to the game (a skipped turn).
  ///@{
  Square OldSq = Square::None;
  Square NewSq = Square::None;
  ///@}
  /// The en-passant square in that position.
  Square EpSq = Square::None;
  /// Half-moves since the last capture or pawn move, in that position (for
  /// FEN; the game's own rules do not use it).
  int HalfMoveClock = 0;
};

}  // namespace zarbel
