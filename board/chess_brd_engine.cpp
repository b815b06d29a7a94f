// The board's side of the engine: the engine-related properties and the
// stop/resume protocol. The thinking thread itself is not wired in yet, so
// there is no `Engine`: stopping and resuming have nothing to act on and
// Thinking reads False.
#include "board/chess_brd.h"

void TChessBrd::CreateEngine() {}

void TChessBrd::EndEngine() {}

void TChessBrd::SetComputerPlaysWhite(bool value) {
  StopThinking();
  computerPlaysWhite_ = value;
  ResumeThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
  StopThinking();
  computerPlaysBlack_ = value;
  ResumeThinking();
}

bool TChessBrd::Thinking() const {
  return false;
}

void TChessBrd::SetThinking(bool) {}

void TChessBrd::SetSearchDepth(int depth) {
  searchDepth_ = depth < 1 ? 1 : (depth > 8 ? 8 : depth);
}

void TChessBrd::SetThinkingPriority(TThreadPriority priority) {
  thinkingPriority_ = priority;
}

void TChessBrd::SetThinkingPriorityOrdinal(int value) {
  if (value >= static_cast<int>(TThreadPriority::tpIdle) &&
      value <= static_cast<int>(TThreadPriority::tpTimeCritical))
    SetThinkingPriority(static_cast<TThreadPriority>(value));
}

void TChessBrd::StopThinking() {}

void TChessBrd::ResumeThinking() {}

void TChessBrd::ThinkingFinished() {}
