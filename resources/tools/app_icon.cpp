#include "resources/tools/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cmath>

#include "resources/tools/piece_render.h"
#include "resources/tools/piece_sets.h"
#include "board/core/piece_shapes.h"

namespace zarbel::art {
namespace {

// The drawing lives in a 100 x 100 box; both the pixel and the SVG versions
// are made from the figures below.

// The tile: rounded, brown like the board's marble frame, darker at its edge.
const QRectF kTile(3, 3, 94, 94);
constexpr double kTileRadius = 14;
constexpr double kTileEdge = 1.5;
const QColor kTileFill(122, 72, 36);
const QColor kTileEdgeColour(70, 38, 16);

// Four squares of a board: light ones top left and bottom right.
const QRectF kBoard(12, 12, 76, 76);
const QColor kLightSquare(250, 226, 90);
const QColor kDarkSquare(40, 64, 200);
const QColor kBoardEdge(52, 28, 10);

// The knight, scaled into the tile and centred on the board. Its outline in
// the piece's own 100-unit design box runs from x 15 to 80 and, with the
// renderer's shift of 2 downwards, from y 11 to 93.
constexpr double kPieceScale = 0.86;
constexpr double kPieceCentreX = 47.5;
constexpr double kPieceCentreY = 52;
constexpr double kPieceOffsetX = 50 - kPieceScale * kPieceCentreX;
constexpr double kPieceOffsetY = 50 - kPieceScale * kPieceCentreY;
// Outline widths of the knight in its design units (the SVG uses them as
// they are; the pixels round them to at least one pixel).
constexpr double kOutlineUnits = 2.0;
constexpr double kLineUnits = 1.6;

void DrawTile(QPainter& p) {
  p.setPen(QPen(kTileEdgeColour, kTileEdge));
  p.setBrush(kTileFill);
  p.drawRoundedRect(kTile, kTileRadius, kTileRadius);
  const double half = kBoard.width() / 2;
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      p.setBrush(row == col ? kLightSquare : kDarkSquare);
      p.drawRect(QRectF(kBoard.left() + col * half, kBoard.top() + row * half, half, half));
    }
  p.setPen(QPen(kBoardEdge, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kBoard);
}

// A number for SVG text: at most two decimals, no trailing zeros.
QByteArray Num(double v) {
  QByteArray text = QByteArray::number(std::round(v * 100) / 100, 'f', 2);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  if (text == "-0") text = "0";
  return text;
}

QByteArray Colour(const QColor& c) {
  return c.name().toLatin1();
}

// The path as SVG path data; a subpath that ends where it began is closed.
QByteArray PathData(const QPainterPath& path) {
  QByteArray d;
  QPointF start;
  QPointF last;
  auto closeIfBack = [&] {
    if (!d.isEmpty() && last == start) d += 'Z';
  };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      closeIfBack();
      start = last = e;
      d += 'M' + Num(e.x) + ' ' + Num(e.y);
    } else if (e.isLineTo()) {
      last = e;
      d += 'L' + Num(e.x) + ' ' + Num(e.y);
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1);
      const QPainterPath::Element end = path.elementAt(i + 2);
      last = end;
      d += 'C' + Num(e.x) + ' ' + Num(e.y) + ' ' + Num(c2.x) + ' ' + Num(c2.y) + ' ' + Num(end.x) +
           ' ' + Num(end.y);
      i += 2;
    }
  }
  closeIfBack();
  return d;
}

}  // namespace

QImage MakeAppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 100.0, size / 100.0);
  DrawTile(p);
  p.resetTransform();

  const int piece = int(std::lround(size * kPieceScale));
  PieceStyle style = MainWindowSetStyle();
  style.outlinePx = std::max(1.0, kOutlineUnits * piece / 100.0);
  const QImage knight = RenderPiece(Kind::Knight, Side::White, piece, style);
  p.drawImage(QPoint(int(std::lround(size * kPieceOffsetX / 100)),
                     int(std::lround(size * kPieceOffsetY / 100))),
              knight);
  p.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray MakeAppIconSvg() {
  const Palette wood = MainWindowSetStyle().white;
  const PieceShape knight = MakePieceShape(Kind::Knight);
  const double half = kBoard.width() / 2;

  QByteArray svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<!-- Zarbel Schach, the program's icon. CC0 1.0 Universal. -->\n";
  svg +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 100 100\">\n";
  svg += "  <defs>\n";
  svg +=
      "    <linearGradient id=\"wood\" gradientUnits=\"userSpaceOnUse\" x1=\"20\" y1=\"10\" "
      "x2=\"80\" y2=\"90\">\n";
  svg += "      <stop offset=\"0\" stop-color=\"" + Colour(wood.fillLight) + "\"/>\n";
  svg += "      <stop offset=\"1\" stop-color=\"" + Colour(wood.fillDark) + "\"/>\n";
  svg += "    </linearGradient>\n";
  svg += "  </defs>\n";
  svg += "  <rect x=\"" + Num(kTile.x()) + "\" y=\"" + Num(kTile.y()) + "\" width=\"" +
         Num(kTile.width()) + "\" height=\"" + Num(kTile.height()) + "\" rx=\"" + Num(kTileRadius) +
         "\" fill=\"" + Colour(kTileFill) + "\" stroke=\"" + Colour(kTileEdgeColour) +
         "\" stroke-width=\"" + Num(kTileEdge) + "\"/>\n";
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      svg += "  <rect x=\"" + Num(kBoard.left() + col * half) + "\" y=\"" +
             Num(kBoard.top() + row * half) + "\" width=\"" + Num(half) + "\" height=\"" +
             Num(half) + "\" fill=\"" + Colour(row == col ? kLightSquare : kDarkSquare) + "\"/>\n";
    }
  svg += "  <rect x=\"" + Num(kBoard.x()) + "\" y=\"" + Num(kBoard.y()) + "\" width=\"" +
         Num(kBoard.width()) + "\" height=\"" + Num(kBoard.height()) +
         "\" fill=\"none\" stroke=\"" + Colour(kBoardEdge) + "\" stroke-width=\"1\"/>\n";

  // The knight as the renderer paints it: each part filled and lined in turn,
  // then the inner strokes, then the outline around the whole body.
  svg += "  <g transform=\"translate(" + Num(kPieceOffsetX) + ' ' + Num(kPieceOffsetY) +
         ") scale(" + Num(kPieceScale) + ") translate(0 2)\" stroke-linecap=\"round\" " +
         "stroke-linejoin=\"round\">\n";
  for (const QPainterPath& part : knight.parts) {
    svg += "    <path d=\"" + PathData(part) + "\" fill=\"url(#wood)\" stroke=\"" +
           Colour(wood.line) + "\" stroke-width=\"" + Num(kLineUnits) + "\"/>\n";
  }
  svg += "    <path d=\"" + PathData(knight.details) + "\" fill=\"none\" stroke=\"" +
         Colour(wood.line) + "\" stroke-width=\"" + Num(kLineUnits) + "\"/>\n";
  svg += "    <path d=\"" + PathData(knight.Body()) + "\" fill=\"none\" stroke=\"" +
         Colour(wood.outline) + "\" stroke-width=\"" + Num(kOutlineUnits) + "\"/>\n";
  svg += "  </g>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace zarbel::art
