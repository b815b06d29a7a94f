// Moves by click and by keys and the promotion choice, as the board's core
// decides them, on a real game: tables of steps and what they leave behind.
#include <QTest>
#include <string>

#include "board/core/board_interaction.h"
#include "board/core/board_marks.h"
#include "board/core/game_text.h"
#include "game/chess_game.h"
#include "game/no_op_view.h"

using namespace zarbel;

namespace {

// The usual starting position; each clicks and keys row that starts here compares the placement
// field after its steps against strings built from this one.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// A White pawn on a7 and a Black pawn on h2, kings apart; b8 holds a knight
// to take.
constexpr const char* kPromotion = "1n2k3/P7/8/8/8/8/7p/4K3 w - - 0 1";

// Members are initialised in declaration order, and each later one takes the earlier ones it is
// built on: game takes view, rules takes game, and input takes rules and marks. Reordering them
// would hand out references to members not yet built. The counters and promotedTo collect what the
// steps produced so that a row can compare them at the end.
struct Rig {
  NoOpView view;
  ChessGame game{view, view, nullptr};
  BoardMarks marks;
  // The second argument is left empty here; frontEndRule passes a function of a Square in its
  // place.
  GameMoveRules rules{game, {}};
  BoardInteraction input{rules, marks};
  // Refusals come from an outcome's refused flag, or from a drop request that returns false.
  int refused = 0;
  int moved = 0;
  // Stays empty unless the game called OnPromotion, which is what the rows without a promotion
  // expect.
  QString promotedTo;

  // A FEN that fails to load stops the whole run with the loader's message, so a mistyped row
  // cannot pass unnoticed.
  explicit Rig(const char* fen) {
    QString error;
    const bool loaded = LoadFenInto(game, QString::fromLatin1(fen), &error);
    if (!loaded) qFatal("%s", qPrintable(error));
    // The handler only reads the letter and leaves it as it is. The rows expect lower case here
    // even for White, for example "q" beside a placement showing "Q".
    game.OnPromotion = [this](TObject*, Square, Square, char& piece) {
      promotedTo = QString(QChar::fromLatin1(piece));
    };
  }

  // An outcome can carry neither flag, one, or both. Its handled flag is not counted.
  void Note(const InputOutcome& outcome) {
    if (outcome.refused) ++refused;
    if (outcome.moved) ++moved;
  }

  // Steps: "e2" a click on e2 (press, then release there), "drag:e7-e8" a
  // drag dropped on e8, and the keys "Left", "Right", "Up", "Down", "Act",
  // "Esc", "Q", "R", "B", "N".
  void Run(const QString& steps) {
    // Empty pieces are skipped, so doubled spaces in a row's steps do no harm.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (step.startsWith(QLatin1String("drag:"))) {
        // The step text has fixed offsets. For "drag:a7-a8", mid(5, 2) is "a7" and mid(8, 2) is
        // "a8".
        const Square from = ParseSquareName(step.mid(5, 2).toStdString());
        const Square to = ParseSquareName(step.mid(8, 2).toStdString());
        const InputOutcome press = input.Press(from);
        Note(press);
        // When the press is already handled, the step ends there and no drag is started.
        if (press.handled) continue;
        input.DragStarted(from);
        InputOutcome drop;
        // The illegal-drag row, e2-e5, expects exactly one refusal from this path.
        if (!input.RequestMove(from, to, drop)) ++refused;
        Note(drop);
        // DragEnded follows every drop, whether the request was accepted or refused.
        input.DragEnded();
        continue;
      }
      // The names are compared exactly, and square names are lower case, so "B" and "N" can never
      // be read as squares.
      static const std::pair<const char*, BoardKey> kKeys[] = {
          {"Left", BoardKey::Left}, {"Right", BoardKey::Right},  {"Up", BoardKey::Up},
          {"Down", BoardKey::Down}, {"Act", BoardKey::Activate}, {"Esc", BoardKey::Cancel},
          {"Q", BoardKey::Queen},   {"R", BoardKey::Rook},       {"B", BoardKey::Bishop},
          {"N", BoardKey::Knight}};
      bool key = false;
      // There is no break, but all the names differ, so at most one key is sent per step.
      for (const auto& [name, code] : kKeys) {
        if (step == QLatin1String(name)) {
          Note(input.Key(code));
          key = true;
        }
      }
      if (key) continue;
      // Anything else has to be a square name; an unknown word stops the run. A click is sent as a
      // press followed by a click on the same square.
      const Square sq = ParseSquareName(step.toStdString());
      if (!IsBoardSquare(sq)) qFatal("bad step %s", qPrintable(step));
      Note(input.Press(sq));
      Note(input.Click(sq));
    }
  }

  // Keeps only the piece placement, the FEN's first field. After kStart with no moves played, that
  // is "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR".
  QString Placement() const { return FenOf(game).section(QLatin1Char(' '), 0, 0); }
};

// Turns a square that is not on the board into "-". The rows use "-" for "nothing selected".
QString Name(Square sq) {
  return IsBoardSquare(sq) ? QString::fromStdString(SquareName(sq)) : QStringLiteral("-");
}

}  // namespace

// Every data row gets a fresh Rig, so no selection, cursor or open choice carries over from one
// row to the next.
class TestInteraction : public QObject {
  Q_OBJECT

 private slots:
  // Clicks: select, move, deselect, switch, and the promotion choice.
  void clicks_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("clickMoves");
    QTest::addColumn<bool>("promotionChoice");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("placement");  // FEN's first field afterwards
    // "-" means nothing is selected once the steps are done.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("promotedTo");
    const QString start = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    const QString afterE4 = QStringLiteral("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
    const QString promo = QStringLiteral("1n2k3/P7/8/8/8/8/7p/4K3");
    QTest::newRow("piece, then target: the move")
        << kStart << true << false << "e2 e4" << afterE4 << "-" << 0 << "";
    QTest::newRow("the piece again: put back")
        << kStart << true << false << "e2 e2" << start << "-" << 0 << "";
    QTest::newRow("a square it cannot reach: put back")
        << kStart << true << false << "e2 e5" << start << "-" << 0 << "";
    // Clicking a second own piece moves the selection to it, and nothing moves on the board.
    QTest::newRow("another own piece: that one")
        << kStart << true << false << "e2 d2" << start << "d2" << 0 << "";
    // Clicking e2 selects it, g1 switches the selection to the knight, and f3 then plays the
    // knight's move.
    QTest::newRow("then its move") << kStart << true << false << "e2 g1 f3"
                                   << "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R"
                                   << "-" << 0 << "";
    // The pawn on e7 is Black's, and White is to move, so clicking it selects nothing.
    QTest::newRow("a piece of the side not to move: nothing")
        << kStart << true << false << "e7" << start << "-" << 0 << "";
    QTest::newRow("an empty square: nothing")
        << kStart << true << false << "e4" << start << "-" << 0 << "";
    QTest::newRow("click moves off: nothing")
        << kStart << false << false << "e2 e4" << start << "-" << 0 << "";
    QTest::newRow("after the move it is Black's turn")
        << kStart << true << false << "e2 e4 e7 e5"
        << "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"
        << "-" << 0 << "";
    // When the choice is off, reaching a8 promotes at once, and the handler sees "q".
    QTest::newRow("choice off: a queen at once") << kPromotion << true << false << "a7 a8"
                                                 << "Qn2k3/8/8/8/8/8/7p/4K3"
                                                 << "-" << 0 << "q";
    // The choice lies along the a-file from the promotion square: queen on a8, knight on a7, rook
    // on a6, bishop on a5. The third click on a8 picks the queen.
    QTest::newRow("choice: the queen square") << kPromotion << true << true << "a7 a8 a8"
                                              << "Qn2k3/8/8/8/8/8/7p/4K3"
                                              << "-" << 0 << "q";
    QTest::newRow("choice: the knight below it") << kPromotion << true << true << "a7 a8 a7"
                                                 << "Nn2k3/8/8/8/8/8/7p/4K3"
                                                 << "-" << 0 << "n";
    QTest::newRow("choice: rook, then bishop squares") << kPromotion << true << true << "a7 a8 a6"
                                                       << "Rn2k3/8/8/8/8/8/7p/4K3"
                                                       << "-" << 0 << "r";
    // When the move is the capture on b8, the choice runs down the b-file, so b5 gives the bishop.
    QTest::newRow("choice: a capture, bishop") << kPromotion << true << true << "a7 b8 b5"
                                               << "1B2k3/8/8/8/8/8/7p/4K3"
                                               << "-" << 0 << "b";
    // The placement returns to the starting promotion position, and the handler is never called.
    QTest::newRow("choice: a press elsewhere takes it back")
        << kPromotion << true << true << "a7 a8 e4" << promo << "-" << 0 << "";
    // Click moves are off in this row, yet a click on the choice still picks from it after the
    // drag.
    QTest::newRow("choice after a drag") << kPromotion << false << true << "drag:a7-a8 a6"
                                         << "Rn2k3/8/8/8/8/8/7p/4K3"
                                         << "-" << 0 << "r";
    QTest::newRow("a drag without choice: a queen") << kPromotion << false << false << "drag:a7-a8"
                                                    << "Qn2k3/8/8/8/8/8/7p/4K3"
                                                    << "-" << 0 << "q";
    // This is the only row that expects a refusal.
    QTest::newRow("an illegal drag is refused")
        << kStart << false << false << "drag:e2-e5" << start << "-" << 1 << "";
  }
  // The settings are applied before the steps run. Every row has to end with no choice open and
  // with the game's own letter back at 'q', even when n, r or b was chosen.
  void clicks() {
    QFETCH(QString, fen);
    QFETCH(bool, clickMoves);
    QFETCH(bool, promotionChoice);
    QFETCH(QString, steps);
    Rig rig(fen.toLatin1().constData());
    rig.input.SetClickMoves(clickMoves);
    rig.input.SetPromotionChoice(promotionChoice);
    rig.Run(steps);
    QTEST(rig.Placement(), "placement");
    QTEST(Name(rig.input.Selected()), "selected");
    QTEST(rig.refused, "refused");
    QTEST(rig.promotedTo, "promotedTo");
    QVERIFY(!rig.input.ChoosingPromotion());
    // The board's own letter is back for later promotions (the engine's).
    QCOMPARE(rig.game.PromotionPiece(), 'q');
  }

  // Keys: the cursor moves as the board is shown, Space/Enter takes up and
  // puts down, Escape puts back.
  void keys_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<bool>("whiteOnTop");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("placement");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("promotedTo");
    const QString start = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    const QString afterE4 = QStringLiteral("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR");
    // The cursor starts on a1. Four presses of Right bring it to e1 and Up to e2. Act takes up the
    // pawn, two presses of Up reach e4, and Act puts it down there, where the cursor stays.
    QTest::newRow("e2-e4 by keys")
        << kStart << false << "Right Right Right Right Up Act Up Up Act" << afterE4 << "e4"
        << "-" << 0 << "";
    // On the turned board, Left goes towards h and Down goes towards rank 8, so the mirrored keys
    // make the same move.
    QTest::newRow("turned board: left is towards h")
        << kStart << true << "Left Left Left Left Down Act Down Down Act" << afterE4 << "e4"
        << "-" << 0 << "";
    // Left and Down from a1 both leave the cursor on a1.
    QTest::newRow("the cursor stops at the edge")
        << kStart << false << "Left Down Down" << start << "a1"
        << "-" << 0 << "";
    QTest::newRow("Escape puts it back") << kStart << false << "Up Act Up Esc" << start << "a3"
                                         << "-" << 0 << "";
    // The cursor moves on to a5, but a2 stays selected, and the refused put-down is counted once.
    QTest::newRow("put down where it cannot go: still held")
        << kStart << false << "Up Act Up Up Up Act" << start << "a5"
        << "a2" << 1 << "";
    QTest::newRow("taken up twice: put back") << kStart << false << "Up Act Act" << start << "a2"
                                              << "-" << 0 << "";
    // The pawn on a2 is held; Right goes to b2, and Act takes up b2 instead.
    QTest::newRow("another own piece: taken up instead")
        << kStart << false << "Up Act Right Act" << start << "b2"
        << "b2" << 0 << "";
    // Six presses of Up bring the cursor to a7, Act takes the pawn, Up goes to a8, and Act opens
    // the choice with the cursor on the queen square. A last Act picks the queen.
    QTest::newRow("promotion: Enter takes the queen")
        << kPromotion << false << "Up Up Up Up Up Up Act Up Act Act"
        << "Qn2k3/8/8/8/8/8/7p/4K3"
        << "a8"
        << "-" << 0 << "q";
    QTest::newRow("promotion: down the choice to the knight")
        << kPromotion << false << "Up Up Up Up Up Up Act Up Act Down Act"
        << "Nn2k3/8/8/8/8/8/7p/4K3"
        << "a8"
        << "-" << 0 << "n";
    // Up from the queen, the first of the four squares, wraps round to the bishop, the last one.
    QTest::newRow("promotion: up wraps to the bishop")
        << kPromotion << false << "Up Up Up Up Up Up Act Up Act Up Act"
        << "Bn2k3/8/8/8/8/8/7p/4K3"
        << "a8"
        << "-" << 0 << "b";
    // A letter key chooses its piece wherever the cursor is in the choice.
    QTest::newRow("promotion: a letter chooses")
        << kPromotion << false << "Up Up Up Up Up Up Act Up Act R"
        << "Rn2k3/8/8/8/8/8/7p/4K3"
        << "a8"
        << "-" << 0 << "r";
    // The pawn goes back to a7, and no promotion is reported.
    QTest::newRow("promotion: Escape takes the move back")
        << kPromotion << false << "Up Up Up Up Up Up Act Up Act Esc"
        << "1n2k3/P7/8/8/8/8/7p/4K3"
        << "a8"
        << "-" << 0 << "";
    QTest::newRow("turned board: down the choice goes up the screen")
        << kPromotion << true << "Down Down Down Down Down Down Act Down Act Up Act"
        << "Nn2k3/8/8/8/8/8/7p/4K3"
        << "a8"
        << "-" << 0 << "n";
  }
  // Keyboard moves, the choice, the orientation and the focus are all set before any step runs.
  void keys() {
    QFETCH(QString, fen);
    QFETCH(bool, whiteOnTop);
    QFETCH(QString, steps);
    Rig rig(fen.toLatin1().constData());
    rig.input.SetKeyboardMoves(true);
    rig.input.SetPromotionChoice(true);
    rig.input.SetWhiteOnTop(whiteOnTop);
    rig.input.FocusChanged(true);
    rig.Run(steps);
    QTEST(rig.Placement(), "placement");
    QTEST(Name(rig.input.Cursor()), "cursor");
    QTEST(Name(rig.input.Selected()), "selected");
    QTEST(rig.refused, "refused");
    QTEST(rig.promotedTo, "promotedTo");
    QCOMPARE(rig.game.PromotionPiece(), 'q');
  }

  // Keyboard moves are never switched on here, so even with the focus the key goes unhandled, the
  // cursor stays on a1 and it is not shown.
  void keysOffDoNothing() {
    Rig rig(kStart);
    rig.input.FocusChanged(true);
    const InputOutcome outcome = rig.input.Key(BoardKey::Up);
    QVERIFY(!outcome.handled);
    QCOMPARE(rig.input.Cursor(), Square::A1);
    QVERIFY(!rig.marks.CursorVisible());
  }

  // The marks follow: selection and its targets, the cursor only with the
  // focus, the choice's four squares and letters.
  void marksFollowTheInput() {
    // Selecting a7 marks two targets: the push to a8 and the capture on b8.
    Rig rig(kPromotion);
    rig.input.SetClickMoves(true);
    rig.input.SetKeyboardMoves(true);
    rig.input.SetPromotionChoice(true);
    rig.Run(QStringLiteral("a7"));
    QCOMPARE(rig.marks.Selected(), Square::A7);
    QCOMPARE(rig.marks.Targets(), (std::vector<Square>{Square::A8, Square::B8}));
    QVERIFY(!rig.marks.CursorVisible());
    rig.input.FocusChanged(true);
    QVERIFY(rig.marks.CursorVisible());
    QCOMPARE(rig.marks.Cursor(), Square::A1);
    // With a7 selected, clicking b8 opens the choice down the b-file. White's letters are upper
    // case, a square outside the choice gives 0, and the target marks are cleared.
    rig.Run(QStringLiteral("b8"));
    QVERIFY(rig.marks.ChooserOpen());
    QCOMPARE(rig.marks.ChooserSquares(),
             (std::vector<Square>{Square::B8, Square::B7, Square::B6, Square::B5}));
    QCOMPARE(rig.marks.ChooserLetterAt(Square::B8), 'Q');
    QCOMPARE(rig.marks.ChooserLetterAt(Square::B7), 'N');
    QCOMPARE(rig.marks.ChooserLetterAt(Square::B6), 'R');
    QCOMPARE(rig.marks.ChooserLetterAt(Square::B5), 'B');
    QCOMPARE(rig.marks.ChooserLetterAt(Square::A8), char(0));
    QVERIFY(rig.marks.Targets().empty());
    // The other side's move (here: by code) closes nothing it does not
    // concern; a changed position closes the choice.
    rig.game.SetWhiteToMove(false);
    rig.input.Revalidate();
    QVERIFY(!rig.marks.ChooserOpen());
    QVERIFY(!rig.input.ChoosingPromotion());
  }

  // Black promotes towards rank 1: the choice runs up from h1.
  void blackChoice() {
    // Black's pawn on h2 promotes on h1, so the choice runs up the h-file and its letters are
    // lower case.
    Rig rig("4k3/8/8/8/8/8/7p/4K3 b - - 0 1");
    rig.input.SetClickMoves(true);
    rig.input.SetPromotionChoice(true);
    rig.Run(QStringLiteral("h2 h1"));
    QCOMPARE(rig.marks.ChooserSquares(),
             (std::vector<Square>{Square::H1, Square::H2, Square::H3, Square::H4}));
    QCOMPARE(rig.marks.ChooserLetterAt(Square::H2), 'n');
    // h2 is the second square of the choice, the knight, so h1 ends up holding 'n'.
    rig.Run(QStringLiteral("h2"));
    QCOMPARE(rig.game.PieceAt(Square::H1), 'n');
  }

  // A handler that changes the letter keeps its change, as the board's
  // promotion rule says.
  void handlerKeepsItsLetter() {
    // Choosing the knight square a7 still gives a rook on a8, because the handler overwrites the
    // letter. Unlike the other tests, PromotionPiece is left at 'r'.
    Rig rig(kPromotion);
    rig.game.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'r'; };
    rig.input.SetClickMoves(true);
    rig.input.SetPromotionChoice(true);
    rig.Run(QStringLiteral("a7 a8 a7"));
    QCOMPARE(rig.game.PieceAt(Square::A8), 'R');
    QCOMPARE(rig.game.PromotionPiece(), 'r');
  }

  // The front end's rule of who may move: a refusal leaves everything.
  void frontEndRule() {
    // The parts are built by hand so that the rule can be given a function that returns false for
    // every square. The click then selects nothing, the move request returns false, and the pawn
    // stays on e2.
    NoOpView view;
    ChessGame game(view, view, nullptr);
    BoardMarks marks;
    GameMoveRules rules(game, [](Square) { return false; });
    BoardInteraction input(rules, marks);
    input.SetClickMoves(true);
    input.Press(Square::E2);
    input.Click(Square::E2);
    QCOMPARE(input.Selected(), Square::None);
    InputOutcome outcome;
    QVERIFY(!input.RequestMove(Square::E2, Square::E4, outcome));
    QCOMPARE(game.PieceAt(Square::E2), 'P');
  }
};

// Runs the slots without a widget application. The moc include provides the code that Q_OBJECT
// needs.
QTEST_GUILESS_MAIN(TestInteraction)
#include "tst_interaction.moc"
