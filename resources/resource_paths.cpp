/*
 * Maps built-in piece-set ordinals and icon sizes to resource paths, derives the "@2x.png" name
 * beside any path, and reads BMP or PNG pictures chosen by their suffix alone. PieceSetPath builds
 * on PieceSetName, so both reject ordinals outside 0..6 the same way; ReadPicture checks the
 * suffix and that the file exists before decoding.
 */
#include "resources/resource_paths.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <array>

namespace zarbel::resources {

QString PieceSetName(int ordinal) {
  static constexpr std::array<const char*, 7> kNames = {"SET16", "SET32",     "SET40",     "SET64",
                                                        "SET80", "SETKELT36", "SETORVAN40"};
  if (ordinal < 0 || ordinal >= int(kNames.size())) return {};
  return QString::fromLatin1(kNames[size_t(ordinal)]);
}

QString PieceSetPath(int ordinal) {
  const QString name = PieceSetName(ordinal);
  if (name.isEmpty()) return {};
  return QStringLiteral(":/pieces/") + name + QStringLiteral(".bmp");
}

QString Path2x(const QString& path) {
  if (path.isEmpty()) return {};
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > slash ? path.left(dot) : path;
  return stem + QStringLiteral("@2x.png");
}

QString AppIconPath(int size) {
  if (std::find(std::begin(kAppIconSizes), std::end(kAppIconSizes), size) ==
      std::end(kAppIconSizes)) {
    return {};
  }
  return QStringLiteral(":/icons/zarbel-schach-%1.png").arg(size);
}

QImage ReadPicture(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != QStringLiteral("bmp") && suffix != QStringLiteral("png")) return {};
  if (!QFileInfo::exists(path)) return {};
  QImageReader reader(path, suffix.toLatin1());
  // Told the format and forbidden to guess, the reader takes Qt's built-in
  // reader for it and asks no plugin.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace zarbel::resources
