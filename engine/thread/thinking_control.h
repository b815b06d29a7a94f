#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/thread/chess_thread.h"
#include "engine/thread/searcher.h"
#include "engine/thread/nice_values.h"
#include "engine/thread/ui_dispatcher.h"
#include "game/chess_game.h"

namespace zarbel {

// The board's side of the thinking thread: its engine settings, stopping and
// resuming around changes to the game, and the end of every engine cycle.
// The board widget owns one and forwards its engine properties to it; tests
// drive it directly with a game and a dispatcher of their own.
//
// Everything here runs on the user-interface thread, the thread that serves
// `ui`'s tasks.
class ThinkingControl {
 public:
  // Without an engine until CreateEngine (and for good in a form designer,
  // where the setters only store). `game` and `ui` must outlive this object.
  ThinkingControl(ChessGame& game, UiDispatcher& ui);
  // EndEngine().
  ~ThinkingControl();

  // Runs on this thread whenever Thinking() may have changed: with `started`
  // true soon after a search began (queued through the dispatcher, so it
  // comes before the search's move, however short the search), and with
  // false after a stop or the end of a cycle. It may be told with no change;
  // set it before CreateEngine.
  std::function<void(bool started)> OnThinkingChanged;

  // Creates the engine thread parked, reading the game and handing its moves
  // to the game's DoMove. Does nothing when an engine exists already or
  // `searcher` is null.
  void CreateEngine(std::unique_ptr<Searcher> searcher);

  ThinkingControl(const ThinkingControl&) = delete;
  ThinkingControl& operator=(const ThinkingControl&) = delete;

  // Asks the engine to stop and waits until it is parked. Returns at once,
  // changing nothing, without an engine or while the game has announced its
  // end; in that case the engine looks at the board again once the current
  // operation is over, as it would have without the stop. Inside a hand-over
  // it only sets StopRequested.
  void StopThinking();
  // Lets the engine run (the very first time too).
  void ResumeThinking();
  // The end of every engine cycle, run by the engine on this thread: parks it,
  // and lets it go on at once unless a stop was requested.
  void ThinkingFinished();

  bool ComputerPlaysWhite() const { return settings_.ComputerPlaysWhite; }
  // Stops, stores, resumes; also when the value is unchanged.
  void SetComputerPlaysWhite(bool value);
  bool ComputerPlaysBlack() const { return settings_.ComputerPlaysBlack; }
  void SetComputerPlaysBlack(bool value);
  std::int32_t SearchDepth() const { return settings_.SearchDepth; }
  // Stores the value limited to kMinSearchDepth..kMaxSearchDepth; the next
  // search uses it. No stop.
  void SetSearchDepth(std::int32_t value);
  // Whether the engine is searching; false without an engine.
  bool Thinking() const { return engine_ && engine_->IsThinking; }
  TThreadPriority ThinkingPriority() const { return settings_.ThinkingPriority; }
  // Stores; the engine thread takes the priority at once.
  void SetThinkingPriority(TThreadPriority value);

  // Tells a sleeping engine that a field it reads was written without a stop
  // (the castling set), so that it looks again.
  void InputsWrittenWithoutStop();

  // Ends the engine thread for good and waits for it: the first step of the
  // board's destruction. No move is handed over after it starts.
  void EndEngine();

  // The engine thread; null in design mode.
  TChessThread* Engine() const { return engine_.get(); }

 private:
  void TellThinkingChanged(bool started);
  // Lives exactly as long as this control; tasks posted to the user-interface
  // thread hold it weakly.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  ChessGame& game_;
  UiDispatcher& ui_;
  EngineSettings settings_;
  std::unique_ptr<TChessThread> engine_;
};

}  // namespace zarbel
