#pragma once

#include <cstdint>

namespace zarbel {

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

/// Keys and buttons held during a mouse event: a set of these bits.
enum TShiftBits : std::uint8_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6
};
using TShiftState = std::uint8_t;

enum class TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
enum class TDragMode : std::uint8_t { dmManual, dmAutomatic };

}  // namespace zarbel
