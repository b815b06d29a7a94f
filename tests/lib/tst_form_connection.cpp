// A form that connects a board signal to a slot in Qt Designer's own
// connection format, compiled with uic: the connection works.
#include <QCheckBox>
#include <QTest>
#include <zarbelschach/chess_brd.h>

#include "ui_board_and_status.h"

using namespace zarbel;

class FormConnectionTest : public QObject {
  Q_OBJECT

 private slots:
  void aMoveReachesTheConnectedSlot() {
    QWidget form;
    Ui::BoardAndStatus ui;
    ui.setupUi(&form);
    QVERIFY(ui.whiteToMove->isChecked());
    QVERIFY(ui.ChessBrd1->MakeMove(Square::E2, Square::E4));
    QVERIFY(!ui.whiteToMove->isChecked());
    QVERIFY(ui.ChessBrd1->TakeBackMove());
    QVERIFY(ui.whiteToMove->isChecked());
  }
};

QTEST_MAIN(FormConnectionTest)
#include "tst_form_connection.moc"
