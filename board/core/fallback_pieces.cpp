/*
 * Paints a set of plain lettered discs, light for White and dark for Black, with each disc's black
 * silhouette in the row below as its mask.
 */
#include "board/core/fallback_pieces.h"

#include <QPainter>
#include <algorithm>

namespace zarbel {

QImage MakeFallbackPieceSet(int cell, int width) {
  if (cell <= 0 || width <= 0) return QImage();
  QImage picture(width, 4 * cell, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  QFont font(QStringLiteral("DejaVu Sans"));
  // The letter takes 11/20 of the cell, at least 6 pixels: a 40-pixel cell gives 22.
  font.setPixelSize(std::max(6, cell * 11 / 20));
  font.setBold(true);
  painter.setFont(font);
  const char* kinds = "PNBRQK";
  // A tenth of the cell, at least 1, keeps the disc off the cell's edge: 4 pixels at 40.
  const int margin = std::max(1, cell / 10);
  for (int side = 0; side <= 1; ++side) {
    const QColor body = side == 0 ? QColor(250, 250, 240) : QColor(40, 40, 40);
    const QColor ink = side == 0 ? Qt::black : Qt::white;
    for (int kind = 0; kind < 6; ++kind) {
      // Images sit in rows 0 and 2, their masks one cell lower.
      const QRect image(kind * cell, 2 * side * cell, cell, cell);
      const QRect disc = image.adjusted(margin, margin, -margin, -margin);
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(body);
      painter.drawEllipse(disc);
      painter.setPen(ink);
      painter.drawText(image, Qt::AlignCenter, QString(QChar::fromLatin1(kinds[kind])));
      // The mask: the disc's silhouette in black.
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::black);
      painter.drawEllipse(disc.translated(0, cell));
    }
  }
  return picture;
}

}  // namespace zarbel
