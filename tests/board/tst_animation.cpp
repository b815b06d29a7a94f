// Moves that slide across the board: the path of the floating image step by
// step, and when a move does not slide at all.
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <utility>

#include "board_fixture.h"

using namespace zarbel;

namespace {

// A position text with the given pieces and both kings (e1, e8) on an
// otherwise empty board.
QString PositionWith(std::initializer_list<std::pair<Square, char>> pieces) {
  QByteArray text(64, ' ');
  text[SquareNumber(Square::E1) - 1] = 'K';
  text[SquareNumber(Square::E8) - 1] = 'k';
  for (const auto& [sq, letter] : pieces) text[SquareNumber(sq) - 1] = letter;
  return QString::fromLatin1(text);
}

// A window with the main window's board size: 41-pixel squares.
struct SlideFixture {
  SlideFixture() {
    bw.board->SetWidth(376);
    bw.board->SetHeight(376);
    bw.board->SetSizeOfSquare(41);
  }
  bool Ready() {
    if (!bw.ShowAndSettle()) return false;
    return bw.board->SizeOfSquare() == 41;
  }
  // Where the floating image's corner stands over a square.
  QPoint Corner(Square sq) const { return bw.board->SquareToPixel(sq) + BoardWindow::kBoardOffset; }
  // Makes the move as the engine's hand-over does and answers every place
  // the floating image was painted at meanwhile.
  std::vector<QPoint> Slide(Square from, Square to) {
    TChessBrd& board = *bw.board;
    // The image's widget comes with its first use; a slide of no distance
    // creates it without changing anything.
    if (Inside(board).FloatingPieceImage().Widget() == nullptr) Inside(board).AnimateMove(from, from, 0);
    FloatingImageRecorder recorder(Inside(board).FloatingPieceImage().Widget());
    moved = board.DoMove(from, to);
    return recorder.positions;
  }

  // Drags the piece on `from` to `to` with the mouse and lets it go there.
  void Drop(Square from, Square to) {
    QWindow* window = bw.window->windowHandle();
    const QPoint a = bw.ToWindow(SquareCentre(*bw.board, from));
    const QPoint b = bw.ToWindow(SquareCentre(*bw.board, to));
    QTest::mousePress(window, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, a + (b - a) * i / 4);
    QTest::mouseRelease(window, Qt::LeftButton, {}, b);
  }

  BoardWindow bw;
  bool moved = false;
};

// Reads one pixel of the board's surface when the floating image is first
// painted: what the board shows while the piece is on its way.
class SurfaceProbe : public QObject {
 public:
  SurfaceProbe(const TChessBrd& board, QPoint at) : board_(board), at_(at) {
    QWidget* overlay = Inside(board).FloatingPieceImage().Widget();
    if (overlay != nullptr) overlay->installEventFilter(this);
  }
  std::optional<QColor> seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen) seen = SurfacePixel(board_, at_.x(), at_.y());
    return false;
  }

 private:
  const TChessBrd& board_;
  QPoint at_;
};

}  // namespace

class AnimationTest : public QObject {
  Q_OBJECT

 private slots:
  void slides_data();
  void slides();
  void knightRunsAlongItsRowFirst();
  void nothingSlidesWithAnimateMovesCleared();
  void theMoveJustDroppedDoesNotSlide();
  void aDropSpeaksOnlyForItsOwnTwoSquares_data();
  void aDropSpeaksOnlyForItsOwnTwoSquares();
  void theEmptiedOriginHasItsGridLinesWhileThePieceSlides();
  void delaysKeepTheSteps_data();
  void delaysKeepTheSteps();
  void delayedStepsTakeTheirTimeAndLetNoEventIn();
  void aDragInProgressSuppressesTheSlide();
};

void AnimationTest::slides_data() {
  QTest::addColumn<QString>("position");
  QTest::addColumn<bool>("whiteOnTop");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("steps");
  QTest::addColumn<QPoint>("step");  // the change of every step
  const QString initial = QStringLiteral("init");
  QTest::newRow("pawn e2-e4") << initial << false << SquareNumber(Square::E2)
                              << SquareNumber(Square::E4) << 83 << QPoint(0, -1);
  QTest::newRow("pawn e2-e4 on the turned board slides down")
      << initial << true << SquareNumber(Square::E2) << SquareNumber(Square::E4) << 83
      << QPoint(0, 1);
  QTest::newRow("rook one square to the left")
      << PositionWith({{Square::D4, 'R'}}) << false << SquareNumber(Square::D4)
      << SquareNumber(Square::C4) << 42 << QPoint(-1, 0);
  QTest::newRow("bishop three squares on a diagonal")
      << PositionWith({{Square::C1, 'B'}}) << false << SquareNumber(Square::C1)
      << SquareNumber(Square::F4) << 124 << QPoint(1, -1);
  QTest::newRow("queen two squares to the right, turned")
      << PositionWith({{Square::D4, 'Q'}}) << true << SquareNumber(Square::D4)
      << SquareNumber(Square::F4) << 83 << QPoint(-1, 0);
}

void AnimationTest::slides() {
  QFETCH(QString, position);
  QFETCH(bool, whiteOnTop);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, steps);
  QFETCH(QPoint, step);
  SlideFixture f;
  QVERIFY(f.Ready());
  TChessBrd& board = *f.bw.board;
  board.SetPosition(position);
  board.SetWhiteOnTop(whiteOnTop);
  const Square a = ToSquare(from);
  const Square b = ToSquare(to);
  const std::vector<QPoint> shown = f.Slide(a, b);
  QVERIFY(f.moved);
  // The image is shown where it is attached, then once per step.
  QCOMPARE(int(shown.size()), steps + 1);
  QCOMPARE(shown.front(), f.Corner(a));
  QCOMPARE(shown[1], f.Corner(a));
  QCOMPARE(shown.back(), f.Corner(b));
  for (std::size_t i = 2; i < shown.size(); ++i) QCOMPARE(shown[i] - shown[i - 1], step);
  // Afterwards the image is gone and the piece stands on its new square.
  QVERIFY(!Inside(board).FloatingPieceImage().IsActive());
  QVERIFY(!Inside(board).FloatingPieceImage().IsShown());
  QVERIFY(Inside(board).Game().PieceAt(b) != kBlank);
}

void AnimationTest::knightRunsAlongItsRowFirst() {
  SlideFixture f;
  QVERIFY(f.Ready());
  const std::vector<QPoint> shown = f.Slide(Square::G1, Square::F3);
  QVERIFY(f.moved);
  const QPoint start = f.Corner(Square::G1);
  const QPoint end = f.Corner(Square::F3);
  const QPoint turn(end.x(), start.y());
  QCOMPARE(int(shown.size()), 1 + 42 + 83);
  // Along the row: 42 steps leftwards, y fixed.
  for (int i = 1; i <= 42; ++i) QCOMPARE(shown[i], start - QPoint(i - 1, 0));
  QCOMPARE(shown[42], turn);
  // The corner is shown twice, then the column is run upwards.
  QCOMPARE(shown[43], turn);
  for (int i = 43; i < int(shown.size()); ++i) QCOMPARE(shown[i], turn - QPoint(0, i - 43));
  QCOMPARE(shown.back(), end);
}

void AnimationTest::nothingSlidesWithAnimateMovesCleared() {
  SlideFixture f;
  QVERIFY(f.Ready());
  f.bw.board->SetAnimateMoves(false);
  QVERIFY(f.Slide(Square::E2, Square::E4).empty());
  QVERIFY(f.moved);
}

void AnimationTest::theMoveJustDroppedDoesNotSlide() {
  SlideFixture f;
  QVERIFY(f.Ready());
  TChessBrd& board = *f.bw.board;
  // The person drops e2-e4 and takes it back; the same two squares coming
  // from the engine then do not slide, other squares do.
  QWindow* window = f.bw.window->windowHandle();
  const QPoint a = f.bw.ToWindow(SquareCentre(board, Square::E2));
  const QPoint b = f.bw.ToWindow(SquareCentre(board, Square::E4));
  QTest::mousePress(window, Qt::LeftButton, {}, a);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, a + (b - a) * i / 4);
  QTest::mouseRelease(window, Qt::LeftButton, {}, b);
  QCOMPARE(Inside(board).Game().PieceAt(Square::E4), 'P');
  QVERIFY(board.TakeBackMove());
  QVERIFY(f.Slide(Square::E2, Square::E4).empty());
  QVERIFY(f.moved);
  QVERIFY(board.TakeBackMove());
  QCOMPARE(int(f.Slide(Square::D2, Square::D4).size()), 84);
}

// The board decides alone whether a move slides: the game only says that a
// move starts. A move slides unless both of its squares are those of the last
// drop.
void AnimationTest::aDropSpeaksOnlyForItsOwnTwoSquares_data() {
  QTest::addColumn<int>("dropFrom");
  QTest::addColumn<int>("dropTo");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::addColumn<int>("shown");  // places the image was painted at; 0: no slide
  QTest::newRow("the dropped move itself")
      << SquareNumber(Square::E2) << SquareNumber(Square::E4) << SquareNumber(Square::E2)
      << SquareNumber(Square::E4) << 0;
  QTest::newRow("same origin, other target")
      << SquareNumber(Square::E2) << SquareNumber(Square::E3) << SquareNumber(Square::E2)
      << SquareNumber(Square::E4) << 84;
  QTest::newRow("same target, other origin")
      << SquareNumber(Square::F2) << SquareNumber(Square::F3) << SquareNumber(Square::G1)
      << SquareNumber(Square::F3) << 1 + 42 + 83;
}

void AnimationTest::aDropSpeaksOnlyForItsOwnTwoSquares() {
  QFETCH(int, dropFrom);
  QFETCH(int, dropTo);
  QFETCH(int, from);
  QFETCH(int, to);
  QFETCH(int, shown);
  SlideFixture f;
  QVERIFY(f.Ready());
  TChessBrd& board = *f.bw.board;
  f.Drop(ToSquare(dropFrom), ToSquare(dropTo));
  QCOMPARE(Inside(board).Game().PieceAt(ToSquare(dropTo)), 'P');
  QVERIFY(board.TakeBackMove());
  QCOMPARE(int(f.Slide(ToSquare(from), ToSquare(to)).size()), shown);
  QVERIFY(f.moved);
}

// Repainting a square draws the grid lines inside it black; the board puts
// their colour back before the piece leaves, so the emptied square shows its
// lines during the slide.
void AnimationTest::theEmptiedOriginHasItsGridLinesWhileThePieceSlides() {
  SlideFixture f;
  QVERIFY(f.Ready());
  TChessBrd& board = *f.bw.board;
  UseLinePen(board, clRed, TPenMode::pmCopy);
  board.SetPosition(PositionWith({{Square::E2, 'P'}}));
  // A pixel of the grid line on e2's left edge.
  const QPoint onLine = board.SquareToPixel(Square::E2) + QPoint(0, board.SizeOfSquare() / 2);
  QCOMPARE(SurfacePixel(board, onLine.x(), onLine.y()), QColor(Qt::red));
  if (Inside(board).FloatingPieceImage().Widget() == nullptr) {
    Inside(board).AnimateMove(Square::E2, Square::E2, 0);
  }
  SurfaceProbe probe(board, onLine);
  QVERIFY(board.DoMove(Square::E2, Square::E4));
  QVERIFY(probe.seen.has_value());
  QCOMPARE(*probe.seen, QColor(Qt::red));
  // The probe can tell: e2 repainted alone has that pixel black.
  Inside(board).PaintSquare(Square::E2);
  QCOMPARE(SurfacePixel(board, onLine.x(), onLine.y()), QColor(Qt::black));
}

void AnimationTest::delaysKeepTheSteps_data() {
  QTest::addColumn<int>("delay");
  QTest::newRow("negative, as no delay") << -5;
  QTest::newRow("one millisecond") << 1;
}

void AnimationTest::delaysKeepTheSteps() {
  QFETCH(int, delay);
  SlideFixture f;
  QVERIFY(f.Ready());
  f.bw.board->SetAnimationDelay(delay);
  const std::vector<QPoint> shown = f.Slide(Square::B1, Square::C3);
  QCOMPARE(int(shown.size()), 1 + 42 + 83);
  QCOMPARE(shown.back(), f.Corner(Square::C3));
}

// Each step lasts more than the delay, counted on a millisecond tick: a slide
// of n steps with delay d lasts at least n * (d + 1) ms less the one tick it
// may start late in. Nothing the event loop holds is handled meanwhile, though
// the UI thread waits.
void AnimationTest::delayedStepsTakeTheirTimeAndLetNoEventIn() {
  SlideFixture f;
  QVERIFY(f.Ready());
  TChessBrd& board = *f.bw.board;
  const int delay = 2;
  board.SetAnimationDelay(delay);
  int handled = 0;
  bool handledWhileSliding = false;
  QTimer::singleShot(0, &board, [&] {
    ++handled;
    handledWhileSliding = handledWhileSliding || Inside(board).FloatingPieceImage().IsActive();
  });
  QTimer::singleShot(1, &board, [&] {
    ++handled;
    handledWhileSliding = handledWhileSliding || Inside(board).FloatingPieceImage().IsActive();
  });
  QElapsedTimer clock;
  clock.start();
  const std::vector<QPoint> shown = f.Slide(Square::E2, Square::E4);
  const qint64 elapsedNs = clock.nsecsElapsed();
  QCOMPARE(int(shown.size()), 84);
  QCOMPARE(handled, 0);
  const qint64 leastNs = (83LL * (delay + 1) - 1) * 1000000LL;
  QVERIFY2(elapsedNs >= leastNs, qPrintable(QStringLiteral("%1 ns").arg(elapsedNs)));
  QTRY_COMPARE(handled, 2);
  QVERIFY(!handledWhileSliding);
}

void AnimationTest::aDragInProgressSuppressesTheSlide() {
  SlideFixture f;
  QVERIFY(f.Ready());
  TChessBrd& board = *f.bw.board;
  QStringList illegal;
  board.OnIllegalMove = [&](TObject*, Square sq) { illegal << QString::number(SquareNumber(sq)); };
  QWindow* window = f.bw.window->windowHandle();
  const QPoint a = f.bw.ToWindow(SquareCentre(board, Square::E2));
  QTest::mousePress(window, Qt::LeftButton, {}, a);
  QTest::mouseMove(window, a + QPoint(0, -20));
  QVERIFY(Inside(board).FloatingPieceImage().IsShown());
  // A move arriving meanwhile is not slid; it ends the floating image.
  FloatingImageRecorder recorder(Inside(board).FloatingPieceImage().Widget());
  QVERIFY(board.DoMove(Square::D2, Square::D4));
  QVERIFY(recorder.positions.empty());
  QVERIFY(!Inside(board).FloatingPieceImage().IsActive());
  QCOMPARE(Inside(board).Game().PieceAt(Square::D4), 'P');
  // The drag itself goes on and shows the piece again; Black is to move now,
  // so the drop is refused.
  QTest::mouseMove(window, a + QPoint(0, -60));
  QVERIFY(Inside(board).FloatingPieceImage().IsShown());
  QTest::mouseRelease(window, Qt::LeftButton, {}, a + QPoint(0, -60));
  QCOMPARE(illegal, QStringList{QString::number(SquareNumber(Square::E2))});
  QCOMPARE(Inside(board).Game().PieceAt(Square::E2), 'P');
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
