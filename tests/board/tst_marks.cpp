// The marks model: what it reads from the game, what it notes as changed
// (nothing while a mark is off), arrows and circles, and those written in
// PGN comments.
#include <QTest>

#include "board/core/board_marks.h"
#include "board/core/game_text.h"
#include "game/chess_game.h"
#include "game/no_op_view.h"

using namespace zarbel;

namespace {

std::vector<Square> Squares(std::initializer_list<const char*> names) {
  std::vector<Square> result;
  for (const char* name : names) result.push_back(ParseSquareName(name));
  return result;
}

}  // namespace

class TestMarks : public QObject {
  Q_OBJECT

 private slots:
  void readsLastMoveAndCheck() {
    NoOpView view;
    ChessGame game(view, view, nullptr);
    BoardMarks marks;
    marks.SyncWithGame(game);
    QCOMPARE(marks.LastMoveFrom(), Square::None);
    QVERIFY(game.DoMove(Square::E2, Square::E4));
    marks.SyncWithGame(game);
    QCOMPARE(marks.LastMoveFrom(), Square::E2);
    QCOMPARE(marks.LastMoveTo(), Square::E4);
    // Fool's mate the other way round: Black mates, White's king in check.
    QVERIFY(game.DoMove(Square::E7, Square::E5));
    QVERIFY(game.DoMove(Square::F2, Square::F3));
    QVERIFY(game.DoMove(Square::D8, Square::H4));
    marks.SyncWithGame(game);
    QCOMPARE(marks.LastMoveTo(), Square::H4);
    QCOMPARE(marks.CheckSquare(), Square::E1);
    // A step back in the record shows the move that led there.
    QVERIFY(game.GoToMove(2, true));
    marks.SyncWithGame(game);
    QCOMPARE(marks.LastMoveFrom(), Square::E7);
    QCOMPARE(marks.LastMoveTo(), Square::E5);
    QCOMPARE(marks.CheckSquare(), Square::None);
    // A position set by hand has no last move.
    game.SetPosition("init");
    marks.SyncWithGame(game);
    QCOMPARE(marks.LastMoveFrom(), Square::None);
    // A new game neither.
    game.NewGame();
    marks.SyncWithGame(game);
    QCOMPARE(marks.LastMoveFrom(), Square::None);
  }

  // A mark that is off notes nothing; switching it on or off notes its
  // squares, and so does a change while it is on.
  void notesOnlyWhatIsShown() {
    NoOpView view;
    ChessGame game(view, view, nullptr);
    BoardMarks marks;
    QVERIFY(!marks.AnyDrawn());
    QVERIFY(game.DoMove(Square::E2, Square::E4));
    marks.SyncWithGame(game);
    marks.SetSelection(Square::G8, Squares({"f6", "h6"}));
    marks.SetCursor(Square::A1, true);
    QVERIFY(marks.TakeChanges().Empty());
    QVERIFY(!marks.AnyDrawn());

    marks.SetShown(BoardMarks::kLastMove, true);
    QCOMPARE(marks.TakeChanges().squares, Squares({"e4", "e2"}));
    marks.SetShown(BoardMarks::kTargets, true);
    QCOMPARE(marks.TakeChanges().squares, Squares({"f6", "h6"}));
    marks.SetSelection(Square::B8, Squares({"a6", "c6"}));
    QCOMPARE(marks.TakeChanges().squares, Squares({"a6", "c6", "f6", "h6"}));
    marks.SetColor(BoardMarks::kSelection, Qt::red);  // off: nothing to repaint
    QVERIFY(marks.TakeChanges().Empty());
    marks.SetColor(BoardMarks::kLastMove, Qt::red);
    QCOMPARE(marks.TakeChanges().squares, Squares({"e4", "e2"}));
    marks.SetShown(BoardMarks::kCursor, true);
    QCOMPARE(marks.TakeChanges().squares, Squares({"a1"}));
    marks.SetCursor(Square::A1, false);
    QCOMPARE(marks.TakeChanges().squares, Squares({"a1"}));
    QVERIFY(marks.AnyDrawn());
  }

  void arrowsAndCircles() {
    BoardMarks marks;
    const QColor green = BrushColor(ArrowBrush::Green);
    const QColor red = BrushColor(ArrowBrush::Red);
    QVERIFY(marks.AddArrow({Square::E2, Square::E4, green}));
    QVERIFY(marks.AddArrow({Square::D5, Square::D5, red}));
    QVERIFY(!marks.AddArrow({Square::None, Square::E4, green}));
    QCOMPARE(marks.Arrows().size(), std::size_t{2});
    QVERIFY(marks.Arrows()[1].IsCircle());
    // Arrows are off: nothing to repaint, nothing drawn.
    QVERIFY(marks.TakeChanges().Empty());
    QVERIFY(!marks.AnyDrawn());
    marks.SetArrowsShown(true);
    QVERIFY(marks.TakeChanges().all);
    QVERIFY(marks.AnyDrawn());
    // The same gesture again takes it away; another colour recolours.
    QVERIFY(marks.ToggleArrow({Square::E2, Square::E4, red}));
    QCOMPARE(marks.Arrows().size(), std::size_t{2});
    QCOMPARE(marks.Arrows()[0].color, red);
    QVERIFY(marks.ToggleArrow({Square::E2, Square::E4, red}));
    QCOMPARE(marks.Arrows().size(), std::size_t{1});
    QVERIFY(marks.TakeChanges().all);
    QVERIFY(!marks.RemoveArrow(Square::E2, Square::E4));
    // A move clears them unless they are kept.
    marks.SetKeepArrows(true);
    QVERIFY(!marks.MoveMade());
    QCOMPARE(marks.Arrows().size(), std::size_t{1});
    marks.SetKeepArrows(false);
    QVERIFY(marks.MoveMade());
    QVERIFY(marks.Arrows().empty());
    QVERIFY(!marks.ClearArrows());
  }

  void brushes_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("brush");
    QTest::newRow("none") << 0 << int(ArrowBrush::Green);
    QTest::newRow("shift") << int(Qt::ShiftModifier) << int(ArrowBrush::Red);
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << int(ArrowBrush::Red);
    QTest::newRow("alt") << int(Qt::AltModifier) << int(ArrowBrush::Blue);
    QTest::newRow("shift alt") << int(Qt::ShiftModifier | Qt::AltModifier)
                               << int(ArrowBrush::Yellow);
  }
  void brushes() {
    QFETCH(int, modifiers);
    QTEST(int(BrushOfModifiers(modifiers)), "brush");
  }

  void comments_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("arrows");  // "from-to:brush" entries
    QTest::newRow("none") << "A fine move."
                          << "";
    QTest::newRow("arrows") << "[%cal Ge2e4,Rd8h4]"
                            << "e2-e4:G d8-h4:R";
    QTest::newRow("circles") << "Look [%csl Yd5,Bf7] here"
                             << "d5-d5:Y f7-f7:B";
    QTest::newRow("both") << "[%csl Gc3][%cal Bb1c3]"
                          << "c3-c3:G b1-c3:B";
    QTest::newRow("bad entries skipped") << "[%cal Xe2e4,Ge2,Ge2e2,Gi9a1,Ge7e5] [%csl G]"
                                         << "e7-e5:G";
    QTest::newRow("unclosed") << "[%cal Ge2e4"
                              << "";
  }
  void comments() {
    QFETCH(QString, comment);
    QStringList written;
    for (const BoardArrow& arrow : ArrowsOfComment(comment)) {
      QString brush;
      for (auto [b, letter] : {std::pair{ArrowBrush::Green, "G"},
                               {ArrowBrush::Red, "R"},
                               {ArrowBrush::Blue, "B"},
                               {ArrowBrush::Yellow, "Y"}}) {
        if (BrushColor(b) == arrow.color) brush = QString::fromLatin1(letter);
      }
      written << QString::fromStdString(SquareName(arrow.from) + "-" + SquareName(arrow.to)) +
                     QLatin1Char(':') + brush;
    }
    QTEST(written.join(QLatin1Char(' ')), "arrows");
  }
};

QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
