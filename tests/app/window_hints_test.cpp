// A window of one size whose platform offers to maximise it all the same:
// it goes back to its normal state and its size, whatever it is given.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/window_hints.h"

using namespace zarbel;

class WindowHintsTest : public QObject {
  Q_OBJECT

 private slots:
  void offscreenIsNoWaylandSession() { QVERIFY(!OnWayland()); }

  void maximisingIsUndone_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
  }
  void maximisingIsUndone() {
    QFETCH(int, state);
    QWidget window;
    window.setFixedSize(532, 395);
    KeepNormalStateEverywhere(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // As Qt's decoration asks for it: on the native window.
    window.windowHandle()->setWindowStates(Qt::WindowState(state));
    // The compositor's size is taken while the state lasts ...
    QTRY_VERIFY(window.width() > 532);
    // ... and the normal state and size come back.
    QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowStates(Qt::WindowNoState));
    QTRY_COMPARE(window.size(), QSize(532, 395));
    QCOMPARE(window.windowState(), Qt::WindowNoState);
  }

  void anotherSizeIsGivenBack() {
    QWidget window;
    window.setFixedSize(532, 395);
    KeepNormalStateEverywhere(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Any size can be taken (a compositor insists on its own for a maximised
    // window); in the normal state it is given back.
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window.resize(700, 500);
    QTRY_COMPARE(window.size(), QSize(532, 395));
    window.windowHandle()->resize(600, 450);  // as a drag at the border would
    QTRY_COMPARE(window.size(), QSize(532, 395));
  }

  // Off Wayland the window stays as it is: its size fixed by its limits.
  void offWaylandNothingChanges() {
    QWidget window;
    window.setFixedSize(532, 395);
    KeepNormalState(&window);
    QCOMPARE(window.maximumSize(), QSize(532, 395));
    QCOMPARE(window.minimumSize(), QSize(532, 395));
  }
};

QTEST_MAIN(WindowHintsTest)
#include "window_hints_test.moc"
