#pragma once

#include <QColor>
#include <QImage>

// Pictures the board tests make for themselves, so that every pixel they
// check is known in advance.

// The colour of the test piece set's image for side (0 White, 1 Black) and
// kind (0 pawn ... 5 king).
QColor TestPieceColor(int side, int kind);

// A piece-set picture with cells of side `cell`, `width` pixels wide (6 *
// cell unless given). Each image cell is filled with TestPieceColor; each
// mask is black (opaque) except for a white (transparent) square of side
// cell / 4 in its top-left corner.
QImage MakeTestPieceSet(int cell, int width = -1);

// Side of the transparent corner of a test piece of side `cell`.
inline int TestPieceHole(int cell) {
  return cell / 4;
}

// A texture whose pixel (x, y) has red x mod 256, green y mod 256, blue
// `blue`: each pixel tells where in the texture it came from.
QImage MakeCoordinateTexture(int width, int height, int blue);

// A brownish marbled texture of 640 x 480, standing in for the main window's
// frame picture where the program's own is not linked in.
QImage MakeStandInMarble();
