// Windows that move between screens: three screens of the offscreen platform
// (screens.json), "left" and "below" of one device pixel per logical pixel,
// "right" of two. The board follows its window's screen through Qt's public
// interface and redraws itself once for each screen it reaches, at that
// screen's resolution, also after it was put into another window.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "board_fixture.h"

using namespace zarbel;

namespace {

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// Moves a shown window onto the screen as a person drags it there.
bool MoveOnto(QWidget& window, const QString& name) {
  QScreen* screen = ScreenNamed(name);
  if (screen == nullptr) return false;
  window.move(screen->geometry().topLeft() + QPoint(40, 40));
  return QTest::qWaitFor([&] { return window.screen() == screen; });
}

}  // namespace

class ScreenChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void redrawsOnceForTheScreenReached_data();
  void redrawsOnceForTheScreenReached();
  void followsTheWindowItWasPutInto();
};

void ScreenChangeTest::initTestCase() {
  QVERIFY2(ScreenNamed(QStringLiteral("right")) != nullptr,
           "CTest starts the offscreen platform with screens.json");
  QCOMPARE(ScreenNamed(QStringLiteral("right"))->devicePixelRatio(), 2.0);
}

void ScreenChangeTest::redrawsOnceForTheScreenReached_data() {
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::newRow("to a screen of twice the pixels") << "left" << "right";
  QTest::newRow("back to a screen of single pixels") << "right" << "left";
  QTest::newRow("to a screen of the same ratio") << "left" << "below";
}

void ScreenChangeTest::redrawsOnceForTheScreenReached() {
  QFETCH(QString, from);
  QFETCH(QString, to);
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  QVERIFY(MoveOnto(*bw.window, from));
  Settle();
  TChessBrd& board = *bw.board;
  const qreal ratio = ScreenNamed(to)->devicePixelRatio();
  int paints = 0;
  board.OnPaint = [&paints](TObject*) { ++paints; };
  QVERIFY(MoveOnto(*bw.window, to));
  QTRY_COMPARE(paints, 1);
  Settle();
  QCOMPARE(paints, 1);
  QCOMPARE(board.devicePixelRatioF(), ratio);
  QCOMPARE(board.Surface().devicePixelRatio(), ratio);
  QCOMPARE(board.Surface().size(), board.size() * ratio);
  board.OnPaint = nullptr;
}

// A board taken from one window into another follows the new one's screen,
// and the old window's moves no longer reach it.
void ScreenChangeTest::followsTheWindowItWasPutInto() {
  BoardWindow first;
  QVERIFY(first.ShowAndSettle());
  QVERIFY(MoveOnto(*first.window, QStringLiteral("left")));
  auto second = std::make_unique<QWidget>();
  second->resize(620, 600);
  second->move(ScreenNamed(QStringLiteral("left"))->geometry().topLeft() + QPoint(60, 60));
  second->show();
  QVERIFY(QTest::qWaitForWindowExposed(second.get()));
  TChessBrd& board = *first.board;
  board.setParent(second.get());
  board.show();
  Settle();
  int paints = 0;
  board.OnPaint = [&paints](TObject*) { ++paints; };
  QVERIFY(MoveOnto(*first.window, QStringLiteral("below")));
  Settle();
  QCOMPARE(paints, 0);
  QVERIFY(MoveOnto(*second, QStringLiteral("below")));
  QTRY_COMPARE(paints, 1);
  board.OnPaint = nullptr;
}

QTEST_MAIN(ScreenChangeTest)
#include "tst_screen_change.moc"
