/*
 * Composes a piece-set picture from a layout's painter. Each side's pieces fill one picture row:
 * opaque pixels are copied at full alpha and the rest get the layout's ground. A mask row beneath
 * is black under the piece and white elsewhere.
 */
#include "resources/tools/piece_sheet.h"

namespace zarbel::art {

QImage BuildSheet(const SheetLayout& layout) {
  const int n = layout.cell;
  QImage sheet(layout.width, 4 * n, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  for (int s = 0; s < 2; ++s) {
    const Side side = static_cast<Side>(s);
    for (int k = 0; k < kKindCount; ++k) {
      const Kind kind = static_cast<Kind>(k);
      const QImage piece = layout.paint(kind, side, n);
      const QRgb ground = layout.ground(kind, side).rgb();
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          const int px = k * n + x;
          // With a width of 232 and 40-pixel cells, the king (k 5) keeps only x below 32.
          if (px >= layout.width) continue;
          const bool opaque = IsOpaque(piece, x, y);
          sheet.setPixel(px, 2 * s * n + y, opaque ? (piece.pixel(x, y) | 0xff000000u) : ground);
          sheet.setPixel(px, (2 * s + 1) * n + y, opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
  }
  return sheet;
}

}  // namespace zarbel::art
