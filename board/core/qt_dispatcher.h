#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "engine/thread/ui_dispatcher.h"

namespace zarbel {

/// Runs the engine thread's tasks on the thread of a Qt object, from that
/// thread's event loop (a queued invocation). Tasks still queued when the
/// object is destroyed are dropped by Qt.
///
/// The tasks can be held back for a while (Hold): those that come due are
/// kept, in order, and run once released. The engine thread waits for them as
/// it waits for a busy event loop; a stop of the engine meanwhile does not
/// need them (it serves a pending call itself).
class QtDispatcher final : public UiDispatcher {
 public:
  /// `context` (not owned) must outlive the dispatcher; its thread serves the
  /// tasks.
  explicit QtDispatcher(QObject* context) : context_(context) {}

  void Post(std::function<void()> task) override;

  /// On the context's thread: from now on, tasks that come due are kept.
  void Hold() { held_ = true; }
  /// On the context's thread: the kept tasks are queued again, in order, and
  /// later ones run as they come.
  void Release();

 private:
  void Queue(std::function<void()> task);

  QObject* context_;
  bool held_ = false;
  std::vector<std::function<void()>> kept_;
};

}  // namespace zarbel
