/*
 * Converts the program's pen and font descriptions into Qt painter state and QFont objects.
 * ApplyPen builds a QPen from colour, width and style. It then maps the pen mode to a QPainter
 * composition or raster operation and sets both on the painter. Font sizes are kept in points and
 * converted at a fixed 96 pixels per inch, so the pixel size ToQFont sets ignores the screen's own
 * resolution.
 */
#include "toolkit/qt_pens_and_fonts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zarbel {

namespace {

// Very large sizes are drawn at this height: enough for any screen, and it
// keeps the glyph rasteriser from being asked for absurd amounts of memory.
constexpr int kMaxFontPixels = 1000;

// Solid and inside-frame both give the solid line, and so does any value without a case, since the
// switch falls out to the final return.
Qt::PenStyle ToQtPenStyle(TPenStyle style) {
  switch (style) {
    case TPenStyle::psDash:
      return Qt::DashLine;
    case TPenStyle::psDot:
      return Qt::DotLine;
    case TPenStyle::psDashDot:
      return Qt::DashDotLine;
    case TPenStyle::psDashDotDot:
      return Qt::DashDotDotLine;
    case TPenStyle::psClear:
      return Qt::NoPen;
    case TPenStyle::psSolid:
    case TPenStyle::psInsideFrame:
      break;
  }
  return Qt::SolidLine;
}

}  // namespace

int TFont::PixelHeight() const {
  // Points to pixels at 96 per inch: size 9 gives 12, and size 10 gives 13.33, rounded to 13. The
  // clamp raises zero or negative sizes to 1.
  const double pixels = std::round(static_cast<double>(Size) * 96.0 / 72.0);
  return static_cast<int>(std::clamp(pixels, 1.0, static_cast<double>(kMaxFontPixels)));
}

void TFont::SetPixelHeight(int pixels) {
  // The inverse is rounded to whole points, so it need not round-trip: 14 pixels give 10.5, stored
  // as 11, which reads back as 15.
  Size = static_cast<int>(std::lround(static_cast<double>(pixels) * 72.0 / 96.0));
}

void ApplyPen(QPainter& painter, const TPen& pen) {
  QPen qpen(ToQColor(pen.Color));
  // Width 0 and 1 both give the one-pixel line; wider pens get round ends, as
  // a geometric pen has.
  qpen.setWidth(std::max(1, pen.Width));
  qpen.setStyle(ToQtPenStyle(pen.Style));
  if (pen.Width > 1) {
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
  } else {
    qpen.setCapStyle(Qt::FlatCap);
  }

  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  switch (pen.Mode) {
    case TPenMode::pmBlack:
      // Black and white clear or set the destination whatever the pen colour is.
      mode = QPainter::RasterOp_ClearDestination;
      break;
    case TPenMode::pmWhite:
      mode = QPainter::RasterOp_SetDestination;
      break;
    case TPenMode::pmNop:
      // This mode draws nothing: the composition mode stays source-over, and the pen is switched
      // off, overriding the dash style set above.
      qpen.setStyle(Qt::NoPen);
      break;
    case TPenMode::pmNot:
      mode = QPainter::RasterOp_NotDestination;
      break;
    case TPenMode::pmCopy:
      break;
    case TPenMode::pmNotCopy:
      mode = QPainter::RasterOp_NotSource;
      break;
    case TPenMode::pmMergePenNot:
      mode = QPainter::RasterOp_SourceOrNotDestination;
      break;
    case TPenMode::pmMaskPenNot:
      mode = QPainter::RasterOp_SourceAndNotDestination;
      break;
    case TPenMode::pmMergeNotPen:
      mode = QPainter::RasterOp_NotSourceOrDestination;
      break;
    case TPenMode::pmMaskNotPen:
      mode = QPainter::RasterOp_NotSourceAndDestination;
      break;
    case TPenMode::pmMerge:
      mode = QPainter::RasterOp_SourceOrDestination;
      break;
    case TPenMode::pmNotMerge:
      mode = QPainter::RasterOp_NotSourceAndNotDestination;
      break;
    case TPenMode::pmMask:
      mode = QPainter::RasterOp_SourceAndDestination;
      break;
    case TPenMode::pmNotMask:
      mode = QPainter::RasterOp_NotSourceOrNotDestination;
      break;
    case TPenMode::pmXor:
      mode = QPainter::RasterOp_SourceXorDestination;
      break;
    case TPenMode::pmNotXor:
      mode = QPainter::RasterOp_NotSourceXorDestination;
      break;
  }
  painter.setPen(qpen);
  painter.setCompositionMode(mode);
}

QFont ToQFont(const TFont& font) {
  QFont qfont(font.Name);
  qfont.setPixelSize(font.PixelHeight());
  qfont.setBold((font.Style & fsBold) != 0);
  qfont.setItalic((font.Style & fsItalic) != 0);
  qfont.setUnderline((font.Style & fsUnderline) != 0);
  qfont.setStrikeOut((font.Style & fsStrikeOut) != 0);
  if (font.Pitch == TFontPitch::fpFixed) {
    // The TypeWriter hint steers Qt's font matching towards a monospaced family.
    qfont.setFixedPitch(true);
    qfont.setStyleHint(QFont::TypeWriter);
  }
  // Labels are a few pixels high; smoothing would blur them into the frame.
  qfont.setStyleStrategy(QFont::NoAntialias);
  return qfont;
}

}  // namespace zarbel
