// What the program has in its process when its window first shows: no image
// format plugin (its pictures are BMP and PNG, read by Qt's own readers) and
// nothing of a sound system, which the cue player loads only once the first
// frame is on screen.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_form.h"
#include "resources/resource_paths.h"

using namespace zarbel;

namespace {

// The file names of the shared objects mapped into this process.
QStringList MappedLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QStringList names;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const int slash = line.indexOf('/');
    if (slash < 0) continue;
    const QString path = QString::fromLocal8Bit(line.mid(slash));
    if (path.contains(QStringLiteral(".so")) && !names.contains(path)) names << path;
  }
  return names;
}

QStringList Matching(const QStringList& libraries, const QStringList& parts) {
  QStringList found;
  for (const QString& library : libraries) {
    for (const QString& part : parts) {
      if (library.contains(part)) found << library;
    }
  }
  return found;
}

const QStringList kImagePlugins{QStringLiteral("/imageformats/"), QStringLiteral("/iconengines/")};
const QStringList kSoundSystem{QStringLiteral("libQt6Multimedia"), QStringLiteral("libpulse"),
                               QStringLiteral("libcanberra")};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // First: the other tests read and write pictures, which may load plugins.
  void windowShowsWithoutPluginsAndLoadsSoundAfterwards() {
    QVERIFY2(Matching(MappedLibraries(), kImagePlugins + kSoundSystem).isEmpty(),
             qPrintable(Matching(MappedLibraries(), kImagePlugins + kSoundSystem).join(u' ')));
    auto form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    const QStringList atFirstFrame = MappedLibraries();
    QVERIFY2(Matching(atFirstFrame, kImagePlugins + kSoundSystem).isEmpty(),
             qPrintable(Matching(atFirstFrame, kImagePlugins + kSoundSystem).join(u' ')));
#if defined(ZARBEL_HAVE_CANBERRA)
    // Once the frame stands, the cue player loads its library.
    QTRY_VERIFY_WITH_TIMEOUT(
        !Matching(MappedLibraries(), {QStringLiteral("libcanberra.so")}).isEmpty(), 10000);
#endif
    QVERIFY(
        Matching(MappedLibraries(), kImagePlugins + QStringList{QStringLiteral("libQt6Multimedia")})
            .isEmpty());
  }

  void readPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");  // invalid: no picture
    QTest::newRow("BMP resource") << QString::fromLatin1(resources::kCustomPieceSet)
                                  << QSize(216, 144);
    QTest::newRow("PNG resource") << resources::AppIconPath(48) << QSize(48, 48);
    QTest::newRow("2x PNG of a BMP")
        << resources::Path2x(QString::fromLatin1(resources::kMarbleTexture)) << QSize(1280, 960);
    QTest::newRow("missing") << QStringLiteral(":/form/absent.bmp") << QSize();
    QTest::newRow("other format") << QStringLiteral("picture.gif") << QSize();
    QTest::newRow("no suffix") << QStringLiteral(":/form/marble") << QSize();
  }
  void readPicture() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage picture = resources::ReadPicture(path);
    QCOMPARE(picture.isNull(), !size.isValid());
    if (size.isValid()) QCOMPARE(picture.size(), size);
  }

  // A file's content must be in its name's format: no guessing.
  void readPictureTakesTheFormatFromTheName() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("red.png"));
    const QString upper = dir.filePath(QStringLiteral("red.PNG"));
    const QString misnamed = dir.filePath(QStringLiteral("red.bmp"));
    QVERIFY(image.save(png, "PNG") && image.save(upper, "PNG") && image.save(misnamed, "PNG"));
    QCOMPARE(resources::ReadPicture(png).pixelColor(3, 3), QColor(Qt::red));
    QCOMPARE(resources::ReadPicture(upper).size(), QSize(8, 8));
    QVERIFY(resources::ReadPicture(misnamed).isNull());
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
