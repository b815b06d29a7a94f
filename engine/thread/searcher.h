#pragma once

#include <atomic>

#include "game/chess_position.h"
#include <zarbelschach/square.h>

namespace zarbel {

// What a search hands back: the move the thread gives to the board.
struct SearchResult {
  // False when the search was stopped or the side to move has no legal move;
  // the squares are then None.
  bool found = false;
  Square from = Square::None;  // board squares 1..64
  Square to = Square::None;
};

// The searching part of the engine thread, kept behind this interface so that
// the thread machinery can be tested with a searcher that obeys the test.
// All calls come from the engine thread, except StopFlag(), whose flag any
// thread may set.
class Searcher {
 public:
  virtual ~Searcher() = default;

  // Searches `position` to `depth` (kMinSearchDepth..kMaxSearchDepth of
  // engine/search_limits.h) and returns the chosen move. Returns
  // early, with found = false, once StopFlag() is set.
  virtual SearchResult Think(const ChessPosition& position, int depth) = 0;

  // The flag that abandons a search. The searcher never clears it; the
  // thread's owner does.
  virtual std::atomic<bool>& StopFlag() = 0;
};

}  // namespace zarbel
