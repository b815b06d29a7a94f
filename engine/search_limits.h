// What a search may use: its depth limits and its time. The play depth, the
// UCI options and the thinking thread all take their bounds from here, and
// the time a move may take out of a clock is worked out here too.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zarbel::engine {

// Depth of a search played for the board and of the UCI Depth option.
inline constexpr int kMinSearchDepth = 1;
inline constexpr int kMaxSearchDepth = 8;
inline constexpr int kDefaultSearchDepth = 1;
// Deepest "go depth", and the depth of searches ended by time or by "stop".
inline constexpr int kMaxGoDepth = 32;
// Deepest leaf count a UCI session runs.
inline constexpr int kMaxPerftDepth = 10;

// The limits of one search: it deepens from depth 1 to `depth`, and stops
// once `moveTime` has passed, when given.
struct SearchLimits {
  int depth = kDefaultSearchDepth;
  std::optional<std::chrono::milliseconds> moveTime;
};

// Time for one move out of the clock (all in milliseconds): an even share of
// the time left for the moves to the next time control (30 when movesToGo
// is 0 or less) plus most of the increment, always leaving a reserve on the
// clock. Negative clocks count as empty; the answer is at least 1.
std::chrono::milliseconds MoveTimeBudget(std::int64_t timeLeft, std::int64_t increment,
                                         std::int64_t movesToGo);

}  // namespace zarbel::engine
