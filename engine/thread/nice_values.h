#pragma once

#include <zarbelschach/thread_priority.h>

namespace zarbel {

// Identifies one thread to the kernel (its Linux tid).
using ThreadId = int;

// The tid of the calling thread.
ThreadId CurrentThreadId();

// The nice value used for a priority: 19, 10, 5, 0, -5, -10, -20 from tpIdle up.
// Values outside the enumeration count as tpNormal.
int NiceValueFor(TThreadPriority priority);

// Sets the nice value of one thread of this process. Returns false when the
// system refuses (a raise without the right to it, or a thread that has
// ended); the caller ignores a refusal, nothing else changes.
bool SetThreadPriority(ThreadId thread, TThreadPriority priority);

}  // namespace zarbel
