#pragma once

#include <QObject>
#include <functional>
#include <utility>

#include "board/core/qt_dispatcher.h"
#include "engine/thread/chess_thread.h"
#include "engine/thread/nice_values.h"
#include "engine/thread/thinking_control.h"
#include "game/chess_game.h"

namespace zarbel {

/// The board's link to the thinking thread: the thread's control with its
/// settings, and the queue that carries the thread's calls onto the
/// user-interface thread through the board's event loop. The engine reads the
/// game through the game's shared lock.
class EngineLink {
 public:
  /// `game` and `context` (the board; its thread serves the engine's calls)
  /// must outlive the link. No thread yet: see Start.
  EngineLink(ChessGame& game, QObject& context);
  /// Ends the thread, if any.
  ~EngineLink();

  EngineLink(const EngineLink&) = delete;
  EngineLink& operator=(const EngineLink&) = delete;

  /// Creates the thread, parked. Nothing when there is one already.
  void Start();
  /// `tell` runs on the board's thread whenever Thinking() may have changed,
  /// with true when a search has begun (see ThinkingControl); set it before
  /// Start.
  void OnThinkingChanged(std::function<void(bool started)> tell) {
    thinking_.OnThinkingChanged = std::move(tell);
  }
  /// Ends the thread for good and waits for it.
  void End() { thinking_.EndEngine(); }

  bool ComputerPlaysWhite() const { return thinking_.ComputerPlaysWhite(); }
  void SetComputerPlaysWhite(bool value) { thinking_.SetComputerPlaysWhite(value); }
  bool ComputerPlaysBlack() const { return thinking_.ComputerPlaysBlack(); }
  void SetComputerPlaysBlack(bool value) { thinking_.SetComputerPlaysBlack(value); }
  bool Thinking() const { return thinking_.Thinking(); }
  int SearchDepth() const { return thinking_.SearchDepth(); }
  void SetSearchDepth(int depth) { thinking_.SetSearchDepth(depth); }
  TThreadPriority ThinkingPriority() const { return thinking_.ThinkingPriority(); }
  void SetThinkingPriority(TThreadPriority priority) { thinking_.SetThinkingPriority(priority); }
  /// An ordinal outside the priorities is ignored.
  void SetThinkingPriorityOrdinal(int value);

  void StopThinking() { thinking_.StopThinking(); }
  void ResumeThinking() { thinking_.ResumeThinking(); }
  void ThinkingFinished() { thinking_.ThinkingFinished(); }
  /// A field the engine reads was written without a stop.
  void InputsWrittenWithoutStop() { thinking_.InputsWrittenWithoutStop(); }

  /// Holds back the engine thread's calls onto this thread (its moves, its
  /// news), in order, until ReleaseCalls; the search itself goes on.
  void HoldCalls() { dispatcher_.Hold(); }
  void ReleaseCalls() { dispatcher_.Release(); }

  /// The thinking thread; null before Start and after End.
  TChessThread* Engine() const { return thinking_.Engine(); }

 private:
  QtDispatcher dispatcher_;
  ThinkingControl thinking_;
};

}  // namespace zarbel
