/*
 * Tests the PGN writer and reader. GameOf builds games from SAN, and the writer's text is compared
 * byte for byte. The reader is fed comments, variations, glosses, long games and refused texts.
 * LoadPgn and RecordedGame are checked on the fixture's game, including that a refused text leaves
 * the game and its view untouched.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"
#include "tests/game/game_fixture.h"
#include "tests/game/long_game.h"
#include "tests/game/random_game.h"

using namespace zarbel;

namespace {

using enum Square;
using Log = std::vector<std::string>;

// A game given as SAN from a FEN, read with ParseSan move by move.
PgnGame GameOf(const char* fen, std::initializer_list<const char*> sans) {
  PgnGame game;
  // Only the position is parsed, so game.counters keep their defaults; that is why a FEN giving
  // move 2 is written below as move 1.
  EXPECT_EQ(ParseFen(fen, game.start), std::nullopt);
  ChessPosition p = game.start;
  // Each SAN is read against the position the earlier moves left, so the list must be legal in
  // order.
  for (const char* san : sans) {
    ChessMove move;
    EXPECT_EQ(ParseSan(p, san, move), std::nullopt) << san;
    game.moves.push_back(move);
    p = PositionAfter(p, move);
  }
  return game;
}

constexpr const char* kInitialFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The six tags written before Result when a game sets none of its own; each test appends its
// Result line.
const std::string kRoster =
    "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n"
    "[White \"?\"]\n[Black \"?\"]\n";

TEST(PgnWrite, ShortGameWithTheRoster) {
  const PgnGame game = GameOf(kInitialFen, {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"});
  EXPECT_EQ(WritePgn(game), kRoster + "[Result \"*\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\n");
}

// Tag values escape quotes and backslashes. Movetext lines break before passing 80 columns, even
// between a move number and its move. The mate on the board gives 1-0 with no result tag set.
TEST(PgnWrite, WrapsAtEightyAndTakesTheResultFromTheBoard) {
  // A famous short game: a disambiguated knight, long castling, checks, mate.
  PgnGame game =
      GameOf(kInitialFen, {"e4",   "e5",    "Nf3",   "d6",   "d4",    "Bg4", "dxe5", "Bxf3", "Qxf3",
                           "dxe5", "Bc4",   "Nf6",   "Qb3",  "Qe7",   "Nc3", "c6",   "Bg5",  "b5",
                           "Nxb5", "cxb5",  "Bxb5+", "Nbd7", "O-O-O", "Rd8", "Rxd7", "Rxd7", "Rd1",
                           "Qe6",  "Bxd7+", "Nxd7",  "Qb8+", "Nxb8",  "Rd8#"});
  game.tags.event = "Paris \"Opera\"";
  game.tags.white = "Morphy, Paul";
  game.tags.black = "Duke Karl \\ Count Isouard";
  game.tags.date = "1858.??.??";
  const std::string expected =
      "[Event \"Paris \\\"Opera\\\"\"]\n[Site \"?\"]\n[Date \"1858.??.??\"]\n[Round \"?\"]\n"
      "[White \"Morphy, Paul\"]\n[Black \"Duke Karl \\\\ Count Isouard\"]\n[Result \"1-0\"]\n\n"
      "1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8.\n"
      "Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14.\n"
      "Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0\n";
  EXPECT_EQ(WritePgn(game), expected);
}

// The start is not the initial position, so SetUp and FEN are written; with Black to move the
// movetext opens with "1...".
TEST(PgnWrite, BlackToMoveStartsWithTheFenAndDots) {
  const PgnGame game =
      GameOf("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", {"Qh4#"});
  EXPECT_EQ(WritePgn(game),
            kRoster +
                "[Result \"0-1\"]\n[SetUp \"1\"]\n"
                "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 1\"]"
                "\n\n1... Qh4# 0-1\n");
}

TEST(PgnWrite, ResultOfTheRulesOrOfTheTag) {
  PgnGame game = GameOf(kInitialFen, {"e4"});
  game.tags.result = "0-1";  // a resignation: the board does not show it
  // A tag result stands where the board ends nothing; an unknown result text is written as "*".
  EXPECT_NE(WritePgn(game).find("1. e4 0-1\n"), std::string::npos);
  game.tags.result = "nonsense";
  EXPECT_NE(WritePgn(game).find("1. e4 *\n"), std::string::npos);
  // Stalemate, too little material and mate end the game whatever the tag
  // says; a game that goes on keeps the tag's result.
  game = GameOf("7k/8/6Q1/8/8/8/8/K7 w - - 0 1", {"Qf7"});
  game.tags.result = "1-0";
  EXPECT_EQ(ResultByRules(game), "1/2-1/2");
  EXPECT_NE(WritePgn(game).find("1. Qf7 1/2-1/2\n"), std::string::npos);
  // King and bishop against king is too little material; when the queen takes instead, material
  // remains and no result follows.
  game = GameOf("7k/8/8/8/8/8/5b2/K5N1 b - - 0 1", {"Bxg1"});
  EXPECT_EQ(ResultByRules(game), "1/2-1/2");
  game = GameOf("7k/8/8/8/8/8/5q2/K5N1 b - - 0 1", {"Qxg1+"});
  EXPECT_EQ(ResultByRules(game), std::nullopt);
  // The starting squares return after four and after eight half-moves, which makes three times in
  // all.
  game = GameOf("7k/8/8/8/8/7r/8/K7 b - - 0 1",
                {"Kg7", "Ka2", "Kh8", "Ka1", "Kg7", "Ka2", "Kh8", "Ka1"});
  EXPECT_EQ(ResultByRules(game), "1/2-1/2");  // the squares for the third time
}

TEST(PgnWrite, LongGameLinesStayWithinEighty) {
  const LongGame longGame = PlayLongGame(400, 3);
  PgnGame game;
  for (auto [from, to] : longGame.moves) game.moves.push_back({from, to});
  const std::string text = WritePgn(game);
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_GT(count, 30);
}

// The text mixes an escape line, braces holding parentheses, a NAG, nested variations, a suffix
// gloss, a rest-of-line comment, a Black move number, castling written with zeros and a fully
// disambiguated Nb8d7. Reading stops at the first result, so the next game's Event tag is not
// taken.
TEST(PgnRead, SkipsCommentsVariationsGlossesAndNumbers) {
  const char* text =
      "% an escape line\n"
      "[Event \"Test\"]\n[White \"A \\\"quoted\\\" name\"]\n[Annotator \"skipped\"]\n\n"
      "1.e4 {best by test (so they say)} e5 $1 2. Nf3 (2. f4 exf4 (2... d5) 3. Nf3) Nc6!?\n"
      "3. Bb5 ; the Spanish\n"
      "3... a6 4. Ba4 Nf6 5. 0-0 Be7 6. Re1 b5 7. Bb3 d6 8. c3 0-0 9. h3 Nb8 10. d4 Nb8d7\n"
      "1-0 [Event \"next game\"]\n1. d4 *";
  PgnGame game;
  ASSERT_EQ(ReadPgn(text, game), std::nullopt);
  EXPECT_EQ(game.tags.event, "Test");
  EXPECT_EQ(game.tags.white, "A \"quoted\" name");
  EXPECT_EQ(game.tags.result, "1-0");
  const PgnGame expected =
      GameOf(kInitialFen, {"e4",  "e5", "Nf3", "Nc6", "Bb5", "a6",  "Ba4", "Nf6", "O-O", "Be7",
                           "Re1", "b5", "Bb3", "d6",  "c3",  "O-O", "h3",  "Nb8", "d4",  "Nbd7"});
  EXPECT_EQ(game.moves, expected.moves);
}

// Promotion is read both without and with "="; the move stores the promoted piece as an uppercase
// letter.
TEST(PgnRead, FenTagPromotionLettersAndBlackFirst) {
  const char* text =
      "[SetUp \"1\"]\n[FEN \"4k3/1P6/8/8/8/8/6p1/4K3 b - - 0 40\"]\n\n"
      "40... g1Q+ 41. Ke2 Qg2+ 42. Ke3 Kd7 43. b8=N+ *";
  PgnGame game;
  ASSERT_EQ(ReadPgn(text, game), std::nullopt);
  EXPECT_FALSE(game.start.whiteToMove);
  EXPECT_EQ(game.moves, (std::vector<ChessMove>{
                            {G2, G1, 'Q'}, {E1, E2}, {G1, G2}, {E2, E3}, {E8, D7}, {B7, B8, 'N'}}));
}

// Describes one refused text. moveNumber and white name the move the error points at, moveText
// holds that move as read, and reason must appear in the error text.
struct BadText {
  const char* name;
  const char* text;
  int moveNumber;
  bool white;
  const char* moveText;
  const char* reason;
};

const BadText kBadTexts[] = {
    {"Empty", "  \n ", 0, true, "", "no game"},
    {"OpenComment", "1. e4 {never closed", 0, true, "", "line 1: a comment is never closed"},
    {"OpenVariation", "1. e4 (1. d4 d5\n2. c4 *", 0, true, "",
     "line 1: a variation is never closed"},
    {"StrayParenthesis", "1. e4 ) e5", 0, true, "", "')' without '('"},
    {"BrokenTag", "[Event \"x\"\n1. e4", 0, true, "", "line 1: a tag pair must end with ]"},
    {"BadFen", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n*", 0, true, "", "FEN tag: a king is missing"},
    {"Unreadable", "1. e4 e5 2. Nf3 Xy3", 2, false, "Xy3", "cannot read"},
    {"Illegal", "1. e4 e5 2. Ke3", 2, true, "Ke3", "no such move"},
    {"Ambiguous", "[FEN \"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1\"]\n1. Nd2", 1, true, "Nd2",
     "ambiguous"},
    {"ControlBytes", "1. e4 \x01\x02", 1, false, "??", "cannot read"},
};

// Each row starts from the same two played moves and a cleared log. A refused load must call no
// view method, must leave the caller's tags alone, and must keep both the position and the record.
TEST_F(GameTest, RefusedTextNamesTheMoveAndChangesNothing) {
  Play({{E2, E4}, {C7, C5}});
  const std::string pgnBefore = WritePgn(RecordedGame(game));
  const ChessPosition before = game.CurrentPosition();
  for (const BadText& row : kBadTexts) {
    view.log.clear();
    PgnTags tags;
    tags.event = "untouched";
    const auto error = LoadPgn(game, row.text, &tags);
    ASSERT_TRUE(error.has_value()) << row.name;
    EXPECT_EQ(error->moveNumber, row.moveNumber) << row.name;
    EXPECT_EQ(error->white, row.white) << row.name;
    EXPECT_EQ(error->moveText, row.moveText) << row.name;
    EXPECT_NE(error->Text().find(row.reason), std::string::npos)
        << row.name << ": " << error->Text();
    EXPECT_TRUE(view.log.empty()) << row.name;
    EXPECT_EQ(tags.event, "untouched") << row.name;
    EXPECT_EQ(game.CurrentPosition(), before) << row.name;
    EXPECT_EQ(WritePgn(RecordedGame(game)), pgnBefore) << row.name;
  }
}

// White's move is written as "N. SAN" and Black's as "N... SAN".
TEST(PgnRead, ErrorTextNamesMoveNumberAndSide) {
  PgnGame game;
  auto error = ReadPgn("1. e4 e5 2. Nf3 Nf6 3. Qh8", game);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Text(), "move 3. Qh8: no such move is legal here");
  error = ReadPgn("1. e4 e5 2. Nf3 Qa1", game);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Text(), "move 2... Qa1: no such move is legal here");
}

// 1024 half-moves reach move 512, so "512. " must appear in the text and the moves must read back
// unchanged.
TEST(PgnRead, GamesPastMove256AreRead) {
  const LongGame longGame = PlayLongGame(1024, 7);
  PgnGame game;
  for (auto [from, to] : longGame.moves) game.moves.push_back({from, to});
  const std::string text = WritePgn(game);
  EXPECT_NE(text.find("512. "), std::string::npos);
  PgnGame read;
  ASSERT_EQ(ReadPgn(text, read), std::nullopt);
  EXPECT_EQ(read.moves, game.moves);
}

// Export, import into a game, export again: the same text, over random
// games from several starts (FEN tags, Black first, promotions, castling).
TEST_F(GameTest, ExportImportExportIsTheSameText) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const auto& starts = RandomGameStarts();
    PgnGame played = PlayRandomGame(starts[seed % starts.size()], seed);
    played.tags.white = "Seed " + std::to_string(seed);
    const std::string first = WritePgn(played);
    PgnTags tags;
    ASSERT_EQ(LoadPgn(game, first, &tags), std::nullopt) << first;
    // RecordedGame gets the tags LoadPgn read, so the White name set above survives the second
    // export.
    const std::string second = WritePgn(RecordedGame(game, tags));
    EXPECT_EQ(second, first);
  }
}

TEST_F(GameTest, RecordedGameFollowsTheRecord) {
  // Before any move: the position on the board, whoever is to move.
  game.SetWhiteToMove(false);
  EXPECT_EQ(RecordedGame(game).start, game.CurrentPosition());
  EXPECT_TRUE(RecordedGame(game).moves.empty());

  // Black first: the record's start is (1, Black).
  Play({{E7, E5}, {G1, F3}, {B8, C6}});
  PgnGame recorded = RecordedGame(game);
  EXPECT_FALSE(recorded.start.whiteToMove);
  EXPECT_EQ(recorded.moves.size(), 3u);
  EXPECT_NE(WritePgn(recorded).find("\n1... e5 2. Nf3 Nc6 *\n"), std::string::npos);

  // A take-back shows an earlier position; the game is still the whole line.
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_EQ(RecordedGame(game).moves.size(), 3u);
  ASSERT_TRUE(game.GoToMove(3, true));

  // Squares written between moves break the line: the game reaching the end
  // starts from the position recorded after the break.
  game.SetPosition(BoardText("r1bqkbnr/pppp1ppp/2n5/4p3/8/5N2/PPPPPPP1/RNBQKB1R"));
  Play({{D2, D4}, {E5, D4}});
  recorded = RecordedGame(game);
  EXPECT_EQ(ToFen(recorded.start),
            "r1bqkbnr/pppp1ppp/2n5/4p3/8/5N2/PPPPPPP1/RNBQKB1R w KQkq - 0 1");
  EXPECT_EQ(recorded.moves, (std::vector<ChessMove>{{D2, D4}, {E5, D4}}));
}

}  // namespace
