// The board on screens of more than one device pixel per logical pixel: the
// surface's size, squares without seams, solid one-pixel lines, pieces,
// labels and textures at the screen's resolution, and drags, slides and
// the corner resize landing on the same squares. Run once per scale, with
// QT_SCALE_FACTOR set; the tests read the ratio they expect from it.
#include <QPainter>
#include <QTest>
#include <climits>
#include <cmath>

#include "board_fixture.h"
#include "test_pictures.h"

using namespace zarbel;

namespace {

double ExpectedRatio() {
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? factor : 1.0;
}

QRgb Rgb(TColor c) {
  return ToQColor(c).rgb() & 0xFFFFFF;
}

QRgb Px(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

// The device pixels of a square on the board's surface.
QRect DeviceSquare(const TChessBrd& board, Square sq) {
  const int s = board.SizeOfSquare();
  return Inside(board).SurfaceGrid().Map(QRect(board.SquareToPixel(sq), QSize(s, s)));
}

// Device pixels of the area that do not show the colour.
int PixelsOtherThan(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += Px(image, x, y) != colour;
  return count;
}

bool ShowsPiece(const TChessBrd& board, Square sq) {
  const TColor ground = IsLightSquare(sq) ? board.SquareColorLight() : board.SquareColorDark();
  return PixelsOtherThan(board.Surface(), DeviceSquare(board, sq), Rgb(ground)) > 0;
}

// Aligned 2 x 2 blocks of the area whose four pixels are not all equal. A
// picture drawn at half the resolution and doubled has none.
int MixedBlocks(const QImage& image, const QRect& area) {
  int mixed = 0;
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb p = Px(image, x, y);
      mixed += Px(image, x + 1, y) != p || Px(image, x, y + 1) != p || Px(image, x + 1, y + 1) != p;
    }
  }
  return mixed;
}

// Rows of the area that hold light ink (blue above 128), first to last.
int InkHeight(const QImage& image, const QRect& area) {
  int top = INT_MAX;
  int bottom = -1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qBlue(image.pixel(x, y)) > 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom < 0 ? 0 : bottom - top + 1;
}

// A piece-set picture of `cell`-pixel cells in which every image pixel
// differs from its right and lower neighbours, with the test set's masks.
QImage DetailedPieceSet(int cell) {
  QImage picture = MakeTestPieceSet(cell);
  for (int row : {0, 2}) {
    for (int y = row * cell; y < (row + 1) * cell; ++y)
      for (int x = 0; x < 6 * cell; ++x)
        picture.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x + y) % 2) * 255));
  }
  return picture;
}

}  // namespace

class DevicePixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void surfaceHasTheScreensResolution();
  void squaresMeetWithoutSeamsAndLinesAreSolid_data();
  void squaresMeetWithoutSeamsAndLinesAreSolid();
  void lineModesAndStylesHoldOnTheDevice_data();
  void lineModesAndStylesHoldOnTheDevice();
  void texturesAreLaidInLogicalPixels();
  void piecesStandAtTheirSnappedCorner();
  void labelsKeepTheirLogicalSize();
  void framesAreEquallyThickOnAllSides_data();
  void framesAreEquallyThickOnAllSides();
  void labelsAreSmoothedAboveScaleOne();
  void drawingIsNotAStretchedPicture();
  void detailedPicturesAreShownPixelForPixel();
  void dropsLandOnTheirSquares_data();
  void dropsLandOnTheirSquares();
  void slideEndsOnTheTargetSquare();
  void cornerResizeKeepsPiecesOnTheirSquares();
  void aNewScreenRepaintsTheBoard();
};

void DevicePixelsTest::initTestCase() {
  // Guards every test below: the scale asked for is the one the board gets.
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  QCOMPARE(bw.board->devicePixelRatioF(), ExpectedRatio());
  QCOMPARE(Inside(*bw.board).SurfaceGrid().Ratio(), ExpectedRatio());
}

void DevicePixelsTest::surfaceHasTheScreensResolution() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  const double r = ExpectedRatio();
  const QImage& s = bw.board->Surface();
  const int side = static_cast<int>(std::ceil(368 * r));
  QCOMPARE(s.size(), QSize(side, side));
  QCOMPARE(s.devicePixelRatio(), r);
  // The frame is black and the squares silver and gray up to the last
  // device pixel: nothing of the surface is left unpainted or doubled.
  QCOMPARE(Px(s, side - 1, side - 1), Rgb(clBlack));
  const QRect a6 = DeviceSquare(*bw.board, Square::A6);
  QCOMPARE(PixelsOtherThan(s, a6, Rgb(clSilver)), 0);
  QCOMPARE(PixelsOtherThan(s, DeviceSquare(*bw.board, Square::B6), Rgb(clGray)), 0);
  QCOMPARE(a6.left(), Inside(*bw.board).SurfaceGrid().Map(24));
  // For looking at by hand: the main window's board at this scale.
  TChessBrd board;
  const QImage marble(QStringLiteral(":/form/marble.bmp"));
  const QImage customSet(QStringLiteral(":/form/custom_set.bmp"));
  ApplyMainWindowSettings(board, marble.isNull() ? MakeStandInMarble() : marble,
                          customSet.isNull() ? MakeTestPieceSet(36) : customSet);
  Settle();
  QVERIFY(!SaveScreenshot(board.Surface(),
                          QStringLiteral("main_window_board_at_scale_%1").arg(ExpectedRatio()))
               .isEmpty());
}

void DevicePixelsTest::squaresMeetWithoutSeamsAndLinesAreSolid_data() {
  QTest::addColumn<int>("square");
  QTest::addColumn<bool>("lines");
  for (int s : {40, 41}) {
    QTest::addRow("%d-pixel squares", s) << s << false;
    QTest::addRow("%d-pixel squares with grid lines", s) << s << true;
  }
}

void DevicePixelsTest::squaresMeetWithoutSeamsAndLinesAreSolid() {
  QFETCH(int, square);
  QFETCH(bool, lines);
  // At scale 1 the lines are drawn as they always were (tst_painting); from
  // there on every line is a run of whole device pixels.
  if (lines && ExpectedRatio() == 1.0) QSKIP("lines at scale 1 are tst_painting's");
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), MakeTestPieceSet(36));
  board.SetPosition(QString());
  board.SetSizeOfSquare(square);
  Settle();
  QCOMPARE(board.SizeOfSquare(), square);
  TPen red;
  red.Color = clRed;
  board.SetLineStyle(red);
  board.SetBoardLines(lines);
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  const int t = grid.LineWidth();
  // Where each column and row of squares begins on the device, and where
  // the lines between them run.
  std::vector<int> edges;
  for (int i = 0; i <= 8; ++i) edges.push_back(grid.Map(24 + i * square));
  auto cellOf = [&](int device) {
    int i = 0;
    while (i < 7 && device >= edges[i + 1]) ++i;
    return i;
  };
  auto onLine = [&](int device) {
    for (int k = 1; k <= 7; ++k)
      if (device >= edges[k] && device < edges[k] + t) return true;
    return false;
  };
  int wrong = 0;
  QString first;
  for (int y = edges[0]; y < edges[8]; ++y) {
    for (int x = edges[0]; x < edges[8]; ++x) {
      const bool light = (cellOf(x) + cellOf(y)) % 2 == 0;
      QRgb expected = light ? Rgb(clYellow) : Rgb(clBlue);
      if (lines && (onLine(x) || onLine(y))) expected = Rgb(clRed);
      if (Px(s, x, y) != expected) {
        if (wrong++ == 0)
          first = QStringLiteral("device (%1, %2) is %3").arg(x).arg(y).arg(Px(s, x, y), 6, 16);
      }
    }
  }
  QVERIFY2(wrong == 0,
           qPrintable(QStringLiteral("%1 pixels wrong, first %2").arg(wrong).arg(first)));
  // A square repainted alone, then the grid lines, gives the same pixels.
  const QImage before = s.copy();
  board.PaintSquare(Square::B6);
  board.DrawGridLines();
  QCOMPARE(board.Surface(), before);
  // The outer frame is a solid run of the pen's colour down its whole side.
  for (int y = edges[0]; y < edges[8]; ++y)
    for (int x = 0; x < t; ++x) QCOMPARE(Px(s, x, y), Rgb(clRed));
}

void DevicePixelsTest::lineModesAndStylesHoldOnTheDevice_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("style");
  QTest::addColumn<QRgb>("line");  // the line over the silver square c8; 0 for a pattern
  const QRgb silver = qRgb(192, 192, 192) & 0xFFFFFF;
  QTest::newRow("copy") << int(TPenMode::pmCopy) << int(TPenStyle::psSolid)
                        << (qRgb(255, 255, 255) & 0xFFFFFF);
  QTest::newRow("xor") << int(TPenMode::pmXor) << int(TPenStyle::psSolid)
                       << (qRgb(63, 63, 63) & 0xFFFFFF);
  QTest::newRow("nop") << int(TPenMode::pmNop) << int(TPenStyle::psSolid) << silver;
  QTest::newRow("clear style") << int(TPenMode::pmCopy) << int(TPenStyle::psClear) << silver;
  QTest::newRow("dashes") << int(TPenMode::pmCopy) << int(TPenStyle::psDash) << QRgb(0);
}

void DevicePixelsTest::lineModesAndStylesHoldOnTheDevice() {
  QFETCH(int, mode);
  QFETCH(int, style);
  QFETCH(QRgb, line);
  TChessBrd board;
  UseLinePen(board, clWhite, static_cast<TPenMode>(mode), static_cast<TPenStyle>(style));
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  const int t = grid.LineWidth();
  // The line on c8's left edge, within the rank's rows clear of the
  // horizontal lines; gray b8 on its left, silver c8 on its right.
  const int x = grid.Map(104);
  const QRgb white = qRgb(255, 255, 255) & 0xFFFFFF;
  const QRgb silver = Rgb(clSilver);
  int whites = 0;
  int silvers = 0;
  for (int y = grid.Map(30); y < grid.Map(60); ++y) {
    QCOMPARE(Px(s, x - 1, y), Rgb(clGray));
    QCOMPARE(Px(s, x + t, y), silver);
    for (int k = 0; k < t; ++k) {
      const QRgb p = Px(s, x + k, y);
      if (line != 0) QCOMPARE(p, line);
      whites += p == white;
      silvers += p == silver;
    }
  }
  if (line == 0) {
    // A pattern: stretches of the pen's colour and gaps, nothing else.
    QVERIFY(whites > 0 && silvers > 0);
    QCOMPARE(whites + silvers, t * (grid.Map(60) - grid.Map(30)));
  }
}

void DevicePixelsTest::texturesAreLaidInLogicalPixels() {
  // A texture of ratio 1 is scaled to the screen: the light square c8
  // (logical 104..143) shows texture column x - 100, tiled from the control's
  // corner, at every device pixel to within the smoothing.
  TChessBrd board;
  board.SetPosition(QString());
  board.SetSquareLight(MakeCoordinateTexture(100, 100, 77));
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  const double r = grid.Ratio();
  const QRect c8 = DeviceSquare(board, Square::C8);
  for (int y = c8.top() + 2; y <= c8.bottom() - 2; y += 5) {
    for (int x = c8.left() + 2; x <= c8.right() - 2; x += 5) {
      const double logicalX = (x + 0.5) / r - 0.5;
      const double logicalY = (y + 0.5) / r - 0.5;
      const QRgb p = s.pixel(x, y);
      QVERIFY2(std::abs(qRed(p) - (logicalX - 100)) <= 1.0 && std::abs(qGreen(p) - logicalY) <= 1.0,
               qPrintable(QStringLiteral("device (%1, %2) shows (%3, %4)")
                              .arg(x)
                              .arg(y)
                              .arg(qRed(p))
                              .arg(qGreen(p))));
    }
  }
}

void DevicePixelsTest::piecesStandAtTheirSnappedCorner() {
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), MakeTestPieceSet(36));
  Settle();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  const QImage& s = board.Surface();
  // e2's pawn: logical corner (190, 272), 36 logical pixels.
  const int left = grid.Map(190);
  const int top = grid.Map(272);
  const int size = grid.Length(36);
  const QRgb pawn = TestPieceColor(0, 0).rgb() & 0xFFFFFF;
  QCOMPARE(Px(s, left + size - 1, top + size - 1), pawn);
  QCOMPARE(Px(s, left + size / 2, top + size - 1), pawn);
  QCOMPARE(Px(s, left + size - 1, top + size / 2), pawn);
  QCOMPARE(Px(s, left + size, top + size / 2), Rgb(clYellow));  // right of the image
  QCOMPARE(Px(s, left + size / 2, top + size), Rgb(clYellow));  // below it
  QCOMPARE(Px(s, left - 1, top + size / 2), Rgb(clYellow));     // left of it
  QCOMPARE(Px(s, left, top), Rgb(clYellow));                    // its transparent corner
}

void DevicePixelsTest::labelsKeepTheirLogicalSize() {
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), MakeTestPieceSet(36));
  board.SetBorderColor(clBlack);
  Settle();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  // The "8" of the first row on the west side, white on black, is as tall as
  // the font of the same logical size written at the screen's resolution: a
  // label drawn at scale 1 and stretched, or written in device pixels, is not.
  QImage reference(grid.SurfaceSize(QSize(40, 40)), QImage::Format_RGB32);
  reference.setDevicePixelRatio(grid.Ratio());
  reference.fill(Qt::black);
  {
    QPainter painter(&reference);
    painter.setFont(ToQFont(board.CoordFont()));
    painter.setPen(Qt::white);
    painter.drawText(QPoint(10, 30), QStringLiteral("8"));
  }
  const int labelInk = InkHeight(board.Surface(), grid.Map(QRect(1, 24, 22, 41)));
  const int referenceInk = InkHeight(reference, reference.rect());
  QVERIFY(referenceInk > 0);
  QVERIFY2(std::abs(labelInk - referenceInk) <= 1,
           qPrintable(QStringLiteral("label %1 device pixels high, the font %2")
                          .arg(labelInk)
                          .arg(referenceInk)));
}

void DevicePixelsTest::framesAreEquallyThickOnAllSides_data() {
  QTest::addColumn<int>("penWidth");
  QTest::addColumn<int>("square");
  QTest::newRow("one-pixel pen, 40-pixel squares") << 1 << 40;
  QTest::newRow("one-pixel pen, the main window's 41") << 1 << 41;
  QTest::newRow("three-pixel pen") << 3 << 41;
}

// Each side of the outer and of the inner frame, counted across its middle
// from the edge it guards: as many device pixels of the pen's colour on the
// right and at the bottom as on the left and at the top.
void DevicePixelsTest::framesAreEquallyThickOnAllSides() {
  QFETCH(int, penWidth);
  QFETCH(int, square);
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), MakeTestPieceSet(36));
  board.SetPosition(QString());
  board.SetSizeOfSquare(square);
  Settle();
  board.SetBorderColor(clBlack);
  board.SetDisplayCoords(CoordSet());
  TPen red;
  red.Color = clRed;
  red.Width = penWidth;
  board.SetLineStyle(red);
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  const int w = board.width();
  const int b = board.SizeOfBorder();
  const int mid = grid.Map(w / 2);
  const int last = grid.Map(w) - 1;  // the surface's last device pixel
  QCOMPARE(last, s.width() - 1);
  // Red pixels in a row from (x, y) on, stepping by (dx, dy).
  auto run = [&](int x, int y, int dx, int dy) {
    int n = 0;
    while (x >= 0 && y >= 0 && x < s.width() && y < s.height() && Px(s, x, y) == Rgb(clRed)) {
      ++n;
      x += dx;
      y += dy;
    }
    return n;
  };
  const int outer[] = {run(mid, 0, 0, 1), run(last, mid, -1, 0), run(mid, last, 0, -1),
                       run(0, mid, 1, 0)};
  const int gridLow = grid.Map(b);
  const int gridHigh = grid.Map(w - b);
  const int inner[] = {run(mid, gridLow - 1, 0, -1), run(gridHigh, mid, 1, 0),
                       run(mid, gridHigh, 0, 1), run(gridLow - 1, mid, -1, 0)};
  const QString widths = QStringLiteral("outer %1 %2 %3 %4, inner %5 %6 %7 %8")
                             .arg(outer[0])
                             .arg(outer[1])
                             .arg(outer[2])
                             .arg(outer[3])
                             .arg(inner[0])
                             .arg(inner[1])
                             .arg(inner[2])
                             .arg(inner[3]);
  for (int side = 0; side < 4; ++side)
    QVERIFY2(outer[side] == outer[0] && inner[side] == inner[0], qPrintable(widths));
  if (penWidth == 1) {
    // One logical pixel: whole device pixels, as thick as a grid line.
    QVERIFY2(outer[0] == grid.LineWidth() && inner[0] == grid.LineWidth(), qPrintable(widths));
  } else {
    // Centred on the logical line, the wide pen loses part of its width past
    // the surface's edge and under the grid, the same part on every side.
    QVERIFY2(outer[0] > grid.LineWidth() && inner[0] == outer[0], qPrintable(widths));
  }
  // The frame ring between the two frames keeps the border colour.
  QCOMPARE(Px(s, mid, grid.Map(b / 2)), Rgb(clBlack));
  QCOMPARE(Px(s, last - grid.Map(b / 2), mid), Rgb(clBlack));
}

// The labels' letters: smoothed (pixels between the frame's and the text's
// colour at their edges) above scale 1, where unsmoothed glyphs are jagged;
// at scale 1 they stay crisp, two colours only.
void DevicePixelsTest::labelsAreSmoothedAboveScaleOne() {
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), MakeTestPieceSet(36));
  board.SetBorderColor(clBlack);
  Settle();
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  // The west digits and the north letters, inside the frames.
  int ink = 0;
  int blended = 0;
  for (const QRect& logical : {QRect(2, 26, 20, 8 * 41), QRect(26, 2, 8 * 41, 20)}) {
    const QRect area = grid.Map(logical);
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb p = Px(s, x, y);
        if (qBlue(p) > 128) ++ink;
        // Grey: the white text blended into the black frame.
        if (p != Rgb(clWhite) && p != Rgb(clBlack) && qRed(p) == qBlue(p) && qRed(p) == qGreen(p))
          ++blended;
      }
    }
  }
  QVERIFY(ink > 0);
  if (ExpectedRatio() == 1.0) {
    QCOMPARE(blended, 0);
  } else {
    QVERIFY2(blended >= 16 * 3,
             qPrintable(QStringLiteral("%1 blended pixels, %2 of ink").arg(blended).arg(ink)));
  }
}

void DevicePixelsTest::drawingIsNotAStretchedPicture() {
  if (ExpectedRatio() != 2.0) QSKIP("a picture stretched to twice its size shows only at scale 2");
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), QImage());  // the built-in set
  board.SetBorderColor(clBlack);
  Settle();
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  // Pieces: edges inside a square of one device pixel, not of two.
  for (const Square sq : {Square::E1, Square::D8, Square::B1})
    QVERIFY2(MixedBlocks(s, DeviceSquare(board, sq)) >= 20, qPrintable(QString::number(int(sq))));
  // Labels: the west digits drawn at the screen's resolution.
  QVERIFY(MixedBlocks(s, grid.Map(QRect(1, 24, 22, 8 * 41))) >= 8);
  // Grid lines: two device pixels of the line's colour between the square
  // colours on either side, with no blend at their edges.
  const int x = grid.Map(24 + 41);
  for (const int y : {grid.Map(150), grid.Map(151) + 1}) {
    QCOMPARE(Px(s, x - 1, y), Rgb(clBlue));
    QCOMPARE(Px(s, x, y), Rgb(clBlack));
    QCOMPARE(Px(s, x + 1, y), Rgb(clBlack));
    QCOMPARE(Px(s, x + 2, y), Rgb(clYellow));
  }
}

void DevicePixelsTest::detailedPicturesAreShownPixelForPixel() {
  if (ExpectedRatio() != 2.0) QSKIP("pictures of ratio 2 match the device pixels only at scale 2");
  TChessBrd board;
  ApplyMainWindowSettings(board, QImage(), QImage());
  QImage pieces = DetailedPieceSet(72);
  pieces.setDevicePixelRatio(2.0);
  board.SetCustomPieceSet(pieces);
  QImage texture = MakeCoordinateTexture(200, 200, 77);
  texture.setDevicePixelRatio(2.0);
  board.SetSquareLight(texture);
  Settle();
  // The picture counts with its logical size.
  QCOMPARE(board.CustomPieceSet().size(), QSize(432, 288));
  QCOMPARE(board.PieceImageSize(), 36);
  const QImage& s = board.Surface();
  const DeviceGrid& grid = Inside(board).SurfaceGrid();
  // Black's rook on a8 at logical (26, 26): device pixels equal the picture's
  // pixels of its cell, outside the transparent corner.
  const int hole = TestPieceHole(72);
  int differing = 0;
  for (int y = hole; y < 72; ++y)
    for (int x = hole; x < 72; ++x)
      differing += Px(s, grid.Map(26) + x, grid.Map(26) + y) != Px(pieces, 3 * 72 + x, 2 * 72 + y);
  QCOMPARE(differing, 0);
  // The light square c6 shows the texture pixel under each device pixel,
  // tiled from the control's corner.
  const QRect c6 = DeviceSquare(board, Square::C6);
  const int line = grid.LineWidth();  // the grid lines on its left and top edge
  for (int y = c6.top() + line; y <= c6.bottom(); y += 3)
    for (int x = c6.left() + line; x <= c6.right(); x += 3)
      QCOMPARE(Px(s, x, y), Px(texture, x % 200, y % 200));
}

void DevicePixelsTest::dropsLandOnTheirSquares_data() {
  QTest::addColumn<bool>("whiteOnTop");
  QTest::newRow("normal") << false;
  QTest::newRow("turned") << true;
}

void DevicePixelsTest::dropsLandOnTheirSquares() {
  QFETCH(bool, whiteOnTop);
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  board.SetWhiteOnTop(whiteOnTop);
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::G1);
  const QPoint b = SquareCentre(board, Square::F3);
  mouse.Press(Qt::LeftButton, a);
  mouse.MoveTo(a, b);
  // The floating piece covers one piece's logical size, half a square left
  // of and above the pointer.
  QWidget* floating = Inside(board).FloatingPieceImage().Widget();
  QVERIFY(floating != nullptr && floating->isVisible());
  QCOMPARE(floating->size(), QSize(40, 40));
  QCOMPARE(floating->pos(), bw.ToWindow(b) - QPoint(20, 20));
  // It shows the knight's image at the screen's resolution, pixel for pixel.
  const QImage knight = Inside(board).Pieces().DeviceImages(board.devicePixelRatioF()).Image(1);
  const QImage shown = floating->grab().toImage();
  QCOMPARE(shown.size(), knight.size());
  int opaque = 0;
  for (int y = 0; y < knight.height(); ++y) {
    for (int x = 0; x < knight.width(); ++x) {
      if (qAlpha(knight.pixel(x, y)) < 255) continue;
      ++opaque;
      QCOMPARE(Px(shown, x, y), Px(knight, x, y));
    }
  }
  QVERIFY(opaque > knight.width() * knight.height() / 4);
  QVERIFY(!ShowsPiece(board, Square::G1));
  mouse.Release(Qt::LeftButton, b);
  QCOMPARE(Inside(board).Game().PieceAt(Square::F3), 'N');
  QVERIFY(ShowsPiece(board, Square::F3));
  QVERIFY(!ShowsPiece(board, Square::G1));
  // A refused drop (White is not to move) puts the piece back on its square.
  const QPoint c = SquareCentre(board, Square::E2);
  const QPoint d = SquareCentre(board, Square::E4);
  mouse.Press(Qt::LeftButton, c);
  mouse.MoveTo(c, d);
  QVERIFY(!ShowsPiece(board, Square::E2));
  mouse.Release(Qt::LeftButton, d);
  QCOMPARE(Inside(board).Game().PieceAt(Square::E2), 'P');
  QVERIFY(ShowsPiece(board, Square::E2));
  QVERIFY(!ShowsPiece(board, Square::E4));
}

void DevicePixelsTest::slideEndsOnTheTargetSquare() {
  BoardWindow bw;
  bw.board->SetWidth(376);
  bw.board->SetHeight(376);
  bw.board->SetSizeOfSquare(41);
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QCOMPARE(board.SizeOfSquare(), 41);
  Inside(board).AnimateMove(Square::G1, Square::G1, 0);  // creates the image's widget
  FloatingImageRecorder recorder(Inside(board).FloatingPieceImage().Widget());
  QVERIFY(board.DoMove(Square::G1, Square::F3));
  // 42 steps along the row, 83 down the column, after the first showing.
  QCOMPARE(int(recorder.positions.size()), 1 + 42 + 83);
  QCOMPARE(recorder.positions.front(), board.SquareToPixel(Square::G1) + BoardWindow::kBoardOffset);
  QCOMPARE(recorder.positions.back(), board.SquareToPixel(Square::F3) + BoardWindow::kBoardOffset);
  QVERIFY(ShowsPiece(board, Square::F3));
  QVERIFY(!ShowsPiece(board, Square::G1));
}

void DevicePixelsTest::cornerResizeKeepsPiecesOnTheirSquares() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  board.SetResizable(true);
  QWindow* window = bw.window->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, bw.ToWindow(QPoint(365, 365)));
  QTest::mouseMove(window, bw.ToWindow(QPoint(366, 366)));
  Settle();
  QTest::mouseRelease(window, Qt::LeftButton, {}, bw.ToWindow(QPoint(366, 366)));
  Settle();
  QCOMPARE(board.size(), QSize(360, 360));
  QCOMPARE(board.SizeOfSquare(), 39);
  const int side = static_cast<int>(std::ceil(360 * ExpectedRatio()));
  QCOMPARE(board.Surface().size(), QSize(side, side));
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    QCOMPARE(ShowsPiece(board, sq), Inside(board).Game().PieceAt(sq) != kBlank);
  }
}

void DevicePixelsTest::aNewScreenRepaintsTheBoard() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  int paints = 0;
  board.OnPaint = [&paints](TObject*) { ++paints; };
  Settle();
  QCOMPARE(paints, 0);
  // What Qt's window announces when it went to another screen.
  QWindow* window = bw.window->windowHandle();
  emit window->screenChanged(window->screen());
  Settle();
  QCOMPARE(paints, 1);
  QCOMPARE(board.Surface().devicePixelRatio(), board.devicePixelRatioF());
}

QTEST_MAIN(DevicePixelsTest)
#include "tst_device_pixels.moc"
