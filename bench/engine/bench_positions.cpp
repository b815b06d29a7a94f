#include "bench/engine/bench_positions.h"

#include <memory>
#include <string>

#include "engine/chess_engine.h"
#include "engine/position_text.h"

namespace zarbel::engine {

std::uint64_t BenchSignature(int depth) {
  std::uint64_t nodes = 0;
  for (const BenchPosition& bench : kBenchPositions) {
    BoardPosition position;
    std::string error;
    if (!ParseFen(bench.fen, position, error)) continue;
    auto engine = std::make_unique<ChessEngine>();
    engine->ImportPosition(position.Squares.data(), position.WhiteToMove, position.Castling,
                           position.EnPassant);
    engine->Think(depth);
    nodes += engine->Nodes();
  }
  return nodes;
}

}  // namespace zarbel::engine
