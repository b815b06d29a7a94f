// The window's own control kinds: when they raise their events and when not,
// and what changes the number field.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/pictures.h"
#include "toolkit/controls.h"

using namespace zarbel;

namespace {

// The rows of `image` in which column `x` holds pixels darker than `limit`
// (grey level), from the top.
QList<int> DarkRows(const QImage& image, int x, int limit) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    if (qGray(image.pixel(x, y)) < limit) rows << y;
  }
  return rows;
}

}  // namespace

using namespace zarbel;

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The program's own style (main() sets it), whose drawing the pixel
    // checks below read.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }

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

  // Whatever selects the text of a number field (its buttons, the arrow keys,
  // Tab) leaves nothing highlighted: there is nothing to type over.
  void spinEditNeverShowsASelection_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("value");
    QTest::newRow("up button") << QStringLiteral("up button") << 4;
    QTest::newRow("down button") << QStringLiteral("down button") << 2;
    QTest::newRow("arrow key") << QStringLiteral("arrow key") << 4;
    QTest::newRow("tab") << QStringLiteral("tab") << 3;
  }
  void spinEditNeverShowsASelection() {
    QFETCH(QString, how);
    QFETCH(int, value);
    QWidget window;
    auto* before = new QLineEdit(&window);  // something to Tab away from
    before->setGeometry(0, 0, 40, 24);
    auto* spin = new TSpinEdit(&window);
    spin->setGeometry(50, 0, 33, 24);
    spin->setRange(1, 5);
    spin->setValue(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* edit = spin->findChild<QLineEdit*>();
    QVERIFY(edit != nullptr);
    QList<bool> selected;
    connect(edit, &QLineEdit::selectionChanged, this, [&] { selected << edit->hasSelectedText(); });

    // The buttons sit on the right, one above the other.
    const QPoint up(spin->width() - 6, 5);
    const QPoint down(spin->width() - 6, spin->height() - 5);
    if (how == QStringLiteral("up button")) {
      QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    } else if (how == QStringLiteral("down button")) {
      QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    } else if (how == QStringLiteral("arrow key")) {
      spin->setFocus();
      QTest::keyClick(spin, Qt::Key_Up);
    } else {
      before->setFocus();
      QTest::keyClick(before, Qt::Key_Tab);
      QVERIFY(spin->hasFocus());
    }
    QCOMPARE(spin->value(), value);
    QVERIFY(!edit->hasSelectedText());
    // Selected for a moment by the spin box itself, cleared at once.
    QVERIFY(!selected.isEmpty() || how == QStringLiteral("tab"));
    // No pixel of the field is in the highlight colour.
    const QImage shot = spin->grab().toImage();
    const QRgb highlight = spin->palette().color(QPalette::Highlight).rgb();
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        QVERIFY2(shot.pixel(x, y) != highlight, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
  }

  // The number field's frame runs along its first and last rows and columns.
  void spinEditFrameFillsTheControl() {
    TSpinEdit spin(nullptr);
    spin.resize(33, 24);
    spin.setRange(1, 5);
    const QImage shot = spin.grab().toImage();
    QCOMPARE(shot.size(), QSize(33, 24));
    const QList<int> rows = DarkRows(shot, 5, 200);  // left of the digit
    QCOMPARE(rows, (QList<int>{0, 23}));
    const QImage turned = shot.transformed(QTransform().rotate(90));
    QCOMPARE(DarkRows(turned, 12, 200).first(), 0);
    QCOMPARE(DarkRows(turned, 12, 200).last(), 32);
  }

  // A group's caption is set on the frame's top line, which runs through the
  // middle of the caption's letters; the frame fills the group's rectangle.
  void radioGroupCaptionSitsOnTheFrameLine() {
    QWidget window;
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, QColor(192, 192, 192));
    window.setPalette(ground);
    TRadioGroup group(QStringLiteral("Schwarz"),
                      {QStringLiteral("Mensch"), QStringLiteral("Computer")}, &window);
    group.setGeometry(24, 72, 113, 57);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    group.setFont(font);
    const QImage shot = group.grab().toImage();

    // The caption's letters: dark pixels in the top rows, left part.
    int textTop = -1;
    int textBottom = -1;
    int textRight = -1;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 80; ++x) {
        if (qGray(shot.pixel(x, y)) >= 80) continue;
        if (textTop < 0) textTop = y;
        textBottom = y;
        textRight = std::max(textRight, x);
      }
    QVERIFY(textTop >= 0);
    // The frame's top line, right of the caption, and its bottom line: rows
    // that differ from the silver ground.
    const int x = textRight + 10;
    QVERIFY(x < group.width() - 4);
    QList<int> lines;
    for (int y = 0; y < shot.height(); ++y) {
      if (qAbs(qGray(shot.pixel(x, y)) - 192) > 30) lines << y;
    }
    QVERIFY2(!lines.isEmpty(), "no frame line");
    QVERIFY2(lines.first() >= textTop && lines.first() <= textBottom,
             qPrintable(QStringLiteral("caption rows %1..%2, frame line at %3")
                            .arg(textTop)
                            .arg(textBottom)
                            .arg(lines.first())));
    QVERIFY(lines.last() >= group.height() - 2);
    // Around the caption the line is broken: the caption has its own ground.
    QVERIFY(qAbs(qGray(shot.pixel(textRight + 1, lines.first())) - 192) <= 30);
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

  // Above ratio 1 the copy at twice the size is read, marked with ratio 2;
  // at 1, or without such a copy, the picture itself.
  void pictureForRatioPicksTheCopyOfTheScreen_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("pictureRatio");
    QTest::newRow("1") << 1.0 << true << QSize(30, 20) << 1.0;
    QTest::newRow("1.25") << 1.25 << true << QSize(60, 40) << 2.0;
    QTest::newRow("2") << 2.0 << true << QSize(60, 40) << 2.0;
    QTest::newRow("2 without copy") << 2.0 << false << QSize(30, 20) << 1.0;
  }
  void pictureForRatioPicksTheCopyOfTheScreen() {
    QFETCH(qreal, ratio);
    QFETCH(bool, withCopy);
    QFETCH(QSize, size);
    QFETCH(qreal, pictureRatio);
    QTemporaryDir dir;
    QImage one(30, 20, QImage::Format_RGB32);
    one.fill(Qt::red);
    QVERIFY(one.save(dir.filePath(QStringLiteral("marble.bmp"))));
    if (withCopy) {
      QImage two(60, 40, QImage::Format_RGB32);
      two.fill(Qt::blue);
      QVERIFY(two.save(dir.filePath(QStringLiteral("marble@2x.png"))));
    }
    const QImage picture = PictureForRatio(dir.filePath(QStringLiteral("marble.bmp")), ratio);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    QCOMPARE(picture.pixelColor(0, 0), pictureRatio > 1 ? QColor(Qt::blue) : QColor(Qt::red));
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
