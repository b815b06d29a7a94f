// The main window as a whole, offscreen: its start-up state and layout, and
// every handler's steps as the cues, the status text, the move list and the
// board show them.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <zarbelschach/chess_brd.h>
#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/main_form.h"
#include "tests/app/caption_pixels.h"
#include "tests/app/recording_player.h"
#include "toolkit/controls.h"

using namespace zarbel;

using namespace zarbel;

namespace {
const QString kInitial =
    QStringLiteral("rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR");

// A position string from eight ranks, rank 8 first, blanks for empty squares.
QString Ranks(std::initializer_list<const char*> ranks) {
  QString text;
  for (const char* rank : ranks) text += QString::fromLatin1(rank);
  return text;
}
}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

  // Sets up a position for two people, White to move, clears the cues heard
  // so far and plays one move; whether the move was made.
  bool MoveInTwoPersonGame(const QString& position, int from, int to) {
    TChessBrd& b = *form_->ChessBrd1;
    b.SetComputerPlaysBlack(false);
    b.SetPosition(position);
    b.SetWhiteToMove(true);
    player_->Clear();
    return b.MakeMove(ToSquare(from), ToSquare(to));
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    // The program's own style, which main() sets.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile::remove(QStringLiteral("game.HLP"));
    player_ = std::make_unique<RecordingPlayer>();
    form_ = std::make_unique<TForm1>(player_.get());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() {
    form_.reset();
    player_.reset();
  }

  void startsAsStored() {
    TForm1& f = *form_;
    QCOMPARE(f.windowTitle(), kFormCaption);
    QCOMPARE(f.size(), QSize(532, 395));
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Creating the window ran no handler and played nothing.
    QCOMPARE(player_->files, QStringList{});
    QCOMPARE(f.StatusText(), kTitleLine);
    QCOMPARE(f.ListBox1->count(), 0);
    QCOMPARE(f.RadioGroup1->ItemIndex(), 0);
    QCOMPARE(f.RadioGroup2->ItemIndex(), 1);
    QCOMPARE(f.SpinEdit1->value(), 1);

    TChessBrd& b = *f.ChessBrd1;
    QCOMPARE(b.Position(), kInitial);
    QVERIFY(b.WhiteToMove());
    QVERIFY(!b.ComputerPlaysWhite());
    QVERIFY(b.ComputerPlaysBlack());
    QCOMPARE(b.SearchDepth(), 1);
    QCOMPARE(b.SizeOfSquare(), 41);
    QCOMPARE(b.SizeOfBorder(), 24);
    QCOMPARE(b.BorderColor(), TColor::FromRgb(255, 255, 0));
    QCOMPARE(b.SquareColorLight(), TColor::FromRgb(255, 255, 0));
    QCOMPARE(b.SquareColorDark(), TColor::FromRgb(0, 0, 255));
    QCOMPARE(b.DisplayCoords(), CoordSet::All());
    QVERIFY(b.BoardLines());
    // The computer's moves glide visibly: at least 3 ms for each pixel.
    QVERIFY(b.AnimateMoves());
    QCOMPARE(b.AnimationDelay(), 2);
    QCOMPARE(b.CoordFont().PixelHeight(), 9);
    QCOMPARE(b.CoordFont().Color, clWhite);
  }

  void controlsSitWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("board") << QStringLiteral("ChessBrd1") << QRect(0, 0, 376, 376);
    QTest::newRow("panel") << QStringLiteral("Panel1") << QRect(376, 0, 156, 376);
    QTest::newRow("white") << QStringLiteral("RadioGroup1") << QRect(24, 8, 113, 57);
    QTest::newRow("black") << QStringLiteral("RadioGroup2") << QRect(24, 72, 113, 57);
    QTest::newRow("label") << QStringLiteral("Label1") << QRect(24, 140, 71, 16);
    QTest::newRow("strength") << QStringLiteral("SpinEdit1") << QRect(104, 136, 33, 24);
    QTest::newRow("list") << QStringLiteral("ListBox1") << QRect(24, 168, 113, 81);
    QTest::newRow("new game") << QStringLiteral("BitBtn1") << QRect(24, 264, 113, 25);
    QTest::newRow("help") << QStringLiteral("BitBtn2") << QRect(24, 296, 113, 25);
    QTest::newRow("autoplay") << QStringLiteral("SpeedButton1") << QRect(40, 344, 25, 25);
    QTest::newRow("stop") << QStringLiteral("SpeedButton3") << QRect(72, 344, 25, 25);
    QTest::newRow("take back") << QStringLiteral("SpeedButton2") << QRect(104, 344, 25, 25);
    QTest::newRow("status bar") << QStringLiteral("StatusBar1") << QRect(0, 376, 532, 19);
  }
  void controlsSitWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    TForm1& f = *form_;
    const QHash<QString, QWidget*> controls{{QStringLiteral("ChessBrd1"), f.ChessBrd1},
                                            {QStringLiteral("Panel1"), f.Panel1},
                                            {QStringLiteral("RadioGroup1"), f.RadioGroup1},
                                            {QStringLiteral("RadioGroup2"), f.RadioGroup2},
                                            {QStringLiteral("Label1"), f.Label1},
                                            {QStringLiteral("SpinEdit1"), f.SpinEdit1},
                                            {QStringLiteral("ListBox1"), f.ListBox1},
                                            {QStringLiteral("BitBtn1"), f.BitBtn1},
                                            {QStringLiteral("BitBtn2"), f.BitBtn2},
                                            {QStringLiteral("SpeedButton1"), f.SpeedButton1},
                                            {QStringLiteral("SpeedButton3"), f.SpeedButton3},
                                            {QStringLiteral("SpeedButton2"), f.SpeedButton2},
                                            {QStringLiteral("StatusBar1"), f.StatusBar1}};
    QCOMPARE(controls.value(name)->geometry(), rect);
  }

  // Forced to another size, the panel keeps to the right edge and the status
  // bar to the bottom edge; the board and the panel's contents stay put.
  void panelAndStatusBarKeepToTheEdges_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(640, 480);
    QTest::newRow("smaller") << QSize(500, 380);
    QTest::newRow("as made") << QSize(532, 395);
  }
  void panelAndStatusBarKeepToTheEdges() {
    QFETCH(QSize, size);
    TForm1& f = *form_;
    f.setFixedSize(size);
    QCOMPARE(f.size(), size);
    QCOMPARE(f.Panel1->geometry(), QRect(size.width() - 156, 0, 156, size.height() - 19));
    QCOMPARE(f.StatusBar1->geometry(), QRect(0, size.height() - 19, size.width(), 19));
    QCOMPARE(f.ChessBrd1->geometry(), QRect(0, 0, 376, 376));
    QCOMPARE(f.SpinEdit1->geometry(), QRect(104, 136, 33, 24));
    QCOMPARE(f.SpeedButton2->geometry(), QRect(104, 344, 25, 25));
  }

  // The panel as the screen shows it, read from the window's own drawing.
  void panelDrawsItsControlsInPlace() {
    TForm1& f = *form_;
    const QImage shot = f.grab().toImage();
    QCOMPARE(shot.size(), QSize(532, 395));
    // The number field's frame: its outline runs along rows 136 and 159 and
    // columns 104 and 136 of the panel, nothing of it outside.
    const QPoint spin(376 + 104, 136);
    auto dark = [&](int x, int y) { return qGray(shot.pixel(spin + QPoint(x, y))) < 170; };
    for (const int x : {2, 6, 10}) {
      QVERIFY2(dark(x, 0) && dark(x, 23), qPrintable(QString::number(x)));
      QVERIFY(!dark(x, -1) && !dark(x, 24) && !dark(x, 12));
    }
    QVERIFY(dark(0, 12) && dark(32, 12) && !dark(-1, 12) && !dark(33, 12));
    // The groups' captions sit on the frames' top lines: the line, right of
    // the caption, lies within the rows of the caption's letters.
    for (const TRadioGroup* group : {f.RadioGroup1, f.RadioGroup2}) {
      const QRect area = group->geometry().translated(376, 0);
      const CaptionRows rows = FindCaptionRows(shot, area.topLeft(), area.bottom());
      QVERIFY(rows.textTop >= 0);
      QVERIFY2(rows.frameLine >= rows.textTop && rows.frameLine <= rows.textBottom,
               qPrintable(QStringLiteral("%1: caption rows %2..%3, frame line at %4")
                              .arg(group->title())
                              .arg(rows.textTop)
                              .arg(rows.textBottom)
                              .arg(rows.frameLine)));
    }
  }

  void windowCarriesTheProgramsIcon() {
    const QIcon icon = form_->windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    // The picture itself, not a stand-in: the knight's gold in the middle.
    const QImage picture = icon.pixmap(QSize(48, 48)).toImage();
    QCOMPARE(picture.size(), QSize(48, 48));
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    const QColor middle = picture.pixelColor(24, 30);
    QVERIFY2(middle.red() > 150 && middle.red() > middle.blue() + 40, qPrintable(middle.name()));
  }

  void onlyToolButtonsHaveTooltips() {
    TForm1& f = *form_;
    QCOMPARE(f.SpeedButton1->toolTip(), QStringLiteral("Autoplay starten"));
    QCOMPARE(f.SpeedButton3->toolTip(), QStringLiteral("Autoplay anhalten"));
    QCOMPARE(f.SpeedButton2->toolTip(), QStringLiteral("einen Zug zurück"));
    for (QWidget* widget : f.findChildren<QWidget*>()) {
      if (qobject_cast<QToolButton*>(widget) != nullptr) continue;
      QVERIFY2(widget->toolTip().isEmpty(), widget->metaObject()->className());
    }
  }

  void tabFollowsTheKeyboardOrder() {
    TForm1& f = *form_;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.RadioGroup1->Item(0)->setFocus();
    // The groups are entered at their selected item.
    const QList<QWidget*> expected{
        f.RadioGroup2->Item(1), f.ListBox1, f.BitBtn1, f.BitBtn2, f.SpinEdit1,
        f.RadioGroup1->Item(0)};
    for (QWidget* next : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus == next || (focus && focus->focusProxy() == next) ||
                   (focus && focus->parentWidget() == next),
               qPrintable(focus ? QString::fromLatin1(focus->metaObject()->className())
                                : QStringLiteral("none")));
    }
    for (QWidget* never : std::initializer_list<QWidget*>{
             f.ChessBrd1, f.Label1, f.SpeedButton1, f.SpeedButton2, f.SpeedButton3, f.StatusBar1}) {
      QCOMPARE(never->focusPolicy(), Qt::NoFocus);
    }
  }

  void listLineArithmetic_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("moveNumber");
    QTest::addColumn<bool>("whiteToMove");
    QTest::newRow("none selected") << -1 << 1 << true;
    QTest::newRow("line 0") << 0 << 1 << false;
    QTest::newRow("line 1") << 1 << 2 << true;
    QTest::newRow("line 2") << 2 << 2 << false;
    QTest::newRow("line 5") << 5 << 4 << true;
  }
  void listLineArithmetic() {
    QFETCH(int, line);
    QFETCH(int, moveNumber);
    QFETCH(bool, whiteToMove);
    const ListLinePosition target = PositionAfterLine(line);
    QCOMPARE(target.moveNumber, moveNumber);
    QCOMPARE(target.whiteToMove, whiteToMove);
  }

  void clickingALineShowsThePositionAfterIt_data() { listLineArithmetic_data(); }
  void clickingALineShowsThePositionAfterIt() {
    QFETCH(int, line);
    QFETCH(int, moveNumber);
    QFETCH(bool, whiteToMove);
    if (line < 0) QSKIP("no line to click");
    TChessBrd& b = *form_->ChessBrd1;
    b.SetComputerPlaysBlack(false);
    const Square moves[][2] = {{Square::E2, Square::E4}, {Square::E7, Square::E5},
                               {Square::G1, Square::F3}, {Square::B8, Square::C6},
                               {Square::F1, Square::B5}, {Square::A7, Square::A6}};
    QStringList positions{b.Position()};
    for (const auto& move : moves) {
      QVERIFY(b.MakeMove(move[0], move[1]));
      positions << b.Position();
    }
    QCOMPARE(form_->ListBox1->count(), 6);
    QCOMPARE(form_->ListBox1->item(0)->text(), QStringLiteral("1. E2-E4"));
    QCOMPARE(form_->ListBox1->item(1)->text(), QStringLiteral("              E7-E5"));
    player_->Clear();

    const QRect rect = form_->ListBox1->visualItemRect(form_->ListBox1->item(line));
    QTest::mouseClick(form_->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(player_->files, QStringList{QStringLiteral("hotclik.wav")});
    QCOMPARE(b.CurrentMove(), moveNumber);
    QCOMPARE(b.WhiteToMove(), whiteToMove);
    QCOMPARE(b.Position(), positions[line + 1]);
    // The list keeps its lines and the selection.
    QCOMPARE(form_->ListBox1->count(), 6);
    QCOMPARE(form_->ListBox1->currentRow(), line);
  }

  void newGameSwitchesWhiteBackFirst() {
    TForm1& f = *form_;
    f.RadioGroup1->SetItemIndex(1);  // White to "Computer": its handler runs
    QCOMPARE(player_->files, QStringList{QStringLiteral("Click001.wav")});
    QVERIFY(f.ChessBrd1->ComputerPlaysWhite());
    f.ChessBrd1->SetComputerPlaysWhite(false);  // keep the engine out of this test
    f.ChessBrd1->SetPosition(Ranks({"rnbqkbnr", "pppp ppp", "        ", "    p   ", "    P   ",
                                    "        ", "PPPP PPP", "RNBQKBNR"}));
    player_->Clear();

    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(player_->files,
             (QStringList{QStringLiteral("Click001.wav"), QStringLiteral("hotclik.wav"),
                          QStringLiteral("Click006.wav")}));
    QVERIFY(player_->times[1] - player_->times[0] >= 300);
    QVERIFY(player_->times[2] - player_->times[1] >= 300);
    QCOMPARE(f.RadioGroup1->ItemIndex(), 0);
    QCOMPARE(f.RadioGroup2->ItemIndex(), 1);
    QVERIFY(!f.ChessBrd1->ComputerPlaysWhite());
    QVERIFY(f.ChessBrd1->ComputerPlaysBlack());
    QCOMPARE(f.ChessBrd1->Position(), kInitial);
    QCOMPARE(f.ListBox1->count(), 0);
    QCOMPARE(f.StatusText(), kTitleLine);
  }

  void newGameWithGroupsInPlaceRunsNoGroupHandler() {
    TForm1& f = *form_;
    f.ChessBrd1->SetComputerPlaysBlack(false);
    QVERIFY(f.ChessBrd1->MakeMove(Square::E2, Square::E4));
    QVERIFY(f.ChessBrd1->MakeMove(Square::E7, Square::E5));
    f.SpinEdit1->setValue(3);
    player_->Clear();
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(player_->files,
             (QStringList{QStringLiteral("hotclik.wav"), QStringLiteral("Click006.wav")}));
    QCOMPARE(f.ChessBrd1->Position(), kInitial);
    QVERIFY(f.ChessBrd1->WhiteToMove());
    QCOMPARE(f.ListBox1->count(), 0);
    QVERIFY(f.ChessBrd1->ComputerPlaysBlack());
    // The strength stays as it was set.
    QCOMPARE(f.SpinEdit1->value(), 3);
    QCOMPARE(f.ChessBrd1->SearchDepth(), 3);
  }

  void autoplayWaitKeepsTheWindowResponsive() {
    TForm1& f = *form_;
    f.ChessBrd1->SetComputerPlaysBlack(false);
    QVERIFY(f.ChessBrd1->MakeMove(Square::E2, Square::E4));
    player_->Clear();
    // A click on "einen Zug zurück" during the 1200 ms of "camera1".
    qint64 clickedAt = -1;
    QTimer::singleShot(200, &f, [&] {
      clickedAt = player_->Now();
      QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    });
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    QCOMPARE(player_->files, (QStringList{QStringLiteral("camera1.wav"), QStringLiteral("next.wav"),
                                          QStringLiteral("Click001.wav")}));
    QVERIFY(clickedAt >= 0 && clickedAt < player_->times[2]);
    QVERIFY(player_->times[2] - player_->times[0] >= 1200);
    // The take-back ran inside the wait, before the groups changed.
    QCOMPARE(f.ChessBrd1->Position(), kInitial);
    QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
    QCOMPARE(f.RadioGroup2->ItemIndex(), 1);
    QVERIFY(f.ChessBrd1->ComputerPlaysWhite());
    QVERIFY(f.ChessBrd1->ComputerPlaysBlack());
    f.SpeedButton3->click();  // stop it before the fixture goes
  }

  void autoplayStopKeepsTheGroups() {
    TForm1& f = *form_;
    f.RadioGroup1->SetItemIndex(1);
    player_->Clear();
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    QCOMPARE(player_->files, QStringList{QStringLiteral("hotclik.wav")});
    QVERIFY(!f.ChessBrd1->Thinking());
    QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
    QCOMPARE(f.RadioGroup2->ItemIndex(), 1);
    QVERIFY(f.ChessBrd1->ComputerPlaysWhite());
  }

  void autoplayStartsTheEngineWithWhitesMove() {
    TForm1& f = *form_;
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    QCOMPARE(player_->files.mid(0, 2),
             (QStringList{QStringLiteral("camera1.wav"), QStringLiteral("Click001.wav")}));
    // The engine plays both sides: White's first move is listed first.
    QTRY_VERIFY_WITH_TIMEOUT(f.ListBox1->count() >= 2, 20000);
    QVERIFY(f.ListBox1->item(0)->text().startsWith(QStringLiteral("1. ")));
    QVERIFY(f.ListBox1->item(1)->text().startsWith(QString(14, QLatin1Char(' '))));
    f.SpeedButton3->click();
  }

  void autoplayStopStopsTheEngineAtOnce() {
    TForm1& f = *form_;
    f.ChessBrd1->SetSearchDepth(8);  // a search long enough to be caught in the middle
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.ChessBrd1->Thinking(), 10000);
    player_->Clear();
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    QVERIFY(!f.ChessBrd1->Thinking());
    QCOMPARE(player_->files, QStringList{QStringLiteral("hotclik.wav")});
    QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
    QCOMPARE(f.RadioGroup2->ItemIndex(), 1);
    // And it stays stopped: no move follows.
    const QString position = f.ChessBrd1->Position();
    QTest::qWait(700);
    QVERIFY(!f.ChessBrd1->Thinking());
    QCOMPARE(f.ChessBrd1->Position(), position);
  }

  void raisingTheStrengthWhileThinkingStopsTheEngine() {
    TForm1& f = *form_;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.ChessBrd1->SetSearchDepth(8);  // the number field still reads 1
    f.RadioGroup1->SetItemIndex(1);  // White to the computer: the engine starts
    QTRY_VERIFY_WITH_TIMEOUT(f.ChessBrd1->Thinking(), 10000);
    player_->Clear();
    f.SpinEdit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(player_->files, QStringList{QStringLiteral("hotclik.wav")});
    QCOMPARE(f.SpinEdit1->value(), 2);
    QCOMPARE(f.ChessBrd1->SearchDepth(), 2);
    QVERIFY(!f.ChessBrd1->Thinking());
    QTest::qWait(700);
    QVERIFY(!f.ChessBrd1->Thinking());
    QCOMPARE(f.ChessBrd1->Position(), kInitial);
  }

  void eventsGiveCuesAndStatus_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<QString>("status");
    QTest::newRow("quiet move") << kInitial << int(Square::E2) << int(Square::E4) << QStringList{}
                                << kTitleLine;
    QTest::newRow("capture") << Ranks({"    k   ", "   p    ", "        ", "        ", "        ",
                                       "        ", "        ", "   QK   "})
                             << int(Square::D1) << int(Square::D7)
                             << QStringList{QStringLiteral("laser.wav"),
                                            QStringLiteral("error.wav")}
                             << kCheckText;
    QTest::newRow("capture with mate")
        << Ranks({"n      k", "      pp", "        ", "        ", "        ", "        ",
                  "        ", "R   K   "})
        << int(Square::A1) << int(Square::A8)
        << QStringList{QStringLiteral("laser.wav"), QStringLiteral("error.wav"),
                       QStringLiteral("tot.wav")}
        << kMateText;
  }
  void eventsGiveCuesAndStatus() {
    QFETCH(QString, position);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, cues);
    QFETCH(QString, status);
    TChessBrd& b = *form_->ChessBrd1;
    QVERIFY(MoveInTwoPersonGame(position, from, to));
    QCOMPARE(player_->files, cues);
    QCOMPARE(form_->StatusText(), status);
    QCOMPARE(form_->ListBox1->count(), 1);
    // The next legal move brings the title line back. (The king steps aside:
    // taking the queen would leave bare kings, a draw with a text of its own.)
    if (status != kMateText) {
      QVERIFY(b.MakeMove(Square::E8, Square::F8) || b.MakeMove(Square::E7, Square::E5));
      QCOMPARE(form_->StatusText(), kTitleLine);
    }
  }

  // Every end of a game is told in the status bar with a cue; when a move ends
  // it in more than one way, the weightiest end is told.
  void gameEndsAreTold_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<QString>("status");
    const QString remis = QStringLiteral("remis.wav");
    QTest::newRow("stalemate") << Ranks({"       k", "     K  ", "        ", "      Q ", "        ",
                                         "        ", "        ", "        "})
                               << int(Square::G5) << int(Square::G6) << QStringList{remis}
                               << kStaleMateText;
    QTest::newRow("capture leaves bare kings")
        << Ranks({"    k   ", "        ", "        ", "        ", "        ", "        ",
                  "    p   ", "   K    "})
        << int(Square::D1) << int(Square::E2) << QStringList{QStringLiteral("laser.wav"), remis}
        << kNoMatingMaterialText;
    QTest::newRow("quiet move, bishop against knight")
        << Ranks({" n  k   ", "        ", "        ", "        ", "        ", "        ",
                  "        ", "  B K   "})
        << int(Square::C1) << int(Square::D2) << QStringList{remis} << kNoMatingMaterialText;
    QTest::newRow("check without mating material")
        << Ranks({"    k   ", "        ", "        ", "        ", "        ", "        ",
                  "        ", "    KB  "})
        << int(Square::F1) << int(Square::B5) << QStringList{QStringLiteral("error.wav"), remis}
        << kNoMatingMaterialText;
    QTest::newRow("smothered mate without mating material")
        << Ranks({"      nk", "       n", "      K ", "      N ", "        ", "        ",
                  "        ", "        "})
        << int(Square::G5) << int(Square::F7)
        << QStringList{QStringLiteral("error.wav"), QStringLiteral("tot.wav")} << kMateText;
  }
  void gameEndsAreTold() {
    QFETCH(QString, position);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, cues);
    QFETCH(QString, status);
    QVERIFY(MoveInTwoPersonGame(position, from, to));
    QCOMPARE(player_->files, cues);
    QCOMPARE(form_->StatusText(), status);
    // The text stays while nothing is played: a stop of the engine leaves it.
    QTest::mouseClick(form_->SpeedButton3, Qt::LeftButton);
    QCOMPARE(form_->StatusText(), status);
    // Taking the move back leaves the end behind.
    QTest::mouseClick(form_->SpeedButton2, Qt::LeftButton);
    QCOMPARE(form_->StatusText(), kTitleLine);
    QCOMPARE(form_->ShownGameEnd(), GameEnd::None);
  }

  // The knights go out and back twice: the start position stands for the third
  // time and every move is refused from then on, which the status bar says.
  void repetitionIsToldUntilAListClickLeavesIt() {
    TForm1& f = *form_;
    TChessBrd& b = *f.ChessBrd1;
    b.SetComputerPlaysBlack(false);
    const Square moves[][2] = {{Square::G1, Square::F3},
                               {Square::G8, Square::F6},
                               {Square::F3, Square::G1},
                               {Square::F6, Square::G8}};
    for (int round = 0; round < 2; ++round) {
      for (const auto& move : moves) QVERIFY(b.MakeMove(move[0], move[1]));
    }
    QCOMPARE(f.StatusText(), kRepetitionText);
    QCOMPARE(player_->files.last(), QStringLiteral("remis.wav"));
    QVERIFY(!b.MakeMove(Square::E2, Square::E4));
    QCOMPARE(f.StatusText(), kRepetitionText);
    // Clicking an earlier line goes back to a position with moves again.
    const QRect rect = f.ListBox1->visualItemRect(f.ListBox1->item(3));
    QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(f.StatusText(), kTitleLine);
    QVERIFY(b.MakeMove(Square::E2, Square::E4));
  }

  void newGameEndsTheTextOfAnEnd() {
    TForm1& f = *form_;
    TChessBrd& b = *f.ChessBrd1;
    b.SetComputerPlaysBlack(false);
    b.SetPosition(Ranks({"       k", "     K  ", "        ", "      Q ", "        ", "        ",
                         "        ", "        "}));
    b.SetWhiteToMove(true);
    QVERIFY(b.MakeMove(Square::G5, Square::G6));
    QCOMPARE(f.StatusText(), kStaleMateText);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(f.StatusText(), kTitleLine);
    QCOMPARE(f.ShownGameEnd(), GameEnd::None);
  }

  // Every status text fits the status bar's panel in the window's own font.
  void statusTextsFitThePanel() {
    const auto* panel = form_->StatusBar1->findChild<QLabel*>();
    QVERIFY(panel != nullptr);
    for (const QString& text : {kTitleLine, kCheckText, kMateText, kStaleMateText, kRepetitionText,
                                kNoMatingMaterialText}) {
      const int room = panel->contentsRect().width();
      QVERIFY2(panel->fontMetrics().horizontalAdvance(text) <= room, qPrintable(text));
    }
  }

  void takeBackAtTheStartOnlySounds() {
    TForm1& f = *form_;
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    QCOMPARE(player_->files, QStringList{QStringLiteral("next.wav")});
    QCOMPARE(f.ChessBrd1->Position(), kInitial);
    QCOMPARE(f.ChessBrd1->CurrentMove(), 1);
    QVERIFY(f.ChessBrd1->WhiteToMove());
    QCOMPARE(f.StatusText(), kTitleLine);
  }

  void takeBackKeepsTheList() {
    TForm1& f = *form_;
    f.ChessBrd1->SetComputerPlaysBlack(false);
    QVERIFY(f.ChessBrd1->MakeMove(Square::E2, Square::E4));
    QVERIFY(f.ChessBrd1->MakeMove(Square::E7, Square::E5));
    player_->Clear();
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    QCOMPARE(player_->files, QStringList{QStringLiteral("next.wav")});
    QCOMPARE(f.ChessBrd1->CurrentMove(), 1);
    QVERIFY(!f.ChessBrd1->WhiteToMove());
    QCOMPARE(f.ListBox1->count(), 2);
  }

  void strengthChangeStopsAndSets() {
    TForm1& f = *form_;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.SpinEdit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(player_->files, QStringList{QStringLiteral("hotclik.wav")});
    QCOMPARE(f.ChessBrd1->SearchDepth(), 2);
    QVERIFY(!f.ChessBrd1->Thinking());
  }

  void helpOpensWithoutWaiting() {
    QVERIFY(QFile::copy(QStringLiteral(ZARBEL_TEST_HELP_FILE), QStringLiteral("game.HLP")));
    TForm1& f = *form_;
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    QCOMPARE(player_->files, QStringList{QStringLiteral("hotclik.wav")});
    HelpViewer* help = f.HelpWindow();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->CurrentTopic(), 1);
    // A second click shows topic 1 again in the same window.
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    QCOMPARE(f.HelpWindow(), help);
  }

  void missingHelpIsReportedByTheViewer() {
    QTest::mouseClick(form_->BitBtn2, Qt::LeftButton);
    QVERIFY(form_->HelpWindow()->isVisible());
    QVERIFY(form_->HelpWindow()->ShownText().contains(QStringLiteral("nicht gefunden")));
    QVERIFY(form_->isVisible());
  }

  void enterClicksNewGameUnlessAPushButtonHasTheFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("firstCue");
    QTest::newRow("list") << QStringLiteral("list") << QStringLiteral("hotclik.wav");
    QTest::newRow("strength") << QStringLiteral("spin") << QStringLiteral("hotclik.wav");
    QTest::newRow("radio") << QStringLiteral("radio") << QStringLiteral("hotclik.wav");
    QTest::newRow("help button") << QStringLiteral("help") << QStringLiteral("hotclik.wav");
  }
  void enterClicksNewGameUnlessAPushButtonHasTheFocus() {
    QFETCH(QString, focus);
    QFETCH(QString, firstCue);
    TForm1& f = *form_;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QWidget* target = focus == QStringLiteral("list")   ? static_cast<QWidget*>(f.ListBox1)
                      : focus == QStringLiteral("spin") ? f.SpinEdit1
                      : focus == QStringLiteral("radio")
                          ? static_cast<QWidget*>(f.RadioGroup1->Item(0))
                          : f.BitBtn2;
    target->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(player_->files.value(0), firstCue);
    const bool help = focus == QStringLiteral("help");
    // "&Neues Spiel" plays "Click006" last; the help button opens the viewer.
    QCOMPARE(player_->files.contains(QStringLiteral("Click006.wav")), !help);
    QCOMPARE(f.HelpWindow() != nullptr, help);
  }

  // The help opens only when asked: the window shows without it.
  void helpIsNotOpenedBeforeItIsAskedFor() {
    QVERIFY(QFile::copy(QStringLiteral(ZARBEL_TEST_HELP_FILE), QStringLiteral("game.HLP")));
    QCOMPARE(form_->HelpWindow(), nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets())
      QVERIFY(window == form_.get() || !window->isVisible());
  }

  // Every text the help quotes is one the program shows: a caption, a
  // button's text, a tooltip, a status text, a button of the help window or
  // a line of the move list.
  void helpQuotesTheProgramsOwnTexts() {
    TForm1& f = *form_;
    QSet<QString> shown = {kTitleLine,     kCheckText,      kMateText,
                           kStaleMateText, kRepetitionText, kNoMatingMaterialText};
    const auto noteTextsOf = [&shown](const QWidget& window) {
      for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty()) shown << widget->toolTip();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
          shown << QString(button->text()).remove(QLatin1Char('&'));
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) shown << group->title();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) shown << label->text();
      }
    };
    noteTextsOf(f);
    HelpViewer viewer;
    noteTextsOf(viewer);
    f.ChessBrd1->SetComputerPlaysBlack(false);
    QVERIFY(f.ChessBrd1->MakeMove(Square::E2, Square::E4));
    QVERIFY(f.ChessBrd1->MakeMove(Square::E7, Square::E5));
    for (int row = 0; row < f.ListBox1->count(); ++row)
      shown << f.ListBox1->item(row)->text().trimmed();

    QFile file(QStringLiteral(ZARBEL_TEST_HELP_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const HelpFile help = ParseHelpFile(file.readAll());
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    int quotes = 0;
    for (const HelpTopic& topic : help.topics) {
      for (const HelpBlock& block : HelpTopicBlocks(topic)) {
        for (auto it = quoted.globalMatch(block.text); it.hasNext(); ++quotes) {
          const QString text = it.next().captured(1);
          QVERIFY2(shown.contains(text),
                   qPrintable(QStringLiteral("topic %1: \"%2\"").arg(topic.number).arg(text)));
        }
      }
    }
    QVERIFY(quotes > 20);
  }

  // What the help says of the computer stopped on its own turn: the person
  // may move its piece for it, or switch its side to "Mensch" and back to
  // "Computer" to let it find its move.
  void computerStoppedOnItsTurnWaitsForThePerson() {
    TForm1& f = *form_;
    TChessBrd& b = *f.ChessBrd1;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    b.SetSearchDepth(8);  // the number field still reads 1
    QVERIFY(b.MakeMove(Square::E2, Square::E4));
    QTRY_VERIFY_WITH_TIMEOUT(b.Thinking(), 10000);
    f.SpinEdit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // strength 2
    QVERIFY(!b.Thinking());
    QVERIFY(!b.WhiteToMove());
    QTest::qWait(500);
    QVERIFY(!b.WhiteToMove());

    // Its side switched away and back: it plays its move itself.
    QTest::mouseClick(f.RadioGroup2->Item(0), Qt::LeftButton);
    QTest::mouseClick(f.RadioGroup2->Item(1), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(b.WhiteToMove(), 10000);
    QCOMPARE(f.ListBox1->count(), 2);

    // Stopped on its turn again, by a take-back: the person moves for it,
    // and then it is White's, the person's, turn.
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    QVERIFY(!b.WhiteToMove());
    QVERIFY(b.MakeMove(Square::D7, Square::D5));
    QVERIFY(b.WhiteToMove());
    QTest::qWait(500);
    QVERIFY(b.WhiteToMove());
    QCOMPARE(f.ListBox1->item(1)->text().trimmed(), QStringLiteral("D7-D5"));
  }

  // Opening the help, clicking a line of the list, taking a move back or
  // changing the strength while the computer thinks stops it, and it stays
  // stopped until someone moves.
  void actionsWhileThinkingStopTheComputer_data() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"help", "list", "take back", "strength"})
      QTest::newRow(action) << QString::fromLatin1(action);
  }
  void actionsWhileThinkingStopTheComputer() {
    QFETCH(QString, action);
    TForm1& f = *form_;
    TChessBrd& b = *f.ChessBrd1;
    QVERIFY(QFile::copy(QStringLiteral(ZARBEL_TEST_HELP_FILE), QStringLiteral("game.HLP")));
    QVERIFY(QTest::qWaitForWindowActive(&f));
    b.SetSearchDepth(8);
    QVERIFY(b.MakeMove(Square::E2, Square::E4));
    QTRY_VERIFY_WITH_TIMEOUT(b.Thinking(), 10000);
    if (action == QStringLiteral("help")) {
      QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
      QVERIFY(f.HelpWindow() != nullptr);
    } else if (action == QStringLiteral("list")) {
      QListWidgetItem* line = f.ListBox1->item(0);
      QTest::mouseClick(f.ListBox1->viewport(), Qt::LeftButton, {},
                        f.ListBox1->visualItemRect(line).center());
    } else if (action == QStringLiteral("take back")) {
      QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    } else {
      f.SpinEdit1->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    }
    QVERIFY(!b.Thinking());
    const QString position = b.Position();
    QTest::qWait(700);
    QVERIFY(!b.Thinking());
    QCOMPARE(b.Position(), position);
    if (action == QStringLiteral("take back")) {
      // White, the person, is to move; after the move the computer thinks.
      QVERIFY(b.WhiteToMove());
      QVERIFY(b.MakeMove(Square::D2, Square::D4));
      QTRY_VERIFY_WITH_TIMEOUT(b.Thinking(), 10000);
    } else {
      QVERIFY(!b.WhiteToMove());
      QVERIFY(b.MakeMove(Square::E7, Square::E5));
      QVERIFY(b.WhiteToMove());
    }
  }

  // Autoplay stopped: a move the person makes for the side to move lets the
  // computer play on for both sides.
  void autoplayStoppedGoesOnAfterAPersonsMove() {
    TForm1& f = *form_;
    TChessBrd& b = *f.ChessBrd1;
    QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.ListBox1->count() >= 2, 20000);
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
    QVERIFY(!b.Thinking());
    QTest::qWait(300);
    const int played = f.ListBox1->count();
    Square from = Square::None;
    Square to = Square::None;
    for (int i = 1; i <= 64 && from == Square::None; ++i)
      for (int j = 1; j <= 64 && from == Square::None; ++j)
        if (b.IsLegalMove(ToSquare(i), ToSquare(j))) {
          from = ToSquare(i);
          to = ToSquare(j);
        }
    QVERIFY(from != Square::None);
    QVERIFY(b.MakeMove(from, to));
    QCOMPARE(f.ListBox1->count(), played + 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.ListBox1->count() >= played + 3, 20000);
    QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
  }

  // Too little material is told after every move while it lasts, and play
  // goes on for both sides, as the help says.
  void tooLittleMaterialIsToldAfterEveryMove() {
    TForm1& f = *form_;
    TChessBrd& b = *f.ChessBrd1;
    QVERIFY(MoveInTwoPersonGame(Ranks({"    k   ", "        ", "        ", "        ", "        ",
                                       "        ", "    p   ", "   K    "}),
                                int(Square::D1), int(Square::E2)));
    QCOMPARE(f.StatusText(), kNoMatingMaterialText);
    for (const auto& [from, to] :
         {std::pair(Square::E8, Square::D7), std::pair(Square::E2, Square::E3),
          std::pair(Square::D7, Square::D6)}) {
      player_->Clear();
      QVERIFY(b.MakeMove(from, to));
      QCOMPARE(player_->files, QStringList{QStringLiteral("remis.wav")});
      QCOMPARE(f.StatusText(), kNoMatingMaterialText);
    }
  }

  // A plain move, the person's or the computer's, makes no sound: the help
  // says so.
  void plainMovesAreSilent() {
    TForm1& f = *form_;
    QVERIFY(f.ChessBrd1->MakeMove(Square::E2, Square::E4));
    QTRY_COMPARE_WITH_TIMEOUT(f.ListBox1->count(), 2, 10000);
    QCOMPARE(player_->files, QStringList{});
  }

  // Alt+N, the key the help names, starts a new game as the button does.
  void altNStartsANewGame() {
    TForm1& f = *form_;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.ChessBrd1->SetComputerPlaysBlack(false);
    QVERIFY(f.ChessBrd1->MakeMove(Square::E2, Square::E4));
    player_->Clear();
    QTest::keyClick(&f, Qt::Key_N, Qt::AltModifier);
    // A mnemonic clicks its button as the mouse would, a moment later.
    QTRY_VERIFY(player_->files.contains(QStringLiteral("Click006.wav")));
    QCOMPARE(player_->files.value(0), QStringLiteral("hotclik.wav"));
    QCOMPARE(f.ChessBrd1->Position(), kInitial);
    QCOMPARE(f.ListBox1->count(), 0);
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<RecordingPlayer> player_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
