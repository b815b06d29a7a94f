// Renders one piece into one cell of a piece-set picture.
#pragma once

#include <QColor>
#include <QImage>

#include "board/core/piece_shapes.h"

namespace zarbel::art {

enum class Side { White = 0, Black = 1 };

// How a set looks. Every style draws the same outlines; it decides the fill,
// the colour of the separating lines and the outer outline.
enum class Look {
  LineArt,  // a flat fill and plain lines: white pieces outlined in black,
            // black pieces filled black with white inner lines
  Carved,   // a wooden fill with a bevel along the edges and engraved lines
  Shaded,   // a fill lit from the upper left, like turned and polished pieces
};

struct Palette {
  QColor fillLight;  // the fill where the light falls
  QColor fillDark;   // the fill on the side turned away from the light
  QColor line;       // inner lines
  QColor outline;    // the outer outline
};

struct PieceStyle {
  Look look = Look::LineArt;
  Palette white;
  Palette black;
  // Width of the outer outline in pixels of the cell; the inner lines are a
  // little thinner.
  double outlinePx = 1.5;
  // Picture pixels per pixel of the set's own size: 2 for the copy of a set
  // made for screens of twice the density. Outline, lines and the carved
  // bevel are that many times wider, so the piece looks the same, only finer.
  double pixelScale = 1;
};

// Renders a piece into a `size` x `size` Format_ARGB32 image: alpha is 255 on
// the pixels the piece covers and 0 elsewhere, and the colour of a covered
// pixel is the piece's colour there. Image and mask of a piece-set picture
// are both taken from this one image, so they match exactly.
QImage RenderPiece(Kind kind, Side side, int size, const PieceStyle& style);

// True where a rendered piece is opaque.
inline bool IsOpaque(const QImage& colour, int x, int y) {
  return qAlpha(colour.pixel(x, y)) != 0;
}

}  // namespace zarbel::art
