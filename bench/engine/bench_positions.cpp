/*
 * Computes the bench signature by searching each bench position with a new engine to the given
 * depth and adding up the engines' node counts.
 */
#include "bench/engine/bench_positions.h"

#include <memory>
#include <string>

#include "engine/chess_engine.h"
#include "engine/position_text.h"
#include "game/fen.h"

namespace zarbel::engine {

std::uint64_t BenchSignature(int depth) {
  std::uint64_t nodes = 0;
  for (const BenchPosition& bench : kBenchPositions) {
    ChessPosition position;
    // ParseFen returns an error that tests true on failure, so a position whose FEN fails to parse
    // is skipped and adds no nodes.
    if (ParseFen(bench.fen, position)) continue;
    auto engine = std::make_unique<ChessEngine>();
    engine->ImportPosition(position);
    engine->Think(depth);
    nodes += engine->Nodes();
  }
  return nodes;
}

}  // namespace zarbel::engine
