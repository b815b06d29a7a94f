#pragma once

#include <cstdint>

namespace zarbel {

// Scheduling priority of the engine thread, from lowest to highest.
enum class TThreadPriority : std::uint8_t {
  tpIdle,
  tpLowest,
  tpLower,
  tpNormal,
  tpHigher,
  tpHighest,
  tpTimeCritical,
};

}  // namespace zarbel
