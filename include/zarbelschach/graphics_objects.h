#pragma once

#include <QString>
#include <cstdint>

#include <zarbelschach/tcolor.h>
#include <zarbelschach/zarbelschach_export.h>

namespace zarbel {

// The pen and font the board draws its frames, grid lines and labels with.
// They are plain values: the board keeps its own copy, so a caller that
// changes its object after assigning it changes nothing on the board.

enum class TPenStyle : std::uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame
};

/// How the pen's colour S combines with the pixel D already there.
enum class TPenMode : std::uint8_t {
  pmBlack,        // 0
  pmWhite,        // 1
  pmNop,          // D
  pmNot,          // not D
  pmCopy,         // S
  pmNotCopy,      // not S
  pmMergePenNot,  // S or not D
  pmMaskPenNot,   // S and not D
  pmMergeNotPen,  // not S or D
  pmMaskNotPen,   // not S and D
  pmMerge,        // S or D
  pmNotMerge,     // not (S or D)
  pmMask,         // S and D
  pmNotMask,      // not (S and D)
  pmXor,          // S xor D
  pmNotXor        // not (S xor D)
};

/// How the board draws its grid lines; a plain value the board copies.
struct TPen {
  /// Line colour.
  TColor Color = clBlack;
  /// Line width in pixels.
  int Width = 1;
  /// Solid or one of the dash patterns.
  TPenStyle Style = TPenStyle::psSolid;
  /// How the line's pixels combine with the surface.
  TPenMode Mode = TPenMode::pmCopy;

  /// Equal when every field is.
  friend bool operator==(const TPen&, const TPen&) = default;
};

enum class TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

/// Style bits of a font.
enum TFontStyle : std::uint8_t {
  fsBold = 1 << 0,
  fsItalic = 1 << 1,
  fsUnderline = 1 << 2,
  fsStrikeOut = 1 << 3
};

/// The font of the coordinate labels; a plain value the board copies.
struct ZARBELSCHACH_EXPORT TFont {
  /// Family name.
  QString Name = QStringLiteral("Arial");
  /// Size in points; the board assumes 96 dots per inch throughout.
  int Size = 7;
  /// Text colour.
  TColor Color = clBlack;
  /// Fixed or variable pitch, or whatever the family has.
  TFontPitch Pitch = TFontPitch::fpDefault;
  /// TFontStyle bits.
  std::uint8_t Style = 0;

  /// The character height in pixels at 96 dots per inch (Size 7 gives 9).
  int PixelHeight() const;
  /// Sets Size from a character height in pixels (9 gives 7).
  void SetPixelHeight(int pixels);

  /// Equal when every field is.
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace zarbel
