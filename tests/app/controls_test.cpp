// The window's own control kinds: when they raise their events and when not,
// and what changes the number field.

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/controls.h"
#include "app/pictures.h"

using namespace zarbel;

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void radioGroupRaisesClickOnEveryChangeOnly() {
    QWidget window;
    TRadioGroup group(QStringLiteral("Weiss"),
                      {QStringLiteral("Mensch"), QStringLiteral("Computer")}, &window);
    group.SetItemIndex(0);
    QList<int> seen;  // the selection as the handler sees it
    group.OnClick = [&] { seen << group.ItemIndex(); };
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    group.SetItemIndex(0);  // already selected
    QCOMPARE(seen, QList<int>{});
    group.SetItemIndex(1);  // raised at once, with the new selection in place
    QCOMPARE(seen, QList<int>{1});
    group.SetItemIndex(7);  // no such item
    QCOMPARE(group.ItemIndex(), 1);
    QTest::mouseClick(group.Item(0), Qt::LeftButton);
    QCOMPARE(seen, (QList<int>{1, 0}));
    QTest::mouseClick(group.Item(0), Qt::LeftButton);  // a click on the selected item
    QCOMPARE(seen, (QList<int>{1, 0}));
    group.Item(0)->setFocus();
    QTest::keyClick(group.Item(0), Qt::Key_Down);  // the arrow keys move the selection
    QCOMPARE(seen, (QList<int>{1, 0, 1}));
  }

  void listBoxClickComesFromTheUserOnly() {
    TListBox list(nullptr);
    list.resize(113, 81);
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    list.addItems({QStringLiteral("1. E2-E4"), QStringLiteral("              E7-E5"),
                   QStringLiteral("2. G1-F3")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(clicks, 0);

    const QRect second = list.visualItemRect(list.item(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(clicks, 1);
    QCOMPARE(list.currentRow(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(clicks, 2);  // the same line again
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks, 3);
    QCOMPARE(list.currentRow(), 2);
    QTest::keyClick(&list, Qt::Key_Down);  // already the last line: nothing changes
    QCOMPARE(clicks, 3);
    // Below the last line is no line.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(10, list.viewport()->height() - 2));
    QCOMPARE(clicks, 3);

    list.clear();
    list.addItems({QStringLiteral("1. D2-D4")});
    list.setCurrentRow(0);
    QCOMPARE(clicks, 3);
  }

  void spinEditChangesByButtonsAndArrowsOnly() {
    TSpinEdit spin(nullptr);
    spin.setRange(1, 5);
    spin.setValue(1);
    QList<int> changes;
    connect(&spin, &QSpinBox::valueChanged, this, [&](int v) { changes << v; });
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    spin.setFocus();

    QTest::keyClicks(&spin, QStringLiteral("4"));
    QTest::keyClick(&spin, Qt::Key_Backspace);
    QTest::keyClick(&spin, Qt::Key_PageUp);
    QWheelEvent wheel(QPointF(5, 5), spin.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&spin, &wheel);
    QCOMPARE(changes, QList<int>{});
    QCOMPARE(spin.text(), QStringLiteral("1"));

    for (int i = 0; i < 6; ++i) QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(changes, (QList<int>{2, 3, 4, 5}));  // stops at 5
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.value(), 4);
    spin.stepBy(1);  // what the up button does
    QCOMPARE(spin.value(), 5);
  }

  void toolButtonIconMakesOliveTransparent() {
    QTemporaryDir dir;
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 0));
    for (int y = 4; y < 12; ++y) {
      for (int x = 4; x < 12; ++x) {
        picture.setPixelColor(x, y, QColor(255, 0, 0));           // normal half: red
        picture.setPixelColor(x + 16, y, QColor(128, 128, 128));  // disabled half: grey
      }
    }
    const QString path = dir.filePath(QStringLiteral("tool.bmp"));
    QVERIFY(picture.save(path));

    const QIcon icon = ToolButtonIcon(path);
    QVERIFY(!icon.isNull());
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(16, 16));
    QCOMPARE(normal.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(normal.pixelColor(8, 8), QColor(255, 0, 0));
    QCOMPARE(disabled.pixelColor(15, 15).alpha(), 0);
    QCOMPARE(disabled.pixelColor(8, 8), QColor(128, 128, 128));
  }

  void unusablePicturesGiveNoIcon_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("missing") << QSize();
    QTest::newRow("too small") << QSize(16, 16);
  }
  void unusablePicturesGiveNoIcon() {
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tool.bmp"));
    if (size.isValid()) {
      QImage small(size, QImage::Format_RGB32);
      small.fill(Qt::red);
      QVERIFY(small.save(path));
    }
    QVERIFY(ToolButtonIcon(path).isNull());
    QCOMPARE(PushButtonIcon(dir.filePath(QStringLiteral("none.png"))).isNull(), true);
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
