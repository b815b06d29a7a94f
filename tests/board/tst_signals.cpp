// The board's Qt signals beside its events: each right after its event, in
// the events' order, with the event's facts; property notifications once per
// real change and never for an unchanged value.
#include <zarbelschach/chess_brd.h>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "board/widget/chess_brd_p.h"

using namespace zarbel;

namespace {

// Writes every event as "On…" and every signal as its name, in order.
struct Journal {
  std::vector<std::string> lines;

  // Assigns all eleven On… handlers and connects thirteen signals, each lambda writing a fixed
  // line, so the journal holds only names in call order. Assigning replaces any earlier handler,
  // while connecting adds another connection, so a second Attach would record each signal line
  // twice.
  void Attach(TChessBrd& b) {
    // The lambda captures this, and each handler and connection holds its own copy of it, so all
    // of them write into this Journal's lines.
    auto note = [this](const char* line) { lines.emplace_back(line); };
    b.OnLegalMove = [note](TObject*, Square, Square) { note("OnLegalMove"); };
    b.OnCapture = [note](TObject*, Square, Square, char) { note("OnCapture"); };
    // The piece is passed by reference so a handler may choose it; this one leaves it as the board
    // set it.
    b.OnPromotion = [note](TObject*, Square, Square, char&) { note("OnPromotion"); };
    b.OnCastle = [note](TObject*, Square, Square) { note("OnCastle"); };
    b.OnCheck = [note](TObject*, Square, Square) { note("OnCheck"); };
    b.OnMate = [note](TObject*, Square, Square) { note("OnMate"); };
    b.OnStaleMate = [note](TObject*, Square, Square) { note("OnStaleMate"); };
    b.OnNoMatingMaterial = [note](TObject*) { note("OnNoMatingMaterial"); };
    b.OnThreefoldPosition = [note](TObject*) { note("OnThreefoldPosition"); };
    b.OnDraw = [note](TObject*) { note("OnDraw"); };
    b.OnPaint = [note](TObject*) { note("OnPaint"); };
    // Signal arguments are ignored here; only the order relative to the events is checked, and the
    // argument values are covered by signalsCarryTheEventsFacts.
    QObject::connect(&b, &TChessBrd::legalMove, [note](Square, Square) { note("legalMove"); });
    QObject::connect(&b, &TChessBrd::captured, [note](Square, Square, QChar) { note("captured"); });
    QObject::connect(&b, &TChessBrd::promoted, [note](Square, Square, QChar) { note("promoted"); });
    QObject::connect(&b, &TChessBrd::castled, [note](Square, Square) { note("castled"); });
    // Unlike OnCheck, which takes two squares, check carries a single square, shown later to be
    // the checked king's.
    QObject::connect(&b, &TChessBrd::check, [note](Square) { note("check"); });
    QObject::connect(&b, &TChessBrd::mate, [note](Square, Square) { note("mate"); });
    QObject::connect(&b, &TChessBrd::stalemate, [note](Square, Square) { note("stalemate"); });
    QObject::connect(&b, &TChessBrd::insufficientMaterial,
                     [note] { note("insufficientMaterial"); });
    QObject::connect(&b, &TChessBrd::threefoldRepetition, [note] { note("threefoldRepetition"); });
    QObject::connect(&b, &TChessBrd::draw, [note] { note("draw"); });
    QObject::connect(&b, &TChessBrd::painted, [note] { note("painted"); });
    // The two strings are the result and the reason, as gameOverNamesResultAndReason checks with
    // "0-1" and "mate".
    QObject::connect(&b, &TChessBrd::gameOver,
                     [note](const QString&, const QString&) { note("gameOver"); });
  }
};

using Lines = std::vector<std::string>;

// One move as passed to MakeMove: the square it starts on and the square it ends on.
struct Move {
  Square from;
  Square to;
};

}  // namespace

// Both declarations are needed so QTest::addColumn and QFETCH can carry these types in the data
// table.
Q_DECLARE_METATYPE(std::vector<Move>)
Q_DECLARE_METATYPE(Lines)

class SignalsTest : public QObject {
  Q_OBJECT

 private slots:
  // The last move of each row is journalled.
  void eachSignalFollowsItsEvent_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<std::vector<Move>>("moves");
    QTest::addColumn<Lines>("expected");
    // Expected lines for a move that sets off no other event: the move, then the paint, each event
    // followed right away by its signal.
    const Lines plain{"OnLegalMove", "legalMove", "OnPaint", "painted"};
    // "startpos" is not a FEN; the test skips loadFen for it and uses the board's initial
    // position.
    QTest::newRow("quiet move") << QStringLiteral("startpos")
                                << std::vector<Move>{{Square::E2, Square::E4}} << plain;
    // After 1.e4 d5, white's e4 pawn takes on d5.
    QTest::newRow("capture") << QStringLiteral(
                                    "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2")
                             << std::vector<Move>{{Square::E4, Square::D5}}
                             << Lines{"OnLegalMove", "legalMove", "OnCapture",
                                      "captured",    "OnPaint",   "painted"};
    // The king moves two squares, E1 to G1, and the move reports a castle after the legal move.
    QTest::newRow("castling") << QStringLiteral("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1")
                              << std::vector<Move>{{Square::E1, Square::G1}}
                              << Lines{"OnLegalMove", "legalMove", "OnCastle",
                                       "castled",     "OnPaint",   "painted"};
    // The target d6 is empty, yet a capture is still reported, for the d5 pawn taken en passant.
    QTest::newRow("en passant") << QStringLiteral("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1")
                                << std::vector<Move>{{Square::E5, Square::D6}}
                                << Lines{"OnLegalMove", "legalMove", "OnCapture",
                                         "captured",    "OnPaint",   "painted"};
    // The piece placed on b8 by the board's default attacks e8 along the empty rank, so check
    // follows the promotion.
    QTest::newRow("promotion with check")
        << QStringLiteral("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1")
        << std::vector<Move>{{Square::B7, Square::B8}}
        << Lines{"OnLegalMove", "legalMove", "OnPromotion", "promoted",
                 "OnCheck",     "check",     "OnPaint",     "painted"};
    // After 1.f3 e5 2.g4, Qd8-h4 gives mate; check comes before mate, and gameOver comes last,
    // after the paint.
    QTest::newRow("mate") << QStringLiteral(
                                 "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2")
                          << std::vector<Move>{{Square::D8, Square::H4}}
                          << Lines{"OnLegalMove", "legalMove", "OnCheck", "check",   "OnMate",
                                   "mate",        "OnPaint",   "painted", "gameOver"};
    // With Qg6 and Kf6, black's king on h8 has no legal move and is not in check, so stalemate is
    // reported and then a draw.
    QTest::newRow("stalemate") << QStringLiteral("7k/8/5K2/6Q1/8/8/8/8 w - - 0 1")
                               << std::vector<Move>{{Square::G5, Square::G6}}
                               << Lines{"OnLegalMove", "legalMove", "OnStaleMate",
                                        "stalemate",   "OnDraw",    "draw",
                                        "OnPaint",     "painted",   "gameOver"};
    // Kxd2 leaves two bare kings: capture first, then insufficient material, then draw.
    QTest::newRow("too little material") << QStringLiteral("4k3/8/8/8/8/8/3r4/4K3 w - - 0 1")
                                         << std::vector<Move>{{Square::E1, Square::D2}}
                                         << Lines{"OnLegalMove",
                                                  "legalMove",
                                                  "OnCapture",
                                                  "captured",
                                                  "OnNoMatingMaterial",
                                                  "insufficientMaterial",
                                                  "OnDraw",
                                                  "draw",
                                                  "OnPaint",
                                                  "painted",
                                                  "gameOver"};
    // The knights go out and back twice, so after the eighth ply the starting position has stood
    // three times: at the start, after ply four and after ply eight.
    QTest::newRow("threefold repetition")
        << QStringLiteral("startpos")
        << std::vector<Move>{{Square::G1, Square::F3}, {Square::G8, Square::F6},
                             {Square::F3, Square::G1}, {Square::F6, Square::G8},
                             {Square::G1, Square::F3}, {Square::G8, Square::F6},
                             {Square::F3, Square::G1}, {Square::F6, Square::G8}}
        << Lines{"OnLegalMove",
                 "legalMove",
                 "OnThreefoldPosition",
                 "threefoldRepetition",
                 "OnDraw",
                 "draw",
                 "OnPaint",
                 "painted",
                 "gameOver"};
  }

  // Plays all moves but the last without a journal, then attaches one and plays the last, so only
  // the last move's lines are compared.
  void eachSignalFollowsItsEvent() {
    QFETCH(QString, fen);
    QFETCH(std::vector<Move>, moves);
    QFETCH(Lines, expected);
    TChessBrd board;
    if (fen != QStringLiteral("startpos")) QVERIFY(board.loadFen(fen));
    // Using i + 1 < size keeps the bound valid; with a single move the loop does not run.
    for (std::size_t i = 0; i + 1 < moves.size(); ++i)
      QVERIFY(board.MakeMove(moves[i].from, moves[i].to));
    Journal journal;
    journal.Attach(board);
    QVERIFY(board.MakeMove(moves.back().from, moves.back().to));
    QCOMPARE(journal.lines, expected);
  }

  // White pawn b7, black queen d8, kings e8 and e1; the next three moves check promotion, check
  // and capture arguments.
  void signalsCarryTheEventsFacts() {
    TChessBrd board;
    QVERIFY(board.loadFen(QStringLiteral("3qk3/1P6/8/8/8/8/8/4K3 w - - 0 1")));
    QSignalSpy moves(&board, &TChessBrd::legalMove);
    QSignalSpy captures(&board, &TChessBrd::captured);
    QSignalSpy promotions(&board, &TChessBrd::promoted);
    QSignalSpy checks(&board, &TChessBrd::check);
    // The handler writes a lowercase knight through the reference.
    board.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'n'; };
    QVERIFY(board.MakeMove(Square::B7, Square::B8));
    QCOMPARE(moves.count(), 1);
    // Squares travel through the signal as ints, so they are compared with SquareNumber.
    QCOMPARE(moves.at(0).at(0).toInt(), SquareNumber(Square::B7));
    QCOMPARE(moves.at(0).at(1).toInt(), SquareNumber(Square::B8));
    // Promoting on the empty b8 captures nothing.
    QCOMPARE(captures.count(), 0);
    QCOMPARE(promotions.count(), 1);
    // The piece chosen by the handler, as it stands on the board.
    QCOMPARE(promotions.at(0).at(2).value<QChar>(), QLatin1Char('N'));
    // A knight on b8 reaches a6, c6 and d7, not e8, so no check.
    QCOMPARE(checks.count(), 0);
    QVERIFY(board.MakeMove(Square::D8, Square::D1));
    QCOMPARE(checks.count(), 1);
    // Qd8-d1 checks white's king, and the check signal carries the king's square E1, not the
    // queen's.
    QCOMPARE(checks.at(0).at(0).toInt(), SquareNumber(Square::E1));
    QVERIFY(board.MakeMove(Square::E1, Square::D1));
    QCOMPARE(captures.count(), 1);
    // The captured black queen is reported in lowercase as the third argument.
    QCOMPARE(captures.at(0).at(2).value<QChar>(), QLatin1Char('q'));
  }

  // Fool's mate without any handlers assigned.
  void gameOverNamesResultAndReason() {
    TChessBrd board;
    QSignalSpy over(&board, &TChessBrd::gameOver);
    QVERIFY(board.MakeMove(Square::F2, Square::F3));
    QVERIFY(board.MakeMove(Square::E7, Square::E5));
    QVERIFY(board.MakeMove(Square::G2, Square::G4));
    QVERIFY(board.MakeMove(Square::D8, Square::H4));
    // Emitted once, on the mating move only.
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.at(0).at(0).toString(), QStringLiteral("0-1"));
    QCOMPARE(over.at(0).at(1).toString(), QStringLiteral("mate"));
  }

  // GameOver follows the handlers alone: a connection is no handler.
  void aConnectionIsNoHandler() {
    TChessBrd board;
    int mates = 0;
    QObject::connect(&board, &TChessBrd::mate, [&mates](Square, Square) { ++mates; });
    QVERIFY(board.MakeMove(Square::F2, Square::F3));
    QVERIFY(board.MakeMove(Square::E7, Square::E5));
    QVERIFY(board.MakeMove(Square::G2, Square::G4));
    QVERIFY(board.MakeMove(Square::D8, Square::H4));
    QCOMPARE(mates, 1);
    // The previous test shows gameOver is emitted for this same sequence without handlers, yet
    // GameOver() stays false here.
    QVERIFY(!board.GameOver());
  }

  // Every connection is called once for each emission.
  void anyNumberOfListeners() {
    TChessBrd board;
    int first = 0;
    int second = 0;
    QObject::connect(&board, &TChessBrd::legalMove, [&first](Square, Square) { ++first; });
    QObject::connect(&board, &TChessBrd::legalMove, [&second](Square, Square) { ++second; });
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    // A receiver that is gone is disconnected, not called.
    auto receiver = std::make_unique<QObject>();
    // This connection names receiver as its context, so destroying the receiver removes it; first
    // reaches 2 (one call per move) rather than 3.
    QObject::connect(&board, &TChessBrd::legalMove, receiver.get(),
                     [&first](Square, Square) { ++first; });
    receiver.reset();
    QVERIFY(board.MakeMove(Square::E7, Square::E5));
    QCOMPARE(first, 2);
  }

  // Each notification is counted across moves, a take-back, a refused move and writes of unchanged
  // values.
  void gameNotificationsOncePerChange() {
    TChessBrd board;
    QSignalSpy side(&board, &TChessBrd::whiteToMoveChanged);
    QSignalSpy number(&board, &TChessBrd::currentMoveChanged);
    QSignalSpy position(&board, &TChessBrd::positionChanged);
    QSignalSpy fen(&board, &TChessBrd::fenChanged);
    QSignalSpy enPassant(&board, &TChessBrd::enPassantChanged);
    QSignalSpy castling(&board, &TChessBrd::castlingAllowedChanged);

    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    QCOMPARE(side.count(), 1);
    // After e2-e4 black is to move, so the new value is false.
    QCOMPARE(side.at(0).at(0).toBool(), false);
    // The move number does not change after white's move; black's reply raises it to 2.
    QCOMPARE(number.count(), 0);
    QCOMPARE(position.count(), 1);
    QCOMPARE(fen.count(), 1);
    QCOMPARE(fen.at(0).at(0).toString(), board.fen());
    QCOMPARE(enPassant.count(), 1);
    // The en passant square E3, the square the pawn passed over, is reported after the double
    // step.
    QCOMPARE(enPassant.at(0).at(0).toInt(), SquareNumber(Square::E3));

    QVERIFY(board.MakeMove(Square::E7, Square::E5));
    QCOMPARE(number.count(), 1);
    QCOMPARE(number.at(0).at(0).toInt(), 2);
    QVERIFY(board.MakeMove(Square::E1, Square::E2));
    // Ke2 moves the white king and changes castling once; black's e5 did not change it.
    QCOMPARE(castling.count(), 1);

    QVERIFY(board.TakeBackMove());
    // The side changed on e4, e5, Ke2 and the take-back: four signals, and four position changes
    // as well.
    QCOMPARE(side.count(), 4);
    QCOMPARE(position.count(), 4);
    // A refused move and writes of the same values tell nothing.
    QVERIFY(!board.MakeMove(Square::E2, Square::E5));
    // Reading a value and writing it straight back must emit nothing.
    board.SetWhiteToMove(board.WhiteToMove());
    board.SetPosition(board.Position());
    QCOMPARE(side.count(), 4);
    QCOMPARE(position.count(), 4);
  }

  // Every notifying property: one signal for a new value, none for the
  // same value written again.
  void propertyNotifications_data() {
    // A property name and a value that differs from a fresh board's value for it.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("AnimateMoves") << QByteArray("AnimateMoves") << QVariant(false);
    QTest::newRow("AnimationDelay") << QByteArray("AnimationDelay") << QVariant(3);
    QTest::newRow("BoardLines") << QByteArray("BoardLines") << QVariant(true);
    QTest::newRow("BorderColor") << QByteArray("BorderColor") << QVariant(QColor(Qt::yellow));
    QTest::newRow("ComputerPlaysBlack") << QByteArray("ComputerPlaysBlack") << QVariant(true);
    QTest::newRow("CoordFontColor") << QByteArray("CoordFontColor") << QVariant(QColor(Qt::red));
    QTest::newRow("LineStyleWidth") << QByteArray("LineStyleWidth") << QVariant(3);
    QTest::newRow("Position")
        << QByteArray("Position")
        << QVariant(
               QStringLiteral("k"
                              "                                                              K"));
    QTest::newRow("Resizable") << QByteArray("Resizable") << QVariant(true);
    QTest::newRow("ResizeMinSize") << QByteArray("ResizeMinSize") << QVariant(200);
    QTest::newRow("SearchDepth") << QByteArray("SearchDepth") << QVariant(4);
    QTest::newRow("SizeOfBorder") << QByteArray("SizeOfBorder") << QVariant(30);
    QTest::newRow("SquareColorDark") << QByteArray("SquareColorDark") << QVariant(QColor(Qt::blue));
    QTest::newRow("SquareColorLight")
        << QByteArray("SquareColorLight") << QVariant(QColor(Qt::yellow));
    QTest::newRow("WhiteOnTop") << QByteArray("WhiteOnTop") << QVariant(true);
    QTest::newRow("WhiteToMove") << QByteArray("WhiteToMove") << QVariant(false);
    // QVariant::fromValue makes the variant carry a qint16 rather than an int.
    QTest::newRow("DragCursor") << QByteArray("DragCursor") << QVariant::fromValue<qint16>(-13);
    // "Enabled" with a capital letter is looked up by that exact name, apart from QWidget's
    // "enabled".
    QTest::newRow("Enabled") << QByteArray("Enabled") << QVariant(false);
    // A FEN with black to move at move 7, unlike the starting one.
    QTest::newRow("Fen") << QByteArray("Fen")
                         << QVariant(QStringLiteral("4k3/8/8/8/8/8/8/4K3 b - - 0 7"));
  }

  void propertyNotifications() {
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    TChessBrd board;
    const QMetaObject* meta = board.metaObject();
    // An unknown name gives index -1 and an invalid property, so the check below fails for it.
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
    QVERIFY(property.hasNotifySignal());
    QSignalSpy spy(&board, property.notifySignal());
    // setProperty returns true only if the write to the declared property succeeded.
    QVERIFY(board.setProperty(name.constData(), value));
    QCOMPARE(spy.count(), 1);
    // Writing back the value just read is no change, so the count stays 1.
    QVERIFY(board.setProperty(name.constData(), board.property(name.constData())));
    QCOMPARE(spy.count(), 1);
  }

  void everyPropertyNotifies() {
    const QMetaObject& meta = TChessBrd::staticMetaObject;
    // Starting at QWidget's property count leaves out the properties inherited from QWidget and
    // its bases.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
      QVERIFY2(meta.property(i).hasNotifySignal(), meta.property(i).name());
  }

  // With the computer playing black, its reply must be announced as thinking true, then false.
  void thinkingIsAnnounced() {
    TChessBrd board;
    std::vector<bool> states;
    QObject::connect(&board, &TChessBrd::thinkingChanged,
                     [&states](bool thinking) { states.push_back(thinking); });
    board.SetComputerPlaysBlack(true);
    board.PaintBoard();
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    // The computer may take up to 20 seconds; white to move again means black has answered.
    QTRY_VERIFY_WITH_TIMEOUT(board.WhiteToMove(), 20000);
    // The last announced state must be false once the computer has finished.
    QTRY_VERIFY(!states.empty() && !states.back());
    QCOMPARE(states.front(), true);
    // States alternate, so neither value is announced twice in a row.
    for (std::size_t i = 1; i < states.size(); ++i) QVERIFY(states[i] != states[i - 1]);
  }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(SignalsTest)
#include "tst_signals.moc"
