#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include <zarbelschach/cursors.h>
#include <zarbelschach/input_types.h>
#include <zarbelschach/tobject.h>

namespace zarbel {

/// The built-in piece sets, by ordinal (stored as one byte).
enum class StandardSet : std::uint8_t {
  Size16,
  Size32,
  Size40,
  Size64,
  Size80,
  SizeKelt36,
  SizeOrvan40
};

/// One side of the frame; the value is its bit number in a CoordSet.
enum class DisplayCoords : std::uint8_t { West = 0, North = 1, East = 2, South = 3 };

/// The sides of the frame that carry coordinate labels, in one byte: bit 0
/// West, bit 1 North, bit 2 East, bit 3 South. Other bits are kept and mean
/// nothing.
class CoordSet {
 public:
  /// No labels.
  constexpr CoordSet() = default;
  /// The set of a stored byte, kept as it is.
  constexpr explicit CoordSet(std::uint8_t bits) : bits_(bits) {}
  /// The listed sides.
  constexpr CoordSet(std::initializer_list<DisplayCoords> sides) {
    for (DisplayCoords side : sides) Include(side);
  }
  /// All four sides.
  static constexpr CoordSet All() { return CoordSet(0x0F); }

  /// True when `side` carries labels.
  constexpr bool Contains(DisplayCoords side) const { return (bits_ >> Bit(side)) & 1u; }
  /// Adds `side`; nothing else changes.
  constexpr void Include(DisplayCoords side) {
    bits_ = static_cast<std::uint8_t>(bits_ | (1u << Bit(side)));
  }
  /// Removes `side`; nothing else changes.
  constexpr void Exclude(DisplayCoords side) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~(1u << Bit(side)));
  }
  /// The byte as stored, unknown bits included.
  constexpr std::uint8_t Bits() const { return bits_; }
  /// True when no bit at all is set.
  constexpr bool Empty() const { return bits_ == 0; }

  /// Equal when the whole bytes are.
  friend constexpr bool operator==(CoordSet, CoordSet) = default;

 private:
  static constexpr unsigned Bit(DisplayCoords side) { return static_cast<unsigned>(side); }
  std::uint8_t bits_ = 0;
};

/// Events of the platform side of the board. Sender is the board; Source and
/// Target are the controls taking part in a drag (nullptr: none).
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

}  // namespace zarbel
