// A form file with two boards, compiled by uic: the generated code sets the
// boards' properties through their setters and the boards play as usual.
#include <QTest>

#include <zarbelschach/chess_brd.h>
#include "board/widget/chess_brd_p.h"
#include "form_expectations.h"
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
    QVERIFY(Inside(*first).Engine() != nullptr);
    QVERIFY(Inside(*second).Engine() != nullptr);
  }

  // The second board's values come in every form a form designer writes:
  // enumeration keys, flag sets, colours, a font and pictures from resources.
  void formSetsEditorValues() {
    QWidget window;
    Ui::TwoBoards ui;
    ui.setupUi(&window);
    VerifyEditorValuesOfSecondBoard(*ui.ChessBrd2);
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
