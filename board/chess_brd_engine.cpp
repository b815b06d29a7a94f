// The board's side of the engine: the engine-related properties and the
// stop/resume protocol, handed to the thinking thread's control. The engine
// reads the game through the game's shared lock and calls back onto this
// thread through the board's event loop.
#include "board/chess_brd.h"
#include "engine/thread/engine_searcher.h"

void TChessBrd::CreateEngine() {
  thinking_.CreateEngine(MakeEngineSearcher());
}

void TChessBrd::EndEngine() {
  thinking_.EndEngine();
}

void TChessBrd::SetComputerPlaysWhite(bool value) {
  thinking_.SetComputerPlaysWhite(value);
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
  thinking_.SetComputerPlaysBlack(value);
}

bool TChessBrd::Thinking() const {
  return thinking_.Thinking();
}

void TChessBrd::SetThinking(bool) {}

void TChessBrd::SetSearchDepth(int depth) {
  thinking_.SetSearchDepth(depth);
}

void TChessBrd::SetThinkingPriority(TThreadPriority priority) {
  thinking_.SetThinkingPriority(priority);
}

void TChessBrd::SetThinkingPriorityOrdinal(int value) {
  if (value >= static_cast<int>(TThreadPriority::tpIdle) &&
      value <= static_cast<int>(TThreadPriority::tpTimeCritical))
    SetThinkingPriority(static_cast<TThreadPriority>(value));
}

void TChessBrd::StopThinking() {
  thinking_.StopThinking();
}

void TChessBrd::ResumeThinking() {
  thinking_.ResumeThinking();
}

void TChessBrd::ThinkingFinished() {
  thinking_.ThinkingFinished();
}
