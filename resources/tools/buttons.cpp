/*
 * Paints the tool-button pictures and the small OK and help glyphs as QImages. Each tool button
 * comes in two forms. The 16-pixel form is drawn from a letter grid or set pixel by pixel, then
 * passed to ToolButton, which puts it beside its etched disabled copy in a 32 x 16 strip and
 * reduces it to the sixteen-colour palette. The 2x form is painted with antialiasing in the same
 * 16-unit coordinates through ToolButton2x, which gives a 64 x 32 strip with transparency. The OK
 * and help glyphs take a scale factor instead and have no disabled half.
 */
#include "resources/tools/buttons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace zarbel::art {
namespace {

// The standard sixteen-colour palette; the tool-button pictures keep to it.
const QList<QRgb> kSixteen = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Maps the letters of a drawing to colours. Any other character, such as the '.' of the grids,
// gives kToolGround, so the ground shows through there.
QRgb ColourOf(char c) {
  switch (c) {
    case 'k':
      return qRgb(0, 0, 0);
    case 'R':
      return qRgb(128, 0, 0);
    case 'n':
      return qRgb(0, 0, 128);
    case 't':
      return qRgb(0, 128, 128);
    case 's':
      return qRgb(192, 192, 192);
    case 'g':
      return qRgb(128, 128, 128);
    case 'r':
      return qRgb(255, 0, 0);
    case 'b':
      return qRgb(0, 0, 255);
    case 'c':
      return qRgb(0, 255, 255);
    case 'w':
      return qRgb(255, 255, 255);
    default:
      return kToolGround;
  }
}

using Drawing = std::array<const char*, 16>;

// Reads the grid row by row as d[y][x], so each of the 16 strings must hold at least 16
// characters.
QImage FromDrawing(const Drawing& d) {
  QImage out(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) out.setPixel(x, y, ColourOf(d[size_t(y)][x]));
  return out;
}

// The classic disabled look: the darker part of the picture in grey over a
// white copy one pixel down and to the right, as if etched into the button.
QImage Disabled(const QImage& normal) {
  QImage out(16, 16, QImage::Format_RGB32);
  out.fill(kToolGround);
  // Positions outside the picture count as not dark, so the shifted lookup at x - 1 or y - 1 on
  // the top row and left column stays in bounds.
  auto dark = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 16 || y >= 16) return false;
    const QRgb c = normal.pixel(x, y);
    // Ground never counts; other colours count by qGray. For example, pure blue gives 39 and is
    // etched, while cyan gives 167 and silver 192, and both vanish.
    return c != kToolGround && qGray(c) < 160;
  };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // A dark pixel wins over the white shadow, so the white copy shows only where the pixel up
      // and to the left is dark and this one is not.
      if (dark(x, y))
        out.setPixel(x, y, qRgb(128, 128, 128));
      else if (dark(x - 1, y - 1))
        out.setPixel(x, y, qRgb(255, 255, 255));
    }
  return out;
}

// The normal picture fills the left 16 columns and the disabled one the right 16.
QImage ToolButton(const QImage& normal) {
  QImage both(32, 16, QImage::Format_RGB32);
  QPainter p(&both);
  p.drawImage(0, 0, normal);
  p.drawImage(16, 0, Disabled(normal));
  p.end();
  // ThresholdDither maps each pixel to a palette entry without dither patterns, so colours already
  // in kSixteen keep their own entries.
  QImage indexed = both.convertToFormat(QImage::Format_Indexed8, kSixteen, Qt::ThresholdDither);
  return indexed;
}

}  // namespace

QImage MakeAutoplayStartButton() {
  static constexpr Drawing kComputer = {{
      "................",
      "..kkkkkkkkkkkk..",
      "..kssssssssssk..",
      "..kskkkkkkkwsk..",
      "..kskbbbbbbwsk..",
      "..kskbcbbbbwsk..",
      "..kskbbbbbbwsk..",
      "..kskbbbbbbwsk..",
      "..kskwwwwwwwsk..",
      "..kssssssssgsk..",
      "..kkkkkkkkkkkk..",
      "......kssk......",
      "..kkkkkkkkkkkk..",
      "..kswswswswsgk..",
      "..kggggggggggk..",
      "..kkkkkkkkkkkk..",
  }};
  return ToolButton(FromDrawing(kComputer));
}

QImage MakeAutoplayStopButton() {
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(kToolGround);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Distance from the pixel's centre to the picture's centre at (8, 8). Pixel (0, 0) gives dx
      // = dy = -7.5 and d ≈ 10.6, outside the disc, so it keeps the ground.
      const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
      const double d = std::sqrt(dx * dx + dy * dy);
      // Two columns wide, with the stem on rows 3 to 9 and the dot on rows 11 and 12.
      const bool exclamation = (x == 7 || x == 8) && ((y >= 3 && y <= 9) || y == 11 || y == 12);
      // An x - y of 0 or 1 makes a diagonal two pixels wide.
      const bool bar = x - y == 0 || x - y == 1;  // from upper left to lower right
      // The ring between radii 5.7 and 8 is red. Inside it the bar covers the exclamation mark,
      // which covers the white face. Pixel (7, 3) has d ≈ 4.53 and x - y = 4, so it is black.
      if (d <= 8.0 && d >= 5.7)
        img.setPixel(x, y, qRgb(255, 0, 0));
      else if (d < 5.7)
        img.setPixel(x, y,
                     bar           ? qRgb(255, 0, 0)
                     : exclamation ? qRgb(0, 0, 0)
                                   : qRgb(255, 255, 255));
    }
  return ToolButton(img);
}

QImage MakeTakeBackButton() {
  static constexpr Drawing kArrow = {{
      "................",
      "................",
      "......n.........",
      ".....nn.........",
      "....nbn.........",
      "...nbbnnnnnnnnn.",
      "..nbbbbbbbbbbbn.",
      ".nbbbbbbbbbbbbn.",
      ".nbbbbbbbbbbbbn.",
      "..nbbbbbbbbbbbn.",
      "...nbbnnnnnnnnn.",
      "....nbn.........",
      ".....nn.........",
      "......n.........",
      "................",
      "................",
  }};
  return ToolButton(FromDrawing(kArrow));
}

namespace {

// The disabled look at twice the size, on a transparent ground: the dark
// parts in grey over a white copy one picture pixel (two device pixels) down
// and to the right; soft edges keep their softness.
QImage Disabled2x(const QImage& normal) {
  // Builds a mask of the dark parts: black with each source pixel's own alpha, so antialiased
  // edges stay partly transparent.
  QImage dark(normal.size(), QImage::Format_ARGB32);
  dark.fill(Qt::transparent);
  for (int y = 0; y < normal.height(); ++y)
    for (int x = 0; x < normal.width(); ++x) {
      const QRgb c = normal.pixel(x, y);
      // Transparent pixels read as gray 0 here too, but they carry alpha 0 into the mask and stay
      // invisible.
      if (qGray(c) < 160) dark.setPixel(x, y, qRgba(0, 0, 0, qAlpha(c)));
    }
  // SourceIn keeps the mask's alpha and replaces its colour, giving a layer of one colour in the
  // mask's shape.
  auto tinted = [&](QColor colour) {
    QImage layer = dark;
    QPainter p(&layer);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(layer.rect(), colour);
    return layer;
  };
  QImage out(normal.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  QPainter p(&out);
  // White goes first, two device pixels down and to the right, then grey on top, so white shows
  // only along the lower right edges of the dark parts.
  p.drawImage(2, 2, tinted(Qt::white));
  p.drawImage(0, 0, tinted(QColor(128, 128, 128)));
  return out;
}

// Draws `paint` on a 32 x 32 transparent image whose painter works in the
// units of the 16-pixel picture, then lays normal and disabled side by side.
template <typename Paint>
QImage ToolButton2x(Paint paint) {
  QImage normal(32, 32, QImage::Format_ARGB32);
  normal.fill(Qt::transparent);
  {
    // The painter lives in this block so it has ended before `normal` is read below.
    QPainter p(&normal);
    p.setRenderHint(QPainter::Antialiasing);
    // Scale 2 lets the picture be drawn in the units of the 16-pixel version, so a half unit is
    // one device pixel.
    p.scale(2, 2);
    paint(p);
  }
  QImage both(64, 32, QImage::Format_ARGB32);
  both.fill(Qt::transparent);
  QPainter p(&both);
  // Source copies the pixels, alpha included, instead of blending them over the ground.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, normal);
  p.drawImage(32, 0, Disabled2x(normal));
  return both;
}

}  // namespace

QImage MakeAutoplayStartButton2x() {
  return ToolButton2x([](QPainter& p) {
    const QColor black(0, 0, 0), silver(192, 192, 192), grey(128, 128, 128);
    // The monitor: a silver case with a black edge and rounded corners.
    p.setPen(QPen(black, 1.0));
    p.setBrush(silver);
    // Half-unit edges with a 1-unit pen put the stroke on whole device pixels: the pen at x 2.5
    // covers units 2 to 3, which are device columns 4 and 5.
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 9), 1.2, 1.2);
    // The screen, lit blue, sunk into the case: shadow above and left,
    // light below and right.
    p.setPen(Qt::NoPen);
    // White under a black rect half a unit smaller leaves a white strip along the right and
    // bottom, the light side of the sunken screen.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 3, 8, 6));
    p.setBrush(black);
    p.drawRect(QRectF(4, 3, 7.5, 5.5));
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(QRectF(5, 4, 6, 4));
    p.setBrush(QColor(0, 255, 255));
    p.drawRect(QRectF(5.5, 4.5, 1.5, 1));
    // The power light and the neck.
    p.setBrush(grey);
    p.drawEllipse(QPointF(11.5, 9.5), 0.5, 0.5);
    p.setPen(QPen(black, 1.0));
    p.setBrush(silver);
    p.drawRect(QRectF(6.5, 10.5, 3, 1.5));
    // The keyboard: a row of keys over a grey front.
    p.setBrush(grey);
    p.drawRoundedRect(QRectF(2.5, 12.5, 11, 3), 0.6, 0.6);
    p.setPen(Qt::NoPen);
    // Draws five keys at x 3.5, 5.5 and so on up to 11.5, white at even indexes and silver at odd
    // ones.
    for (int key = 0; key < 5; ++key) {
      p.setBrush(key % 2 ? silver : QColor(Qt::white));
      p.drawRect(QRectF(3.5 + 2 * key, 13.25, 1.5, 1));
    }
  });
}

QImage MakeAutoplayStopButton2x() {
  return ToolButton2x([](QPainter& p) {
    const QColor red(255, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(8, 8), 8, 8);
    p.setBrush(Qt::white);
    // Radius 5.7 leaves a red ring 2.3 units wide, the same radii the 16-pixel version tests.
    p.drawEllipse(QPointF(8, 8), 5.7, 5.7);
    // The exclamation mark, then the bar from upper left to lower right.
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(7, 3, 2, 7), 0.6, 0.6);
    p.drawEllipse(QRectF(7, 11, 2, 2));
    p.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::FlatCap));
    // The bar is drawn last so it crosses the mark. Its flat-capped ends lie about 6.4 units from
    // the centre, inside the red ring.
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  });
}

QImage MakeTakeBackButton2x() {
  return ToolButton2x([](QPainter& p) {
    // A closed arrow pointing left, with its tip at (1.5, 8), the head from y 2.5 to 13.5 and the
    // shaft from y 5.5 to 10.5.
    QPainterPath arrow;
    arrow.moveTo(1.5, 8);
    arrow.lineTo(7, 2.5);
    arrow.lineTo(7, 5.5);
    arrow.lineTo(14.5, 5.5);
    arrow.lineTo(14.5, 10.5);
    arrow.lineTo(7, 10.5);
    arrow.lineTo(7, 13.5);
    arrow.closeSubpath();
    // Miter joins keep the arrow's corners sharp.
    p.setPen(QPen(QColor(0, 0, 128), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0, 0, 255));
    p.drawPath(arrow);
  });
}

// Draws the tick in a 16-unit box at `scale` times 16 pixels, on a transparent ground.
QImage MakeOkButton(int scale) {
  QImage img(16 * scale, 16 * scale, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  QPainterPath tick;
  tick.moveTo(2.5, 8.5);
  tick.lineTo(6.2, 12.5);
  tick.lineTo(13.5, 3.5);
  // The wide dark stroke goes first and the narrower bright one over it, leaving a dark border
  // (4.2 - 2.4) / 2 = 0.9 units wide on each side.
  p.setPen(QPen(QColor(0, 80, 0), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.setPen(QPen(QColor(0, 176, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.end();
  return img;
}

QImage MakeHelpButton(int scale) {
  QImage img(16 * scale, 16 * scale, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  QPainterPath hook;
  hook.moveTo(4.8, 5.2);
  hook.cubicTo(4.8, 1.6, 11.4, 1.4, 11.4, 5.0);
  hook.cubicTo(11.4, 7.4, 8.0, 7.6, 8.0, 10.0);
  QPainterPath dot;
  dot.addEllipse(QPointF(8.0, 13.3), 1.5, 1.5);
  // The dark pen strokes both the hook and the dot's circle, so the dot grows to a radius of 1.5 +
  // 1.8 = 3.3 units.
  p.setPen(QPen(QColor(0, 0, 96), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(hook);
  p.drawPath(dot);
  // Only the hook gets the bright stroke; the dot's bright centre is filled below at radius 0.9.
  p.setPen(QPen(QColor(40, 90, 255), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 255));
  p.drawEllipse(QPointF(8.0, 13.3), 0.9, 0.9);
  p.end();
  return img;
}

}  // namespace zarbel::art
