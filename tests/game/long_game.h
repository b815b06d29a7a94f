// A long, deterministic game for tests and benchmarks: quiet moves chosen by
// a seeded generator so that play goes on for hundreds of moves without a
// threefold repetition.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/game_view.h"
#include "game/no_op_view.h"
#include "game/thinking_switch.h"

namespace zarbel {

using SilentView = NoOpView;

struct LongGame {
  std::vector<std::pair<Square, Square>> moves;
  // positions[k]: the 64 squares after k half-moves; positions[0] is the
  // initial position.
  std::vector<std::string> positions;
};

// Plays up to `plies` half-moves from the initial position. Prefers moves
// that capture nothing and lead to squares not seen before, picking among
// them with a generator seeded by `seed`. Stops early only if the side to
// move has no legal move left.
LongGame PlayLongGame(int plies, std::uint32_t seed);

}  // namespace zarbel
