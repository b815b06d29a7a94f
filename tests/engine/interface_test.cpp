// What users of the engine see: the count divided by root move, the line in
// the iteration report, the time limit of a search, and the time a move may
// take out of a clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

using namespace std::chrono_literals;

std::string LineText(std::span<const EngineMove> line) {
  std::string text;
  for (const EngineMove move : line) {
    if (!text.empty()) text += ' ';
    text += MoveText(move);
  }
  return text;
}

struct DivideRow {
  const char* fen;
  int depth;
  std::size_t rootMoves;  // legal moves at the root
  const char* first;      // the first of them in generation order, with its count
  std::uint64_t firstLeaves;
  std::uint64_t total;
};

TEST(DivideTest, SplitsThePerftCountByLegalRootMove) {
  const DivideRow rows[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 20, "a2a3", 380, 8902},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, 20, "a2a3", 1, 20},
      // Castlings on both wings are among the 48; the pawn on d5 is the
      // first White piece from a8 on, and takes before it advances.
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2, 48, "d5e6", 46, 2039},
      // Mated: nothing to divide.
      {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 2, 0, "", 0, 0},
  };
  auto engine = std::make_unique<ChessEngine>();
  for (const DivideRow& row : rows) {
    SCOPED_TRACE(row.fen);
    testing::ImportFen(*engine, row.fen);
    std::vector<std::pair<std::string, std::uint64_t>> counts;
    const std::uint64_t total = engine->Divide(row.depth, [&](EngineMove move, std::uint64_t n) {
      counts.emplace_back(MoveText(move), n);
    });
    EXPECT_EQ(total, row.total);
    ASSERT_EQ(counts.size(), row.rootMoves);
    std::uint64_t sum = 0;
    for (const auto& [move, n] : counts) sum += n;
    EXPECT_EQ(sum, total);
    if (!counts.empty()) {
      EXPECT_EQ(counts.front(), std::make_pair(std::string(row.first), row.firstLeaves));
    }
    // The board is left as it was: a plain count agrees.
    EXPECT_EQ(engine->Perft(row.depth), row.total);
  }
}

TEST(DivideTest, AStopEndsItAfterTheReportedMoves) {
  auto engine = std::make_unique<ChessEngine>();
  testing::ImportFen(*engine, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  int reports = 0;
  const std::uint64_t total = engine->Divide(3, [&](EngineMove, std::uint64_t) {
    if (++reports == 2) engine->StopRequested = true;
  });
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(total, 380u + 420u);  // a2a3 and a2a4
  engine->StopRequested = false;
}

TEST(IterationReportTest, CarriesTheLineEachIterationLeft) {
  auto engine = std::make_unique<ChessEngine>();
  testing::ImportFen(*engine, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
  std::vector<std::string> lines;
  engine->OnIteration = [&](const IterationInfo& info) {
    lines.push_back(LineText(info.Line));
    EXPECT_EQ(LineText(info.Line), LineText(engine->PrincipalLine()));
  };
  ASSERT_TRUE(engine->Think(3));
  engine->OnIteration = nullptr;
  // As recorded for this position.
  EXPECT_EQ(lines, (std::vector<std::string>{"e2a6 b4c3 d2c3 e6d5", "e2a6 b4c3 d2c3 e6d5",
                                             "e2a6 e6d5 e5f7 e7f7"}));
  EXPECT_EQ(MoveText(engine->BestMove()), "e2a6");
}

TEST(TimeLimitTest, ASearchOutOfTimeStopsAndLeavesTheEngineAsBefore) {
  constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  auto engine = std::make_unique<ChessEngine>();
  testing::ImportFen(*engine, kStart);
  int reports = 0;
  std::string lastLine;
  engine->OnIteration = [&](const IterationInfo& info) {
    ++reports;
    lastLine = LineText(info.Line);
  };
  // No depth limit to speak of: only the time ends this search.
  EXPECT_FALSE(engine->Think(SearchLimits{kMaxGoDepth, 1ms}));
  engine->OnIteration = nullptr;
  EXPECT_LT(reports, kMaxGoDepth);
  EXPECT_FALSE(engine->StopRequested);  // the caller's flag is left alone
  EXPECT_TRUE(engine->HasLegalMove());  // stopped, not without a move
  if (reports > 0) {
    EXPECT_FALSE(lastLine.empty());
  }

  // The next search has no time limit unless it is given one, and works as
  // a new engine's does.
  engine->Reset();
  testing::ImportFen(*engine, kStart);
  ASSERT_TRUE(engine->Think(3));
  EXPECT_EQ(engine->Nodes(), 1857u);
  EXPECT_EQ(LineText(engine->PrincipalLine()), "d2d4 d7d5 b1c3");

  // A generous limit changes nothing in a search that ends by depth.
  engine->Reset();
  testing::ImportFen(*engine, kStart);
  ASSERT_TRUE(engine->Think(SearchLimits{3, 1h}));
  EXPECT_EQ(engine->Nodes(), 1857u);
}

TEST(MoveTimeBudgetTest, ShareOfTheClockPlusIncrementWithAReserve) {
  struct Row {
    std::int64_t timeLeft, increment, movesToGo, budget;
  };
  const Row rows[] = {
      {3000, 0, 0, 100},       // 30 moves assumed
      {3000, 0, -4, 100},      // nonsense counts as unknown
      {3000, 0, 10, 300},      // ten moves to the time control
      {60000, 1000, 0, 2750},  // plus three quarters of the increment
      {100, 0, 1, 50},         // the last move before the control keeps 50 ms
      {100, 1000, 0, 50},      // an increment cannot eat the reserve
      {40, 0, 1, 20},          // a short clock keeps half
      {0, 0, 0, 1},            // never less than 1 ms
      {-50, -10, 0, 1},        // an overdrawn clock counts as empty
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MoveTimeBudget(row.timeLeft, row.increment, row.movesToGo).count(), row.budget)
        << row.timeLeft << " " << row.increment << " " << row.movesToGo;
  }
}

}  // namespace
}  // namespace zarbel::engine
