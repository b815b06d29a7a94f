#pragma once

#include <QColor>
#include <cstdint>

namespace zarbel {

/// A colour as the board's properties store it: one 32-bit value with red in
/// the lowest byte, then green, then blue; the highest byte is 0. Settings
/// saved by applications keep this layout, so it is not a QRgb (which has blue
/// lowest).
class TColor {
 public:
  /// Black.
  constexpr TColor() = default;
  /// The colour of a stored value, kept as it is (the highest byte too).
  constexpr explicit TColor(std::uint32_t value) : value_(value) {}
  /// The colour of three components; each is taken modulo 256.
  static constexpr TColor FromRgb(int red, int green, int blue) {
    return TColor(static_cast<std::uint32_t>(red & 0xFF) |
                  (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                  (static_cast<std::uint32_t>(blue & 0xFF) << 16));
  }
  /// The red, green and blue of `c`; its alpha is dropped.
  static TColor FromQColor(const QColor& c) { return FromRgb(c.red(), c.green(), c.blue()); }

  /// The stored value.
  constexpr std::uint32_t Value() const { return value_; }
  /// The components, 0..255 each.
  ///@{
  constexpr int Red() const { return static_cast<int>(value_ & 0xFF); }
  constexpr int Green() const { return static_cast<int>((value_ >> 8) & 0xFF); }
  constexpr int Blue() const { return static_cast<int>((value_ >> 16) & 0xFF); }
  ///@}
  /// The highest byte is ignored: it never selects a palette or system colour.
  QColor ToQColor() const { return QColor(Red(), Green(), Blue()); }

  /// Equal when the whole stored values are.
  friend constexpr bool operator==(TColor, TColor) = default;

 private:
  std::uint32_t value_ = 0;
};

inline QColor ToQColor(TColor c) {
  return c.ToQColor();
}

inline constexpr TColor clBlack = TColor::FromRgb(0, 0, 0);
inline constexpr TColor clWhite = TColor::FromRgb(255, 255, 255);
inline constexpr TColor clSilver = TColor::FromRgb(192, 192, 192);
inline constexpr TColor clGray = TColor::FromRgb(128, 128, 128);
inline constexpr TColor clRed = TColor::FromRgb(255, 0, 0);
inline constexpr TColor clYellow = TColor::FromRgb(255, 255, 0);
inline constexpr TColor clBlue = TColor::FromRgb(0, 0, 255);

}  // namespace zarbel
