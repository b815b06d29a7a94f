#include "board/core/qt_dispatcher.h"

#include <QMetaObject>
#include <utility>

namespace zarbel {

void QtDispatcher::Post(std::function<void()> task) {
  Queue(std::move(task));
}

void QtDispatcher::Queue(std::function<void()> task) {
  // Safe from any thread: the functor is queued as an event for the context's
  // thread and runs when that thread's event loop gets to it. Whether it is
  // held is asked there, where Hold and Release are called. The dispatcher
  // lives as long as its context's tasks can run (the board owns both).
  QMetaObject::invokeMethod(
      context_,
      [this, task = std::move(task)]() mutable {
        if (held_) {
          kept_.push_back(std::move(task));
        } else {
          task();
        }
      },
      Qt::QueuedConnection);
}

void QtDispatcher::Release() {
  held_ = false;
  std::vector<std::function<void()>> kept;
  kept.swap(kept_);
  // From the event loop, not from inside the caller.
  for (auto& task : kept) Queue(std::move(task));
}

}  // namespace zarbel
