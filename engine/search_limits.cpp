/*
 * Works out one move's thinking time from the clock, the increment and the moves to go.
 */
#include "engine/search_limits.h"

#include <algorithm>

namespace zarbel::engine {

std::chrono::milliseconds MoveTimeBudget(std::int64_t timeLeft, std::int64_t increment,
                                         std::int64_t movesToGo) {
  timeLeft = std::max<std::int64_t>(timeLeft, 0);
  increment = std::max<std::int64_t>(increment, 0);
  const std::int64_t moves = movesToGo > 0 ? movesToGo : 30;
  std::int64_t budget = timeLeft / moves + increment * 3 / 4;
  // Caps the budget at the clock minus 50, or at half of a short clock: with 40 left, max(-10, 20)
  // gives 20.
  budget = std::min(budget, std::max(timeLeft - 50, timeLeft / 2));
  return std::chrono::milliseconds(std::max<std::int64_t>(budget, 1));
}

}  // namespace zarbel::engine
