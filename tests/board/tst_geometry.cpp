// Geometry of the board: squares to pixels and back, in both orientations,
// and how the size settles after the size properties change.
#include <QTest>
#include <climits>
#include <cmath>

#include "board/core/device_grid.h"
#include "board_fixture.h"

using namespace zarbel;

namespace {

// A board of 376 x 376 pixels with 24-pixel frame and 41-pixel squares.
void MakeMainWindowSize(TChessBrd& board) {
  // The sizes agree: 24 + 8 × 41 + 24 = 376, so nothing is left over to resize.
  board.SetWidth(376);
  board.SetHeight(376);
  board.SetSizeOfBorder(24);
  board.SetSizeOfSquare(41);
  // Settle runs after the setters and before any check reads the geometry.
  Settle();
}

}  // namespace

class GeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void constructedBoardHasDefaultGeometry();
  void pixelToSquare_data();
  void pixelToSquare();
  void squareToPixel_data();
  void squareToPixel();
  void everyPixelOfASquareMapsBack_data();
  void everyPixelOfASquareMapsBack();
  void sizeSettlesFromTheMean_data();
  void sizeSettlesFromTheMean();
  void sizeWithoutRoomForSquaresPaintsFrameOnly_data();
  void sizeWithoutRoomForSquaresPaintsFrameOnly();
  void extremeSizeValuesStayBounded_data();
  void extremeSizeValuesStayBounded();
  void nonSquaresDrawNothing();
  void deviceGridSnapsLogicalPixels_data();
  void deviceGridSnapsLogicalPixels();
  void neighboursShareTheirDeviceEdge();
};

// The defaults agree as well: 24 + 8 × 40 + 24 = 368.
void GeometryTest::constructedBoardHasDefaultGeometry() {
  TChessBrd board;
  QCOMPARE(board.width(), 368);
  QCOMPARE(board.height(), 368);
  QCOMPARE(board.SizeOfSquare(), 40);
  QCOMPARE(board.SizeOfBorder(), 24);
  QCOMPARE(board.BoardLeft(), 24);
  QCOMPARE(board.BoardTop(), 24);
  QCOMPARE(board.PieceImageSize(), 40);
  QVERIFY(!board.FirstPaintDone());
  // No surface exists before the first paint.
  QVERIFY(board.Surface().isNull());
}

void GeometryTest::pixelToSquare_data() {
  QTest::addColumn<bool>("whiteOnTop");
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  QTest::addColumn<int>("expected");
  // Squares are numbered from 1 at a8 to 64 at h1; turned, square n shows where 65 - n would be.
  // The grid spans pixels 24 to 351, because 24 + 8 × 41 - 1 = 351.
  const struct {
    const char* name;
    int x, y, normal, turned;
  } rows[] = {
      {"first grid pixel", 24, 24, 1, 64},       {"last grid pixel", 351, 351, 64, 1},
      {"right of the grid", 352, 100, 0, 0},     {"left of the grid", 23, 100, 0, 0},
      {"above the grid", 100, 23, 0, 0},         {"below the grid", 100, 352, 0, 0},
      {"top-right corner", 351, 24, 8, 57},      {"inside e2", 200, 290, 53, 12},
      {"e2 last pixel", 228, 310, 53, 12},       {"far outside", -5000, INT_MAX, 0, 0},
      {"most negative", INT_MIN, INT_MIN, 0, 0},
  };
  // Each row is added once per orientation, with the answer that orientation expects.
  for (const auto& r : rows) {
    QTest::addRow("%s, normal", r.name) << false << r.x << r.y << r.normal;
    QTest::addRow("%s, turned", r.name) << true << r.x << r.y << r.turned;
  }
}

void GeometryTest::pixelToSquare() {
  QFETCH(bool, whiteOnTop);
  QFETCH(int, x);
  QFETCH(int, y);
  QFETCH(int, expected);
  TChessBrd board;
  MakeMainWindowSize(board);
  board.SetWhiteOnTop(whiteOnTop);
  // Confirms that the size of 41 is in force before mapping.
  QCOMPARE(board.SizeOfSquare(), 41);
  QCOMPARE(SquareNumber(board.PixelToSquare(x, y)), expected);
}

void GeometryTest::squareToPixel_data() {
  QTest::addColumn<bool>("whiteOnTop");
  QTest::addColumn<int>("square");
  QTest::addColumn<QPoint>("expected");
  QTest::newRow("e2, normal") << false << SquareNumber(Square::E2) << QPoint(188, 270);
  // Turned, e2 is shown where square 12 would be: row 1, column 3, so its corner is at (24 + 3 ×
  // 41, 24 + 41) = (147, 65).
  QTest::newRow("e2, turned") << true << SquareNumber(Square::E2) << QPoint(147, 65);
  QTest::newRow("a8, normal") << false << 1 << QPoint(24, 24);
  QTest::newRow("a8, turned") << true << 1 << QPoint(311, 311);
  QTest::newRow("h1, turned") << true << 64 << QPoint(24, 24);
  // Numbers outside 1 to 64 answer the grid's top-left corner instead of a square position.
  QTest::newRow("no square answers the grid corner") << false << 0 << QPoint(24, 24);
  QTest::newRow("a byte beyond h1 answers the grid corner") << true << 200 << QPoint(24, 24);
}

void GeometryTest::squareToPixel() {
  QFETCH(bool, whiteOnTop);
  QFETCH(int, square);
  QFETCH(QPoint, expected);
  TChessBrd board;
  MakeMainWindowSize(board);
  board.SetWhiteOnTop(whiteOnTop);
  QCOMPARE(board.SquareToPixel(ToSquare(square)), expected);
}

void GeometryTest::everyPixelOfASquareMapsBack_data() {
  QTest::addColumn<bool>("whiteOnTop");
  QTest::newRow("normal") << false;
  QTest::newRow("turned") << true;
}

void GeometryTest::everyPixelOfASquareMapsBack() {
  QFETCH(bool, whiteOnTop);
  TChessBrd board;
  MakeMainWindowSize(board);
  board.SetWhiteOnTop(whiteOnTop);
  const int s = board.SizeOfSquare();
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    const QPoint corner = board.SquareToPixel(sq);
    // All four corner pixels of each square must map back to the same square, so neighbouring
    // squares never share a pixel.
    for (const QPoint d : {QPoint(0, 0), QPoint(s - 1, 0), QPoint(0, s - 1), QPoint(s - 1, s - 1)})
      QCOMPARE(SquareNumber(board.PixelToSquare(corner.x() + d.x(), corner.y() + d.y())), n);
  }
}

void GeometryTest::sizeSettlesFromTheMean_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("startSide");
  QTest::addColumn<int>("expectedSquare");
  QTest::addColumn<int>("expectedSide");
  QTest::addColumn<int>("expectedPaints");
  // Setting a size property changes only the width; the repaint then takes
  // the mean of the new width and the old height, and one more repaint
  // finds the size stable.
  QTest::newRow("SizeOfSquare 40 -> 50")
      << QStringLiteral("SizeOfSquare") << 50 << 368 << 45 << 408 << 2;
  // For the border, the width becomes 60 + 8 × 40 = 380, and the mean of 380 and 368 is 374. The
  // square is then (374 - 60) / 8 = 39 after truncation, and the side is 60 + 8 × 39 = 372.
  QTest::newRow("SizeOfBorder 24 -> 30")
      << QStringLiteral("SizeOfBorder") << 30 << 368 << 39 << 372 << 2;
  // Width and height already fit the value: nothing changes, no repaint.
  QTest::newRow("size set first, then the square")
      << QStringLiteral("SizeOfSquare") << 41 << 376 << 41 << 376 << 0;
}

// For the square row, the width becomes 48 + 8 × 50 = 448, and the mean of 448 and 368 is 408. The
// square is then (408 - 48) / 8 = 45, and 48 + 8 × 45 = 408 is stable.
void GeometryTest::sizeSettlesFromTheMean() {
  QFETCH(QString, property);
  QFETCH(int, value);
  QFETCH(int, startSide);
  QFETCH(int, expectedSquare);
  QFETCH(int, expectedSide);
  QFETCH(int, expectedPaints);
  TChessBrd board;
  board.SetWidth(startSide);
  board.SetHeight(startSide);
  Settle();
  int paints = 0;
  // Paints are counted only from this point, after the starting size has settled.
  board.OnPaint = [&](TObject*) { ++paints; };
  // setProperty goes through the Qt property system by name and returns true for a declared
  // property, so a misspelt name fails here.
  QVERIFY(board.setProperty(property.toLatin1().constData(), value));
  Settle();
  QCOMPARE(board.SizeOfSquare(), expectedSquare);
  QCOMPARE(board.width(), expectedSide);
  QCOMPARE(board.height(), expectedSide);
  QCOMPARE(paints, expectedPaints);
  QCOMPARE(board.Surface().size(), QSize(expectedSide, expectedSide));
}

void GeometryTest::sizeWithoutRoomForSquaresPaintsFrameOnly_data() {
  QTest::addColumn<int>("side");
  QTest::newRow("smaller than the frame") << 40;
  QTest::newRow("just under one pixel per square") << 55;
  QTest::newRow("nothing at all") << 0;
}

void GeometryTest::sizeWithoutRoomForSquaresPaintsFrameOnly() {
  QFETCH(int, side);
  TChessBrd board;
  board.SetWidth(side);
  board.SetHeight(side);
  Settle();
  // Without room for a square of at least one pixel, the square size falls to 0 and the board
  // keeps only its two 24-pixel frames: 48 × 48. For 55 that is 55 - 48 = 7 pixels, fewer than the
  // 8 needed.
  QCOMPARE(board.SizeOfSquare(), 0);
  QCOMPARE(board.width(), 48);
  QCOMPARE(board.height(), 48);
  for (int y = 0; y < 48; y += 3)
    for (int x = 0; x < 48; x += 3) QCOMPARE(board.PixelToSquare(x, y), Square::None);
  // Only the frame: no pixel of either square colour.
  const QImage& surface = board.Surface();
  QCOMPARE(surface.size(), QSize(48, 48));
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      // The mask drops the alpha byte so that only the colour is compared.
      const QRgb p = surface.pixel(x, y) & 0xFFFFFF;
      QVERIFY2(
          p != (ToQColor(clSilver).rgb() & 0xFFFFFF) && p != (ToQColor(clGray).rgb() & 0xFFFFFF),
          qPrintable(QStringLiteral("square colour at %1,%2").arg(x).arg(y)));
    }
  }
}

void GeometryTest::extremeSizeValuesStayBounded_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<int>("value");
  QTest::newRow("huge square") << QStringLiteral("SizeOfSquare") << INT_MAX;
  QTest::newRow("negative square") << QStringLiteral("SizeOfSquare") << -10;
  QTest::newRow("most negative square") << QStringLiteral("SizeOfSquare") << INT_MIN;
  QTest::newRow("huge border") << QStringLiteral("SizeOfBorder") << 100000;
  QTest::newRow("negative border") << QStringLiteral("SizeOfBorder") << -30;
  QTest::newRow("most negative border") << QStringLiteral("SizeOfBorder") << INT_MIN;
  QTest::newRow("largest border") << QStringLiteral("SizeOfBorder") << INT_MAX;
}

void GeometryTest::extremeSizeValuesStayBounded() {
  QFETCH(QString, property);
  QFETCH(int, value);
  TChessBrd board;
  // Everything that can be drawn is switched on.
  board.SetDisplayCoords(CoordSet::All());
  board.SetBoardLines(true);
  board.SetSquareLight(QImage(3, 3, QImage::Format_RGB32));
  QVERIFY(board.setProperty(property.toLatin1().constData(), value));
  // Before the repaint the stored value is in force; nothing may overflow.
  board.PixelToSquare(100, 100);
  board.SquareToPixel(Square::H1);
  Settle();
  // After the repaint, the side lies between 0 and kMaxExtent and the board is square again.
  QVERIFY(board.width() >= 0 && board.width() <= TChessBrd::kMaxExtent);
  QCOMPARE(board.width(), board.height());
  QVERIFY(board.SizeOfSquare() >= 0);
  // Drawing single squares and pieces after it is safe as well.
  board.PaintSquare(Square::E4);
  board.DrawPiece(Square::E4, 'Q');
  board.DrawGridLines();
}

void GeometryTest::nonSquaresDrawNothing() {
  TChessBrd board;
  board.SetBoardLines(true);
  // Unlike on a bare new board, a surface exists here, and a copy of it is the reference.
  const QImage before = board.Surface().copy();
  QVERIFY(!before.isNull());
  // None of these numbers is a square from 1 to 64.
  for (int n : {0, 65, 200, 255}) {
    board.PaintSquare(ToSquare(n));
    board.DrawPiece(ToSquare(n), 'Q');
  }
  // Characters that are not piece letters must draw nothing either.
  board.DrawPiece(Square::E4, 'x');
  board.DrawPiece(Square::E4, ' ');
  board.DrawPiece(Square::E4, '\0');
  QCOMPARE(board.Surface(), before);
}

void GeometryTest::deviceGridSnapsLogicalPixels_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<double>("usedRatio");
  // At 1.25, x = 1 gives 1.25, which rounds to 1; 23 gives 28.75, which rounds to 29; -3 gives
  // -3.75, which rounds to -4. At 1.75, 65 gives 113.75, which rounds to 114.
  QTest::addColumn<QList<int>>("mapped");  // D(x) for x = 0, 1, 23, 24, 65, -3
  QTest::addColumn<int>("lineWidth");
  QTest::addColumn<QSize>("surface");  // for a 368 x 375 widget
  QTest::newRow("1") << 1.0 << 1.0 << QList<int>{0, 1, 23, 24, 65, -3} << 1 << QSize(368, 375);
  // The surface is each side times the ratio, rounded: 375 × 1.25 = 468.75 gives 469. The line
  // width 1.25 rounds to 1, while 1.5 rounds to 2.
  QTest::newRow("1.25") << 1.25 << 1.25 << QList<int>{0, 1, 29, 30, 81, -4} << 1 << QSize(460, 469);
  QTest::newRow("1.5") << 1.5 << 1.5 << QList<int>{0, 2, 35, 36, 98, -4} << 2 << QSize(552, 563);
  QTest::newRow("1.75") << 1.75 << 1.75 << QList<int>{0, 2, 40, 42, 114, -5} << 2
                        << QSize(644, 657);
  QTest::newRow("2") << 2.0 << 2.0 << QList<int>{0, 2, 46, 48, 130, -6} << 2 << QSize(736, 750);
  QTest::newRow("3") << 3.0 << 3.0 << QList<int>{0, 3, 69, 72, 195, -9} << 3 << QSize(1104, 1125);
  // Ratios below 1 and no number at all count as 1.
  QTest::newRow("0.5") << 0.5 << 1.0 << QList<int>{0, 1, 23, 24, 65, -3} << 1 << QSize(368, 375);
  QTest::newRow("NaN") << std::nan("") << 1.0 << QList<int>{0, 1, 23, 24, 65, -3} << 1
                       << QSize(368, 375);
}

void GeometryTest::deviceGridSnapsLogicalPixels() {
  QFETCH(double, ratio);
  QFETCH(double, usedRatio);
  QFETCH(QList<int>, mapped);
  QFETCH(int, lineWidth);
  QFETCH(QSize, surface);
  const DeviceGrid grid(ratio);
  QCOMPARE(grid.Ratio(), usedRatio);
  const int xs[] = {0, 1, 23, 24, 65, -3};
  for (int i = 0; i < 6; ++i) QCOMPARE(grid.Map(xs[i]), mapped[i]);
  QCOMPARE(grid.LineWidth(), lineWidth);
  QCOMPARE(grid.SurfaceSize(QSize(368, 375)), surface);
  // Values far beyond any surface stay within int.
  QVERIFY(grid.Map(static_cast<long long>(INT_MAX) * 4) >= INT_MAX - 1);
}

void GeometryTest::neighboursShareTheirDeviceEdge() {
  // Squares of 41 logical pixels side by side cover the device row without
  // a gap or an overlap, at every ratio, and each keeps nearly its size.
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
    const DeviceGrid grid(ratio);
    // At 1.25, the first square starts at Map(24) = 30 and the next at Map(65) = 81, so the first
    // spans 51 device pixels, close to 41 × 1.25 = 51.25.
    QRect previous = grid.Map(QRect(24, 24, 41, 41));
    for (int col = 1; col < 8; ++col) {
      const QRect square = grid.Map(QRect(24 + 41 * col, 24, 41, 41));
      // Each square starts one pixel after the previous one ends, so there is no gap and no
      // overlap.
      QCOMPARE(square.left(), previous.right() + 1);
      QCOMPARE(square.top(), previous.top());
      // Rounding may change a square's width by less than one device pixel from the exact scaled
      // size.
      QVERIFY(std::abs(square.width() - 41 * ratio) < 1.0);
      previous = square;
    }
  }
}

QTEST_MAIN(GeometryTest)
#include "tst_geometry.moc"
