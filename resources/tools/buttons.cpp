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
  auto dark = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 16 || y >= 16) return false;
    const QRgb c = normal.pixel(x, y);
    return c != kToolGround && qGray(c) < 160;
  };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      if (dark(x, y))
        out.setPixel(x, y, qRgb(128, 128, 128));
      else if (dark(x - 1, y - 1))
        out.setPixel(x, y, qRgb(255, 255, 255));
    }
  return out;
}

QImage ToolButton(const QImage& normal) {
  QImage both(32, 16, QImage::Format_RGB32);
  QPainter p(&both);
  p.drawImage(0, 0, normal);
  p.drawImage(16, 0, Disabled(normal));
  p.end();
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
      const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
      const double d = std::sqrt(dx * dx + dy * dy);
      const bool exclamation = (x == 7 || x == 8) && ((y >= 3 && y <= 9) || y == 11 || y == 12);
      const bool bar = x - y == 0 || x - y == 1;  // from upper left to lower right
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

QImage MakeOkButton() {
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(2.5, 8.5);
  tick.lineTo(6.2, 12.5);
  tick.lineTo(13.5, 3.5);
  p.setPen(QPen(QColor(0, 80, 0), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.setPen(QPen(QColor(0, 176, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  p.end();
  return img;
}

QImage MakeHelpButton() {
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hook;
  hook.moveTo(4.8, 5.2);
  hook.cubicTo(4.8, 1.6, 11.4, 1.4, 11.4, 5.0);
  hook.cubicTo(11.4, 7.4, 8.0, 7.6, 8.0, 10.0);
  QPainterPath dot;
  dot.addEllipse(QPointF(8.0, 13.3), 1.5, 1.5);
  p.setPen(QPen(QColor(0, 0, 96), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(hook);
  p.drawPath(dot);
  p.setPen(QPen(QColor(40, 90, 255), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 255));
  p.drawEllipse(QPointF(8.0, 13.3), 0.9, 0.9);
  p.end();
  return img;
}

}  // namespace zarbel::art
