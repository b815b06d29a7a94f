// The board in words: square names with their pieces, the position, and
// one sentence per move, gathered from a real game's events, in English and
// in German.
#include <QTest>

#include "board/core/board_speech.h"
#include "board/core/game_text.h"
#include "game/chess_game.h"
#include "game/game_listener.h"
#include "game/no_op_view.h"

using namespace zarbel;

namespace {

// Hands the game's events to a narrator, as the front ends do.
struct NarratingListener final : GameListener {
  // LegalMove dereferences this pointer, so it must be set before the first move is made.
  ChessGame* game = nullptr;
  MoveNarrator narrator;
  void LegalMove(Square from, Square to) override { narrator.LegalMove(*game, from, to); }
  void Capture(Square, Square, char piece) override { narrator.Capture(piece); }
  void Promotion(Square, Square, char piece) override { narrator.Promotion(piece); }
  void Castle(Square, Square to) override { narrator.Castle(to); }
  void Check(Square, Square) override { narrator.Check(); }
  void Mate(Square, Square) override { narrator.Mate(); }
  void StaleMate(Square, Square) override { narrator.StaleMate(); }
  void NoMatingMaterial() override { narrator.NoMatingMaterial(); }
  void ThreefoldPosition() override { narrator.ThreefoldPosition(); }
  // Draw and MoveMade add nothing to the sentence; a drawn ending is spoken through the events
  // that give its cause (StaleMate, NoMatingMaterial, ThreefoldPosition).
  void Draw() override {}
  void MoveMade(Square, Square) override {}
};

// The sentence of the last of `moves` ("e2e4 g8f6", a promotion letter after
// a move's squares) played from `fen`.
QString Sentence(const QString& fen, const QString& moves, const QString& language) {
  NoOpView view;
  // One NoOpView serves as both of the game's view arguments, so the moves run without any
  // display.
  ChessGame game(view, view, nullptr);
  NarratingListener listener;
  listener.game = &game;
  // The listener is attached before any move is played, so every event of every move reaches the
  // narrator.
  game.SetListener(&listener);
  // A FEN that does not load returns "bad FEN" instead of a sentence. The QTEST comparison then
  // fails and shows that text.
  if (!LoadFenInto(game, fen, nullptr)) return QStringLiteral("bad FEN");
  for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // Each move word is cut at fixed places. Characters 0–1 give the from-square, 2–3 the
    // to-square, and a fifth character is the promotion letter. For example, "f7f8n" gives f7, f8
    // and 'n'.
    const Square from = ParseSquareName(move.mid(0, 2).toStdString());
    const Square to = ParseSquareName(move.mid(2, 2).toStdString());
    // The promotion piece has to be set before DoMove, because the move reads it then. The letter
    // is passed as written, so the lowercase 'n' still gives "becomes knight" for White.
    if (move.size() > 4) game.SetPromotionPiece(move.at(4).toLatin1());
    // An illegal move stops the replay and names itself. For example, "e2e5" returns "illegal
    // e2e5".
    if (!game.DoMove(from, to)) return QStringLiteral("illegal ") + move;
  }
  // A fresh BoardSpeech gets the language only after all moves are played; MoveText then turns the
  // collected facts into the sentence.
  BoardSpeech speech;
  speech.SetLanguage(language);
  return speech.MoveText(listener.narrator.Facts());
}

const QString kStart = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

}  // namespace

class TestSpeech : public QObject {
  Q_OBJECT

 private slots:
  // Every row is checked in both languages by moves(). The FEN decides who starts: rows with "b"
  // begin with a Black move.
  void moves_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("a pawn") << kStart << "e2e4"
                            << "White: pawn e2 to e4"
                            << "Weiß: Bauer e2 nach e4";
    QTest::newRow("a knight with check") << "6n1/7p/8/8/4K3/8/7P/k7 b - - 0 1"
                                         << "g8f6"
                                         << "Black: knight g8 to f6, check"
                                         << "Schwarz: Springer g8 nach f6, Schach";
    QTest::newRow("a capture")
        << "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1"
        << "b5c6"
        << "White: bishop b5 takes knight c6"
        << "Weiß: Läufer b5 schlägt Springer c6";
    // Black's double step comes first so that d6 becomes the en-passant square. The sentence names
    // the target square d6, not d5, where the taken pawn stood.
    QTest::newRow("en passant") << "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1"
                                << "d7d5 e5d6"
                                << "White: pawn e5 takes pawn d6, en passant"
                                << "Weiß: Bauer e5 schlägt Bauer d6, en passant";
    QTest::newRow("castling kingside") << "4k3/8/8/8/8/8/8/4K2R w K - 0 1"
                                       << "e1g1"
                                       << "White: castles kingside"
                                       << "Weiß: kurze Rochade";
    QTest::newRow("castling queenside") << "r3k3/8/8/8/8/8/8/4K3 b q - 0 1"
                                        << "e8c8"
                                        << "Black: castles queenside"
                                        << "Schwarz: lange Rochade";
    QTest::newRow("promotion to a knight, check")
        << "8/5P1k/8/8/8/8/7P/4K3 w - - 0 1"
        << "f7f8n"
        << "White: pawn f7 to f8, becomes knight, check"
        << "Weiß: Bauer f7 nach f8, wird Springer, Schach";
    // Seven plies from the start; only the last, h5f7, is spoken, with the capture and the mate
    // joined into one sentence.
    QTest::newRow("mate") << kStart << "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7"
                          << "White: queen h5 takes pawn f7, checkmate"
                          << "Weiß: Dame h5 schlägt Bauer f7, Schachmatt";
    QTest::newRow("stalemate") << "k7/8/1Q6/8/8/8/8/4K3 w - - 0 1"
                               << "b6c7"
                               << "White: queen b6 to c7, stalemate"
                               << "Weiß: Dame b6 nach c7, Patt";
    // The king takes the only other piece, leaving two bare kings, which brings the
    // NoMatingMaterial event after the capture.
    QTest::newRow("too little material")
        << "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1"
        << "e1d2"
        << "White: king e1 takes rook d2, draw for lack of mating material"
        << "Weiß: König e1 schlägt Turm d2, Remis, kein Material zum Mattsetzen";
  }
  void moves() {
    QFETCH(QString, fen);
    QFETCH(QString, moves);
    // QTEST compares against the named column of the current row, so each row is run once per
    // language.
    QTEST(Sentence(fen, moves, QStringLiteral("en")), "english");
    QTEST(Sentence(fen, moves, QStringLiteral("de")), "german");
  }

  void cells_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("e4");
    QTest::addColumn<QString>("d8");
    QTest::addColumn<QString>("e5");
    QTest::addColumn<QString>("board");
    QTest::newRow("en") << "en"
                        << "e4, white pawn"
                        << "d8, black queen"
                        << "e5, empty"
                        << "Chess board";
    QTest::newRow("de") << "de"
                        << "e4, weißer Bauer"
                        << "d8, schwarze Dame"
                        << "e5, leer"
                        << "Schachbrett";
  }
  void cells() {
    QFETCH(QString, language);
    BoardSpeech speech;
    // SetLanguage returns true for the two known codes; unknownLanguageSpeaksEnglish shows it
    // returns false otherwise.
    QVERIFY(speech.SetLanguage(language));
    // The case of the piece letter gives the colour: 'P' is spoken as white, 'q' as black, and
    // kBlank as empty.
    QTEST(speech.CellName(Square::E4, 'P'), "e4");
    QTEST(speech.CellName(Square::D8, 'q'), "d8");
    QTEST(speech.CellName(Square::E5, kBlank), "e5");
    QTEST(speech.BoardName(), "board");
  }

  void everyPieceHasAGermanName() {
    BoardSpeech english;
    english.SetLanguage(QStringLiteral("en"));
    BoardSpeech german;
    german.SetLanguage(QStringLiteral("de"));
    // All twelve piece letters are checked. Each German name must be non-empty and must differ
    // from the English one.
    for (char letter : std::string_view("KQRBNPkqrbnp")) {
      QVERIFY(!german.PieceName(letter).isEmpty());
      QVERIFY2(german.PieceName(letter) != english.PieceName(letter), &letter);
    }
    QCOMPARE(german.PieceName('Q'), QStringLiteral("weiße Dame"));
    QCOMPARE(german.ChoiceCellName(Square::E8, 'N'), QStringLiteral("e8, Umwandlung in: Springer"));
    QCOMPARE(english.ChoiceCellName(Square::E8, 'N'),
             QStringLiteral("e8, promotion choice: knight"));
  }

  void unknownLanguageSpeaksEnglish() {
    BoardSpeech speech;
    // An unknown code is refused, and the speech keeps speaking English.
    QVERIFY(!speech.SetLanguage(QStringLiteral("fr")));
    QCOMPARE(speech.CellName(Square::E4, 'P'), QStringLiteral("e4, white pawn"));
  }

  void position() {
    NoOpView view;
    ChessGame game(view, view, nullptr);
    QVERIFY(LoadFenInto(game, QStringLiteral("4k3/8/8/8/8/8/3P4/4K2R b K - 0 1"), nullptr));
    BoardSpeech speech;
    speech.SetLanguage(QStringLiteral("en"));
    // The description lists White's pieces, then Black's, then the side to move; the castling
    // right and move counters in the FEN are not spoken.
    QCOMPARE(speech.PositionDescription(game.CurrentPosition()),
             QStringLiteral("White: king e1, rook h1, pawn d2. Black: king e8. Black to move."));
    // The same BoardSpeech is switched to German in place, and the same position comes out in
    // German.
    speech.SetLanguage(QStringLiteral("de"));
    QCOMPARE(
        speech.PositionDescription(game.CurrentPosition()),
        QStringLiteral("Weiß: König e1, Turm h1, Bauer d2. Schwarz: König e8. Schwarz am Zug."));
  }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application.
QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
