// Node counts, root scores and lines of fixed searches, recorded from the
// plain version of the engine. Any change of the search that alters one of
// them changes which moves the engine plays; such a change must update this
// table on purpose, in the same commit, with the reason.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

// Checks fixed searches and self-played games against recorded results, each row naming a FEN, a
// depth and the exact outcome expected. SearchRecordTest imports the FEN into a fresh ChessEngine,
// runs Think once and compares the principal line, the node count and the score of the last
// reported iteration. SelfPlayRecordTest lets one engine search, turns its best move into text,
// applies it to a ChessPosition through a second engine, re-imports that position and repeats for
// a fixed number of plies, comparing the joined moves and the summed nodes. Rows are split into
// Fast and Deep instantiations, so a gtest filter can run the quick ones alone.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
constexpr const char* kRookEnding = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
constexpr const char* kPromotions =
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
constexpr const char* kCheckInDepth = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
constexpr const char* kMiddleGame =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
constexpr const char* kItalian =
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
constexpr const char* kBlackToMove =
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2";
constexpr const char* kPawnEnding = "8/8/3k4/8/3K4/3P4/8/8 w - - 0 1";
constexpr const char* kQueenEnding = "8/5pk1/6p1/8/8/6P1/1Q3PK1/3q4 w - - 0 1";
// f6 is the en passant square left by Black's f-pawn double step, so the e5 pawn may capture onto
// it.
constexpr const char* kEnPassant = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
constexpr const char* kBlackAttacked =
    "2kr3r/ppp2ppp/2n5/2b1q3/4P1b1/2NP1N2/PPP1BPPP/R1BQ1RK1 b - - 0 10";

// One recorded search; line, nodes and score are compared exactly, so a change that shifts even
// one node count fails the row.
struct SearchRow {
  const char* name;
  const char* fen;
  // Passed straight to Think; the line may still run past it, as Kiwipete1 shows four moves at
  // depth 1.
  int depth;
  std::uint64_t nodes;  // calls of Search and Quiesce
  int score;            // what Search returned at the root in the last iteration
  const char* line;     // the principal variation
};

// gtest finds this overload by argument lookup and prints only the row name in failure messages,
// not the raw struct.
void PrintTo(const SearchRow& row, std::ostream* os) {
  *os << row.name;
}

class SearchRecordTest : public ::testing::TestWithParam<SearchRow> {};

TEST_P(SearchRecordTest, NewEngineSearchesAsRecorded) {
  // A new engine for each row, so nothing left by an earlier row can reach this search.
  auto engine = std::make_unique<ChessEngine>();
  testing::ImportFen(*engine, GetParam().fen);
  int score = 0;
  // The callback overwrites score on each report, so after Think it holds the last reported
  // iteration: Start4 ends with the depth-4 value 2. If no iteration is reported, score stays 0.
  engine->OnIteration = [&](const IterationInfo& info) { score = info.Score; };
  // ASSERT ends the test here on failure, so line and counts are only compared after Think
  // succeeds.
  ASSERT_TRUE(engine->Think(GetParam().depth));
  std::string line;
  // Moves are joined by single spaces with none leading or trailing: two moves give "d2d4 d7d5".
  for (const EngineMove move : engine->PrincipalLine()) {
    if (!line.empty()) line += ' ';
    line += MoveText(move);
  }
  EXPECT_EQ(line, GetParam().line);
  EXPECT_EQ(engine->Nodes(), GetParam().nodes);
  EXPECT_EQ(score, GetParam().score);
}

// gtest appends this string to the test name, as in
// Fast/SearchRecordTest.NewEngineSearchesAsRecorded/Start1, so each name must be unique and use
// only letters, digits and underscores.
const auto RowName = [](const auto& info) { return std::string(info.param.name); };

// Depths 1 to 4 for each of the twelve positions, 48 rows; the largest count is 314602 nodes for
// Kiwipete4.
const SearchRow kFastSearches[] = {
    {"Start1", kStart, 1, 41, 28, "d2d4"},
    {"Start2", kStart, 2, 158, 0, "d2d4 d7d5"},
    {"Start3", kStart, 3, 1857, 25, "d2d4 d7d5 b1c3"},
    {"Start4", kStart, 4, 10165, 2, "e2e4 g8f6 e4e5 f6e4"},
    {"Kiwipete1", kKiwipete, 1, 12762, 44, "e2a6 b4c3 d2c3 e6d5"},
    {"Kiwipete2", kKiwipete, 2, 26752, 44, "e2a6 b4c3 d2c3 e6d5"},
    {"Kiwipete3", kKiwipete, 3, 82680, 8, "e2a6 e6d5 e5f7 e7f7"},
    {"Kiwipete4", kKiwipete, 4, 314602, 8, "e2a6 e6d5 e5f7 e7f7"},
    {"RookEnding1", kRookEnding, 1, 33, 187, "b4f4 h4g5"},
    {"RookEnding2", kRookEnding, 2, 269, 187, "b4f4 h4g3 f4f7"},
    {"RookEnding3", kRookEnding, 3, 1030, 181, "b4f4 h4g3 f4f7 c7c5"},
    {"RookEnding4", kRookEnding, 4, 4440, 164, "b4f4 h4g3 f4f7 c7c6 f7g7 g3f4"},
    {"Promotions1", kPromotions, 1, 6624, -418, "c4c5 b6c5 b4c5 a3c5 d2d4 b2a1q d1a1 c5a7"},
    {"Promotions2", kPromotions, 2, 16360, -439, "c4c5 a3b4 a1b1 b6c5 d2d4 g7h6"},
    {"Promotions3", kPromotions, 3, 25416, -439, "c4c5 a3b4 a1b1 b6c5 d2d4 g7h6"},
    {"Promotions4", kPromotions, 4, 84799, -439, "c4c5 a3b4 a1b1 b6c5 d2d4 g7h6"},
    {"CheckInDepth1", kCheckInDepth, 1, 123, 422, "d7c8q d8c8 e1f2"},
    {"CheckInDepth2", kCheckInDepth, 2, 882, 422, "d7c8q d8c8 e1f2"},
    {"CheckInDepth3", kCheckInDepth, 3, 6162, 422, "d7c8q d8c8 e1f2"},
    {"CheckInDepth4", kCheckInDepth, 4, 31373, 392, "d7c8q d8c8 e1f2 f8g8"},
    {"MiddleGame1", kMiddleGame, 1, 287, 5, "g5f6 e7f6"},
    {"MiddleGame2", kMiddleGame, 2, 2112, 47, "c3d5 e7d8 g5f6 g7f6"},
    {"MiddleGame3", kMiddleGame, 3, 7406, 47, "c3d5 e7d8 g5f6 g7f6"},
    {"MiddleGame4", kMiddleGame, 4, 115790, 47, "c3d5 e7d8 g5f6 g7f6"},
    {"Italian1", kItalian, 1, 202, 25, "b1c3"},
    {"Italian2", kItalian, 2, 942, 0, "b1c3 f8d6"},
    {"Italian3", kItalian, 3, 5689, 10, "b1c3 f8b4 c4d5"},
    {"Italian4", kItalian, 4, 47939, 10, "b1c3 f8c5 f3g5 e8g8 g5f7 f8f7 c4f7 g8f7"},
    {"BlackToMove1", kBlackToMove, 1, 75, 2, "d7d5 f3e5 d5e4"},
    {"BlackToMove2", kBlackToMove, 2, 476, -25, "d7d5 d2d4"},
    {"BlackToMove3", kBlackToMove, 3, 5642, 0, "g8f6 f3e5 f6e4"},
    {"BlackToMove4", kBlackToMove, 4, 35887, -25, "b8c6 b1c3 f8c5 f1d3"},
    {"PawnEnding1", kPawnEnding, 1, 9, 287, "d4e4"},
    {"PawnEnding2", kPawnEnding, 2, 32, 287, "d4e4 d6c6"},
    {"PawnEnding3", kPawnEnding, 3, 130, 299, "d4e4 d6c6 d3d4"},
    {"PawnEnding4", kPawnEnding, 4, 338, 299, "d4e4 d6c6 d3d4 c6d6"},
    {"QueenEnding1", kQueenEnding, 1, 100, 3, "f2f4 f7f6"},
    {"QueenEnding2", kQueenEnding, 2, 841, 11, "b2e5 g7g8 f2f4"},
    {"QueenEnding3", kQueenEnding, 3, 6106, 6, "f2f4 g7g8 b2f6 d1e2 g2h3"},
    {"QueenEnding4", kQueenEnding, 4, 41106, 8, "f2f4 f7f6 b2b7 g7g8 b7f3 d1d4"},
    {"EnPassant1", kEnPassant, 1, 99, 26, "d2d4"},
    {"EnPassant2", kEnPassant, 2, 1050, 18, "f1b5 c8d7 b1c3 d7b5 c3b5"},
    {"EnPassant3", kEnPassant, 3, 4619, 26, "d2d4 b8c6 b1c3"},
    {"EnPassant4", kEnPassant, 4, 24862, 17, "f1b5 c8d7 b1c3 d5d4 d1h5 g7g6"},
    {"BlackAttacked1", kBlackAttacked, 1, 383, -482, "g4f3 e2f3"},
    {"BlackAttacked2", kBlackAttacked, 2, 2771, -482, "g4f3 e2f3"},
    {"BlackAttacked3", kBlackAttacked, 3, 11588, -472, "g4f3 e2f3 h8e8"},
    {"BlackAttacked4", kBlackAttacked, 4, 58339, -487, "g4f3 e2f3 c5d6 f3g4 c8b8"}};

INSTANTIATE_TEST_SUITE_P(Fast, SearchRecordTest, ::testing::ValuesIn(kFastSearches), RowName);

// Depths 5 and 6 for the same positions; counts reach 6143853 nodes (Kiwipete6), which is why
// these sit in the Deep instantiation.
const SearchRow kDeepSearches[] = {
    {"Start5", kStart, 5, 64358, 25, "e2e4 b8c6 b1c3 e7e5 f1c4"},
    {"Start6", kStart, 6, 368052, 3, "e2e4 b8c6 d2d4 d7d5 e4d5 d8d5"},
    {"Kiwipete5", kKiwipete, 5, 2238492, -10, "e2a6 b4c3 d2c3 e6d5 e4d5 h3g2"},
    {"Kiwipete6", kKiwipete, 6, 6143853, -10, "e2a6 b4c3 d2c3 e6d5 e4d5 h3g2"},
    {"RookEnding5", kRookEnding, 5, 41030, -33, "b4c4 h5h7 b5b6 c7b6 a5b6 h4g3"},
    {"RookEnding6", kRookEnding, 6, 189520, -28, "b4c4 h5h7 b5b6 c7b6 a5b6 h4g3 b6c6"},
    {"Promotions5", kPromotions, 5, 347447, -482, "c4c5 a3b4 a1b1 b6c5 d2d4 g7h6 f1f2 f6e4 f2b2"},
    {"Promotions6", kPromotions, 6, 3280073, -499, "c4c5 b6c5 b4c5 a3c5 g1h1 b2a1q d1a1 g6e4 f1c1"},
    {"CheckInDepth5", kCheckInDepth, 5, 221085, 407, "d7c8q d8c8 e1f2 e7c5 f2e1 f8g8"},
    {"CheckInDepth6", kCheckInDepth, 6, 1145225, 388, "d7c8q d8c8 e1f2 b7b5 c4d3 f8g8"},
    {"MiddleGame5", kMiddleGame, 5, 444511, 46, "c3d5 e7d8 g5f6 g7f6 b2b4 g4f3 e2f3"},
    {"MiddleGame6", kMiddleGame, 6, 4020806, 46, "c3d5 e7d8 g5f6 g7f6 b2b4 g4f3 e2f3"},
    {"Italian5", kItalian, 5, 308345, 14, "b1c3 f8c5 d2d3 f6g4 h1f1 g4f2 f1f2 c5f2 e1f2"},
    {"Italian6", kItalian, 6, 2226915, 10, "b1c3 f8c5 d2d3 d7d6 f3g5 e8g8 g5f7 f8f7 c4f7 g8f7"},
    {"BlackToMove5", kBlackToMove, 5, 207188, -3, "g8f6 b1c3 b8c6 d2d4 f8d6"},
    {"BlackToMove6", kBlackToMove, 6, 1311356, -15, "b8c6 b1c3 f8b4 f1d3 g8f6 e1g1"},
    {"PawnEnding5", kPawnEnding, 5, 1348, 311, "d4e4 d6c6 d3d4 c6d6 d4d5"},
    {"PawnEnding6", kPawnEnding, 6, 3038, 311, "d4e4 d6c6 d3d4 c6d6 d4d5 d6c5"},
    {"QueenEnding5", kQueenEnding, 5, 186529, 6, "f2f4 g7g8 b2f6 d1e2 g2h3 e2f3 f6e5"},
    {"QueenEnding6", kQueenEnding, 6, 1018413, 6, "f2f4 g7g8 b2f6 d1e2 g2h3 e2f3 h3h2 g8f8"},
    {"EnPassant5", kEnPassant, 5, 177156, 26, "d2d4 b8c6 b1c3 c8e6 c1f4"},
    {"EnPassant6", kEnPassant, 6, 1112509, 7, "d2d4 e7e6 b1c3 b8c6 c1f4 c8d7"},
    {"BlackAttacked5", kBlackAttacked, 5, 323672, -479, "g4f3 e2f3 c5d6 f3g4 c8b8 g2g3"},
    {"BlackAttacked6", kBlackAttacked, 6, 1756117, -489, "g4f3 e2f3 c5d6 g2g3 h8e8 c1f4"}};

INSTANTIATE_TEST_SUITE_P(Deep, SearchRecordTest, ::testing::ValuesIn(kDeepSearches), RowName);

// One engine plays both sides, so that every search starts from the line the
// previous one left behind, as in a game against the computer.
struct GameRow {
  const char* name;
  const char* fen;
  int depth;
  // Number of searches and moves played; moves must hold exactly this many space-separated moves.
  int plies;
  std::uint64_t nodes;  // summed over all searches
  // Best moves in playing order, White and Black alternating from the FEN's side to move.
  const char* moves;
};

void PrintTo(const GameRow& row, std::ostream* os) {
  *os << row.name;
}

class SelfPlayRecordTest : public ::testing::TestWithParam<GameRow> {};

TEST_P(SelfPlayRecordTest, PlaysTheRecordedGame) {
  auto engine = std::make_unique<ChessEngine>();
  // Used only by PlayMoveText to apply each move to position; the searching engine never plays the
  // moves itself.
  auto scratch = std::make_unique<ChessEngine>();
  ChessPosition position = testing::PositionFromFen(GetParam().fen);
  std::string moves;
  std::uint64_t nodes = 0;
  for (int ply = 0; ply < GetParam().plies; ++ply) {
    // The position is imported again every ply, but the engine object is kept, so whatever it
    // holds between searches carries into the next one.
    testing::Import(*engine, position);
    // The ply number in the message tells which search of the game failed.
    ASSERT_TRUE(engine->Think(GetParam().depth)) << "ply " << ply;
    nodes += engine->Nodes();
    const std::string move = MoveText(engine->BestMove());
    std::string error;
    // On failure the error text filled in by PlayMoveText is printed, and the game stops there.
    ASSERT_TRUE(PlayMoveText(*scratch, position, move, error)) << error;
    if (!moves.empty()) moves += ' ';
    moves += move;
  }
  EXPECT_EQ(moves, GetParam().moves);
  EXPECT_EQ(nodes, GetParam().nodes);
}

// StartDepth3 plays 60 plies at depth 3, so its move string has 60 moves and 508931 is the sum
// over all 60 searches.
const GameRow kFastGames[] = {
    {"StartDepth3", kStart, 3, 60, 508931,
     "d2d4 d7d5 b1c3 b8c6 c1e3 c8e6 f2f4 f7f5 g1f3 g8f6 e3d2 g7g6 e2e3 a7a6 f3g5 "
     "e6d7 f1d3 e7e6 e1g1 f8d6 g5f3 e8g8 f3e5 d6e5 f4e5 f6e4 d3e4 f5e4 d1g4 d8e7 "
     "a2a3 f8f5 f1f4 f5f4 g4f4 a8f8 f4h6 e7f7 h6h4 a6a5 a1b1 b7b6 b2b4 a5b4 a3b4 "
     "c6b4 b1c1 b4c2 c3e4 d5e4 h2h3 d7a4 h4f4 f7f5 f4g3 a4b3 d2c3 b6b5 c3a5 c7c6"},
    {"KiwipeteDepth2", kKiwipete, 2, 80, 312570,
     "e2a6 e6d5 e5f7 e8f7 c3b5 d5e4 f3b3 d7d5 h1g1 e7e5 d2b4 e5h2 e1f1 f7g8 g2g3 "
     "f6g4 b4c5 a8f8 f2f4 f8f4 g3f4 h2f4 f1e1 h3h2 g1h1 f4e5 c5d4 e5e7 d4g7 e7g7 "
     "b5a7 e4e3 a6e2 g4f2 h1h2 h8h2 b3e3 h2h1 e2f1 g7b2 e3e8 g8g7 e8e7 g7h6 e7e3 "
     "h6g7 e3c1 b2c1 a1c1 f2e4 a7c6 e4c3 a2a3 b6c4 c1a1 h1f1 e1f1 c4e3 f1f2 e3c2 "
     "a1e1 c2e1 f2e1 g6g5 e1f2 c3e4 f2f3 g7f6 c6b4 f6e6 b4d5 e6d5 a3a4 c7c5 a4a5 "
     "c5c4 a5a6 c4c3 a6a7 g5g4"}};

INSTANTIATE_TEST_SUITE_P(Fast, SelfPlayRecordTest, ::testing::ValuesIn(kFastGames), RowName);

// A single 40-ply game at depth 4, about four times the nodes of the 60-ply depth-3 game.
const GameRow kDeepGames[] = {{"StartDepth4", kStart, 4, 40, 2098171,
                               "e2e4 b8c6 d2d4 e7e5 d4d5 c6e7 b1c3 d7d6 f1b5 c7c6 d5c6 e7c6 b5c6 "
                               "b7c6 c1e3 c8e6 g1f3 g8f6 d1d2 f8e7 e1c1 d8a5 a2a3 a8b8 c3d5 a5d2 "
                               "f3d2 b8b7 d5e7 b7e7 e3g5 e7b7 g5f6 g7f6 d2f3 e8d7 b2b4 h8g8 g2g3 "
                               "e6g4"}};

INSTANTIATE_TEST_SUITE_P(Deep, SelfPlayRecordTest, ::testing::ValuesIn(kDeepGames), RowName);

}  // namespace
}  // namespace zarbel::engine
