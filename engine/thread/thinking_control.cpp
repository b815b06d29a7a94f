#include "engine/thread/thinking_control.h"

#include <algorithm>
#include <utility>

#include "engine/search_limits.h"

namespace zarbel {

ThinkingControl::ThinkingControl(ChessGame& game, UiDispatcher& ui) : game_(game), ui_(ui) {}

void ThinkingControl::CreateEngine(std::unique_ptr<Searcher> searcher) {
  if (engine_ || !searcher) return;
  SharedLinks links;
  links.ReadPosition = [&game = game_] { return game.SharedSnapshot(); };
  links.Settings = &settings_;
  engine_ = std::make_unique<TChessThread>(std::move(links), ui_, std::move(searcher));
  engine_->OnMoveFound = [&game = game_](Square from, Square to) { return game.DoMove(from, to); };
  engine_->OnCycleEnd = [this] { ThinkingFinished(); };
  // The told task may be served after this control is gone (its dispatcher
  // can outlive it): it looks first whether the control still exists.
  engine_->OnThinkingStarted = [this, alive = std::weak_ptr<const bool>(alive_)] {
    ui_.Post([this, alive] {
      if (alive.lock()) TellThinkingChanged(true);
    });
  };
  // The priority chosen before the engine existed holds from the start.
  engine_->ApplyPriority(settings_.ThinkingPriority);
}

ThinkingControl::~ThinkingControl() {
  EndEngine();
}

void ThinkingControl::StopThinking() {
  if (!engine_) return;
  if (game_.GameOver()) {
    // No stop after an announced end: the engine may go on reading, so let it
    // look again after whatever our caller is about to change.
    engine_->PostInputsChanged();
    return;
  }
  engine_->StopAndWait();
  TellThinkingChanged(false);
}

void ThinkingControl::ResumeThinking() {
  if (engine_) engine_->Release();
}

void ThinkingControl::ThinkingFinished() {
  if (!engine_) return;
  engine_->IsThinking = false;
  engine_->Park();
  if (!engine_->StopRequested) ResumeThinking();
  TellThinkingChanged(false);
}

void ThinkingControl::TellThinkingChanged(bool started) {
  if (OnThinkingChanged) OnThinkingChanged(started);
}

void ThinkingControl::SetComputerPlaysWhite(bool value) {
  StopThinking();
  settings_.ComputerPlaysWhite = value;
  ResumeThinking();
}

void ThinkingControl::SetComputerPlaysBlack(bool value) {
  StopThinking();
  settings_.ComputerPlaysBlack = value;
  ResumeThinking();
}

void ThinkingControl::SetSearchDepth(std::int32_t value) {
  settings_.SearchDepth = std::clamp<std::int32_t>(value, zarbel::engine::kMinSearchDepth,
                                                   zarbel::engine::kMaxSearchDepth);
  // A position given up at the old depth may find a move at the new one.
  if (engine_) engine_->NotifyInputsChanged();
}

void ThinkingControl::SetThinkingPriority(TThreadPriority value) {
  settings_.ThinkingPriority = value;
  if (engine_) engine_->ApplyPriority(value);
}

void ThinkingControl::InputsWrittenWithoutStop() {
  if (engine_) engine_->NotifyInputsChanged();
}

void ThinkingControl::EndEngine() {
  if (engine_) engine_->End();
}

}  // namespace zarbel
