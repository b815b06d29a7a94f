// The search: chosen moves and scores, move ordering, check extension,
// history, stopping, and the line kept from search to search.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

using testing::ImportFen;

std::unique_ptr<OpenEngine> NewEngine() {
  return std::make_unique<OpenEngine>();
}

// Runs Think and collects the per-iteration reports.
struct ThinkResult {
  bool moved = false;
  std::vector<IterationInfo> iterations;
};

ThinkResult ThinkAbout(EngineInternals& e, std::string_view fen, int depth) {
  ThinkResult result;
  ImportFen(e, fen);
  e.OnIteration = [&](const IterationInfo& info) { result.iterations.push_back(info); };
  result.moved = e.Think(depth);
  e.OnIteration = nullptr;
  return result;
}

std::string LineText(const EngineInternals& e) {
  std::string line;
  for (int j = 0; j < e.PVLength[0]; ++j) {
    if (j > 0) line += ' ';
    line += MoveText(e.PrincipalVariation[0][j]);
  }
  return line;
}

// The value of each legal root move with a full window, in generation order.
std::vector<std::pair<std::string, int>> RootValues(EngineInternals& e, std::string_view fen,
                                                    int depth) {
  ImportFen(e, fen);
  e.BuildEvalTables();
  e.GenerateMoves();
  std::vector<EngineMove> moves;
  for (int i = e.FirstMove[0]; i < e.EndMove[0]; ++i) moves.push_back(e.MoveStack[i].Move);
  std::vector<std::pair<std::string, int>> values;
  for (EngineMove m : moves) {
    if (!e.TryMove(m)) continue;
    values.emplace_back(MoveText(m), -e.Search(-kInfinity, kInfinity, depth - 1));
    e.UndoMove();
  }
  return values;
}

struct MateRow {
  const char* name;
  const char* fen;
  const char* mate;
};

void PrintTo(const MateRow& row, std::ostream* os) {
  *os << row.name;
}

class MateInOneTest : public ::testing::TestWithParam<MateRow> {};

TEST_P(MateInOneTest, FoundAtDepthOneWithScore9999) {
  auto e = NewEngine();
  const ThinkResult result = ThinkAbout(*e, GetParam().fen, 1);
  ASSERT_TRUE(result.moved);
  EXPECT_EQ(MoveText(e->PrincipalVariation[0][0]), GetParam().mate);
  ASSERT_EQ(result.iterations.size(), 1u);
  EXPECT_EQ(result.iterations[0].Score, kMateScore - 1);
  EXPECT_EQ(e->PVLength[0], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MateInOneTest,
    ::testing::Values(MateRow{"BackRank", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8"},
                      MateRow{"BlackQueen", "8/8/8/8/8/1k6/2q5/K7 b - - 0 1", "c2b2"},
                      MateRow{"ByPromotion", "7k/4P3/7K/8/8/8/8/8 w - - 0 1", "e7e8q"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTest, StalemateIsValuedByEvaluateAtDepthOneAndZeroDeeper) {
  // c8=Q stalemates the king on a7: at depth 1 the capture search stands pat
  // on Evaluate and the queen looks best; from depth 2 on it is worth 0 and
  // c8=R, which keeps the game going, is chosen.
  constexpr const char* kFen = "8/k1P5/8/K7/8/8/8/8 w - - 0 1";
  auto e = NewEngine();
  const ThinkResult shallow = ThinkAbout(*e, kFen, 1);
  ASSERT_TRUE(shallow.moved);
  EXPECT_EQ(MoveText(e->PrincipalVariation[0][0]), "c7c8q");

  // The depth-1 score is the evaluation after the queen promotion.
  ImportFen(*e, kFen);
  e->BuildEvalTables();
  e->GenerateMoves();
  EngineMove queen{};
  for (int i = e->FirstMove[0]; i < e->EndMove[0]; ++i) {
    if (MoveText(e->MoveStack[i].Move) == "c7c8q") queen = e->MoveStack[i].Move;
  }
  ASSERT_TRUE(e->TryMove(queen));
  const int evaluation = e->Evaluate();
  EXPECT_NE(evaluation, 0);
  EXPECT_EQ(shallow.iterations.at(0).Score, -evaluation);
  EXPECT_EQ(e->Search(-kInfinity, kInfinity, 1), 0);  // stalemate
  e->UndoMove();

  auto deeper = NewEngine();
  const ThinkResult deep = ThinkAbout(*deeper, kFen, 2);
  ASSERT_TRUE(deep.moved);
  EXPECT_EQ(MoveText(deeper->PrincipalVariation[0][0]), "c7c8r");
  EXPECT_GT(deep.iterations.at(1).Score, 0);
}

struct HistoryRow {
  const char* name;
  const char* fen;  // White has exactly one legal move, a1-a2
  int depth;
  int history;  // what a1-a2 gained: the sum of its (extended) depths
};

void PrintTo(const HistoryRow& row, std::ostream* os) {
  *os << row.name;
}

class CheckExtensionTest : public ::testing::TestWithParam<HistoryRow> {};

TEST_P(CheckExtensionTest, ASideInCheckSearchesOnePlyDeeper) {
  auto e = NewEngine();
  const ThinkResult result = ThinkAbout(*e, GetParam().fen, GetParam().depth);
  ASSERT_TRUE(result.moved);
  EXPECT_EQ(MoveText(e->PrincipalVariation[0][0]), "a1a2");
  EXPECT_EQ(e->HistoryScore[56][48], GetParam().history);
}

INSTANTIATE_TEST_SUITE_P(Examples, CheckExtensionTest,
                         ::testing::Values(
                             // Iteration 1 adds 1, iteration 2 adds 2 ...
                             HistoryRow{"QuietDepth1", "8/8/8/8/8/8/2k5/K7 w - - 0 1", 1, 1},
                             HistoryRow{"QuietDepth2", "8/8/8/8/8/8/2k5/K7 w - - 0 1", 2, 1 + 2},
                             // ... and one more each when the root is in check (bishop c3).
                             HistoryRow{"InCheckDepth1", "8/8/8/8/8/2b5/2k5/K7 w - - 0 1", 1, 2},
                             HistoryRow{"InCheckDepth2", "8/8/8/8/8/2b5/2k5/K7 w - - 0 1", 2,
                                        2 + 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTest, InCheckAtDepthZeroTheCaptureSearchTriesEveryEvasion) {
  // After Qc8+ the king on a8 has one way out, the quiet Ka7. With depth 0
  // left the capture search must find it instead of standing pat.
  auto e = NewEngine();
  ImportFen(*e, "k7/8/2Q5/8/8/8/8/K7 w - - 0 1");
  e->BuildEvalTables();
  e->GenerateMoves();
  EngineMove check{};
  for (int i = e->FirstMove[0]; i < e->EndMove[0]; ++i) {
    if (MoveText(e->MoveStack[i].Move) == "c6c8") check = e->MoveStack[i].Move;
  }
  ASSERT_TRUE(e->TryMove(check));
  ASSERT_TRUE(e->InCheck(kBlack));
  const std::uint64_t before = e->NodeCount;
  const int value = e->Quiesce(-kInfinity, kInfinity);
  EXPECT_GE(e->NodeCount - before, 2u);  // the evasion's own capture search ran
  EXPECT_GT(value, -kMateScore + kMaxPly);
  EXPECT_EQ(e->PVLength[1], 2);
  EXPECT_EQ(MoveText(e->PrincipalVariation[1][1]), "a8a7");
  e->UndoMove();
}

TEST(SearchTest, EqualScoresKeepTheMoveSearchedFirst) {
  // King and rook against king, no captures anywhere: the moves are tried in
  // generation order, and the king steps to d2, e2 and f2 all gain the same.
  constexpr const char* kFen = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1";
  auto e = NewEngine();
  const auto values = RootValues(*e, kFen, 1);
  int best = values.front().second;
  for (const auto& [move, value] : values) best = std::max(best, value);
  std::vector<std::string> bestMoves;
  for (const auto& [move, value] : values) {
    if (value == best) bestMoves.push_back(move);
  }
  ASSERT_GE(bestMoves.size(), 2u);

  auto fresh = NewEngine();
  ASSERT_TRUE(ThinkAbout(*fresh, kFen, 1).moved);
  EXPECT_EQ(MoveText(fresh->PrincipalVariation[0][0]), bestMoves.front());
  EXPECT_EQ(bestMoves.front(), "e1d2");
}

TEST(SearchTest, HistoryIsClearedAtTheStartOfEverySearch) {
  constexpr const char* kFen =
      "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
  auto dirty = NewEngine();
  for (auto& row : dirty->HistoryScore) row.fill(12345);
  auto clean = NewEngine();
  ThinkAbout(*dirty, kFen, 3);
  ThinkAbout(*clean, kFen, 3);
  EXPECT_EQ(dirty->HistoryScore, clean->HistoryScore);
  EXPECT_EQ(dirty->NodeCount, clean->NodeCount);
  EXPECT_EQ(LineText(*dirty), LineText(*clean));
}

TEST(SearchTest, SameSearchesGiveTheSameLinesAndNodes) {
  constexpr const char* kFen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
  auto a = NewEngine();
  auto b = NewEngine();
  ThinkAbout(*a, kFen, 3);
  ThinkAbout(*b, kFen, 3);
  EXPECT_EQ(LineText(*a), LineText(*b));
  EXPECT_EQ(a->NodeCount, b->NodeCount);

  // A second search on the same object starts from the line left behind,
  // which changes its order of work (and so its node count), not here its
  // choice.
  const std::string first = LineText(*a);
  const std::uint64_t firstNodes = a->NodeCount;
  ThinkAbout(*a, kFen, 3);
  EXPECT_EQ(MoveText(a->PrincipalVariation[0][0]), first.substr(0, 4));
  EXPECT_NE(a->NodeCount, firstNodes);

  // Reset makes it new again.
  a->Reset();
  ThinkAbout(*a, kFen, 3);
  EXPECT_EQ(LineText(*a), first);
  EXPECT_EQ(a->NodeCount, firstNodes);
}

TEST(SearchTest, FirstLegalMoveFollowsTheGenerationOrder) {
  struct Row {
    const char* fen;
    const char* move;  // empty: none
  };
  const Row rows[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "a2a3"},
      // The pinned bishop is listed first; none of its moves is legal.
      {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e1d2"},
      {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", ""},
      {"k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", ""},
  };
  auto e = NewEngine();
  for (const Row& row : rows) {
    ImportFen(*e, row.fen);
    EngineMove move{};
    const bool found = e->FirstLegalMove(move);
    EXPECT_EQ(found ? MoveText(move) : "", row.move) << row.fen;
    EXPECT_EQ(e->HasLegalMove(), found);
    EXPECT_EQ(e->Ply, 0);
  }
}

TEST(SearchTest, ResetMakesTheEngineAsNew) {
  auto used = NewEngine();
  ThinkAbout(*used, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3);
  used->Reset();
  auto fresh = NewEngine();
  EXPECT_EQ(used->PrincipalVariation, fresh->PrincipalVariation);
  EXPECT_EQ(used->PVLength, fresh->PVLength);
  EXPECT_EQ(used->HistoryScore, fresh->HistoryScore);
  EXPECT_EQ(used->EvalTable, fresh->EvalTable);
  EXPECT_EQ(used->BoardColor, fresh->BoardColor);
  EXPECT_EQ(used->BoardPiece, fresh->BoardPiece);
  EXPECT_EQ(used->Evaluate(), fresh->Evaluate());
}

TEST(SearchTest, TheIterationReportChangesNothing) {
  constexpr const char* kFen =
      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
  auto reported = NewEngine();
  auto silent = NewEngine();
  const ThinkResult result = ThinkAbout(*reported, kFen, 3);
  ImportFen(*silent, kFen);
  ASSERT_TRUE(silent->Think(3));
  ASSERT_EQ(result.iterations.size(), 3u);
  for (int d = 0; d < 3; ++d) EXPECT_EQ(result.iterations[d].Depth, d + 1);
  EXPECT_EQ(result.iterations[2].Nodes, silent->NodeCount);
  EXPECT_EQ(LineText(*reported), LineText(*silent));
  EXPECT_EQ(reported->HistoryScore, silent->HistoryScore);
}

TEST(SearchTest, AStopRequestAbandonsTheSearchWithoutAMove) {
  constexpr const char* kFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  auto e = NewEngine();
  ImportFen(*e, kFen);
  e->StopRequested = true;
  EXPECT_FALSE(e->Think(4));
  EXPECT_EQ(e->NodeCount, 0u);  // no iteration began
  EXPECT_EQ(e->PrincipalVariation[0][0], EngineMove{});

  // A stop during the second iteration: no further iteration is reported.
  e->StopRequested = false;
  int reports = 0;
  ImportFen(*e, kFen);
  e->OnIteration = [&](const IterationInfo&) {
    if (++reports == 1) e->StopRequested = true;
  };
  EXPECT_FALSE(e->Think(4));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(e->Ply, 0);
  e->OnIteration = nullptr;
  e->StopRequested = false;
}

struct NoMoveRow {
  const char* name;
  const char* fen;
  int score;  // what the root search returns
};

void PrintTo(const NoMoveRow& row, std::ostream* os) {
  *os << row.name;
}

class NoLegalMoveTest : public ::testing::TestWithParam<NoMoveRow> {};

TEST_P(NoLegalMoveTest, ReportsNoMoveAndKeepsTheEarlierLine) {
  auto e = NewEngine();
  ASSERT_TRUE(ThinkAbout(*e, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2).moved);
  const EngineMove earlier = e->PrincipalVariation[0][0];
  const ThinkResult result = ThinkAbout(*e, GetParam().fen, 3);
  EXPECT_FALSE(result.moved);
  EXPECT_FALSE(e->StopRequested);
  EXPECT_FALSE(e->HasLegalMove());  // tells "no move" from "stopped"
  EXPECT_EQ(e->PrincipalVariation[0][0], earlier);
  ASSERT_EQ(result.iterations.size(), 3u);
  for (const IterationInfo& info : result.iterations) EXPECT_EQ(info.Score, GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, NoLegalMoveTest,
    ::testing::Values(NoMoveRow{"Checkmated", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", -kMateScore},
                      NoMoveRow{"Stalemated", "k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarbel::engine
