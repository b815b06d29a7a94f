// Static evaluation: the tables built per search and the terms of Evaluate.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

struct EvalRow {
  const char* name;
  const char* fen;  // evaluated with White to move and with Black to move
  int whiteToMoveScore;
};

void PrintTo(const EvalRow& row, std::ostream* os) {
  *os << row.name;
}

class EvaluateTest : public ::testing::TestWithParam<EvalRow> {};

TEST_P(EvaluateTest, ScoresFromTheSideToMove) {
  auto engine = std::make_unique<OpenEngine>();
  ChessPosition position = testing::PositionFromFen(GetParam().fen);
  position.whiteToMove = true;
  testing::Import(*engine, position);
  engine->BuildEvalTables();
  EXPECT_EQ(engine->Evaluate(), GetParam().whiteToMoveScore);

  // The same position and tables from Black's side: the exact negation.
  position.whiteToMove = false;
  testing::Import(*engine, position);
  engine->BuildEvalTables();
  EXPECT_EQ(engine->Evaluate(), -GetParam().whiteToMoveScore);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EvaluateTest,
    ::testing::Values(
        EvalRow{"Initial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
        // End-game king tables: d4 is worth 10, e8 -5.
        EvalRow{"KingsOnly", "4k3/8/8/8/3K4/8/8/8 w - - 0 1", 15},
        // The e4 pawn is isolated on a file without enemy pawns (-30) and
        // passed (+2 x 108): 108 - 5 - 30 + 216 + 5.
        EvalRow{"PassedIsolatedPawn", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1", 294},
        // Rook on a file without own pawns (+10, the Black pawn withholds 5)
        // against an isolated passed pawn on a7: (500 - 5 + 10) - (100 - 5 - 30 + 200).
        EvalRow{"RookAgainstPawn", "4k3/p7/8/8/8/8/8/R3K3 w - - 0 1", 240},
        // Pawns e3 (104) and e2 (80): doubled -5 each, isolated -30 each,
        // passed +2 x entry each; the kings' -5 cancel: 184 - 10 - 60 + 368.
        EvalRow{"DoubledPawns", "4k3/8/8/8/8/4P3/4P3/4K3 w - - 0 1", 482}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EvalTablesTest, KingShelterDependsOnEnemyPieceMaterial) {
  auto engine = std::make_unique<OpenEngine>();
  EngineInternals& e = *engine;
  // Black holds queen, two rooks and a knight: 900 + 1000 + 300 > 1400.
  testing::ImportFen(e, "r2qk1nr/8/8/8/8/8/6P1/6K1 w - - 0 1");
  e.BuildEvalTables();
  EXPECT_EQ(e.EvalTable[kWhite][kPawn][54], 120);  // g2: 100 + 0 + 20
  EXPECT_EQ(e.EvalTable[kWhite][kPawn][46], 112);  // g3: 100 + 2 + 10
  EXPECT_EQ(e.EvalTable[kWhite][kPawn][38], 109);  // g4: 100 + 4 + 5
  EXPECT_EQ(e.EvalTable[kWhite][kPawn][51], 80);   // d2: no shelter on the d file
  EXPECT_EQ(e.EvalTable[kWhite][kKing][62], 10);   // g1 in the middle-game table
  EXPECT_EQ(e.EvalTable[kWhite][kKing][36], -40);

  // Exactly 1400 (queen, rook): the end-game table and no shelter.
  testing::ImportFen(e, "3qk2r/8/8/8/8/8/6P1/6K1 w - - 0 1");
  e.BuildEvalTables();
  EXPECT_EQ(e.EvalTable[kWhite][kPawn][54], 100);
  EXPECT_EQ(e.EvalTable[kWhite][kPawn][46], 102);
  EXPECT_EQ(e.EvalTable[kWhite][kKing][62], -5);
  EXPECT_EQ(e.EvalTable[kWhite][kKing][35], 10);
}

TEST(EvalTablesTest, BlackReadsMirroredTablesAndShelter) {
  auto engine = std::make_unique<OpenEngine>();
  EngineInternals& e = *engine;
  // Black's king on b8, White with more than 1400 in pieces.
  testing::ImportFen(e, "1k6/8/8/8/8/8/8/RQR1K1N1 w - - 0 1");
  e.BuildEvalTables();
  EXPECT_EQ(e.EvalTable[kBlack][kPawn][9], 120);    // b7 mirrors b2: 100 + 0 + 20
  EXPECT_EQ(e.EvalTable[kBlack][kPawn][17], 112);   // b6 mirrors b3
  EXPECT_EQ(e.EvalTable[kBlack][kPawn][14], 100);   // g7: king side gets nothing
  EXPECT_EQ(e.EvalTable[kBlack][kPawn][11], 80);    // d7 mirrors d2 (-20)
  EXPECT_EQ(e.EvalTable[kBlack][kKing][2], 10);     // c8 mirrors c1
  EXPECT_EQ(e.EvalTable[kBlack][kKnight][0], 280);  // a8 mirrors a1 (-20)
  EXPECT_EQ(e.EvalTable[kBlack][kRook][30], 500);
  EXPECT_EQ(e.EvalTable[kBlack][kQueen][30], 900);
  // White's king is judged by Black's pieces: none, so the end-game table.
  EXPECT_EQ(e.EvalTable[kWhite][kKing][60], -5);
}

TEST(EvalTablesTest, TablesAreTakenFromTheRootAndKeptDuringTheSearch) {
  auto engine = std::make_unique<OpenEngine>();
  EngineInternals& e = *engine;
  testing::ImportFen(e, "r2qk1nr/8/8/8/8/8/6P1/6K1 w - - 0 1");
  e.BuildEvalTables();
  const auto tables = e.EvalTable;
  // Evaluate reads the tables only; making moves does not rebuild them.
  e.GenerateMoves();
  for (int i = e.FirstMove[0]; i < e.EndMove[0]; ++i) {
    if (e.TryMove(e.MoveStack[i].Move)) {
      e.Evaluate();
      e.UndoMove();
    }
  }
  EXPECT_EQ(e.EvalTable, tables);
}

}  // namespace
}  // namespace zarbel::engine
