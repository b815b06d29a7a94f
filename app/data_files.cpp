/*
 * Finds the program's data files by plain name in a short, fixed list of folders. Any name that
 * could point outside those folders is refused.
 */
#include "app/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zarbel {

QStringList DataSearchPath() {
  QStringList folders{QDir::currentPath()};
  if (QCoreApplication::instance() != nullptr) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    folders << exeDir << QDir::cleanPath(exeDir + QStringLiteral("/../share/zarbel-schach"));
  }
  // If the program runs from its own folder, the working directory and the executable's folder are
  // the same, so that folder is searched only once.
  folders.removeDuplicates();
  return folders;
}

QString FindDataFile(const QString& fileName) {
  if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
      fileName.contains(QLatin1Char('\\')) || fileName == QStringLiteral("..") ||
      fileName == QStringLiteral(".")) {
    return {};
  }
  for (const QString& folder : DataSearchPath()) {
    const QFileInfo candidate(QDir(folder), fileName);
    // The first folder holding a regular file wins; a directory of that name is skipped.
    if (candidate.isFile()) return candidate.absoluteFilePath();
  }
  return {};
}

}  // namespace zarbel
