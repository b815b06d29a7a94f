// The main window on screens of one and of two device pixels per logical
// pixel: CTest runs this program under QT_SCALE_FACTOR 1 and 2 and names the
// ratio it set in ZARBEL_EXPECTED_RATIO. The window's icons carry pictures for
// both, the board gets the 2x marble and piece set only on the 2x screen, and
// every size stays the same in logical pixels.

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "app/main_form.h"
#include <zarbelschach/chess_brd.h>
#include "resources/resource_paths.h"
#include "tests/app/recording_player.h"

using namespace zarbel;

class ScreenRatioTest : public QObject {
  Q_OBJECT

  // The icon's picture for a 16 x 16 place on a screen of the ratio, as the
  // button draws it.
  static QImage Shown(const QIcon& icon, qreal ratio, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(16, 16), ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
  }

  // The board holds the marble and piece set drawn for a screen of `ratio`
  // (twice the size above 1), and in logical pixels it is the same on every
  // screen, the custom set in force.
  static void ExpectPicturesFor(const TChessBrd& board, qreal ratio) {
    const bool twice = ratio > 1;
    QCOMPARE(board.BorderBitmap().size(), twice ? QSize(1280, 960) : QSize(640, 480));
    QCOMPARE(board.BorderBitmap().devicePixelRatio(), twice ? 2.0 : 1.0);
    QCOMPARE(board.CustomPieceSet().size(), twice ? QSize(432, 288) : QSize(216, 144));
    QCOMPARE(board.CustomPieceSet().devicePixelRatio(), twice ? 2.0 : 1.0);
    QCOMPARE(board.PieceImageSize(), 36);
    QCOMPARE(board.SizeOfSquare(), 41);
    QCOMPARE(board.size(), QSize(376, 376));
  }

  // The largest difference of one channel (alpha included) between two
  // pictures of one size; 255 when the sizes differ.
  static int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
        for (const int d :
             {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
          largest = std::max(largest, std::abs(d));
      }
    return largest;
  }

 private slots:
  void initTestCase() {
    bool ok = false;
    ratio_ = qEnvironmentVariable("ZARBEL_EXPECTED_RATIO").toDouble(&ok);
    QVERIFY2(ok, "CTest sets ZARBEL_EXPECTED_RATIO with QT_SCALE_FACTOR");
    QCOMPARE(qApp->devicePixelRatio(), ratio_);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    form_ = std::make_unique<TForm1>(&player_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->devicePixelRatioF(), ratio_);
  }
  void cleanupTestCase() { form_.reset(); }

  void boardGetsThePicturesOfItsScreen() { ExpectPicturesFor(*form_->ChessBrd1, ratio_); }

  void windowKeepsItsLogicalLayout() {
    QCOMPARE(form_->size(), QSize(532, 395));
    QCOMPARE(form_->Panel1->geometry(), QRect(376, 0, 156, 376));
    QCOMPARE(form_->StatusBar1->geometry(), QRect(0, 376, 532, 19));
    QCOMPARE(form_->BitBtn1->geometry(), QRect(24, 264, 113, 25));
    QCOMPARE(form_->SpeedButton1->geometry(), QRect(40, 344, 25, 25));
    QCOMPARE(form_->SpeedButton1->iconSize(), QSize(16, 16));
  }

  // Whatever the screen, each button's icon holds the 1x picture and the one
  // at twice the size, and draws the one that fits the ratio asked for.
  void buttonIconsCarryBothPictures_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("picture");
    QTest::newRow("autoplay start") << 0 << QString::fromLatin1(resources::kAutoplayStartButton);
    QTest::newRow("take back") << 1 << QString::fromLatin1(resources::kTakeBackButton);
    QTest::newRow("autoplay stop") << 2 << QString::fromLatin1(resources::kAutoplayStopButton);
    QTest::newRow("new game") << 3 << QString::fromLatin1(resources::kOkButton);
    QTest::newRow("help") << 4 << QString::fromLatin1(resources::kHelpButton);
  }
  void buttonIconsCarryBothPictures() {
    QFETCH(int, button);
    QFETCH(QString, picture);
    QAbstractButton* buttons[] = {form_->SpeedButton1, form_->SpeedButton2, form_->SpeedButton3,
                                  form_->BitBtn1, form_->BitBtn2};
    const QIcon icon = buttons[button]->icon();
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));

    const QImage one = Shown(icon, 1.0), two = Shown(icon, 2.0);
    QCOMPARE(one.size(), QSize(16, 16));
    QCOMPARE(two.size(), QSize(32, 32));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    // The 2x pixmap is the 2x picture itself (its normal half), not the 1x
    // one enlarged; half-covered pixels may round by a step or two, as Qt
    // keeps pixmaps premultiplied.
    const QImage file = QImage(resources::Path2x(picture)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(LargestDifference(two, file.copy(0, 0, 32, 32)) <= 2);
    if (button < 3) {
      QVERIFY(LargestDifference(Shown(icon, 2.0, QIcon::Disabled), file.copy(32, 0, 32, 32)) <= 2);
    }
  }

  void windowIconOffersEverySize() {
    const QList<QSize> sizes = form_->windowIcon().availableSizes();
    for (const int size : resources::kAppIconSizes) {
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    // For a 32 x 32 place on this screen Qt picks the picture of the device size.
    const int device = qRound(32 * ratio_);
    QCOMPARE(form_->windowIcon().pixmap(QSize(32, 32), ratio_).size(), QSize(device, device));
  }

  // Last: it takes the window through the other ratio and back.
  void picturesFollowTheScreen() {
    const TChessBrd& board = *form_->ChessBrd1;
    // A screen of the same ratio reads nothing again.
    const qint64 marble = board.BorderBitmap().cacheKey();
    const qint64 pieces = board.CustomPieceSet().cacheKey();
    QWindow* window = form_->windowHandle();
    emit window->screenChanged(window->screen());
    QCOMPARE(board.BorderBitmap().cacheKey(), marble);
    QCOMPARE(board.CustomPieceSet().cacheKey(), pieces);
    for (const qreal ratio : {ratio_ > 1 ? 1.0 : 2.0, ratio_}) {
      form_->UsePicturesFor(ratio);
      ExpectPicturesFor(board, ratio);
      if (QTest::currentTestFailed()) return;
    }
  }

 private:
  qreal ratio_ = 0;
  RecordingPlayer player_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"
