// The game in and out through the board: FEN starts a game, PGN replaces it
// without an event per move, and a refused text changes nothing.
#include <zarbelschach/chess_brd.h>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "board/widget/chess_brd_p.h"

using namespace zarbel;

namespace {

// What a refused text must leave as it was.
struct Snapshot {
  // Together these four fields cover the piece string, the FEN with its counters, the listed
  // record and the move number. A change to any one of them makes two snapshots unequal.
  QString position;
  QString fen;
  QStringList moves;
  int currentMove;

  // GetMoveList fills a list passed to it instead of returning one, so moves can only be filled in
  // the body, after the other fields are set.
  explicit Snapshot(const TChessBrd& b)
      : position(b.Position()), fen(b.fen()), currentMove(b.CurrentMove()) {
    b.GetMoveList(moves);
  }
  // The defaulted comparison checks the fields one by one, so a refused text that altered only the
  // move list or only the counters still fails the check.
  bool operator==(const Snapshot&) const = default;
};

// Wraps the out-parameter form of GetMoveList so that a record can be used directly in QCOMPARE
// and in expressions.
QStringList MoveList(const TChessBrd& board) {
  QStringList lines;
  board.GetMoveList(lines);
  return lines;
}

}  // namespace

class GameTextTest : public QObject {
  Q_OBJECT

 private slots:
  // A move is played first so the board has a record that loading the FEN must drop. The text is
  // read back unchanged, and its castling field "Kq" gives exactly the two rights in the set
  // below.
  void fenStartsAGame() {
    TChessBrd board;
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    // The spy is made after E2-E4, so only the load itself is counted.
    QSignalSpy fenSpy(&board, &TChessBrd::fenChanged);
    const QString text = QStringLiteral("r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1");
    QVERIFY(board.loadFen(text));
    QCOMPARE(board.fen(), text);
    QVERIFY(MoveList(board).isEmpty());
    QVERIFY(!board.WhiteToMove());
    QCOMPARE(board.CastlingAllowed(),
             CastleSet({CanStillCastle::WhiteKingSide, CanStillCastle::BlackQueenSide}));
    QCOMPARE(fenSpy.count(), 1);
    // The record goes on from there as from a new game; White's turn before
    // it is listed as skipped.
    QVERIFY(board.MakeMove(Square::E8, Square::C8));
    // Black's e8-c8 is castling queen side, allowed by the q in the FEN. The record then has two
    // lines: the first shows "..." for White's skipped turn, the second shows the move.
    const QStringList lines = MoveList(board);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains(QStringLiteral("...")), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("E8-C8"));
  }

  // Each row is a text that loadFen must refuse: an empty string, no kings, nine ranks, an unknown
  // side letter, and a trailing character outside Latin-1.
  void refusedFenChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("no kings") << QStringLiteral("8/8/8/8/8/8/8/8 w - - 0 1");
    QTest::newRow("nine ranks") << QStringLiteral("8/8/8/8/8/8/8/8/8 w - - 0 1");
    QTest::newRow("bad side") << QStringLiteral("4k3/8/8/8/8/8/8/4K3 x - - 0 1");
    QTest::newRow("not latin-1") << QStringLiteral("4k3/8/8/8/8/8/8/4K3 w - - 0 1 \u2654");
  }

  void refusedFenChangesNothing() {
    QFETCH(QString, text);
    TChessBrd board;
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    const Snapshot before(board);
    QSignalSpy positionSpy(&board, &TChessBrd::positionChanged);
    QString error;
    // A refusal must also fill the error string, so a caller can tell the user why.
    QVERIFY(!board.loadFen(text, &error));
    QVERIFY(!error.isEmpty());
    // setFen returns nothing to check, so the only proof that it also refused is the unchanged
    // snapshot and the silent spy below.
    board.setFen(text);
    QVERIFY(Snapshot(board) == before);
    // Neither the refused loadFen nor the refused setFen may emit positionChanged.
    QCOMPARE(positionSpy.count(), 0);
  }

  void theComputerMovesAfterAFenWhenItIsItsTurn() {
    TChessBrd board;
    board.SetComputerPlaysBlack(true);
    // The board is painted once before the load; the engine's turn is then checked only by waiting
    // below.
    board.PaintBoard();
    QVERIFY(board.loadFen(QStringLiteral("4k3/8/8/8/8/8/3P4/4K3 b - - 0 1")));
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events and polling for up to 20000 ms, so a reply
    // made later through the event loop still passes. White to move again means Black has played.
    QTRY_VERIFY_WITH_TIMEOUT(board.WhiteToMove(), 20000);
    // The skipped White turn, then the engine's move.
    QCOMPARE(MoveList(board).size(), 2);
    // The skipped White turn and Black's reply fill move 1, so the move number is now 2.
    QCOMPARE(board.CurrentMove(), 2);
  }

  // The movetext holds a brace comment, a variation in parentheses, the annotation "$1" and a
  // comment after ";". The ";" comment runs only to the end of the line, so "4. O-O" on the next
  // line is still read. The board that played the same seven moves square by square is the
  // reference.
  void pgnLoadsAGameWithoutMoveEvents() {
    const QString text = QStringLiteral(
        "[Event \"Test\"]\n\n1. e4 {a comment} e5 2. Nf3 (2. f4 exf4) Nc6 $1 3. Bb5 a6 ; rest\n"
        "4. O-O *\n");
    TChessBrd played;
    // Castling is given as the king's step E1-G1, the form that MakeMove takes.
    for (auto [from, to] : std::vector<std::pair<Square, Square>>{{Square::E2, Square::E4},
                                                                  {Square::E7, Square::E5},
                                                                  {Square::G1, Square::F3},
                                                                  {Square::B8, Square::C6},
                                                                  {Square::F1, Square::B5},
                                                                  {Square::A7, Square::A6},
                                                                  {Square::E1, Square::G1}})
      QVERIFY(played.MakeMove(from, to));

    TChessBrd board;
    int moveEvents = 0;
    // The callback and the signal spy both count per-move events; a PGN load must raise neither of
    // them.
    board.OnLegalMove = [&moveEvents](TObject*, Square, Square) { ++moveEvents; };
    QSignalSpy moveSignals(&board, &TChessBrd::legalMove);
    QSignalSpy positionSpy(&board, &TChessBrd::positionChanged);
    QString error;
    QVERIFY2(board.loadPgn(text, &error), qPrintable(error));
    QCOMPARE(moveEvents, 0);
    QCOMPARE(moveSignals.count(), 0);
    // A whole game load is announced with a single positionChanged, however many moves it holds.
    QCOMPARE(positionSpy.count(), 1);
    QCOMPARE(board.Position(), played.Position());
    QCOMPARE(MoveList(board), MoveList(played));
    // Only the main line is kept: the comment, the variation "2. f4 exf4" and the annotation leave
    // no trace in sanMoves.
    QCOMPARE(board.sanMoves(),
             (QStringList{QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3"),
                          QStringLiteral("Nc6"), QStringLiteral("Bb5"), QStringLiteral("a6"),
                          QStringLiteral("O-O")}));
    // Taking back works on the loaded record as on the played one.
    QVERIFY(board.TakeBackMove());
    // Taking back castling must restore the same position on both boards, so the loaded record
    // must hold the same moves as the played one.
    QVERIFY(played.TakeBackMove());
    QCOMPARE(board.Position(), played.Position());
  }

  void pgnOutAndBackIn() {
    TChessBrd board;
    QVERIFY(board.loadFen(QStringLiteral("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1")));
    // No promotion piece is given. The PGN below shows b8=Q+, so a queen is chosen, and it gives
    // check to e8 along the empty eighth rank.
    QVERIFY(board.MakeMove(Square::B7, Square::B8));
    const QString pgn = board.pgn();
    // A game that starts from a FEN is written with SetUp and FEN tags, so another reader starts
    // from the same position.
    QVERIFY(pgn.contains(QStringLiteral("[SetUp \"1\"]")));
    QVERIFY(pgn.contains(QStringLiteral("[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1\"]")));
    QVERIFY(pgn.contains(QStringLiteral("1. b8=Q+")));
    // Every written line must stay within 80 characters.
    for (const QString& line : pgn.split(QLatin1Char('\n'))) QVERIFY(line.size() <= 80);
    TChessBrd again;
    QVERIFY(again.loadPgn(pgn));
    // Writing, reading and writing again must give the identical text.
    QCOMPARE(again.pgn(), pgn);
    QCOMPARE(again.Position(), board.Position());
  }

  void refusedPgnNamesTheMoveAndChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // Ke3 is two squares from e1, Ne2 can be reached by the knights on both c3 and g1, and Zz9 is
    // no move at all. The second column is the token the error must name.
    QTest::newRow("illegal") << QStringLiteral("1. e4 e5 2. Ke3 *") << QStringLiteral("Ke3");
    QTest::newRow("ambiguous") << QStringLiteral("1. e4 e5 2. Nc3 Nc6 3. Ne2 *")
                               << QStringLiteral("Ne2");
    QTest::newRow("unreadable") << QStringLiteral("1. e4 e5 2. Zz9 *") << QStringLiteral("Zz9");
  }

  void refusedPgnNamesTheMoveAndChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, named);
    TChessBrd board;
    // D2-D4 gives the board a state that the refused load must keep.
    QVERIFY(board.MakeMove(Square::D2, Square::D4));
    const Snapshot before(board);
    QSignalSpy positionSpy(&board, &TChessBrd::positionChanged);
    QString error;
    QVERIFY(!board.loadPgn(text, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    QVERIFY(Snapshot(board) == before);
    QCOMPARE(positionSpy.count(), 0);
  }

  // ---- The chess texts as other programs write and read them.

  void aRookTakenOnItsCornerTakesItsCastling() {
    // 4. Bxa8 takes Black's rook on its corner along the g2-a8 diagonal, which b7-b5 has opened.
    // Black loses queen-side castling though neither his king nor that rook ever moved.
    TChessBrd board;
    QString error;
    QVERIFY2(board.loadPgn(QStringLiteral("1. b3 e6 2. g3 b5 3. Bg2 Nf6 4. Bxa8 *"), &error),
             qPrintable(error));
    // section(' ', 2, 2) takes the third field of the FEN, which is the castling field.
    QCOMPARE(board.fen().section(QLatin1Char(' '), 2, 2), QStringLiteral("KQk"));
    QCOMPARE(board.CastlingAllowed(),
             CastleSet({CanStillCastle::WhiteKingSide, CanStillCastle::WhiteQueenSide,
                        CanStillCastle::BlackKingSide}));
    // Black has a rook on a8, castling right q, and a second rook on a2 that can recapture on a8
    // after Bxa8.
    const QString start = QStringLiteral("[FEN \"r3k3/8/8/8/8/8/r5B1/4K3 w q - 0 1\"]\n");
    // After Rxa8 a rook stands on a8 again, but the right went with the rook that was taken, so
    // O-O-O is refused and named in the error.
    QVERIFY(!board.loadPgn(start + QStringLiteral("1. Bxa8 Rxa8 2. Kf2 O-O-O *"), &error));
    QVERIFY2(error.contains(QStringLiteral("O-O-O")), qPrintable(error));
    QVERIFY(board.loadPgn(start + QStringLiteral("1. Bxa8 Rxa8 2. Kf2 *")));
    // The same refusal holds for a move made on the board after a load.
    QVERIFY(!board.MakeMove(Square::E8, Square::C8));
    // Square numbers start at 1 with a8, so e8 is number 5 and index 4 of the position string.
    QCOMPARE(board.Position().at(SquareNumber(Square::E8) - 1), QLatin1Char('k'));
  }

  void impossiblePositions_data() {
    QTest::addColumn<QString>("fen");
    // For a refused row, result is text the error must contain. For an accepted row, it is the FEN
    // read back.
    QTest::addColumn<QString>("result");  // the reason, or the FEN read
    QTest::addColumn<bool>("refused");
    QTest::newRow("side not to move in check") << QStringLiteral("4k3/8/8/8/8/8/4R3/4K3 w - - 0 1")
                                               << QStringLiteral("Black is in check") << true;
    // A pawn on the edge rank is refused with its square named in the error.
    QTest::newRow("pawn on the first rank")
        << QStringLiteral("4k3/8/8/8/8/8/8/P3K3 w - - 0 1") << QStringLiteral("a1") << true;
    QTest::newRow("pawn on the last rank")
        << QStringLiteral("P3k3/8/8/8/8/8/8/4K3 w - - 0 1") << QStringLiteral("a8") << true;
    // Eight black pawns on the seventh rank plus one on a6 make nine.
    QTest::newRow("nine pawns") << QStringLiteral("4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1")
                                << QStringLiteral("more than 8 pawns") << true;
    // Eight bishops, eight knights and the king make seventeen white pieces.
    QTest::newRow("seventeen pieces")
        << QStringLiteral("4k3/8/8/8/8/BBBBBBBB/NNNNNNNN/4K3 w - - 0 1")
        << QStringLiteral("more than 16 pieces") << true;
    QTest::newRow("two kings") << QStringLiteral("4k3/8/8/8/8/8/8/2K1K3 w - - 0 1")
                               << QStringLiteral("more than one king") << true;
    // There is no rook on a1 or on h8, so Q and k are dropped, and the FEN is accepted with Kq.
    QTest::newRow("castling without its rook")
        << QStringLiteral("r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1")
        << QStringLiteral("r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1") << false;
    // With Black to move, d3 could only come from a White double step to d4, but d4 holds a black
    // pawn. The square is dropped rather than refusing the FEN.
    QTest::newRow("en passant without a double step")
        << QStringLiteral("4k3/8/8/8/3p4/8/8/4K3 b - d3 0 1")
        << QStringLiteral("4k3/8/8/8/3p4/8/8/4K3 b - - 0 1") << false;
  }

  void impossiblePositions() {
    QFETCH(QString, fen);
    QFETCH(QString, result);
    QFETCH(bool, refused);
    TChessBrd board;
    // A move first gives a FEN with a record, which a refused load must leave as it was.
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    const QString before = board.fen();
    QString error;
    // The load returns true exactly for the rows not marked refused.
    QCOMPARE(board.loadFen(fen, &error), !refused);
    if (refused) {
      QVERIFY2(error.contains(result), qPrintable(error));
      QCOMPARE(board.fen(), before);
    } else {
      QCOMPARE(board.fen(), result);
    }
  }

  void countersGoOnThroughMovesTakeBacksAndPgn() {
    TChessBrd board;
    // The starting FEN has Black to move with halfmove clock 5 and move number 37.
    const QString start = QStringLiteral("r3k2r/8/8/8/8/8/8/R3K2R b KQ - 5 37");
    QVERIFY(board.loadFen(start));
    QCOMPARE(board.fen(), start);
    QVERIFY(board.MakeMove(Square::E8, Square::D8));
    // Black's move raises the halfmove clock from 5 to 6 and the move number from 37 to 38.
    QCOMPARE(board.fen(), QStringLiteral("r2k3r/8/8/8/8/8/8/R3K2R w KQ - 6 38"));
    QVERIFY(board.MakeMove(Square::E1, Square::G1));
    // White's castling raises the clock to 7, keeps move 38 and removes KQ. Black had no rights,
    // so the field becomes "-".
    QCOMPARE(board.fen(), QStringLiteral("r2k3r/8/8/8/8/8/8/R4RK1 b - - 7 38"));
    QVERIFY(board.TakeBackMove());
    QVERIFY(board.TakeBackMove());
    // Two take-backs restore the counters exactly, not only the pieces.
    QCOMPARE(board.fen(), start);
    const QString pgn = board.pgn();
    QVERIFY2(pgn.contains(QStringLiteral("[FEN \"") + start + QStringLiteral("\"]")),
             qPrintable(pgn));
    // The movetext carries the FEN's number on: Black's first move is written "37... Kd8", then
    // "38. O-O".
    QVERIFY2(pgn.contains(QStringLiteral("\n37... Kd8 38. O-O *\n")), qPrintable(pgn));
    TChessBrd again;
    QVERIFY(again.loadPgn(pgn));
    QCOMPARE(again.pgn(), pgn);
    // The reloaded game stands at the end of its record, not at its FEN start.
    QCOMPARE(again.fen(), QStringLiteral("r2k3r/8/8/8/8/8/8/R4RK1 b - - 7 38"));
  }

  void tagsAndResultsAreKept() {
    TChessBrd board;
    // A new board has the seven standard tags in this order.
    QCOMPARE(board.pgnTagNames(),
             (QStringList{QStringLiteral("Event"), QStringLiteral("Site"), QStringLiteral("Date"),
                          QStringLiteral("Round"), QStringLiteral("White"), QStringLiteral("Black"),
                          QStringLiteral("Result")}));
    QCOMPARE(board.pgnTag(QStringLiteral("Date")), QStringLiteral("????.??.??"));
    QSignalSpy tagsSpy(&board, &TChessBrd::pgnTagsChanged);
    // The text adds TimeControl and WhiteElo after the seven, and has comments holding clock and
    // arrow commands.
    const QString text = QStringLiteral(
        "[Event \"Blitz\"]\n[Site \"Z\u00fcrich\"]\n[Date \"2024.05.17\"]\n[Round \"-\"]\n"
        "[White \"J\u00f6rg\"]\n[Black \"\u00c5se\"]\n[Result \"0-1\"]\n"
        "[TimeControl \"180+2\"]\n[WhiteElo \"1712\"]\n\n"
        "1. e4 {[%clk 0:03:00]} e5 {[%clk 0:03:00] [%cal Ge2e4]} 2. Nf3 0-1\n");
    QString error;
    QVERIFY2(board.loadPgn(text, &error), qPrintable(error));
    // A load with many tags raises a single pgnTagsChanged.
    QCOMPARE(tagsSpy.count(), 1);
    // Extra tags follow the seven standard ones in the order they were read.
    QCOMPARE(board.pgnTagNames().mid(7),
             (QStringList{QStringLiteral("TimeControl"), QStringLiteral("WhiteElo")}));
    QCOMPARE(board.pgnTag(QStringLiteral("Site")), QStringLiteral("Z\u00fcrich"));
    QCOMPARE(board.pgnTag(QStringLiteral("Result")), QStringLiteral("0-1"));
    // A tag that is not present gives a null QString.
    QCOMPARE(board.pgnTag(QStringLiteral("Annotator")), QString());
    const QString written = board.pgn();
    QVERIFY2(written.startsWith(QStringLiteral("[Event \"Blitz\"]\n[Site \"Z\u00fcrich\"]")),
             qPrintable(written));
    // The extra tags are written in their order, and comments are not written back, only the moves
    // and the result.
    QVERIFY2(written.contains(QStringLiteral("[TimeControl \"180+2\"]\n[WhiteElo \"1712\"]\n\n"
                                             "1. e4 e5 2. Nf3 0-1\n")),
             qPrintable(written));
    TChessBrd again;
    QVERIFY(again.loadPgn(written));
    QCOMPARE(again.pgn(), written);

    // A move changes the game: the result no longer holds.
    QVERIFY(board.MakeMove(Square::B8, Square::C6));
    // A move after the loaded game resets Result to "*".
    QCOMPARE(board.pgnTag(QStringLiteral("Result")), QStringLiteral("*"));
    // At least two signals: one from the load and at least one from the move.
    QVERIFY(tagsSpy.count() >= 2);
    // Set by the program.
    const int told = tagsSpy.count();
    QVERIFY(board.setPgnTag(QStringLiteral("Result"), QStringLiteral("1/2-1/2")));
    QVERIFY(board.setPgnTag(QStringLiteral("Annotator"), QStringLiteral("Zarbel")));
    // "remis" is not one of the result values the tag accepts.
    QVERIFY(!board.setPgnTag(QStringLiteral("Result"), QStringLiteral("remis")));
    // The FEN tag cannot be set this way.
    QVERIFY(!board.setPgnTag(QStringLiteral("FEN"), QStringLiteral("8/8/8/8/8/8/8/8 w - - 0 1")));
    // A name with a space is refused.
    QVERIFY(!board.setPgnTag(QStringLiteral("Two words"), QStringLiteral("x")));
    QVERIFY(board.removePgnTag(QStringLiteral("WhiteElo")));
    // Only the two accepted sets and the removal are signalled; the three refused calls add
    // nothing.
    QCOMPARE(tagsSpy.count(), told + 3);
    // With WhiteElo removed, the new Annotator tag comes right after TimeControl.
    QVERIFY(
        board.pgn().contains(QStringLiteral("[TimeControl \"180+2\"]\n[Annotator \"Zarbel\"]\n")));
    // The Result tag that was set is written as the game's closing token.
    QVERIFY(board.pgn().endsWith(QStringLiteral("2. Nf3 Nc6 1/2-1/2\n")));
    // NewGame drops the extra tags and resets the seven to their defaults.
    board.NewGame();
    QCOMPARE(board.pgnTag(QStringLiteral("Event")), QStringLiteral("?"));
    QCOMPARE(board.pgnTagNames().size(), 7);
  }

  void garbageIsRefusedByItsToken_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // The second column is text that the error message must contain, shown exactly as the refusal
    // reports it.
    QTest::newRow("dollar and letters") << QStringLiteral("$xyz") << QStringLiteral("$xyz");
    QTest::newRow("nag of letters") << QStringLiteral("1. e4 $x e5 *") << QStringLiteral("... $x");
    QTest::newRow("lone mark") << QStringLiteral("1. e4 ? e5 *") << QStringLiteral("... ?:");
    QTest::newRow("euro") << QStringLiteral("1. e4 \u20ac e5 *") << QStringLiteral("\u20ac");
    QTest::newRow("three marks") << QStringLiteral("1. e4!!! e5 *") << QStringLiteral("e4!!!");
  }

  void garbageIsRefusedByItsToken() {
    QFETCH(QString, text);
    QFETCH(QString, named);
    TChessBrd board;
    QVERIFY(board.MakeMove(Square::D2, Square::D4));
    // The whole written game, tags included, is the state that the refused load must keep.
    const QString before = board.pgn();
    QString error;
    QVERIFY(!board.loadPgn(text, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    QCOMPARE(board.pgn(), before);
  }

  void aTextOfManyGames() {
    // The bytes are not valid UTF-8; the check on the decoded text below expects the name with ü.
    const QByteArray latin1(
        "[Event \"Eins\"]\n[White \"M\xfcller\"]\n\n1. e4 e5 1-0\n\n"
        "[Event \"Zwei\"]\n\n1. d4 d5 2. c4 1/2-1/2\n\n"
        "[Event \"Drei\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 60\"]\n\n60. e4 *\n");
    const QString text = TChessBrd::pgnTextFromBytes(latin1);
    QVERIFY(text.contains(QStringLiteral("M\u00fcller")));
    // Three tag sections, each followed by a movetext, count as three games.
    QCOMPARE(TChessBrd::pgnGameCount(text), 3);
    const QList<QVariantMap> list = TChessBrd::pgnGameTags(text);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).value(QStringLiteral("White")).toString(), QStringLiteral("M\u00fcller"));
    // The second game has no Result tag, but its map still holds the result that closes its
    // movetext.
    QCOMPARE(list.at(1).value(QStringLiteral("Result")).toString(), QStringLiteral("1/2-1/2"));
    QCOMPARE(list.at(2).value(QStringLiteral("Event")).toString(), QStringLiteral("Drei"));

    TChessBrd board;
    QSignalSpy positionSpy(&board, &TChessBrd::positionChanged);
    QString error;
    // Games are indexed from 0, so 2 loads the third game, which starts from its FEN at move 60.
    QVERIFY2(board.loadPgnGame(text, 2, &error), qPrintable(error));
    // After 60. e4, Black is to move, e3 is the en passant square, the clock resets to 0 and the
    // move number stays 60.
    QCOMPARE(board.fen(), QStringLiteral("4k3/8/8/8/4P3/8/8/4K3 b - e3 0 60"));
    QCOMPARE(board.pgnTag(QStringLiteral("Event")), QStringLiteral("Drei"));
    QCOMPARE(positionSpy.count(), 1);
    QVERIFY(board.loadPgnGame(text, 1));
    QCOMPARE(board.sanMoves(),
             (QStringList{QStringLiteral("d4"), QStringLiteral("d5"), QStringLiteral("c4")}));
    QCOMPARE(board.pgnTag(QStringLiteral("Result")), QStringLiteral("1/2-1/2"));
    // Index 3 is past the last of three games, and the error gives the count.
    QVERIFY(!board.loadPgnGame(text, 3, &error));
    QVERIFY2(error.contains(QStringLiteral("3 games")), qPrintable(error));
    QVERIFY(!board.loadPgnGame(text, -1));
    // The refused loads left the second game, with its three moves, in place.
    QCOMPARE(board.sanMoves().size(), 3);
  }

  void longAndRepeatingRecordsLoad() {
    // Knights out and back for 300 moves: the squares repeat many times
    // over, and the record goes on past move 256; it loads all the same.
    QString text;
    // Odd numbers send both knights out and even numbers bring them back, so the start position
    // repeats every two moves.
    for (int n = 1; n <= 300; ++n) {
      text += QString::number(n) +
              (n % 2 ? QStringLiteral(". Nf3 Nf6 ") : QStringLiteral(". Ng1 Ng8 "));
    }
    text += QStringLiteral("301. e4 *");
    TChessBrd board;
    QString error;
    QVERIFY2(board.loadPgn(text, &error), qPrintable(error));
    // There are 300 full moves plus 301. e4 by White, so the board stands in move 301 with Black
    // to move.
    QCOMPARE(board.CurrentMove(), 301);
    QVERIFY(!board.WhiteToMove());
    // 600 knight moves plus e4 give 601 entries.
    QCOMPARE(board.sanMoves().size(), 601);
    QVERIFY(board.pgn().contains(QStringLiteral("300. Ng1 Ng8 301. e4 *")));
    // Play goes on from the position shown.
    QVERIFY(board.MakeMove(Square::E7, Square::E5));
    // Black's reply completes move 301, so the number goes on to 302.
    QCOMPARE(board.CurrentMove(), 302);
  }
};

QTEST_MAIN(GameTextTest)
#include "tst_game_text.moc"
