// What the board paints on its surface: frame, labels, squares, textures,
// grid lines and pieces.
#include <QFile>
#include <QTest>

#include "board_fixture.h"
#include "test_pictures.h"

using namespace zarbel;

namespace {

QRgb Rgb(TColor c) {
  return ToQColor(c).rgb();
}

bool IsRgb(const TChessBrd& board, int x, int y, QRgb expected) {
  return (board.Surface().pixel(x, y) & 0xFFFFFF) == (expected & 0xFFFFFF);
}

int CountRgb(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
  return count;
}

}  // namespace

class PaintingTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultBoard();
  void mainWindowSettings();
  void mainWindowScreenshot();
  void turnedBoardReversesLabelsAndSquares();
  void texturesAreLaidFromTheControlsCorner_data();
  void texturesAreLaidFromTheControlsCorner();
  void texturesFollowTheBoardsSize_data();
  void texturesFollowTheBoardsSize();
  void emptyPictureFallsBackToColour_data();
  void emptyPictureFallsBackToColour();
  void squareRepaintDrawsBlackLinesUntilGridIsRedrawn();
  void movesRestoreTheGridLineColour();
  void lineStyleModesAreTakenOver_data();
  void lineStyleModesAreTakenOver();
  void framesAndGridLinesAreWhole_data();
  void framesAndGridLinesAreWhole();
};

void PaintingTest::defaultBoard() {
  TChessBrd board;
  board.PaintBoard();
  QCOMPARE(board.Surface().size(), QSize(368, 368));
  QCOMPARE(board.SizeOfSquare(), 40);
  const QImage& s = board.Surface();
  // The frame ring is black all over: no labels, no texture.
  const QRgb black = Rgb(clBlack);
  QCOMPARE(CountRgb(s, QRect(0, 0, 368, 24), black), 368 * 24);
  QCOMPARE(CountRgb(s, QRect(0, 344, 368, 24), black), 368 * 24);
  QCOMPARE(CountRgb(s, QRect(0, 24, 24, 320), black), 24 * 320);
  QCOMPARE(CountRgb(s, QRect(344, 24, 24, 320), black), 24 * 320);
  // Empty squares of rank 6 are silver and gray all over: no grid lines.
  QCOMPARE(CountRgb(s, QRect(24, 104, 40, 40), Rgb(clSilver)), 1600);  // a6
  QCOMPARE(CountRgb(s, QRect(64, 104, 40, 40), Rgb(clGray)), 1600);    // b6
  // The pieces of the initial position stand on ranks 8, 7, 2 and 1 only.
  QVERIFY(CountRgb(s, QRect(184, 264, 40, 40), Rgb(clSilver)) < 1600);  // e2
  QVERIFY(CountRgb(s, QRect(184, 24, 40, 40), Rgb(clSilver)) < 1600);   // e8
  QCOMPARE(CountRgb(s, QRect(184, 184, 40, 40), Rgb(clSilver)), 1600);  // e4
  QVERIFY(!SaveScreenshot(s, QStringLiteral("default_board")).isEmpty());
}

void PaintingTest::mainWindowSettings() {
  TChessBrd board;
  const QImage marble = MakeStandInMarble();
  ApplyMainWindowSettings(board, marble, MakeTestPieceSet(36));
  Settle();
  QCOMPARE(board.width(), 376);
  QCOMPARE(board.height(), 376);
  QCOMPARE(board.SizeOfSquare(), 41);
  QCOMPARE(board.PieceImageSize(), 36);
  const QImage& s = board.Surface();
  QCOMPARE(s.size(), QSize(376, 376));

  // The texture covers the frame (tiled from the corner); the yellow frame
  // colour never shows while it is present.
  for (const QPoint p : {QPoint(2, 2), QPoint(200, 2), QPoint(370, 5), QPoint(5, 370)})
    QCOMPARE(QColor(s.pixel(p)), QColor(marble.pixel(p)));
  QCOMPARE(CountRgb(s, QRect(0, 0, 376, 24), Rgb(clYellow)), 0);

  // Outer and inner frame in the black of the default pen.
  for (const QPoint p : {QPoint(0, 100), QPoint(375, 100), QPoint(100, 0), QPoint(100, 375),
                         QPoint(23, 100), QPoint(352, 100), QPoint(100, 23), QPoint(100, 352)})
    QVERIFY2(IsRgb(board, p.x(), p.y(), Rgb(clBlack)),
             qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

  // Yellow light and blue dark squares, black grid lines between them.
  QVERIFY(IsRgb(board, 30, 112, Rgb(clYellow)));  // a6
  QVERIFY(IsRgb(board, 70, 112, Rgb(clBlue)));    // b6
  QVERIFY(IsRgb(board, 65, 112, Rgb(clBlack)));   // line between a6 and b6
  QVERIFY(IsRgb(board, 30, 106, Rgb(clBlack)));   // line between a7 and a6

  // White labels on all four sides, one per row and column.
  const QRgb white = Rgb(clWhite);
  for (int i = 0; i < 8; ++i) {
    const int along = 24 + 41 * i;
    QVERIFY2(CountRgb(s, QRect(1, along, 22, 41), white) > 0, "west");
    QVERIFY2(CountRgb(s, QRect(353, along, 22, 41), white) > 0, "east");
    QVERIFY2(CountRgb(s, QRect(along, 1, 41, 22), white) > 0, "north");
    QVERIFY2(CountRgb(s, QRect(along, 353, 41, 22), white) > 0, "south");
  }
  // The digit of screen row 0 stands at (9, 41): nothing white left of it
  // or above it within its row of the frame.
  QCOMPARE(CountRgb(s, QRect(1, 24, 8, 41), white), 0);
  QCOMPARE(CountRgb(s, QRect(1, 24, 22, 17), white), 0);

  // The 36-pixel custom pieces stand 2 pixels right of and below the
  // square's corner: e2's White pawn covers (190, 272) to (225, 307), except
  // its transparent top-left corner.
  const QColor pawn = TestPieceColor(0, 0);
  QCOMPARE(QColor(s.pixel(225, 307)), pawn);
  QCOMPARE(QColor(s.pixel(190, 307)), pawn);
  QCOMPARE(QColor(s.pixel(225, 272)), pawn);
  QVERIFY(IsRgb(board, 190, 272, Rgb(clYellow)));           // transparent corner
  QVERIFY(IsRgb(board, 189, 300, Rgb(clYellow)));           // left of the image
  QVERIFY(IsRgb(board, 226, 300, Rgb(clYellow)));           // right of the image
  QVERIFY(IsRgb(board, 200, 308, Rgb(clYellow)));           // below the image
  QCOMPARE(QColor(s.pixel(61, 61)), TestPieceColor(1, 3));  // Black rook on a8
}

void PaintingTest::mainWindowScreenshot() {
  // With the program's own pictures, as a person sees the board at start.
  const QImage marble(QStringLiteral(":/form/marble.bmp"));
  const QImage customSet(QStringLiteral(":/form/custom_set.bmp"));
  if (marble.isNull() || customSet.isNull()) QSKIP("the program's pictures are not linked in");
  TChessBrd board;
  ApplyMainWindowSettings(board, marble, customSet);
  Settle();
  QCOMPARE(board.PieceImageSize(), 36);
  QVERIFY(!SaveScreenshot(board.Surface(), QStringLiteral("main_window_settings")).isEmpty());
}

void PaintingTest::turnedBoardReversesLabelsAndSquares() {
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), MakeTestPieceSet(36));
  board.SetBorderColor(clBlack);
  Settle();
  const QImage normal = board.Surface().copy();
  board.SetWhiteOnTop(true);
  const QImage turned = board.Surface().copy();

  auto north = [](const QImage& s, int column) { return s.copy(24 + 41 * column, 1, 41, 22); };
  auto west = [](const QImage& s, int row) { return s.copy(1, 24 + 41 * row, 22, 41); };
  // Different labels look different, so the comparisons below mean something.
  QVERIFY(north(normal, 0) != north(normal, 1));
  QVERIFY(west(normal, 0) != west(normal, 1));
  for (int i = 0; i < 8; ++i) {
    // "HGFEDCBA" instead of "ABCDEFGH", digits 1 to 8 instead of 8 to 1.
    QCOMPARE(north(turned, i), north(normal, 7 - i));
    QCOMPARE(west(turned, i), west(normal, 7 - i));
  }
  // White's rook from h1 now stands top left, Black's from a8 bottom right.
  QCOMPARE(QColor(turned.pixel(61, 61)), TestPieceColor(0, 3));
  QCOMPARE(QColor(turned.pixel(348, 348)), TestPieceColor(1, 3));
  QVERIFY(!SaveScreenshot(turned, QStringLiteral("turned_board")).isEmpty());
}

void PaintingTest::texturesAreLaidFromTheControlsCorner_data() {
  QTest::addColumn<int>("square");
  QTest::addColumn<QPoint>("corner");
  QTest::newRow("a8") << 1 << QPoint(24, 24);
  QTest::newRow("c8") << 3 << QPoint(104, 24);
  QTest::newRow("b7") << 10 << QPoint(64, 64);
  QTest::newRow("h1") << 64 << QPoint(304, 304);
}

void PaintingTest::texturesAreLaidFromTheControlsCorner() {
  QFETCH(int, square);
  QFETCH(QPoint, corner);
  TChessBrd board;
  board.SetPosition(QString());
  const QImage texture = MakeCoordinateTexture(100, 100, 77);
  board.SetSquareLight(texture);
  QCOMPARE(board.SquareToPixel(ToSquare(square)), corner);
  // Each pixel of the square shows the texture pixel that lies under it when
  // the texture is tiled from the control's (0, 0), not the texture's corner.
  for (int dy = 0; dy < 40; dy += 7) {
    for (int dx = 0; dx < 40; dx += 7) {
      const int x = corner.x() + dx;
      const int y = corner.y() + dy;
      QCOMPARE(QColor(board.Surface().pixel(x, y)), QColor(texture.pixel(x % 100, y % 100)));
    }
  }
  // A single repaint of the square lays the texture the same way.
  const QImage before = board.Surface().copy();
  board.PaintSquare(ToSquare(square));
  QCOMPARE(board.Surface(), before);
}

void PaintingTest::texturesFollowTheBoardsSize_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("larger than every size") << 600;
  QTest::newRow("outgrown") << 400;
}

void PaintingTest::texturesFollowTheBoardsSize() {
  QFETCH(int, side);
  TChessBrd board;
  const QImage texture = MakeCoordinateTexture(side, side, 31);
  board.SetBorderBitmap(texture);
  // The frame's far corner shows the texture tiled from (0, 0), at the
  // default size, after growing to 528 pixels and after shrinking back.
  for (int square : {40, 60, 40}) {
    board.SetSizeOfSquare(square);
    board.PaintBoard();
    const int far = board.width() - 6;
    QCOMPARE(QColor(board.Surface().pixel(far, far)),
             QColor(texture.pixel(far % side, far % side)));
    QCOMPARE(QColor(board.Surface().pixel(far, 5)), QColor(texture.pixel(far % side, 5)));
  }
}

void PaintingTest::emptyPictureFallsBackToColour_data() {
  QTest::addColumn<QImage>("picture");
  QTest::newRow("no picture") << QImage();
  QTest::newRow("0 x 0") << QImage(0, 0, QImage::Format_RGB32);
  QTest::newRow("no width") << QImage(0, 5, QImage::Format_RGB32);
  QTest::newRow("no height") << QImage(7, 0, QImage::Format_RGB32);
}

void PaintingTest::emptyPictureFallsBackToColour() {
  QFETCH(QImage, picture);
  TChessBrd board;
  board.SetPosition(QString());
  board.SetSquareDark(picture);
  board.SetBorderBitmap(picture);
  QCOMPARE(CountRgb(board.Surface(), QRect(64, 104, 40, 40), Rgb(clGray)), 1600);
  QCOMPARE(CountRgb(board.Surface(), QRect(0, 0, 368, 24), Rgb(clBlack)), 368 * 24);
}

void PaintingTest::squareRepaintDrawsBlackLinesUntilGridIsRedrawn() {
  TChessBrd board;
  board.SetPosition(QString());
  TPen red;
  red.Color = clRed;
  board.SetLineStyle(red);
  board.SetBoardLines(true);
  // A full repaint draws the lines in LineStyle's colour.
  QVERIFY(IsRgb(board, 64, 110, Rgb(clRed)));  // left edge of b6
  QVERIFY(IsRgb(board, 70, 104, Rgb(clRed)));  // top edge of b6
  // Repainting b6 alone draws the lines inside it black.
  board.PaintSquare(Square::B6);
  QVERIFY(IsRgb(board, 64, 110, Rgb(clBlack)));
  QVERIFY(IsRgb(board, 70, 104, Rgb(clBlack)));
  QVERIFY(IsRgb(board, 64, 150, Rgb(clRed)));   // b5 was not repainted
  QVERIFY(IsRgb(board, 104, 110, Rgb(clRed)));  // c6's edge belongs to c6
  QVERIFY(IsRgb(board, 70, 110, Rgb(clGray)));  // b6 itself
  // DrawGridLines gives them their colour back.
  board.DrawGridLines();
  QVERIFY(IsRgb(board, 64, 110, Rgb(clRed)));
  QVERIFY(IsRgb(board, 70, 104, Rgb(clRed)));
}

void PaintingTest::movesRestoreTheGridLineColour() {
  TChessBrd board;
  board.SetAnimateMoves(false);
  TPen red;
  red.Color = clRed;
  board.SetLineStyle(red);
  board.SetBoardLines(true);
  QVERIFY(board.DoMove(Square::E2, Square::E4));
  // e2 (184..223, 264..303) and e4 (184..223, 184..223) were repainted.
  QVERIFY(IsRgb(board, 184, 280, Rgb(clRed)));
  QVERIFY(IsRgb(board, 200, 264, Rgb(clRed)));
  QVERIFY(IsRgb(board, 184, 200, Rgb(clRed)));
  QVERIFY(IsRgb(board, 190, 270, Rgb(clSilver)));  // e2 is empty now
}

void PaintingTest::lineStyleModesAreTakenOver_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("style");
  QTest::addColumn<QRgb>("frame");  // outer frame pixel over the black frame
  QTest::addColumn<QRgb>("line");   // grid line pixel over a silver square
  const QRgb white = qRgb(255, 255, 255);
  QTest::newRow("copy") << int(TPenMode::pmCopy) << int(TPenStyle::psSolid) << white << white;
  QTest::newRow("xor") << int(TPenMode::pmXor) << int(TPenStyle::psSolid) << white
                       << qRgb(63, 63, 63);
  QTest::newRow("nop") << int(TPenMode::pmNop) << int(TPenStyle::psSolid) << qRgb(0, 0, 0)
                       << qRgb(192, 192, 192);
  QTest::newRow("clear style") << int(TPenMode::pmCopy) << int(TPenStyle::psClear) << qRgb(0, 0, 0)
                               << qRgb(192, 192, 192);
}

void PaintingTest::lineStyleModesAreTakenOver() {
  QFETCH(int, mode);
  QFETCH(int, style);
  QFETCH(QRgb, frame);
  QFETCH(QRgb, line);
  TChessBrd board;
  UseLinePen(board, clWhite, static_cast<TPenMode>(mode), static_cast<TPenStyle>(style));
  QVERIFY(IsRgb(board, 0, 100, frame));
  QVERIFY(IsRgb(board, 104, 30, line));  // left edge of the light square c8
}

void PaintingTest::framesAndGridLinesAreWhole_data() {
  QTest::addColumn<int>("mode");
  QTest::newRow("copy") << int(TPenMode::pmCopy);
  // Xor shows a pixel drawn twice: a frame's corner must be drawn once.
  QTest::newRow("xor") << int(TPenMode::pmXor);
}

void PaintingTest::framesAndGridLinesAreWhole() {
  QFETCH(int, mode);
  TChessBrd board;
  board.SetBorderColor(clBlue);
  UseLinePen(board, clYellow, static_cast<TPenMode>(mode));
  const QImage& s = board.Surface();
  const int w = 368;
  const int b = 24;
  const QRgb onFrame = mode == int(TPenMode::pmXor) ? Rgb(clBlue) ^ Rgb(clYellow) : Rgb(clYellow);
  auto ring = [&](int first, int last) {
    return CountRgb(s, QRect(first, first, last - first + 1, 1), onFrame) +
           CountRgb(s, QRect(first, last, last - first + 1, 1), onFrame) +
           CountRgb(s, QRect(first, first + 1, 1, last - first - 1), onFrame) +
           CountRgb(s, QRect(last, first + 1, 1, last - first - 1), onFrame);
  };
  QCOMPARE(ring(0, w - 1), 4 * (w - 1));
  QCOMPARE(ring(b - 1, w - b), 4 * (w - 2 * b + 1));
  if (mode != int(TPenMode::pmCopy)) return;  // crossings of xor lines cancel out
  // Each grid line runs over the whole grid, up to the inner frame.
  for (int i = 1; i <= 7; ++i) {
    QCOMPARE(CountRgb(s, QRect(b + i * 40, b, 1, 320), Rgb(clYellow)), 320);
    QCOMPARE(CountRgb(s, QRect(b, b + i * 40, 320, 1), Rgb(clYellow)), 320);
  }
}

QTEST_MAIN(PaintingTest)
#include "tst_painting.moc"
