// Lays rendered pieces out as a piece-set picture: six columns in the order
// pawn, knight, bishop, rook, queen, king; row 0 White's pieces, row 1 their
// masks, row 2 Black's pieces, row 3 their masks. A mask pixel is white where
// the piece is transparent and black where it is opaque.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

#include "resources/tools/piece_render.h"

namespace zarbel::art {

// Draws one piece cell: a Format_ARGB32 image of side `cell` with alpha 255
// on the piece and 0 elsewhere.
using CellPainter = std::function<QImage(Kind kind, Side side, int cell)>;

struct SheetLayout {
  int cell = 40;    // side of one cell
  int width = 240;  // picture width; may cut off part of the last column
  CellPainter paint;
  // The ground of an image cell, under the transparent pixels.
  std::function<QColor(Kind kind, Side side)> ground = [](Kind, Side) { return QColor(Qt::white); };
};

// The picture in true colour (Format_RGB32), width x 4 cells.
QImage BuildSheet(const SheetLayout& layout);

}  // namespace zarbel::art
