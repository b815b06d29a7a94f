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
  QString position;
  QString fen;
  QStringList moves;
  int currentMove;

  explicit Snapshot(const TChessBrd& b)
      : position(b.Position()), fen(b.fen()), currentMove(b.CurrentMove()) {
    b.GetMoveList(moves);
  }
  bool operator==(const Snapshot&) const = default;
};

QStringList MoveList(const TChessBrd& board) {
  QStringList lines;
  board.GetMoveList(lines);
  return lines;
}

}  // namespace

class GameTextTest : public QObject {
  Q_OBJECT

 private slots:
  void fenStartsAGame() {
    TChessBrd board;
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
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
    const QStringList lines = MoveList(board);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains(QStringLiteral("...")), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("E8-C8"));
  }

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
    QVERIFY(!board.loadFen(text, &error));
    QVERIFY(!error.isEmpty());
    board.setFen(text);
    QVERIFY(Snapshot(board) == before);
    QCOMPARE(positionSpy.count(), 0);
  }

  void theComputerMovesAfterAFenWhenItIsItsTurn() {
    TChessBrd board;
    board.SetComputerPlaysBlack(true);
    board.PaintBoard();
    QVERIFY(board.loadFen(QStringLiteral("4k3/8/8/8/8/8/3P4/4K3 b - - 0 1")));
    QTRY_VERIFY_WITH_TIMEOUT(board.WhiteToMove(), 20000);
    // The skipped White turn, then the engine's move.
    QCOMPARE(MoveList(board).size(), 2);
    QCOMPARE(board.CurrentMove(), 2);
  }

  void pgnLoadsAGameWithoutMoveEvents() {
    const QString text = QStringLiteral(
        "[Event \"Test\"]\n\n1. e4 {a comment} e5 2. Nf3 (2. f4 exf4) Nc6 $1 3. Bb5 a6 ; rest\n"
        "4. O-O *\n");
    TChessBrd played;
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
    board.OnLegalMove = [&moveEvents](TObject*, Square, Square) { ++moveEvents; };
    QSignalSpy moveSignals(&board, &TChessBrd::legalMove);
    QSignalSpy positionSpy(&board, &TChessBrd::positionChanged);
    QString error;
    QVERIFY2(board.loadPgn(text, &error), qPrintable(error));
    QCOMPARE(moveEvents, 0);
    QCOMPARE(moveSignals.count(), 0);
    QCOMPARE(positionSpy.count(), 1);
    QCOMPARE(board.Position(), played.Position());
    QCOMPARE(MoveList(board), MoveList(played));
    QCOMPARE(board.sanMoves(),
             (QStringList{QStringLiteral("e4"), QStringLiteral("e5"), QStringLiteral("Nf3"),
                          QStringLiteral("Nc6"), QStringLiteral("Bb5"), QStringLiteral("a6"),
                          QStringLiteral("O-O")}));
    // Taking back works on the loaded record as on the played one.
    QVERIFY(board.TakeBackMove());
    QVERIFY(played.TakeBackMove());
    QCOMPARE(board.Position(), played.Position());
  }

  void pgnOutAndBackIn() {
    TChessBrd board;
    QVERIFY(board.loadFen(QStringLiteral("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1")));
    QVERIFY(board.MakeMove(Square::B7, Square::B8));
    const QString pgn = board.pgn();
    QVERIFY(pgn.contains(QStringLiteral("[SetUp \"1\"]")));
    QVERIFY(pgn.contains(QStringLiteral("[FEN \"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1\"]")));
    QVERIFY(pgn.contains(QStringLiteral("1. b8=Q+")));
    for (const QString& line : pgn.split(QLatin1Char('\n'))) QVERIFY(line.size() <= 80);
    TChessBrd again;
    QVERIFY(again.loadPgn(pgn));
    QCOMPARE(again.pgn(), pgn);
    QCOMPARE(again.Position(), board.Position());
  }

  void refusedPgnNamesTheMoveAndChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("illegal") << QStringLiteral("1. e4 e5 2. Ke3 *") << QStringLiteral("Ke3");
    QTest::newRow("ambiguous") << QStringLiteral("1. e4 e5 2. Nc3 Nc6 3. Ne2 *")
                               << QStringLiteral("Ne2");
    QTest::newRow("unreadable") << QStringLiteral("1. e4 e5 2. Zz9 *") << QStringLiteral("Zz9");
  }

  void refusedPgnNamesTheMoveAndChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, named);
    TChessBrd board;
    QVERIFY(board.MakeMove(Square::D2, Square::D4));
    const Snapshot before(board);
    QSignalSpy positionSpy(&board, &TChessBrd::positionChanged);
    QString error;
    QVERIFY(!board.loadPgn(text, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    QVERIFY(Snapshot(board) == before);
    QCOMPARE(positionSpy.count(), 0);
  }
};

QTEST_MAIN(GameTextTest)
#include "tst_game_text.moc"
