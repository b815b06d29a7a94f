// The UCI session, run on the calling thread: answers, position handling,
// options, searches and counts, and the treatment of bad input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/uci/uci_engine.h"
#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

// Each test gets a fresh session that runs searches on the calling thread, so all output of a
// command is in lines once HandleLine returns.
class UciTest : public ::testing::Test {
 protected:
  // Declared before uci, so it is constructed before the session whose output lambda appends to
  // it, and destroyed after it.
  std::vector<std::string> lines;
  UciEngine uci{[this](const std::string& line) { lines.push_back(line); },
                UciEngine::Settings{.synchronous = true, .depthCap = 0}};

  // Handles one line and returns what it printed.
  std::vector<std::string> Send(std::string_view line) {
    // Cleared first so the returned vector holds only the output of this one command.
    lines.clear();
    // Every command sent through here must keep the session going; only quit is shown returning
    // false.
    EXPECT_TRUE(uci.HandleLine(line)) << line;
    return lines;
  }
};

// If text is shorter than prefix, compare sees the whole of text against prefix, finds them
// different, and gives false.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The value after a keyword in an "info" line.
std::string Field(const std::string& line, const std::string& key) {
  // Keys match whole words and the first match wins. In "info depth 3 score cp 25 nodes 100", key
  // "cp" gives "25". The loop stops one word early so that a key at the end has no value and
  // yields "".
  const std::vector<std::string_view> words = SplitWords(line);
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == key) return std::string(words[i + 1]);
  }
  return "";
}

std::string PvOf(const std::string& line) {
  // The spaces on both sides keep "pv" from matching inside another word. The result is everything
  // after it, e.g. "e2e4 e7e5", or "" for a line without a pv, such as bestmove.
  const std::size_t at = line.find(" pv ");
  return at == std::string::npos ? "" : line.substr(at + 4);
}

// The uci command prints its identification, the single Depth option with its range, and then
// uciok. The isready command answers readyok. Empty lines, lines of only whitespace and debug
// print nothing at all.
TEST_F(UciTest, IdentifiesItselfAndItsOption) {
  EXPECT_EQ(Send("uci"), (std::vector<std::string>{
                             "id name Zarbel Schach 1.0", "id author the Zarbel Schach developers",
                             "option name Depth type spin default 1 min 1 max 8", "uciok"}));
  EXPECT_EQ(Send("isready"), std::vector<std::string>{"readyok"});
  EXPECT_TRUE(Send("").empty());
  EXPECT_TRUE(Send("  \t \r").empty());
  EXPECT_TRUE(Send("debug on").empty());
}

TEST_F(UciTest, SearchReportsEveryIterationAndTheEngineChoice) {
  Send("position startpos moves e2e4 e7e5 g1f3");
  const std::vector<std::string> out = Send("go depth 4");
  // Four info lines for depths 1 to 4 and then the bestmove line.
  ASSERT_EQ(out.size(), 5u);

  // The same search made directly on a new engine.
  auto engine = std::make_unique<ChessEngine>();
  // A new engine on the session's position repeats the session's first search. Equal searches give
  // equal scores and node counts, so every info line can be checked field by field.
  testing::Import(*engine, uci.Position());
  std::vector<IterationInfo> iterations;
  engine->OnIteration = [&](const IterationInfo& info) { iterations.push_back(info); };
  ASSERT_TRUE(engine->Think(4));
  std::string line;
  for (const EngineMove move : engine->PrincipalLine()) {
    if (!line.empty()) line += ' ';
    line += MoveText(move);
  }

  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(out[d]);
    EXPECT_TRUE(StartsWith(out[d], "info depth " + std::to_string(d + 1) + " score cp "));
    EXPECT_EQ(Field(out[d], "cp"), std::to_string(iterations[d].Score));
    EXPECT_EQ(Field(out[d], "nodes"), std::to_string(iterations[d].Nodes));
    // Time and nps depend on the clock, so only their presence is checked.
    EXPECT_NE(Field(out[d], "time"), "");
    EXPECT_NE(Field(out[d], "nps"), "");
  }
  // Only the last iteration's pv is compared with the engine's final principal line.
  EXPECT_EQ(PvOf(out[3]), line);
  EXPECT_EQ(out[4], "bestmove " + MoveText(engine->BestMove()));
}

TEST_F(UciTest, GoWithoutLimitsUsesTheDepthOption) {
  Send("position startpos");
  // The default Depth of 1 gives one info line and bestmove.
  EXPECT_EQ(Send("go").size(), 2u);  // depth 1 and bestmove
  EXPECT_TRUE(Send("setoption name Depth value 3").empty());
  EXPECT_EQ(uci.DepthOption(), 3);
  const std::vector<std::string> out = Send("go");
  // Three info lines and bestmove, so out[2] is the depth-3 report.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_TRUE(StartsWith(out[2], "info depth 3 "));
  EXPECT_TRUE(Send("setoption name depth value 8").empty());  // names ignore case
  EXPECT_EQ(uci.DepthOption(), 8);
}

TEST_F(UciTest, MateScoresAreCountedInMoves) {
  struct Row {
    const char* fen;
    const char* go;
    const char* score;
    const char* bestmove;
  };
  const Row rows[] = {
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go depth 1", "mate 1", "bestmove a1a8"},
      // Black's only move walks into Ra8 mate.
      {"7k/8/6K1/8/8/8/8/R7 b - - 0 1", "go depth 2", "mate -1", "bestmove h8g8"},
      // Checkmated and stalemated: nothing to play.
      {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "go depth 2", "mate 0", "bestmove 0000"},
      {"k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", "go depth 2", "cp 0", "bestmove 0000"},
  };
  // Mate scores count moves from the side to move. Mating now gives mate 1 and being mated after
  // one's only move gives mate -1. A checkmated side gets mate 0 and a stalemated one cp 0;
  // neither has a move, so bestmove is 0000.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fen);
    Send(std::string("position fen ") + row.fen);
    const std::vector<std::string> out = Send(row.go);
    ASSERT_GE(out.size(), 2u);
    // The second-to-last line is the final info line. The trailing space keeps "mate 1" from
    // matching "mate 10".
    EXPECT_NE(out[out.size() - 2].find(std::string(" score ") + row.score + " "), std::string::npos)
        << out[out.size() - 2];
    EXPECT_EQ(out.back(), row.bestmove);
  }
}

TEST_F(UciTest, PerftListsRootMovesAndTheirSum) {
  Send("position startpos");
  std::vector<std::string> out = Send("go perft 3");
  // One line per each of the 20 root moves, in generation order from a2a3 to g1h3, then the total.
  ASSERT_EQ(out.size(), 21u);
  EXPECT_EQ(out.front(), "a2a3: 380");
  EXPECT_EQ(out[19], "g1h3: 400");
  EXPECT_EQ(out.back(), "Nodes searched: 8902");

  Send("position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
  out = Send("go perft 2");
  // 48 root lines plus the total.
  ASSERT_EQ(out.size(), 49u);  // 48 legal moves; castlings included
  EXPECT_EQ(out.back(), "Nodes searched: 2039");
}

TEST_F(UciTest, NewGameForgetsTheEarlierSearches) {
  // A second search of a position starts from the line the first one left
  // behind, which changes its order of work; after "ucinewgame" it works as
  // a new engine does.
  constexpr std::string_view kPosition =
      "position fen r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
  // Turns each output line into its node count joined to its pv, so two outputs compare equal only
  // if every iteration did the same amount of work and found the same line.
  auto work = [](const std::vector<std::string>& out) {
    std::vector<std::string> nodesAndLines;
    for (const std::string& line : out) nodesAndLines.push_back(Field(line, "nodes") + PvOf(line));
    return nodesAndLines;
  };

  Send(kPosition);
  const std::vector<std::string> first = Send("go depth 4");
  // The same position searched again on the unchanged session, which starts from the line the
  // first search left.
  const std::vector<std::string> carried = Send("go depth 4");
  Send("ucinewgame");
  Send(kPosition);
  const std::vector<std::string> renewed = Send("go depth 4");

  EXPECT_NE(work(carried), work(first));
  EXPECT_EQ(work(renewed), work(first));
}

TEST_F(UciTest, CastlingRightsNeedKingAndRookAtHome) {
  struct Row {
    const char* fen;
    int castling;
  };
  // The rows show bit 1 for white king side and 8 for black queen side. With the other two rights
  // the bits sum to 15.
  const Row rows[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 15},
      {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", 0},        // no rooks anywhere
      {"r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", 1 | 8},  // one rook each at home
      {"r2k3r/8/8/8/8/8/8/R4K1R w KQkq - 0 1", 0},    // kings off e1 and e8
      {"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1", 1 | 8},  // only what the FEN grants
  };
  for (const Row& row : rows) {
    // Each right the FEN grants is kept only where its king and rook both stand on their home
    // squares.
    Send(std::string("position fen ") + row.fen);
    EXPECT_EQ(uci.Position().castling.Bits(), row.castling) << row.fen;
  }
}

TEST_F(UciTest, MovesArePlayedOnThePosition) {
  Send("position startpos moves e2e4 d7d5 e4d5 c7c5");
  // After c7c5 the en passant square c6 is recorded, because the pawn on d5 can take it.
  EXPECT_EQ(ToFen(uci.Position()), "rnbqkbnr/pp2pppp/8/2pP4/8/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 1");
  Send("position startpos moves e2e4 d7d5 e4d5 c7c5 d5c6");  // en passant
  EXPECT_EQ(ToFen(uci.Position()), "rnbqkbnr/pp2pppp/2P5/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
  Send("position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8n");
  EXPECT_EQ(ToFen(uci.Position()), "1N2k3/8/8/8/8/8/8/4K3 b - - 0 1");
  // Both castlings move their rooks, to d1 and f8, and each side loses both of its rights, leaving
  // "-".
  Send("position fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1 moves e1c1 e8g8");
  EXPECT_EQ(ToFen(uci.Position()), "r4rk1/8/8/8/8/8/8/2KR3R w - - 0 1");
}

struct BadLine {
  const char* name;
  const char* line;
};

void PrintTo(const BadLine& row, std::ostream* os) {
  *os << row.name;
}

class UciBadInputTest : public ::testing::TestWithParam<BadLine> {};

// Each bad line must print exactly one error line, keep the session open, and leave the position
// and the Depth option as the earlier commands set them.
TEST_P(UciBadInputTest, OneErrorLineAndThePositionStays) {
  std::vector<std::string> lines;
  UciEngine uci([&](const std::string& line) { lines.push_back(line); },
                UciEngine::Settings{.synchronous = true, .depthCap = 0});
  // Moving from the start position and changing Depth from its default makes any reset by the bad
  // line visible.
  uci.HandleLine("position startpos moves e2e4");
  uci.HandleLine("setoption name Depth value 2");
  const ChessPosition before = uci.Position();
  lines.clear();
  EXPECT_TRUE(uci.HandleLine(GetParam().line));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(StartsWith(lines[0], "info string error: ")) << lines[0];
  EXPECT_EQ(uci.Position(), before);
  EXPECT_EQ(uci.DepthOption(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UciBadInputTest,
    ::testing::Values(
        BadLine{"UnknownCommand", "castle now"}, BadLine{"PositionWithoutKind", "position"},
        BadLine{"PositionOtherKind", "position middlegame"}, BadLine{"FenMissing", "position fen"},
        BadLine{"FenTooFewFields", "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"},
        BadLine{"FenTooManyFields", "position fen 4k3/8/8/8/8/8/8/4K3 w - - 0 1 7"},
        BadLine{"FenBadLetter", "position fen 4k3/8/8/8/8/8/8/4KX2 w - - 0 1"},
        BadLine{"FenShortRank", "position fen 4k3/8/8/8/8/8/8/4K2 w - - 0 1"},
        BadLine{"FenLongRank", "position fen 4k3/8/8/8/8/8/8/4K4 w - - 0 1"},
        BadLine{"FenSevenRanks", "position fen 4k3/8/8/8/8/8/4K3 w - - 0 1"},
        BadLine{"FenNineRanks", "position fen 4k3/8/8/8/8/8/8/8/4K3 w - - 0 1"},
        BadLine{"FenBadSide", "position fen 4k3/8/8/8/8/8/8/4K3 x - - 0 1"},
        BadLine{"FenBadCastling", "position fen 4k3/8/8/8/8/8/8/4K3 w KX - 0 1"},
        BadLine{"FenEnPassantOnRank4", "position fen 4k3/8/8/8/4P3/8/8/4K3 b - e4 0 1"},
        BadLine{"FenEnPassantNoSquare", "position fen 4k3/8/8/8/4P3/8/8/4K3 b - e9 0 1"},
        BadLine{"FenEnPassantWrongSide", "position fen 4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1"},
        BadLine{"FenNoWhiteKing", "position fen 4k3/8/8/8/8/8/8/8 w - - 0 1"},
        BadLine{"FenNoBlackKing", "position fen 8/8/8/8/8/8/8/4K3 w - - 0 1"},
        BadLine{"FenTwoKings", "position fen 4k3/8/8/8/8/8/8/3KK3 w - - 0 1"},
        BadLine{"FenBadCounter", "position fen 4k3/8/8/8/8/8/8/4K3 w - - x 1"},
        BadLine{"IllegalMove", "position startpos moves e2e4 e7e5 e1e3"},
        BadLine{"MalformedMove", "position startpos moves e2e4 e7"},
        BadLine{"PromotionLetterOnNonPromotion", "position startpos moves e2e4q"},
        BadLine{"BadPromotionLetter", "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8k"},
        BadLine{"MissingPromotionLetter",
                "position fen 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 moves b7b8"},
        BadLine{"WordAfterStartpos", "position startpos e2e4"},
        BadLine{"DepthTooLow", "setoption name Depth value 0"},
        BadLine{"DepthTooHigh", "setoption name Depth value 9"},
        BadLine{"DepthNotANumber", "setoption name Depth value deep"},
        BadLine{"DepthWithoutValue", "setoption name Depth"},
        BadLine{"UnknownOption", "setoption name Hash value 16"},
        BadLine{"SetOptionWithoutName", "setoption value 3"}, BadLine{"GoDepthZero", "go depth 0"},
        BadLine{"GoDepthHuge", "go depth 99999999999999999999"},
        BadLine{"GoDepthNotANumber", "go depth five"}, BadLine{"GoDepthMissing", "go depth"},
        BadLine{"GoUnknownWord", "go faster"}, BadLine{"GoPerftZero", "go perft 0"},
        BadLine{"GoPerftTooDeep", "go perft 11"}, BadLine{"ControlCharacters", "\x01\x02\x7f\xff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UciTest, UnsupportedGoParametersAreNamedAndTheSearchRuns) {
  Send("position startpos");
  // The unsupported nodes limit is named in one error line, and the search still runs to depth 2.
  // That gives the error, two info lines and bestmove.
  const std::vector<std::string> out = Send("go nodes 500 depth 2");
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], "info string error: go nodes is not supported");
  EXPECT_TRUE(StartsWith(out[3], "bestmove "));
}

TEST_F(UciTest, QuitEndsTheSession) {
  // A false result tells the caller that the session has ended.
  EXPECT_FALSE(uci.HandleLine("quit"));
}

}  // namespace
}  // namespace zarbel::engine
