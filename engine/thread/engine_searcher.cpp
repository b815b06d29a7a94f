#include "engine/thread/engine_searcher.h"

#include "engine/chess_engine.h"

namespace zarbel {

namespace {

class EngineSearcher final : public Searcher {
 public:
  EngineSearcher() : engine_(std::make_unique<zarbel::engine::ChessEngine>()) {}

  SearchResult Think(const ChessPosition& position, int depth) override {
    engine_->ImportPosition(position);
    // False when stopped or when the side to move has no legal move: the line
    // then still holds an earlier search's move, which must not be handed over.
    if (!engine_->Think(depth)) return {};
    const zarbel::engine::EngineMove move = engine_->BestMove();
    return {true, SquareOfEngineIndex(move.From), SquareOfEngineIndex(move.To)};
  }

  std::atomic<bool>& StopFlag() override { return engine_->StopRequested; }

 private:
  std::unique_ptr<zarbel::engine::ChessEngine> engine_;
};

}  // namespace

std::unique_ptr<Searcher> MakeEngineSearcher() {
  return std::make_unique<EngineSearcher>();
}

}  // namespace zarbel
