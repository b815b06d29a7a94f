// Writes every picture of the program into the resources folder given as the
// only argument. Run it with QT_QPA_PLATFORM=offscreen on a machine without a
// display.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "resources/tools/piece_sets.h"

namespace {

bool Save(const QDir& root, const QString& path, const QImage& image) {
  const QString file = root.filePath(path);
  QDir().mkpath(QFileInfo(file).path());
  QImageWriter writer(file);
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file),
                 qPrintable(writer.errorString()));
    return false;
  }
  std::printf("%-28s %4d x %-4d %3lld colours\n", qPrintable(path), image.width(),
              image.height(), static_cast<long long>(image.colorCount()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  for (const auto& set : zarbel::art::MakePieceSets()) ok = Save(root, set.path, set.image) && ok;
  return ok ? 0 : 1;
}
