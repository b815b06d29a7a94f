#pragma once

#include <QObject>
#include <functional>

#include "engine/thread/ui_dispatcher.h"

namespace zarbel {

/// Runs the engine thread's tasks on the thread of a Qt object, from that
/// thread's event loop (a queued invocation). Tasks still queued when the
/// object is destroyed are dropped by Qt.
class QtDispatcher final : public UiDispatcher {
 public:
  /// `context` (not owned) must outlive the dispatcher; its thread serves the
  /// tasks.
  explicit QtDispatcher(QObject* context) : context_(context) {}

  void Post(std::function<void()> task) override;

 private:
  QObject* context_;
};

}  // namespace zarbel
