// The engine against its plain copy: move lists with scores, legality,
// boards after each move, evaluation, leaf counts and whole searches must be
// the same on every position. Positions come from random games out of known
// openings and from random hand-made boards (several kings or none, pawns on
// their last rank, castling rights without king or rook).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/reference/reference_engine.h"
#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

using reference::ReferenceEngine;

// A small generator with a fixed sequence on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next(std::uint32_t bound) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33) % bound;
  }

 private:
  std::uint64_t state_;
};

constexpr const char* kOpenings[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "8/5pk1/6p1/8/8/6P1/1Q3PK1/3q4 w - - 0 1",
    "8/1P4k1/8/8/8/8/5p2/2K5 w - - 0 1",
};

// Positions met on random games of up to 60 plies from the openings.
std::vector<ChessPosition> PlayedPositions(int count, std::uint64_t seed) {
  Random random(seed);
  auto scratch = std::make_unique<OpenEngine>();
  std::vector<ChessPosition> positions;
  while (static_cast<int>(positions.size()) < count) {
    ChessPosition position = testing::PositionFromFen(kOpenings[random.Next(std::size(kOpenings))]);
    const int plies = static_cast<int>(random.Next(60));
    for (int ply = 0; ply < plies; ++ply) {
      testing::Import(*scratch, position);
      scratch->GenerateMoves();
      std::vector<EngineMove> legal;
      for (int i = scratch->FirstMove[0]; i < scratch->EndMove[0]; ++i) {
        if (scratch->TryMove(scratch->MoveStack[i].Move)) {
          legal.push_back(scratch->MoveStack[i].Move);
          scratch->UndoMove();
        }
      }
      if (legal.empty()) break;
      std::string error;
      const std::string move = MoveText(legal[random.Next(legal.size())]);
      if (!PlayMoveText(scratch->Engine(), position, move, error)) {
        ADD_FAILURE() << error;
        break;
      }
    }
    positions.push_back(position);
  }
  return positions;
}

// Boards no game reaches: random pieces on random squares, any number of
// kings, random castling rights; no en-passant square.
std::vector<ChessPosition> HandMadePositions(int count, std::uint64_t seed) {
  Random random(seed);
  constexpr std::string_view kPieces = "KQRBNPPPkqrbnppp";
  std::vector<ChessPosition> positions;
  for (int n = 0; n < count; ++n) {
    ChessPosition position;
    const int pieces = 2 + static_cast<int>(random.Next(14));
    // A random square: the piece is drawn first, then its square.
    auto anySquare = [&random] { return SquareOfEngineIndex(static_cast<int>(random.Next(64))); };
    for (int i = 0; i < pieces; ++i) {
      const char piece = kPieces[random.Next(kPieces.size())];
      position.Set(anySquare(), piece);
    }
    // Usually one king each; sometimes none or two.
    if (random.Next(4) != 0) position.Set(anySquare(), 'K');
    if (random.Next(4) != 0) position.Set(anySquare(), 'k');
    position.whiteToMove = random.Next(2) == 0;
    position.castling = CastleSet(static_cast<std::uint8_t>(random.Next(16)));
    positions.push_back(position);
  }
  return positions;
}

template <typename Engine>
void ImportInto(Engine& engine, const ChessPosition& position) {
  engine.ImportPosition(position);
}

template <typename Engine>
std::vector<std::pair<std::uint32_t, int>> List(const Engine& engine) {
  std::vector<std::pair<std::uint32_t, int>> list;
  for (int i = engine.FirstMove[engine.Ply]; i < engine.EndMove[engine.Ply]; ++i) {
    list.emplace_back(engine.MoveStack[i].Move.Value(), engine.MoveStack[i].Score);
  }
  return list;
}

template <typename Engine>
std::string LineOf(const Engine& engine) {
  std::string line;
  for (int j = 0; j < engine.PVLength[0]; ++j)
    line += MoveText(engine.PrincipalVariation[0][j]) + " ";
  return line;
}

// Lists, legality, boards after each move, evaluation and check tests.
void CompareBoardWork(EngineInternals& fast, ReferenceEngine& plain,
                      const ChessPosition& position) {
  const std::string fen = ToFen(position);
  ImportInto(fast, position);
  ImportInto(plain, position);
  fast.BuildEvalTables();
  plain.BuildEvalTables();
  ASSERT_EQ(fast.EvalTable, plain.EvalTable) << fen;
  ASSERT_EQ(fast.Evaluate(), plain.Evaluate()) << fen;
  for (int side : {kWhite, kBlack}) ASSERT_EQ(fast.InCheck(side), plain.InCheck(side)) << fen;

  fast.GenerateCaptures();
  plain.GenerateCaptures();
  ASSERT_EQ(List(fast), List(plain)) << fen;
  fast.GenerateMoves();
  plain.GenerateMoves();
  ASSERT_EQ(List(fast), List(plain)) << fen;
  for (int i = fast.FirstMove[0]; i < fast.EndMove[0]; ++i) {
    const EngineMove m = fast.MoveStack[i].Move;
    const bool legal = fast.TryMove(m);
    ASSERT_EQ(legal, plain.TryMove(m)) << fen << " " << MoveText(m);
    ASSERT_EQ(fast.BoardColor, plain.BoardColor) << fen << " " << MoveText(m);
    ASSERT_EQ(fast.BoardPiece, plain.BoardPiece) << fen << " " << MoveText(m);
    if (!legal) continue;
    ASSERT_EQ(fast.CastleRights, plain.CastleRights);
    ASSERT_EQ(fast.EnPassantSquare, plain.EnPassantSquare);
    ASSERT_EQ(fast.FiftyCount, plain.FiftyCount);
    ASSERT_EQ(fast.Evaluate(), plain.Evaluate()) << fen << " " << MoveText(m);
    for (int side : {kWhite, kBlack}) ASSERT_EQ(fast.InCheck(side), plain.InCheck(side));
    fast.GenerateMoves();
    plain.GenerateMoves();
    ASSERT_EQ(List(fast), List(plain)) << fen << " " << MoveText(m);
    fast.UndoMove();
    plain.UndoMove();
    ASSERT_EQ(fast.BoardColor, plain.BoardColor);
    ASSERT_EQ(fast.BoardPiece, plain.BoardPiece);
    ASSERT_EQ(fast.Evaluate(), plain.Evaluate()) << fen << " " << MoveText(m);
  }
}

void CompareSearch(EngineInternals& fast, ReferenceEngine& plain, const ChessPosition& position,
                   int depth) {
  ImportInto(fast, position);
  ImportInto(plain, position);
  int fastScore = 0;
  int plainScore = 0;
  fast.OnIteration = [&](const IterationInfo& info) { fastScore = info.Score; };
  plain.OnIteration = [&](const reference::IterationInfo& info) { plainScore = info.Score; };
  const bool fastMoved = fast.Think(depth);
  const bool plainMoved = plain.Think(depth);
  fast.OnIteration = nullptr;
  plain.OnIteration = nullptr;
  const std::string fen = ToFen(position);
  ASSERT_EQ(fastMoved, plainMoved) << fen;
  ASSERT_EQ(LineOf(fast), LineOf(plain)) << fen;
  ASSERT_EQ(fast.NodeCount, plain.NodeCount) << fen;
  ASSERT_EQ(fastScore, plainScore) << fen;
  ASSERT_EQ(fast.HistoryScore, plain.HistoryScore) << fen;
  ASSERT_EQ(fast.PrincipalVariation, plain.PrincipalVariation) << fen;
}

class DifferentialTest : public ::testing::Test {
 protected:
  std::unique_ptr<OpenEngine> fast = std::make_unique<OpenEngine>();
  std::unique_ptr<ReferenceEngine> plain = std::make_unique<ReferenceEngine>();
};

// Sizes of the comparisons: a quick set for every build, a thorough one for
// the optimised build (labelled slow: the plain copy is slow under the
// sanitizers).
struct Sizes {
  int played;       // positions from random games
  int handMade;     // random boards
  int perftPlayed;  // of those, counted to depth 3 resp. 2
  int perftHandMade;
  int searchesPlayed;    // searched to searchDepth
  int searchesHandMade;  // searched one ply less
  int searchDepth;
};

// Crowded random boards can have huge capture searches, so the quick sets
// search only played positions.
constexpr Sizes kQuickBoardWork = {150, 300, 0, 0, 0, 0, 3};
constexpr Sizes kQuickLeafCounts = {0, 0, 6, 30, 0, 0, 3};
constexpr Sizes kQuickSearches = {0, 0, 0, 0, 8, 0, 2};
constexpr Sizes kThorough = {1500, 3000, 80, 300, 80, 80, 4};

void CompareAll(EngineInternals& fast, ReferenceEngine& plain, const Sizes& sizes,
                std::uint64_t seed) {
  for (const ChessPosition& position : PlayedPositions(sizes.played, seed)) {
    ASSERT_NO_FATAL_FAILURE(CompareBoardWork(fast, plain, position));
  }
  for (const ChessPosition& position : HandMadePositions(sizes.handMade, seed + 1)) {
    ASSERT_NO_FATAL_FAILURE(CompareBoardWork(fast, plain, position));
  }
  for (const ChessPosition& position : PlayedPositions(sizes.perftPlayed, seed + 2)) {
    ImportInto(fast, position);
    ImportInto(plain, position);
    ASSERT_EQ(fast.Perft(3), plain.Perft(3)) << ToFen(position);
  }
  for (const ChessPosition& position : HandMadePositions(sizes.perftHandMade, seed + 3)) {
    ImportInto(fast, position);
    ImportInto(plain, position);
    ASSERT_EQ(fast.Perft(2), plain.Perft(2)) << ToFen(position);
  }
  // One pair of engines searches a series of positions, so that each search
  // begins with the line the one before left behind.
  for (const ChessPosition& position : PlayedPositions(sizes.searchesPlayed, seed + 4)) {
    ASSERT_NO_FATAL_FAILURE(CompareSearch(fast, plain, position, sizes.searchDepth));
  }
  for (const ChessPosition& position : HandMadePositions(sizes.searchesHandMade, seed + 5)) {
    ASSERT_NO_FATAL_FAILURE(CompareSearch(fast, plain, position, sizes.searchDepth - 1));
  }
}

TEST_F(DifferentialTest, QuickBoardWork) {
  CompareAll(*fast, *plain, kQuickBoardWork, 1);
}

TEST_F(DifferentialTest, QuickLeafCounts) {
  CompareAll(*fast, *plain, kQuickLeafCounts, 1);
}

TEST_F(DifferentialTest, QuickSearches) {
  CompareAll(*fast, *plain, kQuickSearches, 1);
}

TEST_F(DifferentialTest, DeeperComparison) {
  CompareAll(*fast, *plain, kThorough, 100);
}

}  // namespace
}  // namespace zarbel::engine
