// Random legal games for the tests of move text and game text: every kind
// of move (captures, castling, en passant, promotion to any piece), played
// through ChessGame::DoMove so that they obey the game's own rules.
#pragma once

#include <cstdint>

#include "game/pgn.h"

namespace zarbel {

struct RandomGameOptions {
  int maxPlies = 200;
  /// Where a capture on a corner square is among the legal moves, it is
  /// played with this probability in percent (beside the uniform choice), so
  /// that rooks are taken on their corners often.
  int cornerCapturePercent = 0;
};

/// Plays from `start` until mate, stalemate, a threefold repetition or
/// `maxPlies`, choosing uniformly among the legal moves (and promotion
/// pieces) with a generator seeded by `seed`. The game's counters start at
/// `counters`.
PgnGame PlayRandomGame(const ChessPosition& start, std::uint32_t seed,
                       const RandomGameOptions& options = {}, MoveCounters counters = {});

/// A few start positions besides the initial one: Black to move, castling
/// rights, an en-passant square, pawns about to promote.
const std::vector<ChessPosition>& RandomGameStarts();

}  // namespace zarbel
