// The program's cue player (libcanberra on a thread of its own) without a
// sound server: a file that cannot be played gives the fallback sound, a good
// one does not, and neither a missing server nor one that never answers makes
// the user-interface thread wait. Its sound on a real server: real_sound_test.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "app/desktop_sound_player.h"
#include "app/sound_player.h"
#include "tests/app/wav_writer.h"

using namespace zarbel;

namespace {

void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}
void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

// A wave file of 100 samples with the format chunk's fields as given.
QByteArray Wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint32 fmtSize = 16,
                bool withData = true) {
  const int sampleBytes = qMax(1, bits / 8);
  QByteArray data(100 * sampleBytes * channels, '\0');
  QByteArray fmt;
  Put16(fmt, tag);
  Put16(fmt, channels);
  Put32(fmt, rate);
  Put32(fmt, rate * sampleBytes * channels);
  Put16(fmt, static_cast<quint16>(sampleBytes * channels));
  Put16(fmt, bits);
  fmt.append(QByteArray(int(fmtSize) - 16, '\0'));
  QByteArray body("WAVEfmt ");
  Put32(body, fmtSize);
  body.append(fmt);
  // Another chunk before the data, as some editors write: it is skipped.
  body.append("LIST");
  Put32(body, 4);
  body.append("INFO");
  if (withData) {
    body.append("data");
    Put32(body, static_cast<quint32>(data.size()));
    body.append(data);
  }
  QByteArray file("RIFF");
  Put32(file, static_cast<quint32>(body.size()));
  return file + body;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A socket that takes connections and never says a word: a sound server that
// hangs.
class SilentServer {
 public:
  explicit SilentServer(const QString& path) : path_(path) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 listen(fd_, 16) == 0;
  }
  ~SilentServer() {
    close(fd_);
    QFile::remove(path_);
  }
  bool Listening() const { return listening_; }

 private:
  QString path_;
  int fd_ = -1;
  bool listening_ = false;
};

}  // namespace

class DesktopSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    // No sound server in these tests: one that refuses, unless a test sets
    // another.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir_.filePath(QStringLiteral("none"))));
  }

  void isPlayableWave_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    QTest::newRow("16 bits mono") << Wave(1, 1, 22050, 16) << true;
    QTest::newRow("8 bits stereo") << Wave(1, 2, 8000, 8) << true;
    QTest::newRow("24 bits") << Wave(1, 1, 44100, 24) << false;
    QTest::newRow("floating point") << Wave(3, 1, 44100, 32) << false;
    QTest::newRow("extensible format chunk") << Wave(1, 1, 44100, 16, 18) << false;
    QTest::newRow("no channels") << Wave(1, 0, 44100, 16) << false;
    QTest::newRow("rate 0") << Wave(1, 1, 0, 16) << false;
    QTest::newRow("no data chunk") << Wave(1, 1, 22050, 16, 16, false) << false;
    QTest::newRow("cut short") << Wave(1, 1, 22050, 16).left(30) << false;
    QTest::newRow("text") << QByteArray("this is no wave file at all") << false;
    QTest::newRow("empty") << QByteArray() << false;
  }
  void isPlayableWave() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QVERIFY(WriteFile(QStringLiteral("cue.wav"), bytes));
    QCOMPARE(IsPlayableWave(QStringLiteral("cue.wav")), playable);
  }

  void generatedToneIsPlayable() {
    QVERIFY(WriteToneWav(QStringLiteral("tone.wav"), 440, 100));
    QVERIFY(IsPlayableWave(QStringLiteral("tone.wav")));
    QVERIFY(!IsPlayableWave(QStringLiteral("absent.wav")));
  }

  void missingFileGivesFallbackAtOnce() {
    int fallbacks = 0;
    DesktopSoundPlayer player([&fallbacks] { ++fallbacks; });
    player.Play(QStringLiteral("absent.wav"));
    QCOMPARE(fallbacks, 1);
    player.Play(QStringLiteral("../absent.wav"));
    QCOMPARE(fallbacks, 2);
  }

  // Without a server as with one: the player's thread reads the file and
  // tells the user-interface thread.
  void unplayableFileGivesFallback_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("this is no wave file at all, only text that ends in .wav");
    QTest::newRow("24 bits") << Wave(1, 1, 44100, 24);
  }
  void unplayableFileGivesFallback() {
    QFETCH(QByteArray, bytes);
    QVERIFY(WriteFile(QStringLiteral("broken.wav"), bytes));
    int fallbacks = 0;
    DesktopSoundPlayer player([&fallbacks] { ++fallbacks; });
    player.Play(QStringLiteral("broken.wav"));
    QTRY_COMPARE(fallbacks, 1);
    QCOMPARE(player.CuesRefused(), 1);
    QCOMPARE(player.CuesStarted(), 0);
  }

  void goodFileWithoutServerIsSilentWithoutFallback() {
    QVERIFY(WriteToneWav(QStringLiteral("good.wav"), 440, 100));
    int fallbacks = 0;
    DesktopSoundPlayer player([&fallbacks] { ++fallbacks; });
    player.Prepare();
    for (int i = 0; i < 5; ++i) player.Play(QStringLiteral("good.wav"));
    QVERIFY(player.WaitUntilIdle(10000));
    QCoreApplication::processEvents();
    QCOMPARE(fallbacks, 0);
    QCOMPARE(player.CuesRefused(), 0);
    QVERIFY(!player.Connected());
  }

  // A server that takes the connection and then never answers holds up the
  // player's thread, never the caller: every call returns at once, and the
  // player goes without waiting for the server.
  void hangingServerBlocksNeitherPlayNorDestruction() {
    const QString socketPath = dir_.filePath(QStringLiteral("hanging"));
    SilentServer server(socketPath);
    QVERIFY(server.Listening());
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socketPath));
    QVERIFY(WriteToneWav(QStringLiteral("good.wav"), 440, 100));
    QElapsedTimer clock;
    clock.start();
    {
      int fallbacks = 0;
      DesktopSoundPlayer player([&fallbacks] { ++fallbacks; });
      player.Prepare();
      for (int i = 0; i < 20; ++i) player.Play(QStringLiteral("good.wav"));
      player.Play(QStringLiteral("absent.wav"));
      QCOMPARE(fallbacks, 1);  // a missing file is known without the server
      // The thread is still waiting for the server; the calls came back
      // long before the server would have given up.
      QVERIFY(!player.WaitUntilIdle(300));
      QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }
    // The destructor waits a moment at most, not for the server.
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
  }

  void theProgramPlaysThroughTheDesktopPlayer() {
    const std::unique_ptr<SoundPlayer> player = MakeProgramSoundPlayer();
    QVERIFY(dynamic_cast<DesktopSoundPlayer*>(player.get()) != nullptr);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(DesktopSoundTest)
#include "desktop_sound_test.moc"
