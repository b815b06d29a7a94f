// Stopping and resuming the engine, as the game model asks for it around
// every change of what the engine reads.
#pragma once

namespace zarbel {

/// Implemented by the board widget (tests use fakes). Called on the
/// user-interface thread only, never while the game holds its shared mutex.
class ThinkingSwitch {
 public:
  virtual ~ThinkingSwitch() = default;

  /// Asks the engine to stop and waits until it is parked (or returns at once
  /// where waiting is not possible).
  virtual void StopThinking() = 0;
  /// Lets the engine run again.
  virtual void ResumeThinking() = 0;
};

}  // namespace zarbel
