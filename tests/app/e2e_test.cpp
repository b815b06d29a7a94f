// The real program as a person uses it: started from its build folder on an X
// server without a window manager (run_e2e.sh), driven with the real pointer
// through xdotool, and checked from screenshots. The steps build on each other
// and run in the order written; the close cases at the end each start a
// program of their own. Frames that must be caught quickly (a glide) are read
// straight from the X server.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstring>
#include <functional>

#include "app/main_form.h"
#include "tests/app/caption_pixels.h"

// Xlib last: its macros (Bool, None, Status) must not reach the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    display_ = XOpenDisplay(nullptr);
    QVERIFY(display_ != nullptr);
    StartGame(process_);
    QVERIFY(process_.waitForStarted(10000));
  }

  void cleanupTestCase() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(5000)) process_.kill();
    }
    if (display_ != nullptr) XCloseDisplay(display_);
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
    // A fixed single border: the Motif hints offer moving, minimising and
    // closing (functions 0x2c) and a border, title, menu and minimise button
    // (decorations 0x3a), neither resizing nor resize handles nor maximising.
    const QString motif = Run(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), window_, QStringLiteral("_MOTIF_WM_HINTS")});
    QCOMPARE(motif.trimmed(),
             QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a, 0x0, 0x0"));
    // The program's icon, in every size from 16 to 256 pixels.
    // (-len: xprop cuts long properties short unless told otherwise.)
    const QString icon = Run(QStringLiteral("xprop"),
                             {QStringLiteral("-len"), QStringLiteral("10000000"),
                              QStringLiteral("-id"), window_, QStringLiteral("_NET_WM_ICON")});
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
      QVERIFY2(icon.contains(QStringLiteral("Icon (%1 x %1):").arg(size)),
               qPrintable(icon.left(200)));
    }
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
    titleText_ = StatusPanel(shot);
    // The window alone, as software centres show it (the AppStream metadata's
    // screenshot).
    QVERIFY(shot.save(QDir(shots_).filePath(QStringLiteral("main-window.png"))));
  }

  // The panel as the X server shows it.
  void panelDrawsItsControlsInPlace() {
    const QImage shot = start_;
    // The number field's outline runs along rows 136 and 159 of the panel.
    const QPoint spin(376 + 104, 136);
    auto dark = [&](int x, int y) { return qGray(shot.pixel(spin + QPoint(x, y))) < 170; };
    for (const int x : {2, 6, 10}) {
      QVERIFY2(dark(x, 0) && dark(x, 23), qPrintable(QString::number(x)));
      QVERIFY(!dark(x, -1) && !dark(x, 24) && !dark(x, 12));
    }
    // The captions "Weiss" and "Schwarz" are set on their frames' top lines.
    for (const int top : {8, 72}) {
      const CaptionRows rows = FindCaptionRows(shot, QPoint(376 + 24, top), top + 57);
      QVERIFY(rows.textTop >= 0);
      QVERIFY2(rows.frameLine >= rows.textTop && rows.frameLine <= rows.textBottom,
               qPrintable(QStringLiteral("caption rows %1..%2, frame line at %3")
                              .arg(rows.textTop)
                              .arg(rows.textBottom)
                              .arg(rows.frameLine)));
    }
  }

  // A click on the number field's arrows changes the digit and leaves it
  // unhighlighted.
  void strengthArrowsLeaveNoHighlight() {
    const QRect field(376 + 104 + 2, 136 + 3, 14, 18);  // the digit's part
    auto highlighted = [&](const QImage& window) {
      int count = 0;
      for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x <= field.right(); ++x) {
          const QColor c = window.pixelColor(x, y);
          count += c.blue() > 150 && c.red() < 120;
        }
      return count;
    };
    const QImage before = Shot();
    Click(376 + 104 + 27, 136 + 6);  // up
    QTest::qWait(600);
    const QImage up = Save(QStringLiteral("strength_up.png"));
    QVERIFY(up.copy(field) != before.copy(field));  // the digit changed
    QCOMPARE(highlighted(up), 0);
    Click(376 + 104 + 27, 136 + 18);  // down, back to 1
    QTest::qWait(600);
    const QImage down = Shot();
    QCOMPARE(down.copy(field), before.copy(field));
    QCOMPARE(highlighted(down), 0);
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
    check_ = shot;
    QCOMPARE(ListLines(shot), 3);
    // The status panel no longer shows the title line.
    QVERIFY(StatusPanel(shot) != StatusPanel(before));
  }

  // Given another size from outside (there is no window manager to refuse
  // it), the window keeps its panel at the right edge and its status bar at
  // the bottom edge; back at its own size, everything is where it was.
  void forcedToAnotherSizeKeepsPanelAndStatusBarAtTheEdges() {
    const QSize larger(640, 480);
    Xdotool({QStringLiteral("windowsize"), window_, QString::number(larger.width()),
             QString::number(larger.height())});
    QTest::qWait(800);
    const QImage resized = Save(QStringLiteral("resized.png"), larger);
    const int shift = larger.width() - 532;
    const int drop = larger.height() - 395;
    // The tool buttons moved with the panel; the status panel with the bar.
    const QRect tools(376 + 40, 344, 90, 25);
    QCOMPARE(resized.copy(tools.translated(shift, 0)), check_.copy(tools));
    const QRect status(0, 376, 376, 19);
    QCOMPARE(resized.copy(status.translated(0, drop)), check_.copy(status));
    // The board stays where it is.
    const QRect board(0, 0, 376, 376);
    QCOMPARE(resized.copy(board), check_.copy(board));

    Xdotool({QStringLiteral("windowsize"), window_, QStringLiteral("532"), QStringLiteral("395")});
    QTRY_COMPARE_WITH_TIMEOUT(Shot(), check_, 5000);
  }

  // The computer's answer glides: frames read from the screen while it moves
  // show its piece at many places between the two squares.
  void computersAnswerGlides() {
    Click(376 + 24 + 56, 264 + 12);  // "&Neues Spiel": Black is the computer again
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Grab()), Initial(), 5000);
    QTest::qWait(400);
    QuickDrag(QStringLiteral("d2"), QStringLiteral("d4"));
    QList<QImage> frames;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
      QImage frame = Grab();
      if (frames.isEmpty() || frame != frames.last()) frames << frame;
    }
    Occupancy afterD4 = Initial();
    afterD4[Index(QStringLiteral("d2"))] = QLatin1Char('.');
    afterD4[Index(QStringLiteral("d4"))] = QLatin1Char('x');
    const Occupancy answered =
        Settled([&](const Occupancy& o) { return Differences(o, afterD4) == 2; }, 20000);
    QCOMPARE(Differences(answered, afterD4), 2);
    int from = -1;
    int to = -1;
    for (int i = 0; i < 64; ++i) {
      if (answered[i] != afterD4[i]) (answered[i] == QLatin1Char('.') ? from : to) = i;
    }
    QVERIFY(from >= 0 && to >= 0);
    const QSet<quint64> between = PositionsBetween(frames, Grab(), from, to);
    qInfo("the answer showed at %lld places between its squares in %lld frames",
          static_cast<long long>(between.size()), static_cast<long long>(frames.size()));
    QVERIFY2(between.size() >= 10,
             qPrintable(QStringLiteral("%1 places between the squares in %2 frames")
                            .arg(between.size())
                            .arg(frames.size())));
  }

  void mateIsTold() {
    NewTwoPersonGame();
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    mateText_ = SettledStatus();
    QVERIFY(mateText_ != titleText_);
  }

  void stalemateIsTold() {
    NewTwoPersonGame();
    Play({"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6", "c7d7",
          "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"});
    stalemateText_ = SettledStatus();
    QVERIFY(stalemateText_ != titleText_);
    QVERIFY(stalemateText_ != mateText_);
  }

  void repetitionIsTold() {
    NewTwoPersonGame();
    Play({"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"});
    repetitionText_ = SettledStatus();
    for (const QImage& other : {titleText_, mateText_, stalemateText_})
      QVERIFY(repetitionText_ != other);
    // Every move is refused now; the text stays.
    QuickDrag(QStringLiteral("e2"), QStringLiteral("e4"));
    QTest::qWait(400);
    QCOMPARE(BoardOccupancy(Grab()), Initial());
    QCOMPARE(StatusPanel(Grab()), repetitionText_);
  }

  void bareKingsAreTold() {
    NewTwoPersonGame();
    Play({"g1h3", "g7g5", "h3g5", "f7f6", "g5h7", "h8h7", "f2f3", "h7h2", "h1h2", "g8h6",
          "h2h6", "f8h6", "b2b4", "h6d2", "e1d2", "a7a5", "b4a5", "a8a5", "g2g4", "a5a2",
          "a1a2", "f6f5", "g4f5", "e7e6", "f5e6", "d7e6", "d2c3", "d8d1", "a2a8", "d1e2",
          "a8b8", "e2c2", "c3c2", "c7c5", "b8b7", "c8b7", "b1d2", "b7f3", "d2f3", "c5c4",
          "f1c4", "e8e7", "c4e6", "e7e6", "f3e5", "e6e5", "c1f4", "e5f4"});
    QCOMPARE(BoardOccupancy(Grab()).count(QLatin1Char('x')), 2);
    bareKingsText_ = SettledStatus();
    for (const QImage& other : {titleText_, mateText_, stalemateText_, repetitionText_})
      QVERIFY(bareKingsText_ != other);
    Save(QStringLiteral("bare_kings.png"));
  }

  // The computer plays both sides at strength 1 until the game ends; then the
  // status bar says how it ended.
  void autoplayEndsWithAText() {
    Click(376 + 24 + 56, 264 + 12);  // "&Neues Spiel"
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Grab()), Initial(), 5000);
    Click(376 + 40 + 12, 344 + 12);  // "Autoplay starten"
    QElapsedTimer clock;
    clock.start();
    Occupancy last;
    qint64 unchangedSince = 0;
    while (clock.elapsed() < 240000) {
      QTest::qWait(500);
      const Occupancy now = BoardOccupancy(Grab());
      if (now != last) {
        last = now;
        unchangedSince = clock.elapsed();
      } else if (clock.elapsed() - unchangedSince > 4000) {
        break;
      }
    }
    // (Compared as read from the X server, like the texts it is compared with.)
    const QImage shown = SettledStatus();
    Save(QStringLiteral("autoplay_end.png"));
    Click(376 + 72 + 12, 344 + 12);  // "Autoplay anhalten"
    QVERIFY2(clock.elapsed() < 240000, "the game did not end");
    QVERIFY(shown == mateText_ || shown == stalemateText_ || shown == repetitionText_ ||
            shown == bareKingsText_);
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

  // The first close request ends the program, also with the help window open.
  void closeWithTheHelpOpenEndsTheProgram() {
    SendClose(window_);
    QVERIFY(process_.waitForFinished(10000));
    QCOMPARE(process_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process_.exitCode(), 0);
  }

  // A close request ends the program at once whatever the window is doing:
  // each case starts a program of its own, does its part and asks the window
  // to close, a few times over to catch a race.
  void closeRequestAlwaysEndsTheProgram_data() {
    QTest::addColumn<QString>("when");
    for (const char* when :
         {"idle", "inside the wait of Autoplay starten", "inside the waits of Neues Spiel",
          "during the computer's glide", "while the computer thinks at strength 5",
          "during autoplay", "during a drag", "with the help window open"}) {
      QTest::newRow(when) << QString::fromLatin1(when);
    }
  }
  void closeRequestAlwaysEndsTheProgram() {
    QFETCH(QString, when);
    for (int round = 0; round < 3; ++round) {
      QProcess game;
      StartGame(game);
      QVERIFY(game.waitForStarted(10000));
      QString window;
      QTRY_VERIFY_WITH_TIMEOUT(!(window = FindWindowOf(game)).isEmpty(), 20000);
      const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
      origin_ = QPoint(Field(info, QStringLiteral("Absolute upper-left X")),
                       Field(info, QStringLiteral("Absolute upper-left Y")));
      QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Grab()), Initial(), 10000);
      bool releaseButton = false;
      if (when == QStringLiteral("inside the wait of Autoplay starten")) {
        Click(376 + 40 + 12, 344 + 12);
        QTest::qWait(300);
      } else if (when == QStringLiteral("inside the waits of Neues Spiel")) {
        // Around the end of its first wait, where the next one begins.
        Click(376 + 24 + 56, 264 + 12);
        QTest::qWait(150 * round);
      } else if (when == QStringLiteral("during the computer's glide")) {
        QuickDrag(QStringLiteral("e2"), QStringLiteral("e4"));
        QTest::qWait(40 * round);
      } else if (when == QStringLiteral("while the computer thinks at strength 5")) {
        for (int i = 0; i < 4; ++i) Click(376 + 104 + 33 - 6, 136 + 6);  // the up button
        QTest::qWait(1500);
        QuickDrag(QStringLiteral("e2"), QStringLiteral("e4"));
        QTest::qWait(50 + 100 * round);
      } else if (when == QStringLiteral("during autoplay")) {
        Click(376 + 40 + 12, 344 + 12);
        QTest::qWait(1500 + 700 * round);
      } else if (when == QStringLiteral("during a drag")) {
        const QPoint a = SquareCentre(QStringLiteral("e2"));
        Xdotool({QStringLiteral("mousemove"), QString::number(a.x()), QString::number(a.y()),
                 QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                 QStringLiteral("0.05"), QStringLiteral("mousemove"), QString::number(a.x()),
                 QString::number(a.y() - 30)});
        releaseButton = true;
        QTest::qWait(100);
      } else if (when == QStringLiteral("with the help window open")) {
        Click(376 + 24 + 56, 296 + 12);
        QTRY_VERIFY_WITH_TIMEOUT(!FindWindow(QStringLiteral("^Zarbel Schach - Hilfe$")).isEmpty(),
                                 10000);
      }
      SendClose(window);
      const bool ended = game.waitForFinished(10000);
      if (releaseButton) Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
      if (!ended) game.kill();
      QVERIFY2(ended, qPrintable(QStringLiteral("round %1: still running").arg(round)));
      QCOMPARE(game.exitStatus(), QProcess::NormalExit);
      QCOMPARE(game.exitCode(), 0);
    }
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

  // Saves the whole screen, so that a help window beside the main one shows
  // too; gives the main window's part of it.
  QImage Save(const QString& name, QSize window = QSize(532, 395)) const {
    const QString path = QDir(shots_).filePath(name);
    Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return QImage(path).copy(QRect(origin_, window));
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

  void StartGame(QProcess& game) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the real X server, not offscreen
    game.setProcessEnvironment(env);
    // Started from its folder, where the build put its sounds and help file.
    game.setWorkingDirectory(QFileInfo(game_).absolutePath());
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(game_, {});
  }

  static QString FindWindowOf(const QProcess& game) {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(game.processId()),
                    QStringLiteral("--name"), QStringLiteral("Zarbel Schach - nur")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .value(0);
  }

  // What a window manager sends when the user closes a window: the window's
  // WM_DELETE_WINDOW protocol message.
  void SendClose(const QString& window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.toULong();
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, event.xclient.window, False, NoEventMask, &event);
    XFlush(display_);
  }

  // The main window as the X server shows it now; far quicker than a
  // screenshot through a tool, so that a glide yields many frames.
  QImage Grab() const {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), origin_.x(), origin_.y(), 532,
                              395, AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    QImage result(532, 395, QImage::Format_RGB32);
    for (int y = 0; y < 395; ++y) {
      auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
      if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        std::memcpy(line, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    532 * 4);
        for (int x = 0; x < 532; ++x) line[x] |= 0xff000000u;
      } else {
        for (int x = 0; x < 532; ++x) {
          line[x] = static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u;
        }
      }
    }
    XDestroyImage(image);
    return result;
  }

  // The status panel once it has stood still for half a second.
  QImage SettledStatus() const {
    QImage previous;
    for (int i = 0; i < 20; ++i) {
      const QImage now = StatusPanel(Grab());
      if (now == previous) return now;
      previous = now;
      QTest::qWait(500);
    }
    return previous;
  }

  // The top-left corner of a square in the window.
  static QPoint SquareCorner(int index) {
    return {kBorder + (index % 8) * kSquare, kBorder + (index / 8) * kSquare};
  }

  // Where the piece that moved from square `from` to `to` shows in `frames`:
  // its picture, taken from `settled` where it now stands, is looked for at
  // every place of the rectangle the two squares span; places where it is
  // found, other than the two squares themselves, are returned.
  static QSet<quint64> PositionsBetween(const QList<QImage>& frames, const QImage& settled,
                                        int from, int to) {
    // The piece stands centred, 2 pixels in from the corner; it floats with
    // its picture's corner on the point it is moved to.
    const QPoint a = SquareCorner(from);
    const QPoint b = SquareCorner(to);
    const QPoint drawn = b + QPoint(2, 2);
    QList<QPoint> mask;
    for (int y = 0; y < 36; ++y) {
      for (int x = 0; x < 36; ++x) {
        const QColor c = settled.pixelColor(drawn + QPoint(x, y));
        const bool yellow = c.red() > 220 && c.green() > 220 && c.blue() < 60;
        const bool blue = c.red() < 60 && c.green() < 60 && c.blue() > 200;
        if (!yellow && !blue) mask << QPoint(x, y);
      }
    }
    QSet<quint64> found;
    if (mask.size() < 50) return found;
    const QRect span = QRect(a, b).normalized();
    for (const QImage& frame : frames) {
      int bestHits = 0;
      QPoint best;
      for (int y = span.top(); y <= span.bottom(); ++y) {
        for (int x = span.left(); x <= span.right(); ++x) {
          int hits = 0;
          int misses = 0;
          for (const QPoint& m : mask) {
            if (frame.pixel(QPoint(x, y) + m) == settled.pixel(drawn + m)) {
              ++hits;
            } else if (++misses * 10 > mask.size()) {
              break;
            }
          }
          if (hits > bestHits) {
            bestHits = hits;
            best = QPoint(x, y);
          }
        }
      }
      if (bestHits * 10 >= mask.size() * 9 && best != a && best != b) {
        found.insert(static_cast<quint64>(best.x()) << 32 | static_cast<quint32>(best.y()));
      }
    }
    return found;
  }

  // A drag as quick as a practised hand, in one run of xdotool.
  void QuickDrag(const QString& from, const QString& to) {
    const QPoint a = SquareCentre(from);
    const QPoint b = SquareCentre(to);
    QStringList steps{QStringLiteral("mousemove"), QString::number(a.x()),
                      QString::number(a.y()),      QStringLiteral("sleep"),
                      QStringLiteral("0.04"),      QStringLiteral("mousedown"),
                      QStringLiteral("1")};
    for (int i = 1; i <= 3; ++i) {
      const QPoint p = a + (b - a) * i / 3;
      steps << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
            << QString::number(p.x()) << QString::number(p.y());
    }
    steps << QStringLiteral("sleep") << QStringLiteral("0.04") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    Xdotool(steps);
  }

  // Plays moves such as "e2e4" by quick drags, each once the one before it
  // stands on the board. On a loaded machine the X server can drop a quick
  // drag's events; a move that did not land is dragged again (the board is
  // then unchanged, so the second drag is the same move).
  void Play(std::initializer_list<const char*> moves) {
    for (const char* move : moves) {
      const QString text = QString::fromLatin1(move);
      const QString from = text.left(2);
      const QString to = text.mid(2, 2);
      auto landed = [&] {
        const Occupancy o = BoardOccupancy(Grab());
        return o[Index(from)] == QLatin1Char('.') && o[Index(to)] == QLatin1Char('x');
      };
      bool done = false;
      for (int attempt = 0; attempt < 3 && !done; ++attempt) {
        QuickDrag(from, to);
        done = QTest::qWaitFor(landed, 5000);
      }
      QVERIFY2(done, move);
    }
  }

  // A new game for two people at one board.
  void NewTwoPersonGame() {
    Click(376 + 24 + 56, 264 + 12);  // "&Neues Spiel" makes Black the computer again
    QTRY_COMPARE_WITH_TIMEOUT(BoardOccupancy(Grab()), Initial(), 5000);
    QTest::qWait(400);
    Click(376 + 24 + 20, 72 + 26);  // Black: "Mensch"
    QTest::qWait(500);
  }

  QString game_;
  QString shots_;
  QProcess process_;
  QString window_;
  QPoint origin_;
  Occupancy afterE4_;
  QImage start_;
  QImage check_;
  Display* display_ = nullptr;
  // The status panel as each text shows it.
  QImage titleText_;
  QImage mateText_;
  QImage stalemateText_;
  QImage repetitionText_;
  QImage bareKingsText_;
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "e2e_test.moc"
