#include "app/pictures.h"

#include <QBitmap>
#include <QColor>
#include <QFileInfo>
#include <QPixmap>

#include "resources/resource_paths.h"

namespace zarbel {

namespace {
constexpr int kGlyph = 16;

// A picture with an alpha channel keeps it; one without loses its olive ground.
QPixmap TransparentOlive(const QImage& image) {
  if (image.hasAlphaChannel()) return QPixmap::fromImage(image);
  QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
  pixmap.setMask(pixmap.createMaskFromColor(QColor(128, 128, 0), Qt::MaskInColor));
  return pixmap;
}

// The two halves of a tool-button picture whose glyphs are `glyph` pixels wide.
void AddHalves(QIcon& icon, const QImage& picture, int glyph, qreal ratio) {
  QPixmap normal = TransparentOlive(picture.copy(0, 0, glyph, glyph));
  QPixmap disabled = TransparentOlive(picture.copy(glyph, 0, glyph, glyph));
  normal.setDevicePixelRatio(ratio);
  disabled.setDevicePixelRatio(ratio);
  icon.addPixmap(normal, QIcon::Normal);
  icon.addPixmap(disabled, QIcon::Disabled);
}

// The copy at twice the size of the picture at `path`, or a null image.
QImage Picture2x(const QString& path) {
  const QString twice = resources::Path2x(path);
  if (twice.isEmpty() || !QFileInfo::exists(twice)) return {};
  return resources::ReadPicture(twice);
}
}  // namespace

QIcon ToolButtonIcon(const QString& path) {
  const QImage picture = resources::ReadPicture(path);
  if (picture.width() < 2 * kGlyph || picture.height() < kGlyph) return {};
  QIcon icon;
  AddHalves(icon, picture, kGlyph, 1.0);
  const QImage twice = Picture2x(path);
  if (twice.width() >= 4 * kGlyph && twice.height() >= 2 * kGlyph) {
    AddHalves(icon, twice, 2 * kGlyph, 2.0);
  }
  return icon;
}

QIcon PushButtonIcon(const QString& path) {
  const QPixmap pixmap = QPixmap::fromImage(resources::ReadPicture(path));
  if (pixmap.isNull()) return {};
  QIcon icon(pixmap);
  QPixmap twice = QPixmap::fromImage(Picture2x(path));
  if (!twice.isNull()) {
    twice.setDevicePixelRatio(2.0);
    icon.addPixmap(twice);
  }
  return icon;
}

QImage PictureForRatio(const QString& path, qreal ratio) {
  if (ratio > 1.0) {
    QImage twice = Picture2x(path);
    if (!twice.isNull()) {
      twice.setDevicePixelRatio(2.0);
      return twice;
    }
  }
  return resources::ReadPicture(path);
}

}  // namespace zarbel
