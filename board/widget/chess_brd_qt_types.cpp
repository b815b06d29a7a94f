// The board's published properties in the Qt types that forms, Qt Designer
// and Qt's property system speak. Each converts and calls the board's own
// reader or writer.
#include <zarbelschach/chess_brd.h>
#include <QFont>
#include <algorithm>
#include <cstdint>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

namespace {

// The property types mirror the board's own, value for value.
static_assert(TChessBrd::SizeOrvan40 == static_cast<int>(StandardSet::SizeOrvan40));
// Each check pins the last value of an enum on both sides; the casts below between the Qt enums
// and the board's own rely on these values agreeing.
static_assert(TChessBrd::tpTimeCritical == static_cast<int>(TThreadPriority::tpTimeCritical));
static_assert(TChessBrd::psInsideFrame == static_cast<int>(TPenStyle::psInsideFrame));
static_assert(TChessBrd::pmNotXor == static_cast<int>(TPenMode::pmNotXor));
// All four sides together must give exactly CoordSet::All, and single flags must share their bit,
// because the flag conversions below pass raw bits across.
static_assert(TChessBrd::CoordSides(TChessBrd::West | TChessBrd::North | TChessBrd::East |
                                    TChessBrd::South)
                  .toInt() == CoordSet::All().Bits());
static_assert(CoordSet({DisplayCoords::South}).Bits() == TChessBrd::South);
static_assert(CastleSet({CanStillCastle::BlackQueenSide}).Bits() == TChessBrd::BlackQueenSide);
static_assert(CastleSet({CanStillCastle::WhiteQueenSide}).Bits() == TChessBrd::WhiteQueenSide);

// What a QFont says of a TFont's fields: family, size (pixels where the font
// has them, else points), style bits and fixed pitch. A font without fixed
// pitch leaves a variable pitch as it is and turns a fixed one into the default.
TFont ToTFont(const QFont& font, const TFont& base) {
  // Starting from `base` keeps the fields a QFont does not carry, such as Color.
  TFont result = base;
  result.Name = font.family();
  // QFont reports a pixel size of -1 when the font was given in points, so the point branch runs
  // for such fonts.
  if (font.pixelSize() > 0) {
    result.SetPixelHeight(font.pixelSize());
  } else {
    // Rounded to the nearest whole point: 10.5 becomes 11, 10.4 becomes 10.
    result.Size = static_cast<int>(font.pointSizeF() + 0.5);
  }
  if (font.fixedPitch()) {
    result.Pitch = TFontPitch::fpFixed;
  } else if (result.Pitch == TFontPitch::fpFixed) {
    result.Pitch = TFontPitch::fpDefault;
  }
  // Built from the four flags alone, so any other bits in the base's style are dropped.
  result.Style = static_cast<std::uint8_t>(
      (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
      (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
  return result;
}

}  // namespace

// ---- Writers under the names uic's generated code calls.

void TChessBrd::setAnimateMoves(bool value) {
  SetAnimateMoves(value);
}

void TChessBrd::setAnimationDelay(int value) {
  SetAnimationDelay(value);
}

void TChessBrd::setBoardLines(bool value) {
  SetBoardLines(value);
}

void TChessBrd::setBorderBitmap(const QPixmap& picture) {
  SetBorderBitmap(picture.toImage());
}

void TChessBrd::setBorderColor(const QColor& color) {
  SetBorderColor(TColor::FromQColor(color));
}

void TChessBrd::setCastlingAllowed(Castlings set) {
  // The flag bits pass across as they are; the cast keeps only the low eight bits.
  SetCastlingAllowed(CastleSet(static_cast<std::uint8_t>(set.toInt())));
}

void TChessBrd::setComputerPlaysBlack(bool value) {
  SetComputerPlaysBlack(value);
}

void TChessBrd::setComputerPlaysWhite(bool value) {
  SetComputerPlaysWhite(value);
}

void TChessBrd::setThinking(bool value) {
  SetThinking(value);
}

void TChessBrd::setCurrentMove(int value) {
  SetCurrentMove(value);
}

void TChessBrd::setCustomPieceSet(const QPixmap& picture) {
  SetCustomPieceSet(picture.toImage());
}

void TChessBrd::setDisplayCoords(CoordSides sides) {
  SetDisplayCoords(CoordSet(static_cast<std::uint8_t>(sides.toInt())));
}

void TChessBrd::setEnPassant(int value) {
  // The number goes through SetEnPassantNumber, which turns it into a square with ToSquare before
  // SetEnPassant.
  SetEnPassantNumber(value);
}

void TChessBrd::setPosition(const QString& value) {
  SetPosition(value);
}

void TChessBrd::setResizable(bool value) {
  SetResizable(value);
}

void TChessBrd::setResizeMinSize(int value) {
  SetResizeMinSize(value);
}

void TChessBrd::setResizeMaxSize(int value) {
  SetResizeMaxSize(value);
}

void TChessBrd::setSearchDepth(int value) {
  SetSearchDepth(value);
}

void TChessBrd::setSizeOfBorder(int value) {
  SetSizeOfBorder(value);
}

void TChessBrd::setSizeOfSquare(int value) {
  SetSizeOfSquare(value);
}

void TChessBrd::setSquareColorDark(const QColor& color) {
  SetSquareColorDark(TColor::FromQColor(color));
}

void TChessBrd::setSquareColorLight(const QColor& color) {
  SetSquareColorLight(TColor::FromQColor(color));
}

void TChessBrd::setSquareDark(const QPixmap& picture) {
  SetSquareDark(picture.toImage());
}

void TChessBrd::setSquareLight(const QPixmap& picture) {
  SetSquareLight(picture.toImage());
}

void TChessBrd::setStandardSize(PieceSet set) {
  // The Qt enum goes through its 8-bit ordinal into the board's StandardSet; the checks above
  // match the last value of both.
  SetStandardSize(static_cast<StandardSet>(static_cast<std::uint8_t>(set)));
}

void TChessBrd::setWhiteOnTop(bool value) {
  SetWhiteOnTop(value);
}

void TChessBrd::setWhiteToMove(bool value) {
  SetWhiteToMove(value);
}

void TChessBrd::setThinkingPriority(Priority priority) {
  // SetThinkingPriority is skipped: the engine link takes the Qt enum as an ordinal, so the change
  // has to be reported here.
  d->engine.SetThinkingPriorityOrdinal(priority);
  d->NotifyChanges();
}

void TChessBrd::setDragCursor(qint16 value) {
  SetDragCursor(value);
}

void TChessBrd::setCoordFont(const QFont& font) {
  // The current coordinate font is the base, so its colour and the other fields a QFont lacks stay
  // as they were.
  SetCoordFont(ToTFont(font, CoordFont()));
}

void TChessBrd::FillCoordFont(const QFont& font, TColor color) {
  // A default TFont with only the colour set is the base, so fields a QFont does not carry start
  // from their defaults; no repaint follows, as with the other Fill writers.
  TFont filled;
  filled.Color = color;
  d->painter.SetCoordFont(ToTFont(font, filled));
  d->NotifyChanges();
}

void TChessBrd::setCoordFontColor(const QColor& color) {
  // Each part writer reads the whole current value, changes one field and writes it back through
  // the Set writer, so every change repaints once.
  TFont font = CoordFont();
  font.Color = TColor::FromQColor(color);
  SetCoordFont(font);
}

void TChessBrd::setLineStyleColor(const QColor& color) {
  TPen pen = LineStyle();
  pen.Color = TColor::FromQColor(color);
  SetLineStyle(pen);
}

void TChessBrd::setLineStyleWidth(int width) {
  TPen pen = LineStyle();
  pen.Width = width;
  SetLineStyle(pen);
}

void TChessBrd::setLineStyleStyle(PenStyle style) {
  TPen pen = LineStyle();
  // The Qt enum goes through its 8-bit ordinal into the board's pen style; the mode writer below
  // does the same.
  pen.Style = static_cast<TPenStyle>(static_cast<std::uint8_t>(style));
  SetLineStyle(pen);
}

void TChessBrd::setLineStyleMode(PenMode mode) {
  TPen pen = LineStyle();
  pen.Mode = static_cast<TPenMode>(static_cast<std::uint8_t>(mode));
  SetLineStyle(pen);
}

// ---- Readers for Qt's meta-object system.

QPixmap TChessBrd::BorderBitmapPixmap() const {
  // A new pixmap is built from the stored image on every read.
  return QPixmap::fromImage(BorderBitmap());
}

QColor TChessBrd::BorderColorQt() const {
  return BorderColor().ToQColor();
}

TChessBrd::Castlings TChessBrd::CastlingAllowedFlags() const {
  // The raw bits cross unchanged, which the checks at the top of this file make line up with the
  // Qt flags.
  return Castlings::fromInt(CastlingAllowed().Bits());
}

QFont TChessBrd::CoordFontQt() const {
  const TFont& font = CoordFont();
  QFont result(font.Name);
  // QFont needs a positive point size, so a stored size of 0 or below is read as 1.
  result.setPointSize(std::max(font.Size, 1));
  // Only a fixed pitch is asked for; otherwise the font matcher is left free.
  if (font.Pitch == TFontPitch::fpFixed) result.setFixedPitch(true);
  result.setBold((font.Style & fsBold) != 0);
  result.setItalic((font.Style & fsItalic) != 0);
  result.setUnderline((font.Style & fsUnderline) != 0);
  result.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return result;
}

QColor TChessBrd::CoordFontColorQt() const {
  return CoordFont().Color.ToQColor();
}

QPixmap TChessBrd::CustomPieceSetPixmap() const {
  return QPixmap::fromImage(CustomPieceSet());
}

TChessBrd::CoordSides TChessBrd::DisplayCoordsFlags() const {
  return CoordSides::fromInt(DisplayCoords().Bits());
}

QColor TChessBrd::LineStyleColorQt() const {
  return LineStyle().Color.ToQColor();
}

int TChessBrd::LineStyleWidth() const {
  return LineStyle().Width;
}

TChessBrd::PenStyle TChessBrd::LineStyleStyleKey() const {
  return static_cast<PenStyle>(LineStyle().Style);
}

TChessBrd::PenMode TChessBrd::LineStyleModeKey() const {
  return static_cast<PenMode>(LineStyle().Mode);
}

QColor TChessBrd::SquareColorDarkQt() const {
  return SquareColorDark().ToQColor();
}

QColor TChessBrd::SquareColorLightQt() const {
  return SquareColorLight().ToQColor();
}

QPixmap TChessBrd::SquareDarkPixmap() const {
  return QPixmap::fromImage(SquareDark());
}

QPixmap TChessBrd::SquareLightPixmap() const {
  return QPixmap::fromImage(SquareLight());
}

TChessBrd::PieceSet TChessBrd::StandardSizeKey() const {
  return static_cast<PieceSet>(StandardSize());
}

TChessBrd::Priority TChessBrd::ThinkingPriorityKey() const {
  return static_cast<Priority>(ThinkingPriority());
}

// hide() sets both the hidden flag and the explicit flag, so the result is false; a widget never
// shown or hidden by hand reads true even while isHidden() is true.
bool TChessBrd::Visible() const {
  // Shown with its window unless hidden on purpose.
  return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide);
}

int TChessBrd::EnPassantNumber() const {
  // The square is turned into its number by SquareNumber; the writer below maps a number back with
  // ToSquare.
  return SquareNumber(EnPassant());
}

void TChessBrd::SetEnPassantNumber(int sq) {
  SetEnPassant(ToSquare(sq));
}

}  // namespace zarbel
