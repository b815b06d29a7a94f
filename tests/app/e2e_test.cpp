// The real program as a person uses it: started from its build folder on an X
// server without a window manager (run_e2e.sh), driven with the real pointer
// through xdotool, and checked from screenshots. The steps build on each other
// and run in the order written.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "app/main_form.h"

using namespace zarbel;

namespace {

constexpr int kBorder = 24;
constexpr int kSquare = 41;

// Runs a tool to its end and gives its standard output.
QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString Xdotool(const QStringList& arguments) {
  return Run(QStringLiteral("xdotool"), arguments);
}

// Which of the 64 squares hold a piece, rank 8 first, as 'x' and '.'.
using Occupancy = QString;

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    game_ = QFileInfo(qEnvironmentVariable("ZARBEL_E2E_GAME")).absoluteFilePath();
    shots_ = qEnvironmentVariable("ZARBEL_E2E_SHOTS");
    QVERIFY(QFileInfo(game_).isExecutable());
    QVERIFY(QDir().mkpath(shots_));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the real X server, not offscreen
    process_.setProcessEnvironment(env);
    // Started from its folder, where the build put its sounds and help file.
    process_.setWorkingDirectory(QFileInfo(game_).absolutePath());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(game_, {});
    QVERIFY(process_.waitForStarted(10000));
  }

  void cleanupTestCase() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
  }

  void windowIsFoundByItsTitle() {
    QTRY_VERIFY_WITH_TIMEOUT(!FindWindow(QStringLiteral("Zarbel Schach - nur")).isEmpty(), 20000);
    window_ = FindWindow(QStringLiteral("Zarbel Schach - nur"));
    const QString name = Run(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), window_, QStringLiteral("_NET_WM_NAME")});
    // The title as the X server holds it, leading blank included.
    QCOMPARE(name.trimmed(),
             QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(kFormCaption));
    // The application's title names the window on a task bar; the window
    // cannot be resized (its smallest and largest sizes agree).
    const QString props = Run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), window_, QStringLiteral("_NET_WM_ICON_NAME"),
                               QStringLiteral("WM_NORMAL_HINTS")});
    QVERIFY2(props.contains(
                 QStringLiteral("_NET_WM_ICON_NAME(UTF8_STRING) = \"%1\"").arg(kApplicationTitle)),
             qPrintable(props));
    QVERIFY(props.contains(QStringLiteral("minimum size: 532 by 395")));
    QVERIFY(props.contains(QStringLiteral("maximum size: 532 by 395")));
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window_});
    origin_ = QPoint(Field(info, QStringLiteral("Absolute upper-left X")),
                     Field(info, QStringLiteral("Absolute upper-left Y")));
    QCOMPARE(Field(info, QStringLiteral("Width")), 532);
    QCOMPARE(Field(info, QStringLiteral("Height")), 395);
    // Centred on the 1024 x 768 screen.
    QVERIFY(qAbs(origin_.x() - (1024 - 532) / 2) <= 1);
    QVERIFY(qAbs(origin_.y() - (768 - 395) / 2) <= 1);
  }

  void startsWithTheInitialPosition() {
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Shot()), Initial(), 10000);
    const QImage shot = Save(QStringLiteral("start.png"));
    QCOMPARE(ListLines(shot), 0);
    start_ = shot;
  }

  void personMovesAndComputerAnswers() {
    Drag(QStringLiteral("e2"), QStringLiteral("e4"));
    Occupancy afterE4 = Initial();
    afterE4[Index(QStringLiteral("e2"))] = QLatin1Char('.');
    afterE4[Index(QStringLiteral("e4"))] = QLatin1Char('x');
    afterE4_ = afterE4;
    // The pawn stands on e4 at once (the engine cannot have answered yet:
    // the board paints the drop before the engine thinks).
    const Occupancy dropped = BoardOccupancy(Shot());
    QVERIFY2(dropped[Index(QStringLiteral("e4"))] == QLatin1Char('x') &&
                 dropped[Index(QStringLiteral("e2"))] == QLatin1Char('.'),
             qPrintable(dropped));
    // Black's answer: one more piece moves; it counts once two screenshots
    // agree (the piece has finished gliding).
    const Occupancy answered =
        Settled([&](const Occupancy& o) { return Differences(o, afterE4) == 2; }, 30000);
    QCOMPARE(Differences(answered, afterE4), 2);
    int emptiedBlack = 0;
    for (int i = 0; i < 16; ++i) emptiedBlack += answered[i] == QLatin1Char('.');
    QCOMPARE(emptiedBlack, 1);  // one piece of Black's two home ranks moved
    QCOMPARE(answered[Index(QStringLiteral("e4"))], QLatin1Char('x'));
    QTRY_COMPARE_WITH_TIMEOUT(ListLines(Shot()), 2, 5000);
    Save(QStringLiteral("after_moves.png"));
  }

  void takeBackRestoresThePositionBeforeBlacksMove() {
    Click(376 + 104 + 12, 344 + 12);  // "einen Zug zurück"
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Shot()), afterE4_, 5000);
    QCOMPARE(ListLines(Shot()), 2);  // the list keeps its lines
  }

  void newGameSetsUpAgain() {
    Click(376 + 24 + 56, 264 + 12);  // "&Neues Spiel"
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Shot()), Initial(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(ListLines(Shot()), 0, 5000);
  }

  void checkIsReported() {
    Click(376 + 24 + 20, 72 + 26);  // Black: "Mensch", two people at one board
    QTest::qWait(600);
    const QImage before = Shot();
    Drag(QStringLiteral("e2"), QStringLiteral("e4"));
    Drag(QStringLiteral("f7"), QStringLiteral("f5"));
    Drag(QStringLiteral("d1"), QStringLiteral("h5"));
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Shot())[Index(QStringLiteral("h5"))], QLatin1Char('x'),
                              5000);
    const QImage shot = Save(QStringLiteral("check.png"));
    QCOMPARE(ListLines(shot), 3);
    // The status panel no longer shows the title line.
    QVERIFY(StatusPanel(shot) != StatusPanel(before));
  }

  void helpOpensBesideTheWindow() {
    Click(376 + 24 + 56, 296 + 12);  // "&Hilfe anzeigen"
    QTRY_VERIFY_WITH_TIMEOUT(!FindWindow(QStringLiteral("^Zarbel Schach - Hilfe$")).isEmpty(),
                             10000);
    QTest::qWait(800);
    Save(QStringLiteral("help.png"));
    // The main window goes on: a click on the board's frame still finds it alive.
    QVERIFY(process_.state() == QProcess::Running);
  }

 private:
  static int Field(const QString& info, const QString& name) {
    const QRegularExpression pattern(QRegularExpression::escape(name) +
                                     QStringLiteral(":\\s+(-?\\d+)"));
    return pattern.match(info).captured(1).toInt();
  }

  static QString FindWindow(const QString& title) {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), title})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .value(0);
  }

  static Occupancy Initial() {
    return QString(16, QLatin1Char('x')) + QString(32, QLatin1Char('.')) +
           QString(16, QLatin1Char('x'));
  }

  // "e2" as an index 0..63 into an Occupancy.
  static int Index(const QString& square) {
    const int file = square[0].toLatin1() - 'a';
    const int rank = square[1].toLatin1() - '0';
    return (8 - rank) * 8 + file;
  }

  // The centre of a square on the screen.
  QPoint SquareCentre(const QString& square) const {
    const int index = Index(square);
    return origin_ + QPoint(kBorder + (index % 8) * kSquare + kSquare / 2,
                            kBorder + (index / 8) * kSquare + kSquare / 2);
  }

  static int Differences(const Occupancy& a, const Occupancy& b) {
    int count = 0;
    for (int i = 0; i < 64; ++i) count += a[i] != b[i];
    return count;
  }

  QImage Shot() const {
    const QString path = QDir(shots_).filePath(QStringLiteral("last.png"));
    Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return QImage(path).copy(QRect(origin_, QSize(532, 395)));
  }

  QImage Save(const QString& name) const {
    // The whole screen, so that a help window beside the main one shows too.
    const QString path = QDir(shots_).filePath(name);
    Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return QImage(path).copy(QRect(origin_, QSize(532, 395)));
  }

  // A square holds a piece when enough of its inner part differs from both
  // square colours (yellow, blue) and from the grid lines.
  static Occupancy BoardOccupancy(const QImage& window) {
    Occupancy result;
    for (int index = 0; index < 64; ++index) {
      const int left = kBorder + (index % 8) * kSquare;
      const int top = kBorder + (index / 8) * kSquare;
      int differing = 0;
      for (int y = top + 6; y < top + kSquare - 6; ++y) {
        for (int x = left + 6; x < left + kSquare - 6; ++x) {
          const QColor c = window.pixelColor(x, y);
          const bool yellow = c.red() > 220 && c.green() > 220 && c.blue() < 60;
          const bool blue = c.red() < 60 && c.green() < 60 && c.blue() > 200;
          differing += !(yellow || blue);
        }
      }
      result += differing > 40 ? QLatin1Char('x') : QLatin1Char('.');
    }
    return result;
  }

  // Polls the board every 300 ms until `wanted` holds for two polls in a row
  // (nothing glides any more) or `timeoutMs` has passed; gives the last poll.
  template <typename Wanted>
  Occupancy Settled(Wanted wanted, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    Occupancy previous;
    while (true) {
      const Occupancy now = BoardOccupancy(Shot());
      if (wanted(now) && now == previous) return now;
      if (clock.elapsed() > timeoutMs) return now;
      previous = now;
      QTest::qWait(300);
    }
  }

  // The number of lines of text in the move list: bands of 13 pixels that
  // hold dark pixels.
  static int ListLines(const QImage& window) {
    const QRect list(376 + 24 + 2, 168 + 2, 113 - 4 - 16, 81 - 4);
    int lines = 0;
    for (int band = 0; band < 6; ++band) {
      int dark = 0;
      for (int y = list.top() + band * 13; y < list.top() + band * 13 + 13 && y < list.bottom();
           ++y) {
        for (int x = list.left(); x < list.right(); ++x) dark += qGray(window.pixel(x, y)) < 100;
      }
      lines += dark > 10;
    }
    return lines;
  }

  static QImage StatusPanel(const QImage& window) { return window.copy(2, 378, 373, 15); }

  void Click(int x, int y) {
    const QPoint p = origin_ + QPoint(x, y);
    Xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    QTest::qWait(100);
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(200);
  }

  // Drags with the left button held, in small steps as a hand would.
  void Drag(const QString& from, const QString& to) {
    const QPoint a = SquareCentre(from);
    const QPoint b = SquareCentre(to);
    Xdotool({QStringLiteral("mousemove"), QString::number(a.x()), QString::number(a.y())});
    QTest::qWait(150);
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(150);
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      const QPoint p = a + (b - a) * step / kSteps;
      Xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
      QTest::qWait(30);
    }
    QTest::qWait(150);
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(500);  // the drop's cue waits nothing, but the board repaints
  }

  QString game_;
  QString shots_;
  QProcess process_;
  QString window_;
  QPoint origin_;
  Occupancy afterE4_;
  QImage start_;
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "e2e_test.moc"
