// Chess texts as other programs write and read them: castling after a rook
// is taken on its corner, positions that cannot arise, the move counters,
// tags and results, the tokens of PGN, texts of many games, long records
// and records that go on after a repetition.
#include <gtest/gtest.h>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/pgn_lexer.h"
#include "game/san.h"
#include "tests/game/game_fixture.h"
#include "tests/game/long_game.h"

using namespace zarbel;

namespace {

using enum Square;

std::string FenOfGame(const ChessGame& game) {
  return ToFen(game.CurrentPosition(), game.Counters());
}

// ---- Castling after a capture on the corner.

struct CornerRow {
  const char* name;
  const char* pgn;
  const char* fenAfter;  // nullptr: the text is refused
  const char* refusedMove;
};

const CornerRow kCornerRows[] = {
    {"BishopTakesTheRookOnA8", "1. b3 e6 2. g3 b5 3. Bg2 Nf6 4. Bxa8 *",
     "Bnbqkb1r/p1pp1ppp/4pn2/1p6/8/1P4P1/P1PPPP1P/RNBQK1NR b KQk - 0 4", nullptr},
    {"RookTakesTheRookOnH1", "[FEN \"4k2r/8/8/8/8/8/8/R3K2R b KQk - 0 1\"]\n1... Rxh1+ *",
     "4k3/8/8/8/8/8/8/R3K2r w Q - 0 2", nullptr},
    {"ARookThatArrivesLaterNeverCastles",
     "[FEN \"r3k3/8/8/8/8/8/r5B1/4K3 w q - 0 1\"]\n1. Bxa8 Rxa8 2. Kf2 O-O-O *", nullptr, "O-O-O"},
};

TEST_F(GameTest, ACaptureOnTheCornerEndsTheRooksCastling) {
  for (const CornerRow& row : kCornerRows) {
    const auto error = LoadPgn(game, row.pgn);
    if (row.fenAfter != nullptr) {
      ASSERT_EQ(error, std::nullopt) << row.name << ": " << error->Text();
      EXPECT_EQ(FenOfGame(game), row.fenAfter) << row.name;
    } else {
      ASSERT_TRUE(error.has_value()) << row.name;
      EXPECT_EQ(error->moveText, row.refusedMove) << row.name;
      EXPECT_NE(error->reason.find("castling is not allowed"), std::string::npos) << row.name;
    }
  }
  // On the board itself: the king may not castle with the rook that came.
  ASSERT_EQ(LoadPgn(game, "[FEN \"r3k3/8/8/8/8/8/r5B1/4K3 w q - 0 1\"]\n1. Bxa8 Rxa8 2. Kf2 *"),
            std::nullopt);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet{});
  EXPECT_FALSE(game.IsLegalMove(E8, C8));
  EXPECT_FALSE(game.MakeMove(E8, C8));
  EXPECT_EQ(game.PieceAt(E8), 'k');
}

// ---- Positions that cannot arise.

struct FenRow {
  const char* name;
  const char* fen;
  const char* written;  // nullptr: refused
  const char* reason;
};

const FenRow kFenRows[] = {
    {"SideNotToMoveInCheck", "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", nullptr,
     "Black is in check, but it is White to move"},
    {"WhiteInCheckWithBlackToMove", "4k3/8/8/8/8/8/8/r3K3 b - - 0 1", nullptr, "White is in check"},
    {"PawnOnTheFirstRank", "4k3/8/8/8/8/8/8/P3K3 w - - 0 1", nullptr, "a pawn stands on a1"},
    {"PawnOnTheLastRank", "3pk3/8/8/8/8/8/8/4K3 w - - 0 1", nullptr, "a pawn stands on d8"},
    {"NinePawns", "4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1", nullptr, "White has more than 8 pawns"},
    {"SeventeenPieces", "nnnnk3/nnnnnnnn/nnnn4/8/8/8/8/4K3 w - - 0 1", nullptr,
     "Black has more than 16 pieces"},
    {"NoBlackKing", "8/8/8/8/8/8/8/4K3 w - - 0 1", nullptr, "a king is missing"},
    {"TwoWhiteKings", "4k3/8/8/8/8/8/8/3KK3 w - - 0 1", nullptr, "more than one king"},
    // Kept: a position in check for the side to move, all counters.
    {"SideToMoveInCheck", "4k3/8/8/8/8/8/4r3/4K3 w - - 7 61", "4k3/8/8/8/8/8/4r3/4K3 w - - 7 61",
     nullptr},
    // Dropped: castling rights without king or rook, en-passant squares no
    // two-square advance can have made.
    {"CastlingWithoutItsRook", "r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1",
     "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1", nullptr},
    {"EnPassantWithoutThePawn", "4k3/8/8/8/3p4/8/8/4K3 b - d3 0 1",
     "4k3/8/8/8/3p4/8/8/4K3 b - - 0 1", nullptr},
    {"EnPassantBehindAnOccupiedSquare", "4k3/8/8/3p4/8/8/8/4K3 w - d6 0 1",
     "4k3/8/8/3p4/8/8/8/4K3 w - d6 0 1", nullptr},
    {"EnPassantWithThePawnsHomeTaken", "4k3/3n4/8/3p4/8/8/8/4K3 w - d6 0 1",
     "4k3/3n4/8/3p4/8/8/8/4K3 w - - 0 1", nullptr},
    {"MoveNumberZero", "4k3/8/8/8/8/8/8/4K3 w - - 0 0", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", nullptr},
};

TEST(GameText, ImpossiblePositionsAreRefusedWithTheReason) {
  for (const FenRow& row : kFenRows) {
    ChessPosition position = ChessPosition::Initial();
    MoveCounters counters{3, 9};
    const FenError error = ParsePlayableFen(row.fen, position, counters);
    if (row.written == nullptr) {
      ASSERT_TRUE(error.has_value()) << row.name;
      EXPECT_NE(error->find(row.reason), std::string::npos) << row.name << ": " << *error;
      EXPECT_EQ(position, ChessPosition::Initial()) << row.name;
      EXPECT_EQ(counters, (MoveCounters{3, 9})) << row.name;
    } else {
      ASSERT_EQ(error, std::nullopt) << row.name << ": " << *error;
      EXPECT_EQ(ToFen(position, counters), row.written) << row.name;
    }
  }
}

TEST_F(GameTest, AGameFromAnImpossiblePositionCannotBeLoaded) {
  // The king would be taken by the next move otherwise.
  const auto error = LoadPgn(game, "[FEN \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\"]\n1. Rxe8 *");
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->Text().find("FEN tag: Black is in check"), std::string::npos);
  EXPECT_EQ(game.Position(), std::string(kInitialPosition));
}

// ---- The move counters.

TEST_F(GameTest, CountersGoOnThroughMovesAndTakeBacks) {
  ChessPosition start;
  MoveCounters counters;
  ASSERT_EQ(ParsePlayableFen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 5 37", start, counters),
            std::nullopt);
  ASSERT_EQ(game.LoadGame(start, {}, counters), std::nullopt);
  EXPECT_EQ(FenOfGame(game), "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 5 37");
  EXPECT_EQ(game.CurrentMove(), 1);  // the record counts from 1 as ever

  struct Step {
    Square from, to;
    const char* fen;
  };
  const Step steps[] = {
      {A8, A2, "4k2r/8/8/8/8/8/r7/R3K2R w KQk - 6 38"},
      // A capture on the corner: the clock starts again, and the castling
      // of the rook taken ends with the one of the rook that left.
      {H1, H8, "4k2R/8/8/8/8/8/r7/R3K3 b Q - 0 38"},
      {E8, D7, "7R/3k4/8/8/8/8/r7/R3K3 w Q - 1 39"},
      {A1, A2, "7R/3k4/8/8/8/8/R7/4K3 b - - 0 39"},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(game.DoMove(step.from, step.to));
    EXPECT_EQ(FenOfGame(game), step.fen);
  }
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_EQ(FenOfGame(game), steps[2].fen);
  ASSERT_TRUE(game.TakeBackMove());
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_EQ(FenOfGame(game), steps[0].fen);
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_EQ(FenOfGame(game), "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 5 37");

  // The PGN numbers its moves from there and gives its FEN with counters.
  const std::string pgn = WritePgn(RecordedGame(game));
  EXPECT_NE(pgn.find("[FEN \"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 5 37\"]"), std::string::npos) << pgn;
  EXPECT_NE(pgn.find("\n37... Ra2 38. Rxh8+ Kd7 39. Rxa2 *\n"), std::string::npos) << pgn;

  // A new game counts from the start again.
  game.NewGame();
  EXPECT_EQ(FenOfGame(game), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

TEST_F(GameTest, AGameFromASetUpAtMove43KeepsItsNumbers) {
  const std::string text =
      "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"?\"]\n"
      "[Black \"?\"]\n[Result \"1-0\"]\n[SetUp \"1\"]\n"
      "[FEN \"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 12 43\"]\n\n43. Rd8# 1-0\n";
  ASSERT_EQ(LoadPgn(game, text), std::nullopt);
  EXPECT_EQ(FenOfGame(game), "3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 13 43");
  EXPECT_EQ(WritePgn(RecordedGame(game)), text);
}

// ---- Tags and results.

TEST_F(GameTest, ALoadedGameKeepsItsTagsAndResult) {
  const std::string text =
      "[Event \"Vereinsmeisterschaft\"]\n[Site \"Zürich\"]\n[Date \"2024.03.01\"]\n"
      "[Round \"5\"]\n[White \"Müller, Jörg\"]\n[Black \"Ølstad, Åse\"]\n[Result \"0-1\"]\n"
      "[WhiteElo \"1850\"]\n[TimeControl \"5400+30\"]\n[Annotator \"€uro\"]\n\n"
      "1. e4 e5 2. Nf3 Nc6 0-1\n";
  PgnTags tags;
  ASSERT_EQ(LoadPgn(game, text, &tags), std::nullopt);
  EXPECT_EQ(tags.others,
            (std::vector<PgnTag>{
                {"WhiteElo", "1850"}, {"TimeControl", "5400+30"}, {"Annotator", "€uro"}}));
  EXPECT_EQ(game.Tags(), tags);
  EXPECT_EQ(WritePgn(RecordedGame(game)), text);

  // Navigation keeps the result; a move changes the game and ends it.
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_EQ(game.Tags().result, "0-1");
  ASSERT_TRUE(game.GoToMove(3, true));
  ASSERT_TRUE(game.DoMove(F1, B5));
  EXPECT_EQ(game.Tags().result, "*");
  EXPECT_EQ(game.Tags().white, "Müller, Jörg");
  EXPECT_NE(WritePgn(RecordedGame(game)).find("3. Bb5 *\n"), std::string::npos);

  // Set by a program: an agreed draw, and tags of its own.
  EXPECT_TRUE(game.SetTag("Result", "1/2-1/2"));
  EXPECT_TRUE(game.SetTag("PlyCount", "5"));
  EXPECT_TRUE(game.SetTag("White", "Meier"));
  EXPECT_FALSE(game.SetTag("Result", "draw"));
  EXPECT_FALSE(game.SetTag("FEN", "8/8/8/8/8/8/8/8 w - - 0 1"));
  EXPECT_FALSE(game.SetTag("Bad Name", "x"));
  EXPECT_FALSE(game.SetTag("", "x"));
  EXPECT_TRUE(game.RemoveTag("Annotator"));
  EXPECT_FALSE(game.RemoveTag("Annotator"));
  const std::string written = WritePgn(RecordedGame(game));
  EXPECT_NE(written.find("[White \"Meier\"]\n"), std::string::npos) << written;
  EXPECT_NE(written.find("[TimeControl \"5400+30\"]\n[PlyCount \"5\"]\n\n"), std::string::npos)
      << written;
  EXPECT_NE(written.find("3. Bb5 1/2-1/2\n"), std::string::npos) << written;

  // A new game has the roster's unknown values and nothing else.
  game.NewGame();
  EXPECT_EQ(game.Tags(), PgnTags{});
}

TEST_F(GameTest, TheRulesResultGoesBeforeTheTag) {
  // Mate on the board: whatever the tag said.
  ASSERT_EQ(LoadPgn(game, "[Result \"0-1\"]\n1. f3 e5 2. g4 Qh4# 1-0"), std::nullopt);
  EXPECT_EQ(WrittenResult(RecordedGame(game)), "0-1");
}

// ---- The tokens of PGN.

struct TokenRow {
  const char* name;
  const char* text;
  const char* named;  // nullptr: read
  int moveNumber;
  bool white;
  const char* sans;  // the moves read, blank-separated
};

const TokenRow kTokenRows[] = {
    {"DollarWithoutDigits", "$xyz", "$xyz", 1, true, ""},
    {"NagOfLetters", "1. e4 $x e5 *", "$x", 1, false, ""},
    {"NagGluedToLetters", "1. e4 $12b e5 *", "$12b", 1, false, ""},
    {"LoneQuestionMark", "1. e4 ? e5 *", "?", 1, false, ""},
    {"LoneExclamationMarks", "1. e4 !! e5 *", "!!", 1, false, ""},
    {"ThreeMarks", "1. e4!!! e5 *", "e4!!!", 1, true, ""},
    {"MarkThenCheck", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7!#", "Qxf7!#", 4, true, ""},
    {"EuroSign", "1. e4 \xE2\x82\xAC e5 *", "\xE2\x82\xAC", 1, false, ""},
    {"Latin1Byte", "1. e4 \xFF e5 *", "\xC3\xBF", 1, false, ""},
    {"ControlByte", "1. e4 \x01 e5 *", "?", 1, false, ""},
    {"StrayBrace", "1. e4 } e5 *", "}", 1, false, ""},
    {"StrayQuote", "1. e4 \"e5\" *", "\"e5", 1, false, ""},
    {"PeriodAfterAMove", "1. e4. e5 *", "e4.", 1, true, ""},
    {"SuffixesAndNags", "1. e4! e5? 2. Nf3!! Nc6?? 3. Bb5!? a6?! $14 4. Ba4 $1 $32 *", nullptr, 0,
     true, "e4 e5 Nf3 Nc6 Bb5 a6 Ba4"},
    {"NumbersWrittenApart", "1. e4 1... e5 2. ... Nf3 *", nullptr, 0, true, "e4 e5 Nf3"},
    {"NumbersGlued", "1.e4 e5 2.Nf3 2...Nc6 3.Bb5 *", nullptr, 0, true, "e4 e5 Nf3 Nc6 Bb5"},
    {"CommentsWithAnything", "1. e4 {€ ü \x01 ? $x [%clk 0:01:23]} e5 ; ! ? €\n2. Nf3 *", nullptr,
     0, true, "e4 e5 Nf3"},
    {"BadTokenInAVariation", "1. e4 (1. d4 ?) e5 *", "?", 1, false, ""},
};

TEST(GameText, PgnTokensAreThoseOfTheStandard) {
  for (const TokenRow& row : kTokenRows) {
    PgnGame game;
    game.moves.push_back({E2, E4});  // an error leaves it so
    const auto error = ReadPgn(row.text, game);
    if (row.named != nullptr) {
      ASSERT_TRUE(error.has_value()) << row.name;
      EXPECT_EQ(error->moveText, row.named) << row.name << ": " << error->Text();
      EXPECT_EQ(error->moveNumber, row.moveNumber) << row.name;
      EXPECT_EQ(error->white, row.white) << row.name;
      EXPECT_NE(error->Text().find(row.named), std::string::npos) << row.name;
      EXPECT_EQ(game.moves.size(), 1u) << row.name;
      continue;
    }
    ASSERT_EQ(error, std::nullopt) << row.name << ": " << error->Text();
    std::string sans;
    ChessPosition p = game.start;
    for (const ChessMove& move : game.moves) {
      if (!sans.empty()) sans += ' ';
      sans += ToSan(p, move);
      p = PositionAfter(p, move);
    }
    EXPECT_EQ(sans, std::string(row.sans)) << row.name;
  }
}

TEST_F(GameTest, GarbageNeverReplacesTheGame) {
  Play({{E2, E4}, {C7, C5}});
  const std::string before = WritePgn(RecordedGame(game));
  for (const char* text : {"$xyz", "1. e4 ? e5 *", "{only a comment}", "1.", "$1"}) {
    EXPECT_TRUE(LoadPgn(game, text).has_value()) << text;
    EXPECT_EQ(WritePgn(RecordedGame(game)), before) << text;
  }
}

TEST(GameText, TextIsUtf8WhenValidElseLatin1) {
  struct Row {
    const char* name;
    std::string text;
    const char* white;
  };
  const Row rows[] = {
      {"Utf8", "[White \"M\xC3\xBCller\"]\n1. e4 {\xE2\x99\x94} *", "M\xC3\xBCller"},
      {"Latin1", "[White \"M\xFCller\"]\n1. e4 {\xA7} *", "M\xC3\xBCller"},
      {"BrokenUtf8IsLatin1", "[White \"\xC3\xBC\xC3\"]\n1. e4 *", "\xC3\x83\xC2\xBC\xC3\x83"},
  };
  for (const Row& row : rows) {
    PgnGame game;
    ASSERT_EQ(ReadPgn(row.text, game), std::nullopt) << row.name;
    EXPECT_EQ(game.tags.white, row.white) << row.name;
    EXPECT_EQ(game.moves.size(), 1u) << row.name;
    EXPECT_TRUE(IsValidUtf8(WritePgn(game))) << row.name;
  }
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
}

// ---- Texts of many games.

TEST_F(GameTest, ATextOfManyGamesIsCountedListedAndLoadedByNumber) {
  const std::string text =
      "% written by hand\n"
      "[Event \"One\"]\n[White \"A\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# "
      "1-0\n\n"
      "[Event \"Two [with brackets]\"]\n[Black \"B\"]\n\n1. d4 {a comment with [brackets]} d5 "
      "(1... Nf6 2. c4) 1/2-1/2\n"
      "1. c4 *\n"  // a game without tags
      "[Event \"Four\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 60\"]\n\n60. e4 Kd7\n"
      "[Event \"Five\"]\n\n1. e4 e5 2. Ke3 *\n";
  const PgnGames games(text);
  ASSERT_EQ(games.Count(), 5u);
  const char* events[] = {"One", "Two [with brackets]", "?", "Four", "Five"};
  const char* results[] = {"1-0", "1/2-1/2", "*", "*", "*"};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(games.Tags(k).event, events[k]) << k;
    EXPECT_EQ(games.Tags(k).result, results[k]) << k;
  }
  EXPECT_EQ(games.Tags(0).white, "A");
  EXPECT_EQ(games.Tags(1).black, "B");

  ASSERT_EQ(games.Load(3, game), std::nullopt);
  EXPECT_EQ(FenOfGame(game), "8/3k4/8/8/4P3/8/8/4K3 w - - 1 61");
  EXPECT_EQ(game.Tags().event, "Four");
  ASSERT_EQ(games.Load(0, game), std::nullopt);
  EXPECT_TRUE(game.SideToMoveInCheck());
  ASSERT_EQ(games.Load(2, game), std::nullopt);
  EXPECT_EQ(game.PieceAt(C4), 'P');

  // A bad game names its move; one beyond the text says how many there are.
  auto error = games.Load(4, game);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Text(), "move 2. Ke3: no such move is legal here");
  error = games.Load(5, game);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Text(), "there is no game 6 in the text (5 games)");
  EXPECT_EQ(game.PieceAt(C4), 'P');

  // The first game of the text is the one ReadPgn reads.
  PgnGame first;
  PgnGame byIndex;
  ASSERT_EQ(ReadPgn(text, first), std::nullopt);
  ASSERT_EQ(games.Read(0, byIndex), std::nullopt);
  EXPECT_EQ(first.moves, byIndex.moves);
  EXPECT_EQ(first.tags, byIndex.tags);
}

TEST(GameText, ErrorsInLaterGamesNameTheirLineInTheWholeText) {
  const PgnGames games(
      "[Event \"a\"]\n1. e4 *\n\n[Event \"b\"\n[Site \"c\"]\n1. d4 *\n"
      "[Event \"d\"]\n1. c4 {open\n");
  ASSERT_EQ(games.Count(), 3u);
  PgnGame game;
  auto error = games.Read(1, game);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Text(), "line 4: a tag pair must end with ]");
  EXPECT_EQ(games.Tags(1).site, "c");
  error = games.Read(2, game);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Text(), "line 8: a comment is never closed");
  EXPECT_EQ(PgnGames("").Count(), 0u);
  EXPECT_EQ(PgnGames(" {nothing}\n; at all\n").Count(), 0u);
}

// ---- Long records, and records that go on after a repetition.

TEST_F(GameTest, ARecordPastMove256LoadsAndIsWrittenTheSame) {
  const LongGame longGame = PlayLongGame(1024, 11);
  ASSERT_EQ(longGame.moves.size(), 1024u);
  PgnGame played;
  for (auto [from, to] : longGame.moves) played.moves.push_back({from, to});
  const std::string text = WritePgn(played);
  ASSERT_EQ(LoadPgn(game, text), std::nullopt);
  EXPECT_EQ(game.HistoryLastMove(), 513);
  EXPECT_EQ(game.Position(), longGame.positions[1024]);
  EXPECT_EQ(WritePgn(RecordedGame(game)), text);
  // Play goes on from there.
  ASSERT_TRUE(game.HasLegalMove());
}

TEST_F(GameTest, ARecordThatGoesOnAfterARepetitionLoads) {
  const char* text = "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 *";
  ASSERT_EQ(LoadPgn(game, text), std::nullopt);
  EXPECT_EQ(FenOfGame(game), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 6");
  EXPECT_TRUE(game.MakeMove(G1, F3));  // play goes on from the position shown

  // Shown at the third occurrence, the position freezes the game as ever;
  // the way on in the record stays.
  ASSERT_TRUE(game.GoToMove(5, true));
  EXPECT_TRUE(game.IsThreefoldRepetition());
  EXPECT_FALSE(game.HasLegalMove());
  EXPECT_FALSE(game.MakeMove(D2, D4));
  ASSERT_TRUE(game.GoToMove(6, false));
  EXPECT_EQ(game.PieceAt(F3), 'N');

  // A record that ends at the third occurrence loads too, frozen, a draw.
  ASSERT_EQ(LoadPgn(game, "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 1/2-1/2"), std::nullopt);
  EXPECT_FALSE(game.HasLegalMove());
  EXPECT_EQ(WrittenResult(RecordedGame(game)), "1/2-1/2");
}

}  // namespace
