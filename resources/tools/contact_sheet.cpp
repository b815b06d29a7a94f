/*
 * Builds the contact sheet square by square: for each of four ground colours and each of the
 * twelve pieces, it copies one cell of the set's picture onto a square of that ground, but only
 * where the matching mask cell below it is not white, then enlarges the sheet by nearest-neighbour
 * scaling.
 */
#include "resources/tools/contact_sheet.h"

#include <QPainter>
#include <array>

namespace zarbel::art {

QImage MakeContactSheet(const QImage& set, int scale) {
  const QImage src = set.convertToFormat(QImage::Format_RGB32);
  const int cell = src.height() / 4;
  // A cell of 40 gives squares of 50, leaving a pad of 5 pixels of ground on each side.
  const int square = cell + cell / 4;
  const int pad = (square - cell) / 2;
  const std::array<QRgb, 4> grounds = {qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 255, 0),
                                       qRgb(0, 0, 255)};
  QImage sheet(12 * square, int(grounds.size()) * square, QImage::Format_RGB32);
  for (int line = 0; line < int(grounds.size()); ++line) {
    for (int i = 0; i < 12; ++i) {
      const int side = i / 6, kind = i % 6;
      for (int y = 0; y < square; ++y)
        for (int x = 0; x < square; ++x) {
          QRgb c = grounds[size_t(line)];
          const int cx = x - pad, cy = y - pad;
          const int sx = kind * cell + cx;
          // The width check leaves plain ground where a set's last column is narrower than a cell,
          // as with a 94-pixel-wide set of 16-pixel cells.
          if (cx >= 0 && cy >= 0 && cx < cell && cy < cell && sx < src.width()) {
            const QRgb mask = src.pixel(sx, (2 * side + 1) * cell + cy);
            if ((mask & 0xffffffu) != 0xffffffu) c = src.pixel(sx, 2 * side * cell + cy);
          }
          sheet.setPixel(i * square + x, line * square + y, c);
        }
    }
  }
  return sheet.scaled(sheet.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace zarbel::art
