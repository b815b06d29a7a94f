// A form file with two boards, compiled by uic: the generated code sets the
// boards' properties through their setters and the boards play as usual.
#include <QTest>
#include <cstdint>

#include "board/chess_brd.h"
#include "ui_two_boards.h"

using namespace zarbel;

class TstForm : public QObject {
  Q_OBJECT

 private slots:
  void formSetsProperties() {
    QWidget window;
    Ui::TwoBoards ui;
    ui.setupUi(&window);
    TChessBrd* first = ui.ChessBrd1;
    TChessBrd* second = ui.ChessBrd2;
    QCOMPARE(window.windowTitle(), QStringLiteral("Zwei Bretter"));
    QCOMPARE(first->SizeOfBorder(), 10);
    QVERIFY(first->WhiteOnTop());
    QCOMPARE(first->DisplayCoords(), CoordSet({DisplayCoords::West, DisplayCoords::East}));
    QCOMPARE(first->SearchDepth(), 8);
    QCOMPARE(first->Position().mid(32, 8), QStringLiteral("    P   "));
    QCOMPARE(second->StandardSize(), StandardSet::Size16);
    QCOMPARE(second->BorderColor().Value(), 65535u);
    // Outside Designer the boards play: each has its engine thread.
    QVERIFY(!first->DesignMode());
    QVERIFY(first->Engine() != nullptr);
    QVERIFY(second->Engine() != nullptr);
  }

  // The second board's values come in every form a form designer writes:
  // enumeration keys, flag sets, colours, a font and pictures from resources.
  void formSetsEditorValues() {
    QWidget window;
    Ui::TwoBoards ui;
    ui.setupUi(&window);
    const TChessBrd& board = *ui.ChessBrd2;
    const QColor red(255, 0, 0), blue(0, 0, 255);
    QCOMPARE(board.BorderBitmap().size(), QSize(4, 4));
    QCOMPARE(QColor(board.BorderBitmap().pixel(0, 0)), red);
    QCOMPARE(QColor(board.BorderBitmap().pixel(0, 3)), blue);
    QCOMPARE(board.CastlingAllowed(),
             CastleSet({CanStillCastle::WhiteKingSide, CanStillCastle::BlackQueenSide}));
    QCOMPARE(board.CoordFont().Name, QStringLiteral("DejaVu Sans"));
    QCOMPARE(board.CoordFont().Size, 10);
    QCOMPARE(board.CoordFont().Style, std::uint8_t(fsBold | fsItalic));
    QCOMPARE(board.CoordFont().Color, TColor::FromRgb(255, 0, 255));
    QCOMPARE(board.CustomPieceSet().size(), QSize(24, 16));
    QCOMPARE(board.PieceImageSize(), 4);  // the custom set is in force
    QCOMPARE(board.DisplayCoords(), CoordSet({DisplayCoords::North}));
    QCOMPARE(board.LineStyle(),
             (TPen{TColor::FromRgb(0, 128, 255), 3, TPenStyle::psDot, TPenMode::pmXor}));
    QCOMPARE(board.SquareColorDark(), clBlue);
    QCOMPARE(board.SquareColorLight(), clYellow);
    QCOMPARE(board.SquareDark().size(), QSize(4, 4));
    QVERIFY(board.SquareLight().isNull());
    QCOMPARE(board.ThinkingPriority(), TThreadPriority::tpIdle);
    // What the board shows: the texture tiled over the frame.
    QCOMPARE(QColor(board.Surface().pixel(8, 100)), red);
    QCOMPARE(QColor(board.Surface().pixel(8, 102)), blue);
  }

  void formRuns() {
    QWidget window;
    Ui::TwoBoards ui;
    ui.setupUi(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(ui.ChessBrd1->FirstPaintDone());
    // Black answers 1. e4 on the first board, from the position the form set.
    ui.ChessBrd1->SetWhiteToMove(false);
    QVERIFY(ui.ChessBrd1->MakeMove(Square::E7, Square::E5));
    QStringList moves;
    ui.ChessBrd1->GetMoveList(moves);
    // White's missing first move shows as "...".
    QCOMPARE(moves, QStringList({QStringLiteral("1. ..."),
                                 QString(14, QLatin1Char(' ')) + QStringLiteral("E7-E5")}));
  }
};

QTEST_MAIN(TstForm)
#include "tst_form.moc"
