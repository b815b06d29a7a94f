// Piece sets: the built-in ones, custom pictures, the piece images cut from
// them and where a piece is drawn in its square.
#include <QTest>

#include "board_fixture.h"
#include "test_pictures.h"

using namespace zarbel;

// Qt Test slots: each *_data slot fills a table whose rows its namesake slot reads back through
// QFETCH or QTEST, one run per row.
class PieceSetTest : public QObject {
  Q_OBJECT

 private slots:
  void pieceImageIndex_data();
  void pieceImageIndex();
  void isValidPieceSet_data();
  void isValidPieceSet();
  void builtInSets_data();
  void builtInSets();
  void customSetIsAccepted_data();
  void customSetIsAccepted();
  void imagesAreCutWithTheirMasks();
  void wrongProportionsAreRefused();
  void removingTheCustomSetReturnsToTheBuiltInSet();
  void customSetStaysThroughStandardSizeChanges();
  void filledCustomSetIsTakenUpByTheNextRebuild();
  void piecesAreCentredEvenWhenLargerThanSquares_data();
  void piecesAreCentredEvenWhenLargerThanSquares();
  void unknownStandardSetLoadsNothing();
  void anyPictureFormatIsTaken_data();
  void anyPictureFormatIsTaken();
  void picturesCountWithTheirLogicalSize_data();
  void picturesCountWithTheirLogicalSize();
  void deviceImagesComeOnlyWhenAScreenAsks_data();
  void deviceImagesComeOnlyWhenAScreenAsks();
  void detailedPictureGivesTheDeviceImages();
  void builtInSetAtTheScreensResolution();
};

void PieceSetTest::pieceImageIndex_data() {
  QTest::addColumn<char>("letter");
  QTest::addColumn<int>("index");
  const char* order = "PNBRQKpnbrqk";
  // Row i maps order[i] to i, so 'P' gives 0, 'K' gives 5, 'p' gives 6 and 'k' gives 11: White's
  // pieces come first and Black's follow in the same order.
  for (int i = 0; i < 12; ++i) QTest::addRow("%c", order[i]) << order[i] << i;
  QTest::newRow("blank") << ' ' << -1;
  QTest::newRow("x") << 'x' << -1;
  QTest::newRow("underscore") << '_' << -1;
  QTest::newRow("NUL") << '\0' << -1;
  // Where char is signed this byte is negative, and the lookup must still answer -1 for it.
  QTest::newRow("byte 0xFF") << static_cast<char>(0xFF) << -1;
}

void PieceSetTest::pieceImageIndex() {
  QFETCH(char, letter);
  QFETCH(int, index);
  TChessBrd board;
  QCOMPARE(board.PieceImageIndex(letter), index);
}

void PieceSetTest::isValidPieceSet_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("valid");
  // Valid pictures keep 3:2 proportions, 6 cells wide and 4 high: 216 x 144 gives cells of 36. The
  // 94 x 64 row fails because 94 / 64 is not 1.5, even though a built-in set has that size.
  QTest::newRow("216 x 144") << QSize(216, 144) << true;
  QTest::newRow("153 x 102") << QSize(153, 102) << true;
  QTest::newRow("3 x 2") << QSize(3, 2) << true;
  QTest::newRow("200 x 200") << QSize(200, 200) << false;
  QTest::newRow("94 x 64 (the 16-pixel set)") << QSize(94, 64) << false;
  QTest::newRow("0 x 0") << QSize(0, 0) << false;
}

void PieceSetTest::isValidPieceSet() {
  QFETCH(QSize, size);
  QFETCH(bool, valid);
  // An empty size gives a null QImage, so the 0 x 0 row tests a missing picture.
  const QImage picture = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
  QCOMPARE(TChessBrd::IsValidPieceSet(picture), valid);
}

// ordinal is cast to StandardSet in builtInSets, so the rows must stay in the enum's order. The
// names array at the end of that test depends on the same order.
void PieceSetTest::builtInSets_data() {
  QTest::addColumn<int>("ordinal");
  QTest::addColumn<int>("imageSize");
  QTest::addColumn<QSize>("pictureSize");
  QTest::newRow("Size16") << 0 << 16 << QSize(94, 64);
  QTest::newRow("Size32") << 1 << 32 << QSize(192, 128);
  QTest::newRow("Size40") << 2 << 40 << QSize(240, 160);
  QTest::newRow("Size64") << 3 << 64 << QSize(384, 256);
  QTest::newRow("Size80") << 4 << 80 << QSize(480, 320);
  QTest::newRow("SizeKelt36") << 5 << 36 << QSize(216, 144);
  QTest::newRow("SizeOrvan40") << 6 << 40 << QSize(240, 160);
}

void PieceSetTest::builtInSets() {
  QFETCH(int, ordinal);
  QFETCH(int, imageSize);
  QFETCH(QSize, pictureSize);
  TChessBrd board;
  // Squares a little larger than the pieces, so that a person can judge the
  // set on the screenshot.
  const int square = imageSize + 6;
  // A 24-pixel frame on each side adds 48. For imageSize 36 the square is 42 and the side is 8 *
  // 42 + 48 = 384; the check below shows the square size comes back from the control's size.
  board.SetWidth(8 * square + 48);
  board.SetHeight(8 * square + 48);
  Settle();
  // The set is chosen after sizing, and the square-size check below shows that picking a set
  // leaves the squares as they are.
  board.SetStandardSize(static_cast<StandardSet>(ordinal));
  QCOMPARE(board.PieceImageSize(), imageSize);
  QCOMPARE(Inside(board).StandardPieceBitmap().size(), pictureSize);
  QCOMPARE(board.SizeOfSquare(), square);
  QCOMPARE(Inside(board).PieceImages().Count(), 12);
  for (int i = 0; i < 12; ++i) {
    // Every image has both transparent and opaque pixels.
    const QImage image = Inside(board).PieceImages().Image(i);
    QCOMPARE(image.size(), QSize(imageSize, imageSize));
    int opaque = 0;
    for (int y = 0; y < imageSize; ++y)
      for (int x = 0; x < imageSize; ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY2(opaque > 0 && opaque < imageSize * imageSize, qPrintable(QString::number(i)));
  }
  // Indexed by ordinal, so it must follow the row order of builtInSets_data.
  const char* names[] = {"SET16", "SET32", "SET40", "SET64", "SET80", "SETKELT36", "SETORVAN40"};
  const QString name = QStringLiteral("set_") + QString::fromLatin1(names[ordinal]);
  QVERIFY(!SaveScreenshot(board.Surface(), name).isEmpty());
}

void PieceSetTest::customSetIsAccepted_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("imageSize");
  QTest::newRow("216 x 144") << QSize(216, 144) << 36;
  QTest::newRow("240 x 160") << QSize(240, 160) << 40;
  // Cells of 25: the last two rows and three columns of pixels are ignored.
  QTest::newRow("153 x 102") << QSize(153, 102) << 25;
}

void PieceSetTest::customSetIsAccepted() {
  QFETCH(QSize, size);
  QFETCH(int, imageSize);
  TChessBrd board;
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QImage cells = MakeTestPieceSet(imageSize);
  // The test cells are copied into the picture's top-left corner; any pixels beyond them stay
  // white.
  for (int y = 0; y < cells.height(); ++y)
    for (int x = 0; x < cells.width(); ++x) picture.setPixel(x, y, cells.pixel(x, y));
  board.SetCustomPieceSet(picture);
  QCOMPARE(board.PieceImageSize(), imageSize);
  QCOMPARE(board.CustomPieceSet().size(), size);
  // The board shows the custom pieces: e2's pawn in its test colour.
  const QPoint e2 = board.SquareToPixel(Square::E2);
  // Centring offset: (40 - 36) / 2 = 2 on the default 40-pixel square. For cells of 25 it is (40 -
  // 25) / 2 = 7 by integer division, and (imageSize - 1, imageSize - 1) past it is the pawn's last
  // pixel.
  const int d = (board.SizeOfSquare() - imageSize) / 2;
  QCOMPARE(QColor(board.Surface().pixel(e2.x() + d + imageSize - 1, e2.y() + d + imageSize - 1)),
           TestPieceColor(0, 0));
}

void PieceSetTest::imagesAreCutWithTheirMasks() {
  TChessBrd board;
  board.SetCustomPieceSet(MakeTestPieceSet(36));
  const int hole = TestPieceHole(36);
  for (int side = 0; side <= 1; ++side) {
    for (int kind = 0; kind < 6; ++kind) {
      // The table maps [side][kind] to 6 * side + kind, the same order PieceImageIndex uses. A
      // Black queen, side 1 and kind 4, is image 10.
      const int index = Inside(board).PieceImageTable()[side][kind];
      QCOMPARE(index, 6 * side + kind);
      const QImage image = Inside(board).PieceImages().Image(index);
      // (0, 0) and (hole - 1, hole - 1) lie in the test piece's transparent corner. (hole, 0) is
      // the first pixel right of it and (35, 35) the last one; both are checked for the piece's
      // colour.
      QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
      QCOMPARE(qAlpha(image.pixel(hole - 1, hole - 1)), 0);
      QCOMPARE(QColor(image.pixel(hole, 0)), TestPieceColor(side, kind));
      QCOMPARE(QColor(image.pixel(35, 35)), TestPieceColor(side, kind));
    }
  }
}

void PieceSetTest::wrongProportionsAreRefused() {
  TChessBrd board;
  board.SetCustomPieceSet(MakeTestPieceSet(36));
  const QImage shown = board.Surface().copy();
  int paints = 0;
  // The paint counter is hooked only after the valid set is in place, so it counts just what the
  // refused picture causes.
  board.OnPaint = [&](TObject*) { ++paints; };
  QImage square(200, 200, QImage::Format_RGB32);
  square.fill(Qt::red);
  // A 200 x 200 picture is not 3:2. The old set, its image size and the painted surface all stay,
  // and nothing is repainted.
  board.SetCustomPieceSet(square);
  QCOMPARE(board.PieceImageSize(), 36);
  QCOMPARE(board.CustomPieceSet().size(), QSize(216, 144));
  QCOMPARE(board.Surface(), shown);
  QCOMPARE(paints, 0);
}

void PieceSetTest::removingTheCustomSetReturnsToTheBuiltInSet() {
  TChessBrd board;
  board.SetStandardSize(StandardSet::Size32);
  board.SetCustomPieceSet(MakeTestPieceSet(36));
  QCOMPARE(board.PieceImageSize(), 36);
  // A null picture drops the custom set, and the built-in Size32 chosen earlier takes over again.
  board.SetCustomPieceSet(QImage());
  QCOMPARE(board.PieceImageSize(), 32);
  QVERIFY(board.CustomPieceSet().isNull());
}

void PieceSetTest::customSetStaysThroughStandardSizeChanges() {
  TChessBrd board;
  board.SetCustomPieceSet(MakeTestPieceSet(36));
  board.SetStandardSize(StandardSet::Size80);
  // The built-in picture is reloaded, the pieces stay the custom ones.
  QCOMPARE(Inside(board).StandardPieceBitmap().size(), QSize(480, 320));
  QCOMPARE(board.PieceImageSize(), 36);
}

void PieceSetTest::filledCustomSetIsTakenUpByTheNextRebuild() {
  TChessBrd board;
  // Filling only stores the picture. PieceImageSize keeps the default 40 until something rebuilds
  // the images, and the rebuild from SetStandardSize then prefers the custom set.
  board.FillCustomPieceSet(MakeTestPieceSet(36));
  QCOMPARE(board.PieceImageSize(), 40);  // nothing rebuilt yet
  board.SetStandardSize(StandardSet::Size40);
  QCOMPARE(board.PieceImageSize(), 36);
}

void PieceSetTest::piecesAreCentredEvenWhenLargerThanSquares_data() {
  QTest::addColumn<int>("square");
  QTest::addColumn<int>("cell");
  QTest::addColumn<int>("offset");
  // offset = (square - cell) / 2: (41 - 36) / 2 = 2, (40 - 80) / 2 = -20, and (40 - 25) / 2 = 7
  // after truncation.
  QTest::newRow("36 on 41") << 41 << 36 << 2;
  QTest::newRow("40 on 40") << 40 << 40 << 0;
  QTest::newRow("80 on 40, overlapping") << 40 << 80 << -20;
  QTest::newRow("25 on 40") << 40 << 25 << 7;
}

void PieceSetTest::piecesAreCentredEvenWhenLargerThanSquares() {
  QFETCH(int, square);
  QFETCH(int, cell);
  QFETCH(int, offset);
  TChessBrd board;
  board.SetWidth(8 * square + 48);
  board.SetHeight(8 * square + 48);
  Settle();
  QCOMPARE(board.SizeOfSquare(), square);
  // The position string runs from a8 along each rank, so index 28 = 3 * 8 + 4 is e5.
  board.SetPosition(QStringLiteral("                            Q"));  // a White queen on e5
  board.SetCustomPieceSet(MakeTestPieceSet(cell));
  // Even a cell larger than the square leaves the square size alone; an 80-pixel piece then spills
  // 20 pixels into its neighbours.
  QCOMPARE(board.SizeOfSquare(), square);
  const QPoint corner = board.SquareToPixel(Square::E5) + QPoint(offset, offset);
  const QImage& s = board.Surface();
  const QColor queen = TestPieceColor(0, 4);
  // Last opaque pixel of the image, and the first opaque one right of the
  // transparent corner.
  QCOMPARE(QColor(s.pixel(corner.x() + cell - 1, corner.y() + cell - 1)), queen);
  QCOMPARE(QColor(s.pixel(corner.x() + TestPieceHole(cell), corner.y())), queen);
  // The pixels just right and left of the expected image must not be the queen's colour, so the
  // image is neither shifted nor scaled.
  QVERIFY(QColor(s.pixel(corner.x() + cell, corner.y() + cell - 1)) != queen);
  QVERIFY(QColor(s.pixel(corner.x() - 1, corner.y() + cell - 1)) != queen);
}

void PieceSetTest::unknownStandardSetLoadsNothing() {
  TChessBrd board;
  board.SetStandardSize(StandardSet::Size64);
  // An ordinal outside the set list is stored, as StandardSize() shows. The Size64 picture and
  // image size stay loaded.
  board.SetStandardSize(static_cast<StandardSet>(9));
  QCOMPARE(static_cast<int>(board.StandardSize()), 9);
  QCOMPARE(Inside(board).StandardPieceBitmap().size(), QSize(384, 256));
  QCOMPARE(board.PieceImageSize(), 64);
  // Writing through the property system succeeds but still changes no images.
  QVERIFY(board.setProperty("StandardSize", 200));
  QCOMPARE(board.PieceImageSize(), 64);
}

void PieceSetTest::anyPictureFormatIsTaken_data() {
  QTest::addColumn<int>("format");
  QTest::newRow("indexed 8 bits") << int(QImage::Format_Indexed8);
  QTest::newRow("one bit") << int(QImage::Format_Mono);
  QTest::newRow("with alpha") << int(QImage::Format_ARGB32);
  QTest::newRow("16 bits") << int(QImage::Format_RGB16);
  QTest::newRow("grey") << int(QImage::Format_Grayscale8);
}

void PieceSetTest::anyPictureFormatIsTaken() {
  QFETCH(int, format);
  TChessBrd board;
  const auto f = static_cast<QImage::Format>(format);
  // The same cells at 24 pixels are converted to each format, from one-bit to 16-bit colour.
  const QImage set = MakeTestPieceSet(24).convertToFormat(f);
  board.SetCustomPieceSet(set);
  QCOMPARE(board.PieceImageSize(), 24);
  // Whatever the format, white mask pixels stay transparent and black ones
  // opaque.
  const QImage queen = Inside(board).PieceImages().Image(board.PieceImageIndex('Q'));
  QCOMPARE(qAlpha(queen.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(queen.pixel(23, 23)), 255);
  // Textures and tiny pictures of any format are laid as well.
  board.SetSquareLight(MakeCoordinateTexture(1, 1, 9).convertToFormat(f));
  board.SetBorderBitmap(MakeStandInMarble().convertToFormat(f));
  board.SetSquareDark(set);
  QCOMPARE(board.Surface().size(), QSize(368, 368));
}

void PieceSetTest::picturesCountWithTheirLogicalSize_data() {
  QTest::addColumn<QSize>("pixels");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<bool>("valid");
  // The logical size is pixels divided by ratio. 432 x 288 at 2 gives 216 x 144 and cells of 36;
  // at 1 it gives 72. 324 x 216 at 1.5 gives 36. 300 x 288 at 2 gives 150 x 144, which is not 3:2.
  QTest::addColumn<int>("imageSize");  // PieceImageSize once set; the old 40 when refused
  QTest::newRow("432 x 288 at ratio 2") << QSize(432, 288) << 2.0 << true << 36;
  QTest::newRow("432 x 288 at ratio 1") << QSize(432, 288) << 1.0 << true << 72;
  QTest::newRow("324 x 216 at ratio 1.5") << QSize(324, 216) << 1.5 << true << 36;
  QTest::newRow("300 x 288 at ratio 2") << QSize(300, 288) << 2.0 << false << 40;
}

void PieceSetTest::picturesCountWithTheirLogicalSize() {
  QFETCH(QSize, pixels);
  QFETCH(double, ratio);
  QFETCH(bool, valid);
  QFETCH(int, imageSize);
  // The cell size comes from the height, for example 288 / 4 = 72.
  QImage picture = MakeTestPieceSet(pixels.height() / 4, pixels.width());
  picture.setDevicePixelRatio(ratio);
  QCOMPARE(TChessBrd::IsValidPieceSet(picture), valid);
  TChessBrd board;
  board.SetCustomPieceSet(picture);
  QCOMPARE(board.PieceImageSize(), imageSize);
  QCOMPARE(Inside(board).PieceImages().ImageSize(), imageSize);
  // A refused picture leaves only the old size of 40 to check.
  if (!valid) return;
  // The logical images are the picture's, scaled down: the pawn's colour in
  // its middle, its transparent corner kept.
  const QImage pawn = Inside(board).PieceImages().Image(0);
  QCOMPARE(pawn.size(), QSize(imageSize, imageSize));
  QCOMPARE(QColor(pawn.pixel(imageSize - 2, imageSize - 2)), TestPieceColor(0, 0));
  QCOMPARE(qAlpha(pawn.pixel(0, 0)), 0);
}

void PieceSetTest::deviceImagesComeOnlyWhenAScreenAsks_data() {
  QTest::addColumn<double>("ratio");
  QTest::addColumn<int>("deviceSize");
  // deviceSize is the default 40 times the ratio: 1.25 gives 50, 1.5 gives 60, 2 gives 80 and 3
  // gives 120.
  QTest::newRow("1.25") << 1.25 << 50;
  QTest::newRow("1.5") << 1.5 << 60;
  QTest::newRow("2") << 2.0 << 80;
  QTest::newRow("3") << 3.0 << 120;
}

void PieceSetTest::deviceImagesComeOnlyWhenAScreenAsks() {
  QFETCH(double, ratio);
  QFETCH(int, deviceSize);
  // A board painted on a screen of ratio 1 holds the logical images only.
  TChessBrd board;
  board.PaintBoard();
  QVERIFY(!Inside(board).Pieces().HoldsDeviceImages());
  PieceSets sets;
  // At ratio 1 DeviceImages hands back the logical list itself, the same object, and builds
  // nothing.
  QCOMPARE(&sets.DeviceImages(1.0), &sets.Images());
  QVERIFY(!sets.HoldsDeviceImages());
  // The first request at another ratio builds the 12 device images, after which HoldsDeviceImages
  // turns true.
  const PieceImageList& device = sets.DeviceImages(ratio);
  QVERIFY(sets.HoldsDeviceImages());
  QCOMPARE(device.ImageSize(), deviceSize);
  QCOMPARE(device.Count(), 12);
  // The floating piece covers the logical size at the device's detail.
  const QImage king = sets.FloatingImageOf('k', ratio);
  QCOMPARE(king.size(), QSize(deviceSize, deviceSize));
  QCOMPARE(king.devicePixelRatio(), ratio);
  // The floating king has deviceSize pixels at the device ratio, so it still covers 40 x 40
  // logical pixels. At ratio 1 it equals the ordinary image.
  QCOMPARE(king.deviceIndependentSize(), QSizeF(40, 40));
  QCOMPARE(sets.FloatingImageOf('k', 1.0), sets.ImageOf('k'));
  // A blank has no piece image, so its floating image is null.
  QVERIFY(sets.FloatingImageOf(' ', ratio).isNull());
  // A new set forgets the images of the old one.
  sets.SetStandardSize(StandardSet::Size80);
  QVERIFY(!sets.HoldsDeviceImages());
  QCOMPARE(sets.DeviceImages(ratio).ImageSize(), 2 * deviceSize);
}

void PieceSetTest::detailedPictureGivesTheDeviceImages() {
  // Two device pixels per picture pixel: the knight's image is the cut cell.
  QImage picture = MakeTestPieceSet(72);
  // The knight's cell starts at x = 72, so this pixel is (40, 50) inside it. The check after it
  // shows the cell is cut unscaled and its detail is kept.
  picture.setPixel(72 + 40, 50, qRgb(1, 2, 3));  // one pixel of detail in the knight
  picture.setDevicePixelRatio(2.0);
  PieceSets sets;
  QVERIFY(sets.SetCustomPieceSet(picture));
  const QImage knight = sets.DeviceImages(2.0).Image(sets.PieceImageIndex('N'));
  // The picture is 36 logical pixels a cell at ratio 2. Its device images are the 72-pixel cells,
  // and ratio 1.5 scales them to 36 * 1.5 = 54.
  QCOMPARE(knight.size(), QSize(72, 72));
  QCOMPARE(knight.pixel(40, 50) & 0xFFFFFF, qRgb(1, 2, 3) & 0xFFFFFF);
  QCOMPARE(knight.pixel(41, 50) & 0xFFFFFF, TestPieceColor(0, 1).rgb() & 0xFFFFFF);
  QCOMPARE(qAlpha(knight.pixel(0, 0)), 0);
  // Other ratios scale it to their size.
  QCOMPARE(sets.DeviceImages(1.5).ImageSize(), 54);
}

void PieceSetTest::builtInSetAtTheScreensResolution() {
  // With a picture of twice the size embedded, the device images at ratio 2
  // are its cells as they are; without one, the logical images smoothly
  // scaled up.
  PieceSets sets;
  const QImage detailed(PieceSets::HighResolutionResource(StandardSet::Size40));
  const int king = sets.PieceImageIndex('K');
  const QImage device = sets.DeviceImages(2.0).Image(king);
  QCOMPARE(device.size(), QSize(80, 80));
  // Without the detailed resource, the expected image is the logical king scaled smoothly to 80
  // and converted to premultiplied ARGB, the format the device image is compared in.
  if (detailed.isNull()) {
    const QImage scaled =
        sets.Images().Image(king).scaled(80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(device, scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return;
  }
  QCOMPARE(detailed.height(), 2 * sets.StandardPieceBitmap().height());
  int opaque = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      // The king is index 5, so its cell starts at 5 * 80. Its mask is read from the cell one row
      // below, where white means transparent, and its colours from the first row.
      const bool transparent = (detailed.pixel(5 * 80 + x, 80 + y) & 0xFFFFFF) == 0xFFFFFF;
      if (transparent) {
        QCOMPARE(qAlpha(device.pixel(x, y)), 0);
      } else {
        ++opaque;
        QCOMPARE(device.pixel(x, y) & 0xFFFFFF, detailed.pixel(5 * 80 + x, y) & 0xFFFFFF);
      }
    }
  }
  // At least one opaque pixel must have been compared, so the loop did not pass on transparency
  // alone.
  QVERIFY(opaque > 0);
}

QTEST_MAIN(PieceSetTest)
#include "tst_piece_sets.moc"
