#include "board/core/piece_design.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <string_view>

#include "board/core/piece_shapes.h"

namespace zarbel {

namespace {

// The colours of the built-in sets' pictures (resources/tools/piece_sets.cpp).
PieceDesign LineArt() {
  return {PieceLook::LineArt,
          {Qt::white, Qt::white, Qt::black, Qt::black},
          {Qt::black, Qt::black, Qt::white, Qt::black}};
}

PieceDesign CarvedWood() {
  return {PieceLook::Carved,
          {QColor(246, 232, 196), QColor(196, 156, 104), QColor(128, 86, 48), QColor(82, 50, 24)},
          {QColor(178, 86, 52), QColor(98, 36, 20), QColor(58, 18, 8), QColor(40, 12, 4)}};
}

PieceDesign Polished() {
  return {PieceLook::Polished,
          {QColor(255, 255, 252), QColor(168, 168, 160), QColor(104, 104, 100), Qt::black},
          {QColor(104, 104, 112), QColor(4, 4, 6), QColor(160, 160, 166), Qt::black}};
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The fill of a piece in design units (the 100 x 100 box of the outlines).
QBrush FillOf(PieceLook look, const PieceColours& c) {
  switch (look) {
    case PieceLook::LineArt:
      return QBrush(c.fillLight);
    case PieceLook::Carved: {
      // Light from the upper left falling across the grain.
      QLinearGradient g(QPointF(22, 8), QPointF(78, 96));
      g.setColorAt(0, c.fillLight);
      g.setColorAt(0.45, Mix(c.fillLight, c.fillDark, 0.3));
      g.setColorAt(1, c.fillDark);
      return QBrush(g);
    }
    case PieceLook::Polished: {
      // A turned piece: a glint at the upper left, the far side in shadow.
      QRadialGradient g(QPointF(42, 40), 62, QPointF(34, 26));
      g.setColorAt(0, Mix(c.fillLight, Qt::white, 0.55));
      g.setColorAt(0.22, c.fillLight);
      g.setColorAt(1, c.fillDark);
      return QBrush(g);
    }
  }
  return QBrush(c.fillLight);
}

QPen LinePen(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

PieceDesign DesignOf(StandardSet set) {
  switch (set) {
    case StandardSet::SizeKelt36:
      return CarvedWood();
    case StandardSet::SizeOrvan40:
      return Polished();
    default:
      return LineArt();
  }
}

QImage RenderDesignedPiece(const PieceDesign& design, char letter, int size) {
  constexpr std::string_view kLetters = "PNBRQKpnbrqk";
  const std::size_t index = kLetters.find(letter);
  if (index == std::string_view::npos || size < 1) return QImage();
  const bool white = index < 6;
  const art::CachedOutline& outline = art::Outline(static_cast<art::Kind>(index % 6));
  const PieceColours& colours = white ? design.white : design.black;

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The outermost ring of pixels stays clear, so that a piece never touches
  // its square's edge, also where smoothing spreads a faint pixel beyond the
  // outline on the smallest squares.
  if (size > 2) painter.setClipRect(QRect(1, 1, size - 2, size - 2));
  // Widths in image pixels, as the built-in sets have them (about 1.5 pixels
  // at 40). The outline's outer half stays inside the design box, also
  // where a line of one pixel is wide against a small piece.
  const double outlinePx = std::max(1.0, 0.034 * size);
  const double box = size * kDesignBoxShare - outlinePx;
  painter.translate((size - box) / 2, (size - box) / 2);
  painter.scale(box / 100.0, box / 100.0);
  // The outlines leave more room above the pieces than below them.
  painter.translate(0, 2);

  // In design units. Light lines on a dark body look thinner than dark lines
  // on a light one.
  const double unitsPerPixel = 100.0 / box;
  const double innerPx = std::max(1.0, outlinePx * (white ? 0.8 : 1.0));
  const QBrush fill = FillOf(design.look, colours);
  const QPen inner = LinePen(colours.line, innerPx * unitsPerPixel);

  painter.fillPath(outline.body, fill);
  // Each part covers the lines of the parts behind it before drawing its own
  // outline, so a line ends where a part in front of it begins.
  for (const QPainterPath& part : outline.shape.parts) {
    painter.fillPath(part, fill);
    painter.strokePath(part, inner);
  }
  painter.strokePath(outline.shape.details, inner);
  painter.strokePath(outline.body, LinePen(colours.outline, outlinePx * unitsPerPixel));
  return image;
}

}  // namespace zarbel
