// A board at any size: pieces drawn at the squares' size on a fitted board
// (and what it draws for each kind of set), piece sets from SVG files with
// every kind of bad folder refused, labels and lines that follow the squares
// and stay inside the frame and crisp, and a frame that may follow them too.
// Run at the scales 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR).
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <set>

#include "board/core/svg_piece_set.h"
#include "board_fixture.h"

using namespace zarbel;

using Spoil = std::function<void(const QString&)>;
Q_DECLARE_METATYPE(Spoil)

namespace {

const QString kSvgSet = QStringLiteral(ZARBEL_TEST_DATA_DIR "/svg_pieces");
const QColor kLight(255, 255, 0);
const QColor kDark(0, 0, 255);

// The colour each test piece shows in its middle, and around it.
QColor Emblem(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'K':
      return QColor(0xd0, 0x20, 0x20);
    case 'Q':
      return QColor(0x20, 0xa0, 0x20);
    case 'R':
      return QColor(0x20, 0x40, 0xd0);
    case 'B':
      return QColor(0xd0, 0xa0, 0x20);
    case 'N':
      return QColor(0xa0, 0x20, 0xc0);
    default:
      return QColor(0x20, 0xb0, 0xb0);
  }
}
QColor Body(char letter) {
  return std::isupper(static_cast<unsigned char>(letter)) ? QColor(0xf8, 0xf8, 0xf8)
                                                          : QColor(0x20, 0x20, 0x20);
}

// A fitted board of `size` x `size` on its own window, plain colours.
struct FittedBoard {
  explicit FittedBoard(int size) {
    board.SetFitToWidget(true);
    board.SetResizeMaxSize(4096);
    board.SetSquareColorLight(TColor::FromQColor(kLight));
    board.SetSquareColorDark(TColor::FromQColor(kDark));
    board.resize(size, size);
  }
  bool Show() {
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) return false;
    Settle();
    return true;
  }
  double Ratio() const { return board.Surface().devicePixelRatio(); }
  // Surface pixel (device) at a logical point of the widget.
  QColor At(QPointF p) const {
    const QPoint origin = Inside(board).geometry.Origin();
    const double r = Ratio();
    return QColor(board.Surface().pixel(static_cast<int>(std::floor((p.x() - origin.x()) * r)),
                                        static_cast<int>(std::floor((p.y() - origin.y()) * r))));
  }
  QPointF Centre(Square sq) const {
    const double h = board.SizeOfSquare() / 2.0;
    return QPointF(board.SquareToPixel(sq)) + QPointF(h, h);
  }
  TChessBrd board;
};

// Copies the test set into `dir` and lets `change` spoil it.
bool SpoiledCopy(const QString& dir, const std::function<void(const QString&)>& change) {
  for (const QString& name : QDir(kSvgSet).entryList({QStringLiteral("*.svg")}))
    if (!QFile::copy(kSvgSet + QLatin1Char('/') + name, dir + QLatin1Char('/') + name))
      return false;
  change(dir);
  return true;
}

void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
}

// An SVG piece whose content is `inside` an svg element.
QByteArray Svg(const QByteArray& inside, const QByteArray& before = {}) {
  return before +
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "width=\"45\" height=\"45\" viewBox=\"0 0 45 45\">" +
         inside + "<circle cx=\"22\" cy=\"22\" r=\"10\"/></svg>";
}

// The device pixels of `surface` that differ between two pictures.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
  return out;
}

}  // namespace

class ScaledPiecesTest : public QObject {
  Q_OBJECT

 private slots:
  void fittedBoardsDrawTheChosenSetsDesign_data();
  void fittedBoardsDrawTheChosenSetsDesign();
  void resizesDrawEachPieceOnceAndPaintingNone();
  void boardAtItsOwnSizeDrawsThePictures();
  void svgSetIsDrawnInItsSquares_data();
  void svgSetIsDrawnInItsSquares();
  void badSvgSetsAreRefused_data();
  void badSvgSetsAreRefused();
  void referencesOutsideAnSvgFile_data();
  void referencesOutsideAnSvgFile();
  void labelsStayInTheirSquaresStretch_data();
  void labelsStayInTheirSquaresStretch();
  void fittedLinesFollowTheSquaresAndStayCrisp();
  void frameFollowsTheSquaresWithScaleFrame();
};

void ScaledPiecesTest::fittedBoardsDrawTheChosenSetsDesign_data() {
  QTest::addColumn<int>("set");
  QTest::addColumn<bool>("custom");
  QTest::addColumn<bool>("scale");
  QTest::addColumn<int>("pieceSide");  // logical side of the floating image; 0: the square's
  QTest::addColumn<int>("imageSize");  // PieceImageSize: always the set's pictures'
  QTest::newRow("Size40, its line art") << int(StandardSet::Size40) << false << true << 0 << 40;
  QTest::newRow("Size16, the line art") << int(StandardSet::Size16) << false << true << 0 << 16;
  QTest::newRow("SizeKelt36, carved") << int(StandardSet::SizeKelt36) << false << true << 0 << 36;
  QTest::newRow("a custom picture, scaled") << int(StandardSet::Size40) << true << true << 0 << 36;
  QTest::newRow("ScalePieces off: the pictures")
      << int(StandardSet::Size40) << false << false << 40 << 40;
  QTest::newRow("ScalePieces off, custom: its pictures")
      << int(StandardSet::Size40) << true << false << 36 << 36;
}

void ScaledPiecesTest::fittedBoardsDrawTheChosenSetsDesign() {
  QFETCH(int, set);
  QFETCH(bool, custom);
  QFETCH(bool, scale);
  QFETCH(int, pieceSide);
  QFETCH(int, imageSize);
  FittedBoard fb(640);
  TChessBrd& board = fb.board;
  QVERIFY(board.ScalePieces());  // the default
  board.SetStandardSize(static_cast<StandardSet>(set));
  if (custom) board.SetCustomPieceSet(QImage(QStringLiteral(":/form/custom_set.bmp")));
  board.SetScalePieces(scale);
  QVERIFY(fb.Show());
  const int s = board.SizeOfSquare();
  QCOMPARE(s, (640 - 48) / 8);
  const PieceSets& pieces = Inside(board).Pieces();
  QCOMPARE(pieces.Scaled(), scale);
  QCOMPARE(pieces.FloatingSide(), pieceSide == 0 ? s : pieceSide);
  // The Parts' piece image size is the set's, whatever is drawn.
  QCOMPARE(board.PieceImageSize(), imageSize);
  // The white king on e1: its ink spans most of its square when scaled, the
  // picture's own height when not.
  const QRect square = QRect(board.SquareToPixel(Square::E1), QSize(s, s));
  int top = s, bottom = -1;
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const QColor c = fb.At(QPointF(square.x() + x + 0.5, square.y() + y + 0.5));
      if (c != kDark && c != kLight) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  const double height = (bottom - top + 1) / static_cast<double>(s);
  if (scale) {
    QVERIFY2(height >= 0.55 && height <= 0.95, qPrintable(QString::number(height)));
  } else {
    QVERIFY2(bottom - top + 1 <= pieceSide, qPrintable(QString::number(bottom - top + 1)));
  }
  // The floating piece of a drag is the same picture.
  const QImage floating = pieces.FloatingImageOf('K', fb.Ratio());
  QCOMPARE(qRound(floating.width() / floating.devicePixelRatio()), pieceSide == 0 ? s : pieceSide);
}

void ScaledPiecesTest::resizesDrawEachPieceOnceAndPaintingNone() {
  FittedBoard fb(400);
  QVERIFY(fb.Show());
  const ScaledPieces& cache = Inside(fb.board).Pieces().ScaledCache();
  const int before = cache.ImagesMade();
  QVERIFY(before > 0);
  // Repaints at the same size draw no piece anew.
  for (int i = 0; i < 5; ++i) fb.board.PaintBoard();
  fb.board.MakeMove(Square::E2, Square::E4);
  Settle();
  QCOMPARE(cache.ImagesMade(), before);
  // A new size: the twelve pieces once each, however often it is painted.
  fb.board.resize(520, 520);
  Settle();
  fb.board.PaintBoard();
  QVERIFY(cache.ImagesMade() - before <= 12);
  QVERIFY(cache.ImagesMade() > before);
  // Back to the size before: still kept.
  const int after = cache.ImagesMade();
  fb.board.resize(400, 400);
  Settle();
  QCOMPARE(cache.ImagesMade(), after);
  QVERIFY(cache.MemoryBytes() > 0);
}

void ScaledPiecesTest::boardAtItsOwnSizeDrawsThePictures() {
  // Without FitToWidget nothing changes, whatever ScalePieces says.
  BoardWindow on;
  BoardWindow off;
  off.board->SetScalePieces(false);
  QVERIFY(on.ShowAndSettle());
  QVERIFY(off.ShowAndSettle());
  QVERIFY(!Inside(*on.board).Pieces().Scaled());
  QCOMPARE(on.board->Surface(), off.board->Surface());
  QCOMPARE(Inside(*on.board).Pieces().ScaledCache().ImagesMade(), 0);
}

void ScaledPiecesTest::svgSetIsDrawnInItsSquares_data() {
  QTest::addColumn<bool>("fitted");
  QTest::newRow("fitted") << true;
  QTest::newRow("at its own size") << false;
}

void ScaledPiecesTest::svgSetIsDrawnInItsSquares() {
  QFETCH(bool, fitted);
  FittedBoard fb(480);
  TChessBrd& board = fb.board;
  board.SetFitToWidget(fitted);
  QVERIFY(fb.Show());
  QSignalSpy changed(&board, &TChessBrd::pieceSetFolderChanged);
  QString error = QStringLiteral("not yet");
  QVERIFY2(board.loadPieceSetFolder(kSvgSet, &error), qPrintable(error));
  QVERIFY(error.isEmpty());
  QCOMPARE(board.PieceSetFolder(), kSvgSet);
  QCOMPARE(changed.count(), 1);
  board.setPieceSetFolder(kSvgSet);  // the same folder again: nothing
  QCOMPARE(changed.count(), 1);
  Settle();
  const double s = board.SizeOfSquare();
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    const char letter = board.Position().at(n - 1).toLatin1();
    const QPointF centre = fb.Centre(sq);
    const QColor square = IsLightSquare(sq) ? kLight : kDark;
    if (letter == ' ') {
      QCOMPARE(fb.At(centre), square);
      continue;
    }
    QCOMPARE(fb.At(centre), Emblem(letter));
    QCOMPARE(fb.At(centre + QPointF(-0.25 * s, 0)), Body(letter));
    // The picture keeps to its square: its corner shows the square.
    QCOMPARE(fb.At(QPointF(board.SquareToPixel(sq)) + QPointF(1.5, 1.5)), square);
  }
  // An empty folder goes back to the chosen set.
  QVERIFY(board.loadPieceSetFolder(QString()));
  QCOMPARE(board.PieceSetFolder(), QString());
  QCOMPARE(changed.count(), 2);
  QVERIFY(fb.At(fb.Centre(Square::E1)) != Emblem('K'));
}

void ScaledPiecesTest::badSvgSetsAreRefused_data() {
  QTest::addColumn<Spoil>("spoil");
  QTest::addColumn<QString>("reason");  // a part of the reason given
  QTest::newRow("a file missing") << Spoil([](const QString& d) {
    QFile::remove(d + QStringLiteral("/bN.svg"));
  }) << QStringLiteral("bN.svg is missing");
  QTest::newRow("a broken file") << Spoil([](const QString& d) {
    Write(d + QStringLiteral("/wQ.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle");
  }) << QStringLiteral("wQ.svg is no SVG picture");
  QTest::newRow("XML but no SVG") << Spoil([](const QString& d) {
    Write(d + QStringLiteral("/bR.svg"), "<html><body>pawn</body></html>");
  }) << QStringLiteral("bR.svg is no SVG picture");
  QTest::newRow("an empty file") << Spoil([](const QString& d) {
    Write(d + QStringLiteral("/wB.svg"), "");
  }) << QStringLiteral("wB.svg is no SVG picture");
  QTest::newRow("a file over the limit") << Spoil([](const QString& d) {
    Write(d + QStringLiteral("/wP.svg"), Svg("<!--" + QByteArray(600 * 1024, 'x') + "-->"));
  }) << QStringLiteral("wP.svg has");
  QTest::newRow("a picture from another file") << Spoil([](const QString& d) {
    Write(d + QStringLiteral("/bK.svg"),
          Svg("<image href=\"king.png\" width=\"45\" height=\"45\"/>"));
  }) << QStringLiteral("bK.svg refers to \"king.png\"");
  QTest::newRow("a picture from the network") << Spoil([](const QString& d) {
    Write(d + QStringLiteral("/wN.svg"),
          Svg("<image xlink:href=\"https://example.invalid/n.png\" width=\"9\" height=\"9\"/>"));
  }) << QStringLiteral("refers to \"https://example.invalid/n.png\"");
}

void ScaledPiecesTest::badSvgSetsAreRefused() {
  QFETCH(Spoil, spoil);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QVERIFY(SpoiledCopy(dir.path(), spoil));
  FittedBoard fb(400);
  TChessBrd& board = fb.board;
  QVERIFY(fb.Show());
  QVERIFY(board.loadPieceSetFolder(kSvgSet));
  Settle();
  const QImage before = board.Surface().copy();
  QSignalSpy changed(&board, &TChessBrd::pieceSetFolderChanged);
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("piece set refused")));
  QString error;
  QVERIFY(!board.loadPieceSetFolder(dir.path(), &error));
  QVERIFY2(error.contains(reason), qPrintable(error));
  // Nothing changed: the set in force, the picture, no notification.
  QCOMPARE(board.PieceSetFolder(), kSvgSet);
  QCOMPARE(changed.count(), 0);
  QCOMPARE(board.Surface(), before);
  // Through the property's writer: the same refusal, told by a warning.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("piece set refused")));
  board.setPieceSetFolder(dir.path());
  QCOMPARE(board.PieceSetFolder(), kSvgSet);
  // A folder that is not there at all.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not exist")));
  QVERIFY(!board.loadPieceSetFolder(dir.path() + QStringLiteral("/nowhere"), &error));
  QCOMPARE(board.PieceSetFolder(), kSvgSet);
}

void ScaledPiecesTest::referencesOutsideAnSvgFile_data() {
  QTest::addColumn<QByteArray>("svg");
  QTest::addColumn<QString>("outside");  // empty: the file keeps to itself
  QTest::newRow("plain shapes") << Svg("<rect width=\"5\" height=\"5\" fill=\"red\"/>")
                                << QString();
  QTest::newRow("its own gradient")
      << Svg("<defs><linearGradient id=\"g\"/></defs><rect fill=\"url(#g)\" width=\"5\" "
             "height=\"5\" style=\"stroke: url( '#g' )\"/>")
      << QString();
  QTest::newRow("its own parts") << Svg("<use xlink:href=\"#a\"/><use href=\" #a\"/>") << QString();
  QTest::newRow("a picture written into it")
      << Svg("<image href=\"data:image/png;base64,iVBORw0KGgo=\"/>") << QString();
  QTest::newRow("a named document type")
      << Svg("",
             "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
             "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">")
      << QString();
  QTest::newRow("a text entity") << Svg("<desc>&name;</desc>",
                                        "<!DOCTYPE svg [<!ENTITY name \"Zarbel\">]>")
                                 << QString();
  QTest::newRow("another file's part")
      << Svg("<use xlink:href=\"other.svg#knight\"/>") << QStringLiteral("other.svg#knight");
  QTest::newRow("a file URL") << Svg("<image href=\"file:///etc/hostname\"/>")
                              << QStringLiteral("file:///etc/hostname");
  QTest::newRow("a link") << Svg("<a href=\"https://example.invalid/\"><rect/></a>")
                          << QStringLiteral("https://example.invalid/");
  QTest::newRow("a fill from elsewhere")
      << Svg("<rect style=\"fill: url(https://example.invalid/p.svg#g)\"/>")
      << QStringLiteral("https://example.invalid/p.svg#g");
  QTest::newRow("a font from elsewhere")
      << Svg("<style>@font-face { src: url('font.ttf') }</style>") << QStringLiteral("font.ttf");
  QTest::newRow("an imported style sheet")
      << Svg("<style>@import \"look.css\";</style>") << QStringLiteral("@import \"look.css\"");
  QTest::newRow("a style sheet instruction")
      << Svg("", "<?xml-stylesheet href=\"look.css\"?>")
      << QStringLiteral("<?xml-stylesheet href=\"look.css\"?>");
  QTest::newRow("an entity from a file")
      << Svg("<desc>&secret;</desc>", "<!DOCTYPE svg [<!ENTITY secret SYSTEM \"/etc/hostname\">]>")
      << QStringLiteral("<!ENTITY secret SYSTEM \"/etc/hostname\">");
  QTest::newRow("an inclusion")
      << Svg("<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" href=\"#a\"/>")
      << QStringLiteral("<xi:include>");
}

void ScaledPiecesTest::referencesOutsideAnSvgFile() {
  QFETCH(QByteArray, svg);
  QFETCH(QString, outside);
  QCOMPARE(SvgPieceSet::OutsideReference(svg), outside);
}

void ScaledPiecesTest::labelsStayInTheirSquaresStretch_data() {
  QTest::addColumn<int>("size");
  // Squares of 12, 19, 40, 81 and 169 logical pixels in a frame of 24.
  for (const int size : {144, 200, 368, 696, 1400}) QTest::addRow("%d", size) << size;
}

void ScaledPiecesTest::labelsStayInTheirSquaresStretch() {
  QFETCH(int, size);
  FittedBoard with(size);
  FittedBoard without(size);
  for (TChessBrd* b : {&with.board, &without.board}) {
    b->SetPosition(QString());
    b->SetBoardLines(true);
  }
  with.board.SetDisplayCoords(CoordSet::All());
  QVERIFY(with.Show());
  QVERIFY(without.Show());
  const int s = with.board.SizeOfSquare();
  const int b = with.board.SizeOfBorder();
  QCOMPARE(8 * s + 2 * b, size);
  const double r = with.Ratio();
  auto d = [r](double logical) { return static_cast<int>(std::lround(logical * r)); };
  const std::vector<QPoint> labels = Differences(with.board.Surface(), without.board.Surface());
  // At 12-pixel squares labels may be left out; from 19 on every one shows.
  if (s >= 19) QVERIFY(labels.size() > 0);
  std::set<int> columns, rows;
  for (const QPoint& p : labels) {
    const bool north = p.y() < d(b);
    const bool south = p.y() >= d(size - b);
    const bool west = p.x() < d(b);
    const bool east = p.x() >= d(size - b);
    // Only the frame carries labels, never the squares.
    QVERIFY2(north || south || west || east,
             qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    // A label keeps within its square's stretch of the frame, a device pixel
    // away from the next one's.
    if (north || south) {
      QVERIFY(!(west || east));
      const double along = p.x() / r - b;
      const double inSquare = along - std::floor(along / s) * s;
      QVERIFY2(inSquare >= 1 && inSquare < s - 1, qPrintable(QString::number(inSquare)));
      columns.insert(static_cast<int>(along / s));
    } else {
      const double along = p.y() / r - b;
      const double inSquare = along - std::floor(along / s) * s;
      QVERIFY2(inSquare >= 1 && inSquare < s - 1, qPrintable(QString::number(inSquare)));
      rows.insert(static_cast<int>(along / s));
    }
  }
  if (s >= 19) {
    QCOMPARE(columns.size(), std::size_t{8});
    QCOMPARE(rows.size(), std::size_t{8});
  }
  SaveScreenshot(with.board.Surface(), QStringLiteral("labels-%1-ratio%2").arg(size).arg(r));
}

void ScaledPiecesTest::fittedLinesFollowTheSquaresAndStayCrisp() {
  // At the natural square size lines are as thin as LineStyle; twice as
  // large, twice as thick; and always whole device pixels of its colour.
  for (const int size : {368, 688, 1008}) {
    FittedBoard fb(size);
    TChessBrd& board = fb.board;
    board.SetPosition(QString());
    board.SetBoardLines(true);
    TPen pen = board.LineStyle();
    pen.Color = clRed;
    board.SetLineStyle(pen);
    QVERIFY(fb.Show());
    const int s = board.SizeOfSquare();
    const int width = std::max(1, static_cast<int>(std::lround(s / 40.0)));
    const double r = fb.Ratio();
    // Across the line between files a and b, in the middle of rank 5.
    const QImage& surface = board.Surface();
    const int y = static_cast<int>((24 + 3.5 * s) * r);
    const int x0 = static_cast<int>((24 + 0.5 * s) * r);
    const int x1 = static_cast<int>((24 + 1.5 * s) * r);
    int red = 0;
    for (int x = x0; x < x1; ++x) {
      const QColor c(surface.pixel(x, y));
      QVERIFY2(c == kLight || c == kDark || c == QColor(Qt::red),
               qPrintable(QStringLiteral("a blended pixel %1 at %2").arg(c.name()).arg(x)));
      red += c == QColor(Qt::red);
    }
    QCOMPARE(red, std::max(1, static_cast<int>(std::lround(width * r))));
  }
}

void ScaledPiecesTest::frameFollowsTheSquaresWithScaleFrame() {
  FittedBoard fb(960);
  TChessBrd& board = fb.board;
  QVERIFY(!board.ScaleFrame());
  QVERIFY(fb.Show());
  QCOMPARE(board.SizeOfSquare(), (960 - 48) / 8);
  QSignalSpy changed(&board, &TChessBrd::scaleFrameChanged);
  board.SetScaleFrame(true);
  board.SetScaleFrame(true);
  QCOMPARE(changed.count(), 1);
  Settle();
  // 24 : 40 of the natural size: 8 s + 2 round(0.6 s) <= 960.
  const int s = board.SizeOfSquare();
  const int frame = static_cast<int>(std::lround(0.6 * s));
  QCOMPARE(s, 104);
  QVERIFY(8 * s + 2 * frame <= 960 && 8 * (s + 1) + 2 * std::lround(0.6 * (s + 1)) > 960);
  const QPoint origin = Inside(board).geometry.Origin();
  QCOMPARE(board.BoardLeft(), origin.x() + frame);
  QCOMPARE(board.SizeOfBorder(), 24);  // the setting itself stays
  // The frame's colour reaches that far, the squares begin there.
  QCOMPARE(fb.At(QPointF(origin.x() + frame - 2.5, origin.y() + 200)), QColor(Qt::black));
  QCOMPARE(fb.At(QPointF(origin.x() + frame + 2.5, origin.y() + frame + 2.5)), kLight);
  // At its own size the board draws SizeOfBorder again.
  board.SetFitToWidget(false);
  Settle();
  QCOMPARE(board.BoardLeft(), 24);
}

QTEST_MAIN(ScaledPiecesTest)
#include "tst_scaled_pieces.moc"
