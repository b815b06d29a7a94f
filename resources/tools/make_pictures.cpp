// Writes every picture of the program into the resources folder given as the
// only argument. Run it with QT_QPA_PLATFORM=offscreen on a machine without a
// display.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "resources/tools/app_icon.h"
#include "resources/tools/buttons.h"
#include "resources/tools/marble.h"
#include "resources/tools/piece_sets.h"
#include "resources/tools/quantize.h"

namespace {

// Creates the file's folder first, then lets QImageWriter choose the format from the extension. On
// success it prints the path, the size and the palette size, which is 0 for pictures without a
// colour table. On failure it reports to stderr and returns false without stopping the run.
bool Save(const QDir& root, const QString& path, const QImage& image) {
  const QString file = root.filePath(path);
  QDir().mkpath(QFileInfo(file).path());
  QImageWriter writer(file);
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file),
                 qPrintable(writer.errorString()));
    return false;
  }
  std::printf("%-28s %4d x %-4d %3lld colours\n", qPrintable(path), image.width(), image.height(),
              static_cast<long long>(image.colorCount()));
  return true;
}

// Fails when the file cannot be opened, or when fewer bytes are written than the text holds.
bool SaveText(const QDir& root, const QString& path, const QByteArray& text) {
  QFile file(root.filePath(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  std::printf("%-28s %lld bytes\n", qPrintable(path), static_cast<long long>(text.size()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // A wrong argument count exits with 2, while failed writes exit with 1, so the two cases can be
  // told apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  namespace art = zarbel::art;
  for (const int scale : {1, 2}) {
    // Save comes before `&& ok` so that every picture is still written after a failure; `ok &&
    // Save(...)` would skip all writes after the first error.
    for (const auto& set : art::MakePieceSets(scale)) ok = Save(root, set.path, set.image) && ok;
  }

  // The marble's pattern is a function of the position as a share of the
  // picture, so the larger picture shows the same marble in finer detail.
  for (const int scale : {1, 2}) {
    // The fixed seed makes each run produce the same marble.
    const QImage marble = art::MakeMarble(640 * scale, 480 * scale, 1998);
    const QString name =
        scale == 1 ? QStringLiteral("form/marble.bmp") : QStringLiteral("form/marble@2x.png");
    // The marble is reduced to an indexed picture of at most 256 colours taken from its own
    // median-cut palette.
    ok = Save(root, name, art::ToIndexed(marble, art::MedianCutPalette(marble, 256))) && ok;
  }

  ok = Save(root, QStringLiteral("buttons/autoplay_start.bmp"), art::MakeAutoplayStartButton()) &&
       ok;
  ok = Save(root, QStringLiteral("buttons/autoplay_stop.bmp"), art::MakeAutoplayStopButton()) && ok;
  ok = Save(root, QStringLiteral("buttons/take_back.bmp"), art::MakeTakeBackButton()) && ok;
  ok = Save(root, QStringLiteral("buttons/ok.png"), art::MakeOkButton()) && ok;
  ok = Save(root, QStringLiteral("buttons/help.png"), art::MakeHelpButton()) && ok;
  ok = Save(root, QStringLiteral("buttons/autoplay_start@2x.png"),
            art::MakeAutoplayStartButton2x()) &&
       ok;
  ok =
      Save(root, QStringLiteral("buttons/autoplay_stop@2x.png"), art::MakeAutoplayStopButton2x()) &&
      ok;
  ok = Save(root, QStringLiteral("buttons/take_back@2x.png"), art::MakeTakeBackButton2x()) && ok;
  ok = Save(root, QStringLiteral("buttons/ok@2x.png"), art::MakeOkButton(2)) && ok;
  ok = Save(root, QStringLiteral("buttons/help@2x.png"), art::MakeHelpButton(2)) && ok;

  // One PNG is written for each size in kAppIconSizes, followed by a single scalable SVG.
  for (const int size : art::kAppIconSizes) {
    ok = Save(root, QStringLiteral("icons/zarbel-schach-%1.png").arg(size),
              art::MakeAppIcon(size)) &&
         ok;
  }
  ok = SaveText(root, QStringLiteral("icons/zarbel-schach.svg"), art::MakeAppIconSvg()) && ok;
  return ok ? 0 : 1;
}
