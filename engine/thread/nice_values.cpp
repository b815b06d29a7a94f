#include "engine/thread/nice_values.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zarbel {

ThreadId CurrentThreadId() {
  return static_cast<ThreadId>(::syscall(SYS_gettid));
}

int NiceValueFor(TThreadPriority priority) {
  switch (priority) {
    case TThreadPriority::tpIdle:
      return 19;
    case TThreadPriority::tpLowest:
      return 10;
    case TThreadPriority::tpLower:
      return 5;
    case TThreadPriority::tpNormal:
      return 0;
    case TThreadPriority::tpHigher:
      return -5;
    case TThreadPriority::tpHighest:
      return -10;
    case TThreadPriority::tpTimeCritical:
      return -20;
  }
  return 0;
}

bool SetThreadPriority(ThreadId thread, TThreadPriority priority) {
  // On Linux PRIO_PROCESS with a tid addresses that single thread, which is
  // what lets the engine think at a priority of its own.
  if (thread <= 0) return false;
  return ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), NiceValueFor(priority)) == 0;
}

}  // namespace zarbel
