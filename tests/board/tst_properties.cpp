// The component: its published properties with their defaults and setter
// rules, the board's own objects, repaints, design mode and the forwarding
// of the game's properties and operations.
#include <QColor>
#include <QFont>
#include <QMetaProperty>
#include <QPixmap>
#include <QTest>
#include <functional>

#include "board_fixture.h"
#include "test_pictures.h"

using namespace zarbel;

namespace {

// Names of the published properties in the order they must appear among the board's own
// meta-properties; the test below keeps only these names from the meta-object, so other properties
// may sit between them without breaking the order check.
const char* const kPublishedOrder[] = {
    "AnimateMoves",    "AnimationDelay",     "BoardLines",         "BorderBitmap", "BorderColor",
    "CastlingAllowed", "ComputerPlaysBlack", "ComputerPlaysWhite", "Thinking",     "CurrentMove",
    "CustomPieceSet",  "DisplayCoords",      "EnPassant",          "Position",     "Resizable",
    "ResizeMinSize",   "ResizeMaxSize",      "SearchDepth",        "SizeOfBorder", "SizeOfSquare",
    "SquareColorDark", "SquareColorLight",   "SquareDark",         "SquareLight",  "StandardSize",
    "WhiteOnTop",      "WhiteToMove",        "ThinkingPriority",   "DragCursor",   "Enabled",
    "Visible"};

using Setter = std::function<void(TChessBrd&)>;

// A write through the property system, as a form designer or uic's code makes.
Setter ByProperty(const char* name, const QVariant& value) {
  // The name is a string literal, so capturing the pointer is enough. setProperty returns true
  // only for a declared property that accepted the write, and QVERIFY2 returns from the lambda on
  // failure with the property's name as the message.
  return [name, value](TChessBrd& board) { QVERIFY2(board.setProperty(name, value), name); };
}

}  // namespace

// Registers the std::function type so it can be a QTest data column and be fetched with QFETCH in
// setters().
Q_DECLARE_METATYPE(Setter)

class PropertiesTest : public QObject {
  Q_OBJECT

 private slots:
  void publishedPropertiesInTheirOrder();
  void defaults_data();
  void defaults();
  void otherStateAfterConstruction();
  void resizeBoundsNeverCross_data();
  void resizeBoundsNeverCross();
  void searchDepthIsLimited_data();
  void searchDepthIsLimited();
  void writesThatAreIgnored();
  void assignedPicturesAreCopies();
  void setters_data();
  void setters();
  void onPaintComesBeforeAnythingIsDrawn();
  void filledObjectsWaitForTheNextRepaint();
  void designModeRaisesNoOnPaint();
  void showingTheBoardPaintsIt();
  void gamePropertiesAndOperationsAreForwarded();
  void positionTextBeyondLatin1();
};

// Checks four things: the published names keep their relative order, the only other stored
// properties are the font and pen parts, the Qt-style interface's properties come last, and each
// part sits right after a given published property.
void PropertiesTest::publishedPropertiesInTheirOrder() {
  TChessBrd board;
  const QMetaObject* meta = board.metaObject();
  QStringList names;
  // Starting at QWidget's property count skips the inherited widget properties, so only the
  // board's own declarations are listed, in declaration order.
  for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
    names << QString::fromLatin1(meta->property(i).name());
  QStringList expected;
  for (const char* name : kPublishedOrder) expected << QString::fromLatin1(name);
  QStringList published;
  // Filtering the declared names keeps their order, so the comparison fails on a reordering and
  // not only on a missing name.
  for (const QString& name : names)
    if (expected.contains(name)) published << name;
  QCOMPARE(published, expected);
  // The parts of the font and the pen, each where its whole is stored.
  QStringList parts = names;
  // What remains after removing the published and Qt-style names must be exactly the six font and
  // pen parts checked below.
  parts.removeIf([&](const QString& name) { return expected.contains(name); });
  // Properties of the Qt-style interface beside the published ones.
  const QStringList qtStyle = {QStringLiteral("Fen"),
                               QStringLiteral("FitToWidget"),
                               QStringLiteral("ClickMoves"),
                               QStringLiteral("KeyboardMoves"),
                               QStringLiteral("PromotionChoice"),
                               QStringLiteral("ShowLastMove"),
                               QStringLiteral("LastMoveColor"),
                               QStringLiteral("ShowCheck"),
                               QStringLiteral("CheckColor"),
                               QStringLiteral("ShowSelection"),
                               QStringLiteral("SelectionColor"),
                               QStringLiteral("ShowLegalMoves"),
                               QStringLiteral("LegalMoveColor"),
                               QStringLiteral("ShowCursor"),
                               QStringLiteral("CursorColor"),
                               QStringLiteral("DrawArrows"),
                               QStringLiteral("KeepArrows"),
                               QStringLiteral("SpeechLanguage")};
  parts.removeIf([&](const QString& name) { return qtStyle.contains(name); });
  // Joined into one string so a mismatch shows the whole leftover list in a single message.
  QCOMPARE(parts.join(QLatin1Char(' ')),
           QStringLiteral("CoordFont CoordFontColor LineStyleColor LineStyleWidth LineStyleStyle "
                          "LineStyleMode"));
  // The Qt-style interface's own properties come after everything stored.
  QCOMPARE(names.mid(names.size() - qtStyle.size()), qtStyle);
  // The font parts are placed between Thinking and CurrentMove, and the pen parts between
  // EnPassant and Position.
  QCOMPARE(names.indexOf(QStringLiteral("CoordFont")),
           names.indexOf(QStringLiteral("Thinking")) + 1);
  QCOMPARE(names.indexOf(QStringLiteral("LineStyleColor")),
           names.indexOf(QStringLiteral("EnPassant")) + 1);
}

// Each row pairs a property name with its expected default; defaults() compares the two as text.
void PropertiesTest::defaults_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QVariant>("value");
  auto row = [](const char* name, const QVariant& value) {
    QTest::newRow(name) << QString::fromLatin1(name) << value;
  };
  row("AnimateMoves", true);
  row("AnimationDelay", 0);
  row("BoardLines", false);
  row("BorderColor", TColor(0u).ToQColor());
  row("CastlingAllowed", QVariant::fromValue(TChessBrd::Castlings::fromInt(15)));
  row("ComputerPlaysBlack", false);
  row("ComputerPlaysWhite", false);
  row("Thinking", false);
  row("CurrentMove", 1);
  row("DisplayCoords", QVariant::fromValue(TChessBrd::CoordSides::fromInt(0)));
  row("EnPassant", 0);
  // 8 black pieces, 8 black pawns, 32 blanks, 8 white pawns and 8 white pieces give the 64
  // characters of the starting position, rank 8 first.
  row("Position",
      QStringLiteral("rnbqkbnrpppppppp%1PPPPPPPPRNBQKBNR").arg(QString(32, QLatin1Char(' '))));
  row("Resizable", false);
  row("ResizeMinSize", 100);
  row("ResizeMaxSize", 1000);
  row("SearchDepth", 1);
  row("SizeOfBorder", 24);
  row("SizeOfSquare", 40);
  row("SquareColorDark", TColor(0x808080u).ToQColor());
  row("SquareColorLight", TColor(0xC0C0C0u).ToQColor());
  row("StandardSize", QVariant::fromValue(TChessBrd::PieceSet(2)));
  row("WhiteOnTop", false);
  row("WhiteToMove", true);
  row("ThinkingPriority", QVariant::fromValue(TChessBrd::Priority(3)));
  row("DragCursor", -12);
  row("Enabled", true);
  row("Visible", true);
  // The parts of the font and the pen.
  row("CoordFont", QFont(QStringLiteral("Arial"), 7));
  row("CoordFontColor", QColor(255, 255, 255));
  row("LineStyleColor", QColor(0, 0, 0));
  row("LineStyleWidth", 1);
  row("LineStyleStyle", QVariant::fromValue(TChessBrd::psSolid));
  row("LineStyleMode", QVariant::fromValue(TChessBrd::pmCopy));
}

// A property name the board does not declare yields an invalid QVariant, which the first check
// catches.
void PropertiesTest::defaults() {
  QFETCH(QString, name);
  QFETCH(QVariant, value);
  TChessBrd board;
  const QVariant actual = board.property(name.toLatin1().constData());
  QVERIFY(actual.isValid());
  // Comparing the text forms lets a plain int, bool or colour in the row match a property whose
  // variant has another type but the same text.
  QCOMPARE(actual.toString(), value.toString());
}

// Covers the state that is not a published property, or is read through the C++ accessors rather
// than the property system.
void PropertiesTest::otherStateAfterConstruction() {
  TChessBrd board;
  for (const char* picture : {"BorderBitmap", "CustomPieceSet", "SquareDark", "SquareLight"})
    QVERIFY(board.property(picture).value<QImage>().isNull());
  QCOMPARE(board.CoordFont().Name, QStringLiteral("Arial"));
  QCOMPARE(board.CoordFont().Size, 7);
  QCOMPARE(board.CoordFont().Color, clWhite);
  QCOMPARE(board.CoordFont().Pitch, TFontPitch::fpDefault);
  QCOMPARE(board.LineStyle(), TPen{});
  QCOMPARE(board.LineStyle().Color, clBlack);
  QCOMPARE(board.LineStyle().Width, 1);
  QCOMPARE(board.DragMode(), TDragMode::dmManual);
  QCOMPARE(board.DragFromSquare(), Square::None);
  QCOMPARE(board.DropSquare(), Square::None);
  QVERIFY(!board.Resizing());
  QVERIFY(!board.GameOver());
  QVERIFY(!board.FirstPaintDone());
  QCOMPARE(board.PromotionPiece(), 'q');
  QCOMPARE(board.PieceImageSize(), 40);
  QCOMPARE(Inside(board).PieceImages().Count(), 12);
  // 8 squares of 40 plus two borders of 24 give 8 × 40 + 2 × 24 = 368 pixels on each side.
  QCOMPARE(board.size(), QSize(368, 368));
  // No handler is set after construction; later tests set OnPaint themselves and count its calls.
  QVERIFY(!board.OnClick && !board.OnMouseDown && !board.OnDragOver && !board.OnStartDrag);
  QVERIFY(!board.OnLegalMove && !board.OnMate && !board.OnDraw && !board.OnPaint);
}

// Even-indexed writes go to the maximum and odd-indexed writes to the minimum, starting from the
// defaults of 100 and 1000.
void PropertiesTest::resizeBoundsNeverCross_data() {
  QTest::addColumn<QList<int>>("writes");  // alternately maximum, minimum, ...
  QTest::addColumn<int>("minimum");
  QTest::addColumn<int>("maximum");
  // Maximum 50 while the minimum is 100 stores 100; then minimum 500 stores
  // the maximum, 100.
  QTest::newRow("maximum below minimum, then minimum above maximum")
      << QList<int>{50, 500} << 100 << 100;
  // Maximum 800 is above the minimum of 100, and minimum 200 is below 800, so both are stored
  // unchanged.
  QTest::newRow("values between stay") << QList<int>{800, 200} << 200 << 800;
  // Equal bounds are allowed: maximum 1000 stays and minimum 1000 is not above it.
  QTest::newRow("equal values") << QList<int>{1000, 1000} << 1000 << 1000;
  // Maximum −20 is below the minimum of 100, so 100 is stored; minimum −40 is then below that
  // maximum and is kept.
  QTest::newRow("negative values") << QList<int>{-20, -40} << -40 << 100;
}

void PropertiesTest::resizeBoundsNeverCross() {
  QFETCH(QList<int>, writes);
  QFETCH(int, minimum);
  QFETCH(int, maximum);
  TChessBrd board;
  for (int i = 0; i < writes.size(); ++i) {
    if (i % 2 == 0) {
      board.SetResizeMaxSize(writes[i]);
    } else {
      board.SetResizeMinSize(writes[i]);
    }
    // The invariant is checked after each single write, not only at the end.
    QVERIFY(board.ResizeMinSize() <= board.ResizeMaxSize());
  }
  QCOMPARE(board.ResizeMinSize(), minimum);
  QCOMPARE(board.ResizeMaxSize(), maximum);
}

// Depths are kept within 1 to 8: 0 and −5 become 1, 20 becomes 8, and 5 and 8 stay as written.
void PropertiesTest::searchDepthIsLimited_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("stored");
  QTest::newRow("0") << 0 << 1;
  QTest::newRow("-5") << -5 << 1;
  QTest::newRow("5") << 5 << 5;
  QTest::newRow("8") << 8 << 8;
  QTest::newRow("20") << 20 << 8;
}

void PropertiesTest::searchDepthIsLimited() {
  QFETCH(int, value);
  QFETCH(int, stored);
  TChessBrd board;
  board.SetSearchDepth(value);
  QCOMPARE(board.SearchDepth(), stored);
}

// Each property has a writer, so setProperty succeeds, yet Thinking stays false, CurrentMove stays
// 1 and an out-of-range priority leaves tpNormal.
void PropertiesTest::writesThatAreIgnored() {
  TChessBrd board;
  QVERIFY(board.setProperty("Thinking", true));
  QVERIFY(!board.Thinking());
  QVERIFY(board.setProperty("CurrentMove", 7));
  QCOMPARE(board.CurrentMove(), 1);
  QVERIFY(board.setProperty("ThinkingPriority", 99));
  QCOMPARE(board.ThinkingPriority(), TThreadPriority::tpNormal);
  board.SetThinkingPriority(TThreadPriority::tpIdle);
  // tpIdle reads back through the property system as the integer 0.
  QCOMPARE(board.property("ThinkingPriority").toInt(), 0);
}

// An empty position leaves the squares uncovered. Filling the caller's texture red afterwards must
// change neither the stored picture nor a fresh repaint.
void PropertiesTest::assignedPicturesAreCopies() {
  TChessBrd board;
  board.SetPosition(QString());
  QImage texture = MakeCoordinateTexture(50, 50, 10);
  board.SetSquareLight(texture);
  // copy() detaches the snapshot, so the later PaintBoard cannot change it.
  const QImage shown = board.Surface().copy();
  texture.fill(Qt::red);
  // The stored picture still has the texture's original colour at (3, 4), not red.
  QCOMPARE(board.SquareLight().pixel(3, 4), qRgb(3, 4, 10));
  board.PaintBoard();
  QCOMPARE(board.Surface(), shown);
}

// The paints column is the number of OnPaint calls the setter causes before it returns; 0 marks
// setters that store a value without repainting.
void PropertiesTest::setters_data() {
  QTest::addColumn<Setter>("set");
  QTest::addColumn<int>("paints");  // full repaints the setter makes at once
  auto row = [](const char* name, Setter set, int paints) { QTest::newRow(name) << set << paints; };
  row(
      "BoardLines", [](TChessBrd& b) { b.SetBoardLines(true); }, 1);
  row(
      "BorderBitmap", [](TChessBrd& b) { b.SetBorderBitmap(MakeStandInMarble()); }, 1);
  row(
      "BorderColor", [](TChessBrd& b) { b.SetBorderColor(clRed); }, 1);
  row(
      "CoordFont", [](TChessBrd& b) { b.SetCoordFont(TFont{}); }, 1);
  row(
      "CustomPieceSet", [](TChessBrd& b) { b.SetCustomPieceSet(MakeTestPieceSet(20)); }, 1);
  row(
      "DisplayCoords", [](TChessBrd& b) { b.SetDisplayCoords(CoordSet::All()); }, 1);
  row(
      "LineStyle",
      [](TChessBrd& b) {
        b.SetLineStyle(TPen{clRed, 2});
      },
      1);
  row(
      "Position", [](TChessBrd& b) { b.SetPosition(QStringLiteral("init")); }, 1);
  row(
      "SquareColorDark", [](TChessBrd& b) { b.SetSquareColorDark(clBlue); }, 1);
  row(
      "SquareColorLight", [](TChessBrd& b) { b.SetSquareColorLight(clYellow); }, 1);
  row(
      "SquareDark", [](TChessBrd& b) { b.SetSquareDark(MakeCoordinateTexture(9, 9, 1)); }, 1);
  row(
      "SquareLight", [](TChessBrd& b) { b.SetSquareLight(MakeCoordinateTexture(9, 9, 1)); }, 1);
  row(
      "StandardSize", [](TChessBrd& b) { b.SetStandardSize(StandardSet::Size32); }, 1);
  row(
      "WhiteOnTop", [](TChessBrd& b) { b.SetWhiteOnTop(true); }, 1);
  row(
      "NewGame", [](TChessBrd& b) { b.NewGame(); }, 1);
  row(
      "AnimateMoves", [](TChessBrd& b) { b.SetAnimateMoves(false); }, 0);
  row(
      "AnimationDelay", [](TChessBrd& b) { b.SetAnimationDelay(5); }, 0);
  row(
      "CastlingAllowed", [](TChessBrd& b) { b.SetCastlingAllowed(CastleSet()); }, 0);
  row(
      "ComputerPlaysWhite", [](TChessBrd& b) { b.SetComputerPlaysWhite(true); }, 0);
  row(
      "DragCursor", [](TChessBrd& b) { b.SetDragCursor(crHandPoint); }, 0);
  row(
      "Resizable", [](TChessBrd& b) { b.SetResizable(true); }, 0);
  row(
      "SearchDepth", [](TChessBrd& b) { b.SetSearchDepth(3); }, 0);
  row(
      "WhiteToMove", [](TChessBrd& b) { b.SetWhiteToMove(false); }, 0);
  // The size properties only change the width; the repaint comes later.
  row(
      "SizeOfSquare", [](TChessBrd& b) { b.SetSizeOfSquare(50); }, 0);
  row(
      "SizeOfBorder", [](TChessBrd& b) { b.SetSizeOfBorder(30); }, 0);
  // A refused custom set changes nothing and paints nothing.
  row(
      "refused CustomPieceSet",
      [](TChessBrd& b) { b.SetCustomPieceSet(QImage(20, 20, QImage::Format_RGB32)); }, 0);
  // Written through the property system, in the properties' Qt types.
  QPixmap picture(9, 9);
  // Filled so that the pixmap written below has defined content.
  picture.fill(Qt::red);
  // The writer is given a QPixmap, though otherStateAfterConstruction reads these properties back
  // as QImage.
  row("BorderBitmap property", ByProperty("BorderBitmap", picture), 1);
  row("BorderColor property", ByProperty("BorderColor", QColor(Qt::red)), 1);
  row("CoordFont property", ByProperty("CoordFont", QFont(QStringLiteral("Arial"), 9)), 1);
  row("CoordFontColor property", ByProperty("CoordFontColor", QColor(Qt::red)), 1);
  row("DisplayCoords property",
      ByProperty("DisplayCoords", QVariant::fromValue(TChessBrd::CoordSides(TChessBrd::West))), 1);
  row("LineStyleColor property", ByProperty("LineStyleColor", QColor(Qt::red)), 1);
  row("LineStyleWidth property", ByProperty("LineStyleWidth", 2), 1);
  row("LineStyleStyle property",
      ByProperty("LineStyleStyle", QVariant::fromValue(TChessBrd::psDash)), 1);
  row("LineStyleMode property", ByProperty("LineStyleMode", QVariant::fromValue(TChessBrd::pmXor)),
      1);
  row("SquareLight property", ByProperty("SquareLight", picture), 1);
  row("StandardSize property", ByProperty("StandardSize", QVariant::fromValue(TChessBrd::Size32)),
      1);
  row("CastlingAllowed property",
      ByProperty("CastlingAllowed", QVariant::fromValue(TChessBrd::Castlings())), 0);
  row("ThinkingPriority property",
      ByProperty("ThinkingPriority", QVariant::fromValue(TChessBrd::tpIdle)), 0);
  // Like the 20 × 20 image row above, this 9 × 9 picture is refused as a custom set, so nothing is
  // painted.
  row("refused CustomPieceSet property", ByProperty("CustomPieceSet", picture), 0);
}

// Each row gets a fresh board, so every count starts at zero and every row runs against the
// defaults.
void PropertiesTest::setters() {
  QFETCH(Setter, set);
  QFETCH(int, paints);
  TChessBrd board;
  int count = 0;
  // The handler checks that the board passes itself as the sender and counts the calls.
  board.OnPaint = [&](TObject* sender) {
    QCOMPARE(sender, static_cast<TObject*>(&board));
    ++count;
  };
  set(board);
  QCOMPARE(count, paints);
  // FirstPaintDone turns true exactly when the setter painted, so the 0-paint rows must leave it
  // false.
  QCOMPARE(board.FirstPaintDone(), paints > 0);
}

// Pixel (70, 30) lies 46 pixels into the squares across and 6 down; with squares of 40 that is the
// second file on the top rank, the dark b8. The handler must still see the old grey there, and
// only after the setter returns is it red.
void PropertiesTest::onPaintComesBeforeAnythingIsDrawn() {
  TChessBrd board;
  board.SetPosition(QString());
  QColor seen;
  board.OnPaint = [&](TObject*) { seen = QColor(board.Surface().pixel(70, 30)); };  // b8, dark
  board.SetSquareColorDark(clRed);
  QCOMPARE(seen, ToQColor(clGray));
  QCOMPARE(QColor(board.Surface().pixel(70, 30)), ToQColor(clRed));
}

// The Fill methods store a value without painting or raising OnPaint; the next PaintBoard uses
// what they stored.
void PropertiesTest::filledObjectsWaitForTheNextRepaint() {
  TChessBrd board;
  board.PaintBoard();
  const QImage before = board.Surface().copy();
  int paints = 0;
  board.OnPaint = [&](TObject*) { ++paints; };
  const QImage marble = MakeStandInMarble();
  board.FillBorderBitmap(marble);
  board.FillSquareLight(MakeCoordinateTexture(30, 30, 5));
  board.FillCoordFont(QFont(QStringLiteral("Arial")), clYellow);
  board.FillCustomPieceSet(MakeTestPieceSet(30));
  QCOMPARE(paints, 0);
  QCOMPARE(board.Surface(), before);
  QCOMPARE(board.CoordFont().Color, clYellow);
  board.PaintBoard();
  // (3, 3) lies inside the 24-pixel border, so after the repaint it shows the marble picture.
  QCOMPARE(QColor(board.Surface().pixel(3, 3)), QColor(marble.pixel(3, 3)));
  // FillCustomPieceSet with 30-pixel pieces leaves the piece image size at 40.
  QCOMPARE(board.PieceImageSize(), 40);  // pieces are rebuilt only by their setters
}

// The constructor's second argument turns on design mode. Painting still happens and the surface
// is filled, but OnPaint is not raised, and ComputerPlaysBlack is stored without the computer
// starting to think.
void PropertiesTest::designModeRaisesNoOnPaint() {
  TChessBrd board(nullptr, true);
  QVERIFY(board.DesignMode());
  int paints = 0;
  board.OnPaint = [&](TObject*) { ++paints; };
  board.SetBoardLines(true);
  board.PaintBoard();
  QCOMPARE(paints, 0);
  QVERIFY(board.FirstPaintDone());
  QVERIFY(!board.Surface().isNull());
  board.SetComputerPlaysBlack(true);
  QVERIFY(board.ComputerPlaysBlack());
  QVERIFY(!board.Thinking());
}

// Showing the window must paint the board exactly once, and the grabbed board area must equal the
// surface pixel for pixel.
void PropertiesTest::showingTheBoardPaintsIt() {
  BoardWindow bw;
  int paints = 0;
  bw.board->OnPaint = [&](TObject*) { ++paints; };
  QVERIFY(!bw.board->FirstPaintDone());
  QVERIFY(bw.ShowAndSettle());
  QVERIFY(bw.board->FirstPaintDone());
  QCOMPARE(paints, 1);
  QCOMPARE(bw.board->Surface().size(), QSize(368, 368));
  // What is on screen is the surface.
  const QImage screen =
      bw.window->grab(QRect(BoardWindow::kBoardOffset, QSize(368, 368))).toImage();
  // The grab is converted to RGB32 before it is compared with the surface.
  QCOMPARE(screen.convertToFormat(QImage::Format_RGB32), bw.board->Surface());
}

// Moves, move list, take-back and the EnPassant and CastlingAllowed properties are reached through
// the board, and the legal-move handler receives the board as its sender.
void PropertiesTest::gamePropertiesAndOperationsAreForwarded() {
  TChessBrd board;
  QStringList events;
  board.OnLegalMove = [&](TObject* sender, Square, Square) {
    QCOMPARE(sender, static_cast<TObject*>(&board));
    events << QStringLiteral("legal");
  };
  QVERIFY(board.MakeMove(Square::E2, Square::E4));
  QCOMPARE(events, QStringList{QStringLiteral("legal")});
  // After the double pawn step the EnPassant property holds the number of the skipped square, e3.
  QCOMPARE(board.property("EnPassant").toInt(), SquareNumber(Square::E3));
  QVERIFY(!board.WhiteToMove());
  QStringList list;
  board.GetMoveList(list);
  QCOMPARE(list, QStringList{QStringLiteral("1. E2-E4")});
  // The same move is now refused, since e2 is empty.
  QVERIFY(!board.IsLegalMove(Square::E2, Square::E4));
  QVERIFY(board.TakeBackMove());
  QVERIFY(board.WhiteToMove());
  QVERIFY(board.GoToMove(1, false));
  // Writing e4 succeeds through setProperty but is not stored, so E3 remains.
  QVERIFY(board.setProperty("EnPassant", SquareNumber(Square::E4)));  // not on rank 3 or 6
  QCOMPARE(board.EnPassant(), Square::E3);
  QVERIFY(board.setProperty("CastlingAllowed", 5));
  // An integer written to CastlingAllowed is stored as the same bit pattern.
  QCOMPARE(board.CastlingAllowed().Bits(), 5);
}

// Each character maps to one square. The smiley is not Latin-1 and ä is Latin-1 but no piece
// letter, so both leave blanks: "R☺Kä q" becomes "R K q " followed by blanks up to 64 squares.
void PropertiesTest::positionTextBeyondLatin1() {
  TChessBrd board;
  // Characters that are no Latin-1 letter leave their squares empty.
  board.SetPosition(QStringLiteral("R\u263AK\u00E4q"));
  QCOMPARE(board.Position().left(6), QStringLiteral("R K q "));
  QCOMPARE(board.Position().size(), 64);
  // The text NewGame is accepted as the starting position rather than read square by square.
  board.SetPosition(QStringLiteral("NewGame"));
  QCOMPARE(board.Position().left(8), QStringLiteral("rnbqkbnr"));
}

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(PropertiesTest)
#include "tst_properties.moc"
