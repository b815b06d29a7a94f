/*
 * Wraps a ThinkingControl whose calls back reach the board's thread through a QtDispatcher; Start
 * creates the engine thread and destruction ends it.
 */
#include "board/core/engine_link.h"

#include "engine/thread/engine_searcher.h"

namespace zarbel {

// dispatcher_ is declared before thinking_, so it exists before thinking_ is handed it.
EngineLink::EngineLink(ChessGame& game, QObject& context)
    : dispatcher_(&context), thinking_(game, dispatcher_) {}

EngineLink::~EngineLink() {
  thinking_.EndEngine();
}

void EngineLink::Start() {
  thinking_.CreateEngine(MakeEngineSearcher());
}

void EngineLink::SetThinkingPriorityOrdinal(int value) {
  if (value >= static_cast<int>(TThreadPriority::tpIdle) &&
      value <= static_cast<int>(TThreadPriority::tpTimeCritical))
    SetThinkingPriority(static_cast<TThreadPriority>(value));
}

}  // namespace zarbel
