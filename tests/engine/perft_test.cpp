// Leaf counts of the move tree, the way the search walks it: pseudo-legal
// generation completed by TryMove. The counts are the well-known published
// figures for these positions.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

// One row: the position as FEN, how many plies deep Perft walks from it, and the leaf count it
// must return at that depth.
struct PerftRow {
  const char* name;
  const char* fen;
  int depth;
  std::uint64_t leaves;
};

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// kKiwipete and kRookEnding stop after the en-passant field, so these rows also feed ImportFen a
// FEN without halfmove and move counters.
constexpr const char* kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
constexpr const char* kRookEnding = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
constexpr const char* kPromotions =
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
// This is kPromotions with colours swapped and Black to move, so both rows expect the same counts;
// a difference between them points at code that treats the colours differently.
constexpr const char* kPromotionsMirrored =
    "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1";
constexpr const char* kCheckInDepth = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
constexpr const char* kMiddleGame =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const PerftRow& row, std::ostream* os) {
  *os << row.name;
}

// Both the Fast and the Deep suites below instantiate this single parameterised test.
class PerftTest : public ::testing::TestWithParam<PerftRow> {};

TEST_P(PerftTest, CountsLeaves) {
  // Each row gets its own engine, so no board, stack or history carries over from another row.
  auto engine = std::make_unique<OpenEngine>();
  testing::ImportFen(*engine, GetParam().fen);
  EXPECT_EQ(engine->Perft(GetParam().depth), GetParam().leaves);
  // Perft must take back every move it makes; a Ply of 0 afterwards shows each successful TryMove
  // was matched by one UndoMove.
  EXPECT_EQ(engine->Ply, 0);
}

// Names each test after its row, as in Fast/PerftTest.CountsLeaves/Start3, instead of a running
// index.
const auto RowName = [](const auto& info) { return std::string(info.param.name); };

// Depth 1 rows count generated moves that pass TryMove; deeper rows also depend on UndoMove
// restoring rights, en-passant squares and promoted pawns between siblings.
INSTANTIATE_TEST_SUITE_P(
    Fast, PerftTest,
    ::testing::Values(PerftRow{"Start1", kStart, 1, 20}, PerftRow{"Start2", kStart, 2, 400},
                      PerftRow{"Start3", kStart, 3, 8902}, PerftRow{"Start4", kStart, 4, 197281},
                      PerftRow{"Kiwipete1", kKiwipete, 1, 48},
                      PerftRow{"Kiwipete2", kKiwipete, 2, 2039},
                      PerftRow{"Kiwipete3", kKiwipete, 3, 97862},
                      PerftRow{"RookEnding4", kRookEnding, 4, 43238},
                      PerftRow{"RookEnding5", kRookEnding, 5, 674624},
                      PerftRow{"Promotions3", kPromotions, 3, 9467},
                      PerftRow{"PromotionsMirrored3", kPromotionsMirrored, 3, 9467},
                      PerftRow{"CheckInDepth3", kCheckInDepth, 3, 62379},
                      PerftRow{"MiddleGame3", kMiddleGame, 3, 89890}),
    RowName);

// Deep rows: seconds in an optimised build, much longer under sanitizers.
INSTANTIATE_TEST_SUITE_P(Deep, PerftTest,
                         ::testing::Values(PerftRow{"Start5", kStart, 5, 4865609},
                                           PerftRow{"Kiwipete4", kKiwipete, 4, 4085603},
                                           PerftRow{"RookEnding6", kRookEnding, 6, 11030083},
                                           PerftRow{"Promotions4", kPromotions, 4, 422333},
                                           PerftRow{"PromotionsMirrored4", kPromotionsMirrored, 4,
                                                    422333},
                                           PerftRow{"CheckInDepth4", kCheckInDepth, 4, 2103487},
                                           PerftRow{"MiddleGame4", kMiddleGame, 4, 3894594}),
                         RowName);

}  // namespace
}  // namespace zarbel::engine
