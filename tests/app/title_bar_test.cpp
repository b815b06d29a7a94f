// The main window's own title bar (used where Qt would decorate the window
// itself, on Wayland), offscreen: the window keeps its picture below the bar,
// the bar offers minimise and close only, and both buttons do their work.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/main_form.h"
#include "app/title_bar.h"
#include <zarbelschach/chess_brd.h>
#include "tests/app/recording_player.h"

using namespace zarbel;

class TitleBarTest : public QObject {
  Q_OBJECT

  // A window as the program builds it, shown; with its own title bar when
  // `ownBar`.
  std::unique_ptr<TForm1> ShownForm(bool ownBar) {
    auto form = std::make_unique<TForm1>(&player_);
    if (ownBar) InstallOwnTitleBar(form.get());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
  }

  static TitleBar* BarOf(const QWidget& form) {
    return form.findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
    QFile::remove(QStringLiteral("game.HLP"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }

  // Offscreen, as on X11, Qt draws no decoration of its own: the window is
  // left as it is.
  void notWantedWithoutQtDecoration() { QVERIFY(!QtDecoratesWindows()); }

  // Every control keeps its place relative to the others, one bar's height
  // lower; the window grows by that height and stays of fixed size.
  void keepsTheLayoutBelowTheBar() {
    const auto plain = ShownForm(false);
    const auto barred = ShownForm(true);
    QVERIFY(plain && barred);
    const int h = TitleBar::kHeight;
    QCOMPARE(barred->size(), plain->size() + QSize(0, h));
    QCOMPARE(barred->minimumSize(), barred->maximumSize());
    QCOMPARE(barred->windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(BarOf(*plain), nullptr);
    TitleBar* bar = BarOf(*barred);
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->geometry(), QRect(0, 0, plain->width(), h));
    const QList<QWidget*> before = plain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> after = barred->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(after.size(), before.size() + 1);
    for (int i = 0; i < before.size(); ++i) {
      QCOMPARE(after[i]->metaObject(), before[i]->metaObject());
      QCOMPARE(after[i]->geometry(), before[i]->geometry().translated(0, h));
    }
    QCOMPARE(barred->ChessBrd1->pos(), QPoint(0, h));
    QCOMPARE(barred->Panel1->geometry(), plain->Panel1->geometry().translated(0, h));
    QCOMPARE(barred->StatusBar1->geometry(), plain->StatusBar1->geometry().translated(0, h));

    // The picture below the bar is the plain window's, pixel for pixel.
    const QImage plainShot = plain->grab().toImage();
    const QImage barredShot = barred->grab().toImage();
    QCOMPARE(barredShot.copy(0, h, plain->width(), plain->height()), plainShot);
  }

  // Minimise and close, no maximise; the bar shows the caption in light
  // letters on its own colour left of the buttons, and nothing else there.
  void offersMinimiseAndCloseOnly() {
    const auto form = ShownForm(true);
    QVERIFY(form);
    TitleBar* bar = BarOf(*form);
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(bar->MinimizeButton()->accessibleName(), QStringLiteral("Minimieren"));
    QCOMPARE(bar->CloseButton()->accessibleName(), QStringLiteral("Schließen"));
    QVERIFY(bar->MinimizeButton()->geometry().right() < bar->CloseButton()->x());
    QCOMPARE(bar->CloseButton()->geometry().right(), bar->width() - 3);

    const QImage shot = bar->grab().toImage();
    const QRgb ground = shot.pixel(bar->MinimizeButton()->x() - 2, 1);
    int letters = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 20; x < bar->MinimizeButton()->x() - 2; ++x)
        if (qGray(shot.pixel(x, y)) > qGray(ground) + 60) ++letters;
    QVERIFY2(letters > 300, qPrintable(QString::number(letters)));
    // The caption ends within the bar, well before the buttons: the window
    // is wide enough for all of it.
    for (int y = 0; y < shot.height(); ++y)
      for (int x = bar->MinimizeButton()->x() - 40; x < bar->MinimizeButton()->x(); ++x)
        QCOMPARE(shot.pixel(x, y), ground);
  }

  void minimiseButtonMinimises() {
    const auto form = ShownForm(true);
    QVERIFY(form);
    QTest::mouseClick(BarOf(*form)->MinimizeButton(), Qt::LeftButton);
    QTRY_VERIFY(form->windowState() & Qt::WindowMinimized);
  }

  void closeButtonCloses() {
    const auto form = ShownForm(true);
    QVERIFY(form);
    QTest::mouseClick(BarOf(*form)->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY(!form->isVisible());
  }

 private:
  QTemporaryDir dir_;
  RecordingPlayer player_;
};

QTEST_MAIN(TitleBarTest)
#include "title_bar_test.moc"
