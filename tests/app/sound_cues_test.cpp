// The cue player and the responsive wait, without a loudspeaker: a missing or
// broken file must give the fallback sound, and the wait must keep the event
// loop running without burning the processor.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>

#include "app/data_files.h"
#include "app/sound_cues.h"
#include "app/sound_player.h"
#include "tests/app/wav_writer.h"

using namespace zarbel;

namespace {
// Processor time used so far by this thread alone, in milliseconds; seconds and nanoseconds are
// summed as doubles, so 2 s and 500000 ns give 2000.5.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}
}  // namespace

class SoundCuesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test; making the temporary folder current lets bare names such as "here.wav"
  // or "broken.wav" be written there and found relative to it.
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void cueFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("cue") << QStringLiteral("laser") << QStringLiteral("laser.wav");
    // An empty name still gets the suffix, so the result is ".wav" alone.
    QTest::newRow("empty") << QString() << QStringLiteral(".wav");
    // 251 characters plus the four of ".wav" make 255, the longest name that keeps its suffix.
    QTest::newRow("251 characters fit") << QString(251, QLatin1Char('a'))
                                        << QString(251, QLatin1Char('a')) + QStringLiteral(".wav");
    // A 300-character name comes back as its first 255 characters, with no ".wav" added.
    QTest::newRow("longer is cut to 255")
        << QString(300, QLatin1Char('a')) << QString(255, QLatin1Char('a'));
  }
  void cueFileName() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(CueFileName(name), file);
  }

  // The cue table names each cue once, and the program ships a file for each.
  void everyCueOfTheTableHasItsFile() {
    QSet<QString> seen;
    for (const SoundCue& entry : kSoundCues) {
      // The table's name is a pointer and a length read as Latin-1; an empty or repeated name
      // fails, and the message shows which one.
      const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
      QVERIFY2(!name.isEmpty() && !seen.contains(name), qPrintable(name));
      seen.insert(name);
      // The cue's file name must be the table's name plus ".wav", and the file must exist in the
      // shipped sound folder.
      QCOMPARE(CueFileName(entry.cue), name + QStringLiteral(".wav"));
      QVERIFY2(
          QFileInfo(QDir(QStringLiteral(ZARBEL_TEST_SOUND_DIR)), CueFileName(entry.cue)).isFile(),
          qPrintable(name));
    }
    QCOMPARE(CueFileName(Cue::remis), QStringLiteral("remis.wav"));
  }

  void findDataFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("in the working directory") << QStringLiteral("here.wav") << true;
    QTest::newRow("missing") << QStringLiteral("absent.wav") << false;
    QTest::newRow("a folder is no file") << QStringLiteral("sub") << false;
    // These rows expect no result for anything other than a bare name: subfolders, parent folders,
    // absolute paths and ".." are all refused even where the file exists.
    QTest::newRow("no paths") << QStringLiteral("sub/inner.wav") << false;
    QTest::newRow("no parent folder") << QStringLiteral("../here.wav") << false;
    QTest::newRow("no absolute path") << dir_.filePath(QStringLiteral("here.wav")) << false;
    QTest::newRow("no dot-dot") << QStringLiteral("..") << false;
  }
  void findDataFile() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    // The folder persists across rows, so every row writes the same files again; this is harmless,
    // since each write covers the one before.
    QVERIFY(WriteToneWav(QStringLiteral("here.wav"), 440, 50));
    QVERIFY(QDir().mkpath(QStringLiteral("sub")));
    QVERIFY(WriteToneWav(QStringLiteral("sub/inner.wav"), 440, 50));
    const QString path = FindDataFile(name);
    QCOMPARE(!path.isEmpty(), found);
    // A found name comes back as the absolute path of the file in the working directory.
    if (found) QCOMPARE(path, QDir::current().absoluteFilePath(name));
  }

  void searchPathEndsInInstalledDataFolder() {
    const QStringList path = DataSearchPath();
    QCOMPARE(path.first(), QDir::currentPath());
    QVERIFY(path.contains(QCoreApplication::applicationDirPath()));
    QVERIFY(path.last().endsWith(QStringLiteral("/share/zarbel-schach")));
  }

  void delayOfZeroOrLessHandlesNothing_data() {
    QTest::addColumn<int>("wait");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    // Zero, minus one and the most negative int must all return without handling a single event.
    QTest::newRow("most negative") << int(INT32_MIN);
  }
  void delayOfZeroOrLessHandlesNothing() {
    QFETCH(int, wait);
    bool ran = false;
    QMetaObject::invokeMethod(
        this, [&ran] { ran = true; }, Qt::QueuedConnection);
    ResponsiveDelay(wait);
    QVERIFY(!ran);
    // The call queued above still waits, so QTRY_VERIFY must spin the event loop before it runs.
    QTRY_VERIFY(ran);  // the pending call was left for the event loop
  }

  void delayHandlesEventsWhileItWaits() {
    bool queuedRan = false;
    qint64 timerFiredAt = -1;
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(
        this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    // The 100 ms timer must fire inside the 300 ms wait, so timerFiredAt lies between 100 and the
    // total waited.
    QTimer::singleShot(100, this, [&] { timerFiredAt = clock.elapsed(); });
    ResponsiveDelay(300);
    const qint64 waited = clock.elapsed();
    QVERIFY(queuedRan);
    QVERIFY2(timerFiredAt >= 100 && timerFiredAt < waited,
             qPrintable(QString::number(timerFiredAt)));
    QVERIFY2(waited >= 300, qPrintable(QString::number(waited)));
  }

  void nestedDelayRunsInsideAndOuterWaitsItsTime() {
    QElapsedTimer clock;
    clock.start();
    qint64 innerDone = -1;
    // At 50 ms a handler starts a 400 ms wait of its own, so it ends at 450 ms or later; the outer
    // 100 ms wait can only return after that handler does.
    QTimer::singleShot(50, this, [&] {
      ResponsiveDelay(400);  // a handler inside the wait starts a longer one
      innerDone = clock.elapsed();
    });
    ResponsiveDelay(100);
    const qint64 outerDone = clock.elapsed();
    QVERIFY(innerDone >= 450);
    QVERIFY(outerDone >= innerDone);  // the outer wait goes on when control returns
  }

  // A busy-waiting loop would use the whole wait as processor time; sleeping in
  // the event dispatcher uses next to none. The bound is far from both.
  void delayDoesNotSpin() {
    // A 600 ms wait that spun would use about 600 ms of processor time, while one that sleeps uses
    // almost none; 200 ms lies between the two.
    const double before = ThreadCpuMs();
    ResponsiveDelay(600);
    const double used = ThreadCpuMs() - before;
    QVERIFY2(used < 200.0, qPrintable(QStringLiteral("%1 ms of processor time").arg(used)));
  }

  void missingFileGivesFallbackAtOnce() {
    int fallbacks = 0;
    // The callback only counts fallbacks; a missing file calls it before Play returns, and no
    // effect is kept.
    QtSoundPlayer player([&fallbacks] { ++fallbacks; });
    player.Play(QStringLiteral("absent.wav"));
    QCOMPARE(fallbacks, 1);
    QCOMPARE(player.CurrentEffect(), nullptr);
    // A name with a parent folder is refused in the same way, and the fallback is counted once
    // more.
    player.Play(QStringLiteral("../absent.wav"));
    QCOMPARE(fallbacks, 2);
  }

  void brokenFileGivesFallbackOnceItIsRead() {
    QFile broken(QStringLiteral("broken.wav"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Text, not wave data, so the file exists and is found, but it can never be played.
    broken.write("this is no wave file at all, only text that happens to end in .wav");
    broken.close();
    int fallbacks = 0;
    QtSoundPlayer player([&fallbacks] { ++fallbacks; });
    player.Play(QStringLiteral("broken.wav"));
    // This failure shows only after the effect has tried to read the file, so the count is polled
    // rather than checked at once.
    QTRY_COMPARE(fallbacks, 1);
    QCOMPARE(player.CurrentEffect(), nullptr);
    // Played again, the known failure answers at once.
    player.Play(QStringLiteral("broken.wav"));
    QCOMPARE(fallbacks, 2);
  }

  void goodFileLoadsWithoutFallbackAndNewCueReplacesOld() {
    QVERIFY(WriteToneWav(QStringLiteral("a.wav"), 440, 800));
    QVERIFY(WriteToneWav(QStringLiteral("b.wav"), 880, 100));
    int fallbacks = 0;
    QtSoundPlayer player([&fallbacks] { ++fallbacks; });
    player.Play(QStringLiteral("a.wav"));
    QSoundEffect* first = player.CurrentEffect();
    QVERIFY(first != nullptr);
    QTRY_COMPARE(first->status(), QSoundEffect::Ready);
    // Playing a second file gives a new effect and stops the first, with no fallback for either
    // valid file.
    player.Play(QStringLiteral("b.wav"));
    QSoundEffect* second = player.CurrentEffect();
    QVERIFY(second != nullptr && second != first);
    QVERIFY(!first->isPlaying());
    QTRY_COMPARE(second->status(), QSoundEffect::Ready);
    QCOMPARE(fallbacks, 0);
  }

 private:
  // Lives as long as the test object, so all tests share one folder and the files written into it.
  QTemporaryDir dir_;
};

QTEST_MAIN(SoundCuesTest)
#include "sound_cues_test.moc"
