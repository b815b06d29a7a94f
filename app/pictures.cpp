#include "app/pictures.h"

#include <QBitmap>
#include <QColor>
#include <QImage>
#include <QPixmap>

namespace zarbel {

namespace {
constexpr int kGlyph = 16;

QPixmap TransparentOlive(const QImage& image) {
  QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
  pixmap.setMask(pixmap.createMaskFromColor(QColor(128, 128, 0), Qt::MaskInColor));
  return pixmap;
}
}  // namespace

QIcon ToolButtonIcon(const QString& path) {
  const QImage picture(path);
  if (picture.width() < 2 * kGlyph || picture.height() < kGlyph) return {};
  QIcon icon;
  icon.addPixmap(TransparentOlive(picture.copy(0, 0, kGlyph, kGlyph)), QIcon::Normal);
  icon.addPixmap(TransparentOlive(picture.copy(kGlyph, 0, kGlyph, kGlyph)), QIcon::Disabled);
  return icon;
}

QIcon PushButtonIcon(const QString& path) {
  const QPixmap pixmap(path);
  if (pixmap.isNull()) return {};
  return QIcon(pixmap);
}

}  // namespace zarbel
