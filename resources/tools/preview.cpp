// Writes a contact sheet PNG for every piece-set picture given on the command
// line into the folder given first: preview <out folder> <set.bmp>...
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "resources/tools/contact_sheet.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <out folder> <piece set>...\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    const QImage set(path);
    if (set.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      status = 1;
      continue;
    }
    const int scale = std::max(1, (96 + set.height() / 4 - 1) / (set.height() / 4));
    const QString png = out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".png"));
    if (!zarbel::art::MakeContactSheet(set, scale).save(png)) status = 1;
  }
  return status;
}
