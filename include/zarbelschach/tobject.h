// The sender of the game's events.
#pragma once

#include <zarbelschach/zarbelschach_export.h>

namespace zarbel {

/// Base of whatever object the game's events name as their sender. The board
/// widget derives from it and hands itself to the game model, so that event
/// handlers receive the board. Only its address is ever used.
struct ZARBELSCHACH_EXPORT TObject {
  virtual ~TObject() = default;
};

}  // namespace zarbel
