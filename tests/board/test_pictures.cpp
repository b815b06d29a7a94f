/*
 * Draws the test pictures in RGB32, so every colour is exact: a piece set of image rows and mask
 * rows, a texture coded by position, and a marbled texture.
 */
#include "test_pictures.h"

#include <QPainter>
#include <cmath>

QColor TestPieceColor(int side, int kind) {
  // For example, the White king (0, 5) is (205, 220, 90) and the Black pawn (1, 0) is (30, 70,
  // 110).
  return QColor(30 + 35 * kind, side == 0 ? 220 : 70, 90 + 20 * side);
}

QImage MakeTestPieceSet(int cell, int width) {
  // A given width larger than 6 * cell leaves white columns at the right.
  if (width < 0) width = 6 * cell;
  // Four rows of cells: row 2 * side holds the images and row 2 * side + 1 holds their masks.
  QImage picture(width, 4 * cell, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  const int hole = TestPieceHole(cell);
  for (int side = 0; side <= 1; ++side) {
    for (int kind = 0; kind < 6; ++kind) {
      painter.fillRect(kind * cell, 2 * side * cell, cell, cell, TestPieceColor(side, kind));
      const QRect mask(kind * cell, (2 * side + 1) * cell, cell, cell);
      painter.fillRect(mask, Qt::black);
      painter.fillRect(mask.x(), mask.y(), hole, hole, Qt::white);
    }
  }
  return picture;
}

QImage MakeCoordinateTexture(int width, int height, int blue) {
  QImage texture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture.setPixel(x, y, qRgb(x % 256, y % 256, blue));
  return texture;
}

QImage MakeStandInMarble() {
  QImage texture(640, 480, QImage::Format_RGB32);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const double vein =
          std::sin(x * 0.03 + 4.0 * std::sin(y * 0.021) + 2.0 * std::sin(x * 0.011));
      // vein lies in [-1, 1], so shade lies in -28..28. Red stays within 122..178, green 72..128
      // and blue 46..74.
      const int shade = static_cast<int>(28 * vein);
      texture.setPixel(x, y, qRgb(150 + shade, 100 + shade, 60 + shade / 2));
    }
  }
  return texture;
}
