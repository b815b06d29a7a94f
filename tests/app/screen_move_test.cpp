// The main window dragged between screens of the offscreen platform
// (tests/board/screens.json: "left" and "below" of one device pixel per
// logical pixel, "right" of two). Reaching a screen, the board gets the marble
// and piece set drawn for its ratio and redraws at that resolution; a screen
// of the same ratio reads no picture again.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/main_form.h"
#include <zarbelschach/chess_brd.h>
#include "tests/app/recording_player.h"

using namespace zarbel;

namespace {

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

}  // namespace

class ScreenMoveTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesFollowTheWindowsScreen() {
    QScreen* left = ScreenNamed(QStringLiteral("left"));
    QVERIFY2(left != nullptr && ScreenNamed(QStringLiteral("right")) != nullptr,
             "CTest starts the offscreen platform with screens.json");
    RecordingPlayer player;
    TForm1 form(&player);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.move(left->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form.screen(), left);
    const TChessBrd& board = *form.ChessBrd1;
    QTRY_COMPARE(board.Surface().devicePixelRatio(), 1.0);
    QCOMPARE(board.BorderBitmap().devicePixelRatio(), 1.0);

    struct Move {
      const char* screen;
      bool newPictures;  // the board reads the pictures again
    } const moves[] = {{"right", true}, {"left", true}, {"below", false}, {"right", true}};
    for (const Move& move : moves) {
      QScreen* screen = ScreenNamed(QString::fromLatin1(move.screen));
      const qreal ratio = screen->devicePixelRatio();
      const qint64 marble = board.BorderBitmap().cacheKey();
      const qint64 pieces = board.CustomPieceSet().cacheKey();
      form.move(screen->geometry().topLeft() + QPoint(20, 20));
      QTRY_COMPARE(form.screen(), screen);
      QTRY_COMPARE(board.Surface().devicePixelRatio(), ratio);
      QCOMPARE(board.BorderBitmap().devicePixelRatio(), ratio);
      QCOMPARE(board.BorderBitmap().size(), ratio > 1 ? QSize(1280, 960) : QSize(640, 480));
      QCOMPARE(board.CustomPieceSet().devicePixelRatio(), ratio);
      QCOMPARE(board.CustomPieceSet().size(), ratio > 1 ? QSize(432, 288) : QSize(216, 144));
      QCOMPARE(board.BorderBitmap().cacheKey() != marble, move.newPictures);
      QCOMPARE(board.CustomPieceSet().cacheKey() != pieces, move.newPictures);
      // In logical pixels nothing changed.
      QCOMPARE(board.size(), QSize(376, 376));
      QCOMPARE(board.PieceImageSize(), 36);
    }
  }
};

QTEST_MAIN(ScreenMoveTest)
#include "screen_move_test.moc"
