#include "board/qt_dispatcher.h"

#include <QMetaObject>
#include <utility>

namespace zarbel {

void QtDispatcher::Post(std::function<void()> task) {
  // Safe from any thread: the functor is queued as an event for the context's
  // thread and runs when that thread's event loop gets to it.
  QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
}

}  // namespace zarbel
