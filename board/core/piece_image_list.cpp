/*
 * Builds each entry as a premultiplied ARGB image of the list's size, either from an image and a
 * separate mask or from an image already transparent. Entries are then drawn or copied out by
 * index.
 */
#include "board/core/piece_image_list.h"

#include <QPainter>
#include <algorithm>

namespace zarbel {

PieceImageList::PieceImageList(int size) {
  Reset(size);
}

void PieceImageList::Reset(int size) {
  // Clamped to 0, so a negative size gives empty entries that Draw skips.
  size_ = std::max(0, size);
  images_.clear();
}

int PieceImageList::Add(const QImage& image, const QImage& mask) {
  QImage entry(size_, size_, QImage::Format_ARGB32_Premultiplied);
  // Pixels outside the copied area stay fully transparent.
  entry.fill(Qt::transparent);
  const QImage source = image.convertToFormat(QImage::Format_RGB32);
  const QImage maskRgb = mask.convertToFormat(QImage::Format_RGB32);
  const int width = std::min({size_, source.width(), maskRgb.width()});
  const int height = std::min({size_, source.height(), maskRgb.height()});
  for (int y = 0; y < height; ++y) {
    const QRgb* maskLine = reinterpret_cast<const QRgb*>(maskRgb.constScanLine(y));
    const QRgb* sourceLine = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(entry.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // Only the RGB bits are compared, so a white mask pixel hides the piece whatever its alpha;
      // copied pixels get full alpha, so the premultiplied colour is stored unchanged.
      if ((maskLine[x] & 0xFFFFFFu) != 0xFFFFFFu) out[x] = sourceLine[x] | 0xFF000000u;
    }
  }
  images_.push_back(entry);
  return Count() - 1;
}

int PieceImageList::AddMasked(const QImage& masked) {
  QImage entry = masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (entry.size() != QSize(size_, size_))
    entry = entry.scaled(size_, size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The ratio is reset to 1 so the entry draws at its pixel size.
  entry.setDevicePixelRatio(1.0);
  images_.push_back(entry);
  return Count() - 1;
}

QImage PieceImageList::Image(int index) const {
  if (index < 0 || index >= Count()) return QImage();
  return images_[static_cast<std::size_t>(index)];
}

void PieceImageList::Draw(QPainter& painter, int index, int x, int y) const {
  if (index < 0 || index >= Count() || size_ == 0) return;
  painter.drawImage(x, y, images_[static_cast<std::size_t>(index)]);
}

}  // namespace zarbel
