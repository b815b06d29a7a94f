#pragma once

#include <functional>

namespace zarbel {

// The one thing the engine thread needs from the user-interface toolkit: a
// way to have a task run on the user-interface thread later, from its own
// event loop. Everything else (the synchronous call, waiting, parking) is
// built on top of it in TChessThread, so that it can be tested without a
// toolkit.
class UiDispatcher {
 public:
  virtual ~UiDispatcher() = default;

  // Queues `task` to run on the user-interface thread once that thread gets
  // back to its event loop. Callable from any thread; never blocks and never
  // runs the task itself. A task may be dropped when its owner is destroyed
  // first; the tasks TChessThread posts check for that on their own.
  virtual void Post(std::function<void()> task) = 0;
};

}  // namespace zarbel
