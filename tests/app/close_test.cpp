// Closing the main window ends the program's event loop at once, wherever the
// close request comes in: also when a handler goes on waiting, or opens a
// window, between the request and the end of the loop.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/main_form.h"
#include <zarbelschach/chess_brd.h>
#include "tests/app/recording_player.h"

using namespace zarbel;

class CloseTest : public QObject {
  Q_OBJECT

 private slots:
  void closeEndsTheEventLoop_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("idle") << QStringLiteral("idle");
    QTest::newRow("a handler waits right after the close") << QStringLiteral("wait after");
    QTest::newRow("a handler opens the help right after the close") << QStringLiteral("help after");
    QTest::newRow("inside the wait of Autoplay starten") << QStringLiteral("autoplay wait");
    QTest::newRow("inside the wait of the help button") << QStringLiteral("help wait");
    QTest::newRow("while the computer plays both sides") << QStringLiteral("autoplay");
  }
  void closeEndsTheEventLoop() {
    QFETCH(QString, when);
    RecordingPlayer player;
    TForm1 form(&player);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    bool watchdogFired = false;
    // Ends the loop if the close did not; the result then tells.
    QTimer::singleShot(8000, &form, [&] {
      watchdogFired = true;
      QCoreApplication::exit(3);
    });
    auto closeNow = [&form] { form.close(); };
    if (when == QStringLiteral("idle")) {
      QTimer::singleShot(0, &form, closeNow);
    } else if (when == QStringLiteral("wait after")) {
      // The request is handled, and before the loop gets to its end a handler
      // starts a wait of its own.
      QTimer::singleShot(0, &form, [&] {
        form.close();
        form.Wave(Cue::hotclik, 300);
      });
    } else if (when == QStringLiteral("help after")) {
      QTimer::singleShot(0, &form, [&] {
        form.close();
        form.BitBtn2Click(nullptr);
      });
    } else if (when == QStringLiteral("autoplay wait")) {
      QTimer::singleShot(0, &form, [&] { form.SpeedButton1->click(); });
      QTimer::singleShot(400, &form, closeNow);
    } else if (when == QStringLiteral("help wait")) {
      QTimer::singleShot(0, &form, [&] { form.BitBtn2->click(); });
      QTimer::singleShot(100, &form, closeNow);
    } else if (when == QStringLiteral("autoplay")) {
      QTimer::singleShot(0, &form, [&] { form.SpeedButton1->click(); });
      QTimer::singleShot(2500, &form, closeNow);
    }
    const int result = QApplication::exec();
    QVERIFY(!watchdogFired);
    QCOMPARE(result, 0);
    QVERIFY(!form.isVisible());
  }
};

QTEST_MAIN(CloseTest)
#include "close_test.moc"
