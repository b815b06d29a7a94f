#pragma once

#include <QString>
#include <QStringList>

namespace zarbel {

// Where the program finds the files it reads besides itself: the wave files of
// its sound cues and its help file. Nothing here can be redirected from outside
// (no environment variables, no command-line options): the places are the
// working directory, the program's own folder and the data folder installed
// beside it.

/// The folders searched, in order: the working directory, the folder of the
/// executable, and `<executable folder>/../share/zarbel-schach`. Needs a
/// QCoreApplication for the executable's folder; without one only the working
/// directory is searched.
QStringList DataSearchPath();

/// The absolute path of the first existing regular file called `fileName` in
/// DataSearchPath(), or an empty string. `fileName` must be a plain file name:
/// one with a path separator or a ".." component is never looked up, so a
/// caller's text cannot reach outside these folders.
QString FindDataFile(const QString& fileName);

}  // namespace zarbel
