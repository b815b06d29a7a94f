// Random legal games for the tests of move text and game text: every kind
// of move (captures, castling, en passant, promotion to any piece), played
// through ChessGame::DoMove so that they obey the game's own rules.
#pragma once

#include <cstdint>

#include "game/pgn.h"

namespace zarbel {

struct RandomGameOptions {
  int maxPlies = 200;
  /// End the game where the castling set still names a castling whose rook
  /// or king has been captured or has left: from there the game's rules and
  /// those of other programs can part (a rook that later reaches the corner
  /// could castle here).
  bool stopWhereCastlingRulesPart = false;
};

/// Plays from `start` until mate, stalemate, a threefold repetition or
/// `maxPlies`, choosing uniformly among the legal moves (and promotion
/// pieces) with a generator seeded by `seed`.
PgnGame PlayRandomGame(const ChessPosition& start, std::uint32_t seed,
                       const RandomGameOptions& options = {});

/// A few start positions besides the initial one: Black to move, castling
/// rights, an en-passant square, pawns about to promote.
const std::vector<ChessPosition>& RandomGameStarts();

}  // namespace zarbel
