#pragma once

#include <QCursor>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "game/tobject.h"

// The event sender is the game model's; this module is not in its namespace yet.
using zarbel::TObject;

// The built-in piece sets, by ordinal (stored as one byte).
enum class StandardSet : std::uint8_t {
  Size16,
  Size32,
  Size40,
  Size64,
  Size80,
  SizeKelt36,
  SizeOrvan40
};

// One side of the frame; the value is its bit number in a CoordSet.
enum class DisplayCoords : std::uint8_t { West = 0, North = 1, East = 2, South = 3 };

// The sides of the frame that carry coordinate labels, in one byte: bit 0
// West, bit 1 North, bit 2 East, bit 3 South. Other bits are kept and mean
// nothing.
class CoordSet {
 public:
  constexpr CoordSet() = default;
  constexpr explicit CoordSet(std::uint8_t bits) : bits_(bits) {}
  constexpr CoordSet(std::initializer_list<DisplayCoords> sides) {
    for (DisplayCoords side : sides) Include(side);
  }
  static constexpr CoordSet All() { return CoordSet(0x0F); }

  constexpr bool Contains(DisplayCoords side) const { return (bits_ >> Bit(side)) & 1u; }
  constexpr void Include(DisplayCoords side) {
    bits_ = static_cast<std::uint8_t>(bits_ | (1u << Bit(side)));
  }
  constexpr void Exclude(DisplayCoords side) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~(1u << Bit(side)));
  }
  constexpr std::uint8_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }

  friend constexpr bool operator==(CoordSet, CoordSet) = default;

 private:
  static constexpr unsigned Bit(DisplayCoords side) { return static_cast<unsigned>(side); }
  std::uint8_t bits_ = 0;
};

// Pointer shapes by their numeric identifiers, which applications store.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// The Qt pointer shape shown for an identifier; unknown identifiers show the
// ordinary arrow.
Qt::CursorShape ToQtCursorShape(TCursor cursor);

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event: a set of these bits.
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

// Events of the platform side of the board. Sender is the board; Source and
// Target are the controls taking part in a drag (nullptr: none).
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
