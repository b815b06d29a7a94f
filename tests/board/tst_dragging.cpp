// A person's mouse on the board: dragging pieces, refused drops, the order of
// the events, pointer shapes, the floating image and the corner resize. The
// mouse is driven through the window, as the platform delivers it.
#include <QApplication>
#include <QTest>

#include "board_fixture.h"

using namespace zarbel;

namespace {

// Builds the label used in the event log, so tests can compare against strings such as "e2-e4".
// Any square outside the board gives "--". The file letter counts from 'a' for file 1, so file 5
// on rank 2 gives "e2".
QString SquareLabel(Square sq) {
  if (!IsBoardSquare(sq)) return QStringLiteral("--");
  return QString(QChar::fromLatin1(static_cast<char>('a' + FileOf(sq) - 1))) +
         QString::number(RankOf(sq));
}

// Turns a drag state into the word written after "DragOver" in the log. dsDragMove breaks out to
// the shared return, so it gives "move", as does any value the switch does not list.
const char* StateName(TDragState state) {
  switch (state) {
    case TDragState::dsDragEnter:
      return "enter";
    case TDragState::dsDragLeave:
      return "leave";
    case TDragState::dsDragMove:
      break;
  }
  return "move";
}

// Writes every board event into one list, in the order they come.
void LogEvents(TChessBrd& board, QStringList& log) {
  // Each assignment replaces whatever handler the board had. A test that sets a handler after
  // calling LogEvents overrides the logging for that event only. The lambdas hold the list by
  // reference, so it fills as the board fires events.
  board.OnMouseDown = [&log](TObject*, TMouseButton, TShiftState, int, int) {
    log << QStringLiteral("MouseDown");
  };
  board.OnMouseUp = [&log](TObject*, TMouseButton, TShiftState, int, int) {
    log << QStringLiteral("MouseUp");
  };
  board.OnClick = [&log](TObject*) { log << QStringLiteral("Click"); };
  board.OnStartDrag = [&log](TObject*) { log << QStringLiteral("StartDrag"); };
  // Only a target that is this board logs "EndDrag board". Any other target, null included, logs
  // "EndDrag none", which is how the tests tell a refused drop from one the board took.
  board.OnEndDrag = [&log, &board](TObject*, TObject* target, int, int) {
    log << (target == &board ? QStringLiteral("EndDrag board") : QStringLiteral("EndDrag none"));
  };
  board.OnDragDrop = [&log](TObject*, TObject*, int, int) { log << QStringLiteral("DragDrop"); };
  // Both move events contain "Move", and tests pick them out with filter("Move"). That filter is
  // case-sensitive by default, so "MouseDown" and "DragOver move" are not matched.
  board.OnIllegalMove = [&log](TObject*, Square sq) {
    log << QStringLiteral("IllegalMove ") + SquareLabel(sq);
  };
  board.OnLegalMove = [&log](TObject*, Square from, Square to) {
    log << QStringLiteral("LegalMove ") + SquareLabel(from) + QLatin1Char('-') + SquareLabel(to);
  };
}

// How many pixels of a square show the empty square's colour.
int EmptyPixels(const TChessBrd& board, Square sq) {
  // Walks every pixel of the square from its top-left pixel. It counts those whose RGB matches the
  // square's own light or dark colour; masking with 0xFFFFFF leaves alpha out of the comparison.
  const QPoint corner = board.SquareToPixel(sq);
  const int s = board.SizeOfSquare();
  const QRgb ground =
      ToQColor(IsLightSquare(sq) ? board.SquareColorLight() : board.SquareColorDark()).rgb();
  int count = 0;
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x)
      count +=
          (board.Surface().pixel(corner.x() + x, corner.y() + y) & 0xFFFFFF) == (ground & 0xFFFFFF);
  return count;
}

bool ShowsPiece(const TChessBrd& board, Square sq) {
  const int s = board.SizeOfSquare();
  // A square counts as showing a piece when at least one pixel differs from the ground colour. A
  // bare 40-pixel square gives 1600 matching pixels, which equals s * s, so the result is false.
  return EmptyPixels(board, sq) < s * s;
}

}  // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data supplies the table of
// rows that the slot of the same name reads with QFETCH.
class DraggingTest : public QObject {
  Q_OBJECT

 private slots:
  void legalDropMakesTheMoveWithoutSliding_data();
  void legalDropMakesTheMoveWithoutSliding();
  void dropOnTheOriginPutsThePieceBack();
  void refusedDropsPutThePieceBack_data();
  void refusedDropsPutThePieceBack();
  void otherButtonsDragUntilTheLeftButtonIsReleased();
  void clickOnAPieceCompletesThePressBeforeTheDrag();
  void clickOnAnEmptySquareIsAPlainClick();
  void eventsOfADrop();
  void pointerShapeFollowsAcceptance();
  void floatingImageFollowsThePointer();
  void applicationAcceptingAnIllegalDropDoesNotLeaveTheSquareEmpty();
  void cornerResizeFollowsThePointer();
  void cornerResizeNeedsResizable();
  void cornerShapeComesAndGoes();
  void dropWhileTheEngineThinksIsRefused();
  void doubleClickIsReported();
  void boardDestroyedDuringADragEndsIt();
};

// Runs the move once with White at the bottom and once with the board turned, so square-to-pixel
// mapping is checked both ways.
void DraggingTest::legalDropMakesTheMoveWithoutSliding_data() {
  QTest::addColumn<bool>("whiteOnTop");
  QTest::newRow("normal") << false;
  QTest::newRow("turned") << true;
}

void DraggingTest::legalDropMakesTheMoveWithoutSliding() {
  QFETCH(bool, whiteOnTop);
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  // Turning the board before the mouse is used means SquareCentre gives the turned positions.
  board.SetWhiteOnTop(whiteOnTop);
  QStringList log;
  LogEvents(board, log);
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::E2);
  const QPoint b = SquareCentre(board, Square::E4);
  mouse.Press(Qt::LeftButton, a);
  // Moving past the start threshold is what activates the floating image; a press alone does not.
  mouse.MoveTo(a, b);
  QVERIFY(Inside(board).FloatingPieceImage().IsActive());
  // The move must not slide: while the drop makes the move, the floating
  // image is painted at most once more, where the last drag-over puts it
  // under the pointer (a slide would paint it 81 times along the file).
  FloatingImageRecorder recorder(Inside(board).FloatingPieceImage().Widget());
  mouse.Release(Qt::LeftButton, b);
  QVERIFY(recorder.positions.size() <= 1);
  for (const QPoint p : recorder.positions)
    QCOMPARE(p, b + BoardWindow::kBoardOffset - QPoint(20, 20));
  QVERIFY(!Inside(board).FloatingPieceImage().IsActive());
  QCOMPARE(log.filter(QStringLiteral("Move")), QStringList{QStringLiteral("LegalMove e2-e4")});
  // The drag and drop squares stay readable after the move completes.
  QCOMPARE(board.DragFromSquare(), Square::E2);
  QCOMPARE(board.DropSquare(), Square::E4);
  QVERIFY(!board.WhiteToMove());
  QVERIFY(ShowsPiece(board, Square::E4));
  QVERIFY(!ShowsPiece(board, Square::E2));
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void DraggingTest::dropOnTheOriginPutsThePieceBack() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QStringList log;
  LogEvents(board, log);
  const QString before = board.Position();
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::E2);
  mouse.Press(Qt::LeftButton, a);
  // A 12-pixel move is past the small-move threshold that the refused-drop rows test with 4
  // pixels. This is what lifts the piece and empties e2 on screen.
  mouse.MoveTo(a, a + QPoint(12, 0));
  QVERIFY(!ShowsPiece(board, Square::E2));  // lifted
  mouse.MoveTo(a + QPoint(12, 0), a);
  mouse.Release(Qt::LeftButton, a);
  QVERIFY(log.filter(QStringLiteral("Move")).isEmpty());
  QVERIFY(ShowsPiece(board, Square::E2));
  // The drop is recorded on e2 even though no move event fires and the position is untouched.
  QCOMPARE(board.DropSquare(), Square::E2);
  QCOMPARE(board.Position(), before);
  QVERIFY(board.WhiteToMove());
}

void DraggingTest::refusedDropsPutThePieceBack_data() {
  QTest::addColumn<bool>("whiteOnTop");
  QTest::addColumn<int>("from");
  // These tags become the test names; rows that give `to` ignore `shift`.
  QTest::addColumn<QPoint>("shift");  // from the origin's centre; (0, 0) is a plain click
  QTest::addColumn<int>("to");        // the square to drop on, or 0 to use `shift`
  // The two rows with Square::None rely on SquareNumber giving 0 for it, so the test uses the
  // shift instead.
  const struct {
    const char* name;
    Square from;
    QPoint shift;
    Square to;
  } rows[] = {
      {"square the piece cannot reach", Square::E2, {}, Square::E5},
      {"piece of the side not to move", Square::E7, {}, Square::E5},
      {"press and release without moving", Square::E2, {0, 0}, Square::None},
      {"moved less than 5 pixels", Square::E2, {4, -4}, Square::None},
  };
  for (const auto& r : rows) {
    // Every case runs both normal and turned, giving eight rows from these four.
    for (bool turned : {false, true}) {
      QTest::addRow("%s, %s", r.name, turned ? "turned" : "normal")
          << turned << SquareNumber(r.from) << r.shift << SquareNumber(r.to);
    }
  }
  // Off the board's grid: on its frame, and beside it over the window.
  for (bool turned : {false, true}) {
    // Both shifts are measured from e2's centre: one lands on the frame, the other over the window
    // beside the board.
    QTest::addRow("release on the frame, %s", turned ? "turned" : "normal")
        << turned << SquareNumber(Square::E2) << QPoint(0, 0) - QPoint(190, 270) << 0;
    QTest::addRow("release beside the board, %s", turned ? "turned" : "normal")
        << turned << SquareNumber(Square::E2) << QPoint(240, 0) << 0;
  }
}

void DraggingTest::refusedDropsPutThePieceBack() {
  QFETCH(bool, whiteOnTop);
  QFETCH(int, from);
  QFETCH(QPoint, shift);
  QFETCH(int, to);
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  board.SetWhiteOnTop(whiteOnTop);
  QStringList log;
  LogEvents(board, log);
  const QString before = board.Position();
  const Square origin = ToSquare(from);
  const QPoint a = SquareCentre(board, origin);
  // With to == 0 the release point is the origin plus the shift. For "press and release without
  // moving", b equals a.
  const QPoint b = to != 0 ? SquareCentre(board, ToSquare(to)) : a + shift;
  Mouse mouse(bw);
  mouse.Press(Qt::LeftButton, a);
  // When b equals a there is no move at all, so the press-and-release row sends no move events
  // between press and release.
  if (b != a) mouse.MoveTo(a, b);
  mouse.Release(Qt::LeftButton, b);
  // Every kind of refusal reports IllegalMove with the origin square, not the square released on.
  QCOMPARE(log.filter(QStringLiteral("Move")),
           QStringList{QStringLiteral("IllegalMove ") + SquareLabel(origin)});
  // A refused drop ends with the board not named as target.
  QCOMPARE(log.last(), QStringLiteral("EndDrag none"));
  QCOMPARE(board.Position(), before);
  QVERIFY(board.WhiteToMove());
  QVERIFY(ShowsPiece(board, origin));
  QVERIFY(!Inside(board).FloatingPieceImage().IsActive());
  QVERIFY(!Inside(board).FloatingPieceImage().IsShown());
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void DraggingTest::otherButtonsDragUntilTheLeftButtonIsReleased() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QStringList log;
  LogEvents(board, log);
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::E2);
  const QPoint b = SquareCentre(board, Square::E4);
  // A right-button press starts the drag at once, with no Click or MouseUp, unlike the left-button
  // press tested below.
  mouse.Press(Qt::RightButton, a);
  QCOMPARE(log, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("StartDrag")}));
  mouse.MoveTo(a, b);
  // Releasing the right button and clicking the middle one both leave the drag running.
  mouse.Release(Qt::RightButton, b);
  mouse.Press(Qt::MiddleButton, b);
  mouse.Release(Qt::MiddleButton, b);
  // Still dragging: nothing ended, the piece still floats.
  QVERIFY(log.filter(QStringLiteral("Move")).isEmpty());
  QVERIFY(Inside(board).FloatingPieceImage().IsShown());
  QVERIFY(board.WhiteToMove());
  // The small move keeps the pointer inside e4, so the left release there still drops on e4.
  mouse.MoveTo(b, b + QPoint(3, 3));
  mouse.Press(Qt::LeftButton, b + QPoint(3, 3));
  mouse.Release(Qt::LeftButton, b + QPoint(3, 3));
  QCOMPARE(log.filter(QStringLiteral("Move")), QStringList{QStringLiteral("LegalMove e2-e4")});
  QVERIFY(!board.WhiteToMove());
}

void DraggingTest::clickOnAPieceCompletesThePressBeforeTheDrag() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QStringList log;
  LogEvents(board, log);
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::G1);
  // A left press on a piece fires Click and MouseUp straight away. The drag starts only
  // afterwards, and the real release comes later.
  mouse.Press(Qt::LeftButton, a);
  // The press is completed as a click at once; then the drag waits.
  QCOMPARE(log, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("Click"),
                             QStringLiteral("MouseUp"), QStringLiteral("StartDrag")}));
  QCOMPARE(board.DragFromSquare(), Square::G1);
  mouse.Release(Qt::LeftButton, a);
  // mid(4) skips the four press events. A release without moving is refused like any illegal drop.
  QCOMPARE(log.mid(4),
           (QStringList{QStringLiteral("IllegalMove g1"), QStringLiteral("EndDrag none")}));
}

void DraggingTest::clickOnAnEmptySquareIsAPlainClick() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QStringList log;
  LogEvents(board, log);
  Mouse mouse(bw);
  const QPoint e4 = SquareCentre(board, Square::E4);
  mouse.Press(Qt::LeftButton, e4);
  mouse.Release(Qt::LeftButton, e4);
  QCOMPARE(log, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("Click"),
                             QStringLiteral("MouseUp")}));
  // A press on an empty square starts no drag, so no origin is recorded.
  QCOMPARE(board.DragFromSquare(), Square::None);
}

void DraggingTest::eventsOfADrop() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QStringList log;
  LogEvents(board, log);
  // The application refuses every drop; the board accepts legal ones itself.
  board.OnDragOver = [&log](TObject*, TObject*, int, int, TDragState state, bool& accept) {
    log << QStringLiteral("DragOver ") + QLatin1String(StateName(state));
    accept = false;
  };
  Mouse mouse(bw);
  mouse.Drag(Square::G1, Square::F3);
  // removeDuplicates keeps the first copy of each entry, so the many "DragOver move" lines
  // collapse into one. The order of first occurrences is left as it was.
  log.removeDuplicates();  // many move calls
  QCOMPARE(log, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("Click"),
                             QStringLiteral("MouseUp"), QStringLiteral("StartDrag"),
                             QStringLiteral("DragOver enter"), QStringLiteral("DragOver move"),
                             QStringLiteral("DragOver leave"), QStringLiteral("DragDrop"),
                             QStringLiteral("LegalMove g1-f3"), QStringLiteral("EndDrag board")}));
}

void DraggingTest::pointerShapeFollowsAcceptance() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  // The drag cursor is the shape shown while the square under the pointer would accept the drop.
  board.SetDragCursor(crHandPoint);
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::E2);
  const QPoint e3 = SquareCentre(board, Square::E3);
  const QPoint e5 = SquareCentre(board, Square::E5);
  mouse.Press(Qt::LeftButton, a);
  QCOMPARE(QApplication::overrideCursor(), nullptr);  // not yet active
  mouse.MoveTo(a, e3);
  QVERIFY(QApplication::overrideCursor() != nullptr);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  mouse.MoveTo(e3, e5);
  // A pawn cannot reach e5 from e2, so the pointer turns to the forbidden shape.
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  mouse.MoveTo(e5, QPoint(450, 100));  // beside the board
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  mouse.Release(Qt::LeftButton, QPoint(450, 100));
  // The override cursor is cleared once the drag ends, even when it ends off the board.
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void DraggingTest::floatingImageFollowsThePointer() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  Mouse mouse(bw);
  // The image is as large as a square, so half a square is the offset from its top-left corner to
  // the pointer.
  const QPoint half(20, 20);  // half a 40-pixel square
  const QPoint a = SquareCentre(board, Square::D2);
  const QPoint p = a + QPoint(7, -33);
  mouse.Press(Qt::LeftButton, a);
  // A press alone does not activate the image; the first drag-over does.
  QVERIFY(!Inside(board).FloatingPieceImage().IsActive());  // until the first drag-over
  mouse.MoveTo(a, p);
  const FloatingImage& image = Inside(board).FloatingPieceImage();
  QVERIFY(image.IsShown());
  QCOMPARE(image.Position(), p + BoardWindow::kBoardOffset - half);
  QCOMPARE(image.Widget()->geometry(), QRect(image.Position(), QSize(40, 40)));
  QVERIFY(!ShowsPiece(board, Square::D2));  // the origin shows empty meanwhile
  // Leaving the board, the image is placed once more at the pointer; over
  // other parts of the window it then stays where it is.
  const QPoint outside(420, 150);
  // Raw single move events are used here, not the Mouse helper, so each step's effect on the image
  // can be checked on its own.
  QTest::mouseMove(bw.window->windowHandle(), bw.ToWindow(outside));
  QCOMPARE(image.Position(), outside + BoardWindow::kBoardOffset - half);
  QTest::mouseMove(bw.window->windowHandle(), bw.ToWindow(outside + QPoint(30, 40)));
  // The second move, over the window but off the board, leaves the image where the first one
  // placed it.
  QCOMPARE(image.Position(), outside + BoardWindow::kBoardOffset - half);
  mouse.Release(Qt::LeftButton, outside + QPoint(30, 40));
  QVERIFY(!image.IsShown());
  QVERIFY(ShowsPiece(board, Square::D2));
}

void DraggingTest::applicationAcceptingAnIllegalDropDoesNotLeaveTheSquareEmpty() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  QStringList log;
  LogEvents(board, log);
  // Accepting every drag-over lets the drop reach the board even on a square the pawn cannot
  // reach.
  board.OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  const QString before = board.Position();
  Mouse mouse(bw);
  mouse.Drag(Square::E2, Square::E5);
  // The drop was taken, the rules refused the move: no event, but the pawn
  // is drawn back on e2.
  QVERIFY(log.filter(QStringLiteral("Move")).isEmpty());
  // The drop square is recorded even though the rules refuse the move and neither move event
  // fires.
  QCOMPARE(board.DropSquare(), Square::E5);
  QCOMPARE(board.Position(), before);
  QVERIFY(ShowsPiece(board, Square::E2));
  QVERIFY(!ShowsPiece(board, Square::E5));
}

void DraggingTest::cornerResizeFollowsThePointer() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  board.SetResizable(true);
  // Each repaint starts from the size the pointer set.
  std::vector<QSize> sizesAtRepaint;
  // The handler records the board's size each time it repaints. The first entry after a pointer
  // move shows the size that move asked for, before the board settles.
  board.OnPaint = [&](TObject*) { sizesAtRepaint.push_back(board.size()); };
  QWindow* window = bw.window->windowHandle();
  // The press at (365, 365) falls in the bottom-right corner of the 368-pixel board, and the
  // one-pixel move that follows starts the resize.
  QTest::mousePress(window, Qt::LeftButton, {}, bw.ToWindow(QPoint(365, 365)));
  QTest::mouseMove(window, bw.ToWindow(QPoint(366, 366)));
  QVERIFY(board.Resizing());
  QCOMPARE(board.Cursor(), crSizeNWSE);
  QCOMPARE(board.cursor().shape(), Qt::SizeFDiagCursor);
  Settle();
  QVERIFY(!sizesAtRepaint.empty());
  // The repaint first sees the width at the pointer's x with the old height. The board then
  // settles to a whole number of squares. The expected sides all fit eight squares plus 48 pixels:
  // 8 × 40 + 48 = 368, 8 × 39 + 48 = 360 and 8 × 47 + 48 = 424.
  QCOMPARE(sizesAtRepaint.front(), QSize(366, 368));
  QCOMPARE(board.width(), 360);
  QCOMPARE(board.height(), 360);
  QCOMPARE(board.SizeOfSquare(), 39);
  // The resize goes on outside the corner and outside the board.
  sizesAtRepaint.clear();
  QTest::mouseMove(window, bw.ToWindow(QPoint(500, 420)));
  Settle();
  QVERIFY(!sizesAtRepaint.empty());
  QCOMPARE(sizesAtRepaint.front(), QSize(500, 360));
  QCOMPARE(board.width(), 424);
  QCOMPARE(board.height(), 424);
  QCOMPARE(board.SizeOfSquare(), 47);
  sizesAtRepaint.clear();
  QTest::mouseMove(window, bw.ToWindow(QPoint(50, 60)));
  Settle();
  QVERIFY(!sizesAtRepaint.empty());
  QCOMPARE(sizesAtRepaint.front(), QSize(100, 424));  // ResizeMinSize
  QTest::mouseRelease(window, Qt::LeftButton, {}, bw.ToWindow(QPoint(50, 60)));
  // Releasing the button ends the resize. The later move to (300, 300) checks that the pointer no
  // longer changes the width.
  QVERIFY(!board.Resizing());
  Settle();
  const int side = board.width();
  QTest::mouseMove(window, bw.ToWindow(QPoint(300, 300)));
  Settle();
  QCOMPARE(board.width(), side);
}

// The same press and drag as above, without SetResizable, leaves the board at 368 pixels. The
// cursor the application set is left as it was.
void DraggingTest::cornerResizeNeedsResizable() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  board.SetCursor(crHandPoint);
  QWindow* window = bw.window->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, bw.ToWindow(QPoint(365, 365)));
  QTest::mouseMove(window, bw.ToWindow(QPoint(366, 366)));
  QTest::mouseMove(window, bw.ToWindow(QPoint(500, 500)));
  QTest::mouseRelease(window, Qt::LeftButton, {}, bw.ToWindow(QPoint(500, 500)));
  Settle();
  QVERIFY(!board.Resizing());
  QCOMPARE(board.width(), 368);
  QCOMPARE(board.Cursor(), crHandPoint);
  QCOMPARE(Inside(board).SavedCursor(), crHandPoint);
}

void DraggingTest::cornerShapeComesAndGoes() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  board.SetResizable(true);
  board.SetCursor(crCross);
  QWindow* window = bw.window->windowHandle();
  // Merely hovering over the corner shows the diagonal shape and keeps the application's cursor
  // aside to restore later.
  QTest::mouseMove(window, bw.ToWindow(QPoint(362, 361)));
  QCOMPARE(board.Cursor(), crSizeNWSE);
  QCOMPARE(Inside(board).SavedCursor(), crCross);
  QVERIFY(!board.Resizing());  // no button held
  // Leaving the corner puts the saved cursor back, mapped to Qt's cross shape, and the board keeps
  // its size.
  QTest::mouseMove(window, bw.ToWindow(QPoint(100, 100)));
  QCOMPARE(board.Cursor(), crCross);
  QCOMPARE(board.cursor().shape(), Qt::CrossCursor);
  QCOMPARE(board.width(), 368);
}

void DraggingTest::dropWhileTheEngineThinksIsRefused() {
  BoardWindow bw;
  TChessBrd& board = *bw.board;
  // The engine plays White and searches deep: it is still thinking while the
  // person drags one of its pawns to a square the rules allow.
  board.SetSearchDepth(8);
  board.SetComputerPlaysWhite(true);
  QVERIFY(bw.ShowAndSettle());
  QTRY_VERIFY(board.Thinking());
  QStringList log;
  LogEvents(board, log);
  bool thinkingAtRefusal = false;
  // This replaces the logging handler from LogEvents, so it also records whether the engine was
  // still thinking when the drop was refused.
  board.OnIllegalMove = [&](TObject*, Square sq) {
    thinkingAtRefusal = board.Thinking();
    log << QStringLiteral("IllegalMove ") + SquareLabel(sq);
  };
  Mouse mouse(bw);
  const QPoint a = SquareCentre(board, Square::E2);
  const QPoint b = SquareCentre(board, Square::E4);
  mouse.Press(Qt::LeftButton, a);
  mouse.MoveTo(a, b);
  // Even e4, a square the rules allow, shows the forbidden shape while the engine thinks.
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  mouse.Release(Qt::LeftButton, b);
  QCOMPARE(log.filter(QStringLiteral("Move")), QStringList{QStringLiteral("IllegalMove e2")});
  QVERIFY(thinkingAtRefusal);
}

void DraggingTest::doubleClickIsReported() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  TChessBrd& board = *bw.board;
  int doubleClicks = 0;
  TShiftState lastShift = 0;
  board.OnDblClick = [&](TObject*) { ++doubleClicks; };
  // This replaces any earlier press handler. The shift state of the last press must carry the
  // double-click flag.
  board.OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) {
    lastShift = shift;
  };
  QTest::mouseDClick(bw.window->windowHandle(), Qt::LeftButton, {},
                     bw.ToWindow(SquareCentre(board, Square::E4)));
  QCOMPARE(doubleClicks, 1);
  QVERIFY(lastShift & ssDouble);
}

void DraggingTest::boardDestroyedDuringADragEndsIt() {
  BoardWindow bw;
  QVERIFY(bw.ShowAndSettle());
  Mouse mouse(bw);
  const QPoint a = SquareCentre(*bw.board, Square::E2);
  mouse.Press(Qt::LeftButton, a);
  mouse.MoveTo(a, a + QPoint(0, -40));
  QVERIFY(Inside(*bw.board).FloatingPieceImage().IsShown());
  // Setting the pointer to null keeps the test from reaching the deleted board through bw. The raw
  // QTest events that follow go to the window alone.
  delete bw.board;
  bw.board = nullptr;
  // The mouse belongs to the window again; nothing refers to the board.
  QTest::mouseMove(bw.window->windowHandle(), bw.ToWindow(a + QPoint(0, -60)));
  QTest::mouseRelease(bw.window->windowHandle(), Qt::LeftButton, {}, bw.ToWindow(a));
  // Deleting the board mid-drag must also clear the drag cursor and remove the floating image
  // widget, found here by its object name.
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QCOMPARE(bw.window->findChildren<TChessBrd*>().size(), 0);
  QVERIFY(bw.window->findChild<QWidget*>(QStringLiteral("FloatingPieceImage")) == nullptr);
}

// QTEST_MAIN supplies main() for this test class. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DraggingTest)
#include "tst_dragging.moc"
