// Move generation, making and taking back moves, attack tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/test_support.h"

namespace zarbel::engine {
namespace {

using testing::ImportFen;

// A copy of everything TryMove may change, to show a refused move changed
// nothing.
struct BoardState {
  std::array<std::int32_t, 64> color;
  std::array<std::int32_t, 64> piece;
  int side, opponent, castle, enPassant, fifty, ply;
  bool operator==(const BoardState&) const = default;
};

BoardState StateOf(const EngineInternals& e) {
  return {e.BoardColor,   e.BoardPiece,      e.SideToMove, e.Opponent,
          e.CastleRights, e.EnPassantSquare, e.FiftyCount, e.Ply};
}

// The generated list of the current ply as "e2e4/16" texts.
std::vector<std::string> ListText(const EngineInternals& e) {
  std::vector<std::string> list;
  for (int i = e.FirstMove[e.Ply]; i < e.EndMove[e.Ply]; ++i) {
    list.push_back(MoveText(e.MoveStack[i].Move) + "/" + std::to_string(e.MoveStack[i].Move.Flags));
  }
  return list;
}

// The generated move from..to (first match), or nullptr.
const ScoredMove* FindMove(const EngineInternals& e, std::string_view text) {
  for (int i = e.FirstMove[e.Ply]; i < e.EndMove[e.Ply]; ++i) {
    if (MoveText(e.MoveStack[i].Move) == text) return &e.MoveStack[i];
  }
  return nullptr;
}

class MoveGenTest : public ::testing::Test {
 protected:
  std::unique_ptr<OpenEngine> engine = std::make_unique<OpenEngine>();
  EngineInternals& e = *engine;
};

TEST_F(MoveGenTest, InitialPositionListsPawnsKnightsThenCastlingsByRights) {
  ImportFen(e, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  e.GenerateMoves();
  const std::vector<std::string> expected = {
      "a2a3/16", "a2a4/24", "b2b3/16", "b2b4/24", "c2c3/16", "c2c4/24", "d2d3/16", "d2d4/24",
      "e2e3/16", "e2e4/24", "f2f3/16", "f2f4/24", "g2g3/16", "g2g4/24", "h2h3/16", "h2h4/24",
      "b1a3/0",  "b1c3/0",  "g1f3/0",  "g1h3/0",  "e1g1/2",  "e1c1/2"};
  EXPECT_EQ(ListText(e), expected);
  EXPECT_EQ(e.FirstMove[1], 22);

  // Every ordinary move is legal; the two castlings are refused (squares
  // occupied) and leave the board as it was.
  const BoardState before = StateOf(e);
  for (int i = 0; i < 22; ++i) {
    const EngineMove m = e.MoveStack[i].Move;
    const bool legal = e.TryMove(m);
    EXPECT_EQ(legal, i < 20) << MoveText(m);
    if (legal) e.UndoMove();
    EXPECT_EQ(StateOf(e), before) << MoveText(m);
  }
}

TEST_F(MoveGenTest, BlackListStartsAtA8AndCastlesKingSideFirst) {
  ImportFen(e, "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1");
  e.GenerateMoves();
  const std::vector<std::string> list = ListText(e);
  ASSERT_GE(list.size(), 2u);
  // Rook a8 first; its directions -10 and -1 leave the board, +1 comes next.
  EXPECT_EQ(list.front(), "a8b8/0");
  EXPECT_EQ(list[list.size() - 2], "e8g8/2");
  EXPECT_EQ(list.back(), "e8c8/2");
}

TEST_F(MoveGenTest, CapturesOnlyFromInitialPositionIsEmpty) {
  ImportFen(e, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  e.GenerateCaptures();
  EXPECT_EQ(e.EndMove[0], 0);
  EXPECT_EQ(e.FirstMove[1], 0);
}

TEST_F(MoveGenTest, CaptureScoresPreferValuableVictimThenCheapAttacker) {
  // The pawn c4 and the queen d1 can take the rook on d5, the knight f3 the
  // pawn on e5.
  ImportFen(e, "4k3/8/8/3rp3/2P5/5N2/8/3QK3 w - - 0 1");
  e.GenerateMoves();
  ASSERT_NE(FindMove(e, "c4d5"), nullptr);
  ASSERT_NE(FindMove(e, "d1d5"), nullptr);
  ASSERT_NE(FindMove(e, "f3e5"), nullptr);
  EXPECT_EQ(FindMove(e, "c4d5")->Score, 1000000 + 10 * kRook - kPawn);
  EXPECT_EQ(FindMove(e, "d1d5")->Score, 1000000 + 10 * kRook - kQueen);
  EXPECT_EQ(FindMove(e, "f3e5")->Score, 1000000 + 10 * kPawn - kKnight);
  EXPECT_EQ(FindMove(e, "d1d2")->Score, 0);  // quiet: history, zero here
  e.HistoryScore[59][51] = 7;
  e.GenerateMoves();
  EXPECT_EQ(FindMove(e, "d1d2")->Score, 7);
}

TEST_F(MoveGenTest, PromotionsComeKnightBishopRookQueenWithTheirScores) {
  // b7 may advance to b8 or take the rook on a8; b6 only reaches the 7th rank.
  ImportFen(e, "r3k3/1P6/1P6/8/8/8/8/4K3 w q - 0 1");
  EXPECT_EQ(e.CastleRights, 8);
  e.GenerateMoves();
  const std::vector<std::string> list = ListText(e);
  ASSERT_GE(list.size(), 8u);
  const std::vector<std::string> firstEight(list.begin(), list.begin() + 8);
  EXPECT_EQ(firstEight, (std::vector<std::string>{"b7a8n/49", "b7a8b/49", "b7a8r/49", "b7a8q/49",
                                                  "b7b8n/48", "b7b8b/48", "b7b8r/48", "b7b8q/48"}));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(e.MoveStack[k].Score, 1000000 + 10 * (k + 1));
    EXPECT_EQ(e.MoveStack[k].Move.Promote, k + 1);
    EXPECT_EQ(e.MoveStack[4 + k].Score, 1000000 + 10 * (k + 1));
  }
  // The pawn on b6 stops on b7 (occupied) and makes no promotion.
  EXPECT_EQ(FindMove(e, "b6b7"), nullptr);

  // The promotion is made and taken back.
  const BoardState before = StateOf(e);
  ASSERT_TRUE(e.TryMove(e.MoveStack[3].Move));  // b7xa8=Q
  EXPECT_EQ(e.BoardPiece[0], kQueen);
  EXPECT_EQ(e.BoardColor[0], kWhite);
  EXPECT_EQ(e.CastleRights, 0);
  e.UndoMove();
  EXPECT_EQ(StateOf(e), before);

  // A pawn on the 7th rank also promotes in the capture-only list, by advance;
  // the pawn on b6 adds nothing there.
  e.GenerateCaptures();
  EXPECT_EQ(ListText(e), firstEight);
}

TEST_F(MoveGenTest, EnPassantCaptureIsScoredRemovedAndRestored) {
  ImportFen(e, "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  EXPECT_EQ(e.EnPassantSquare, 19);
  e.GenerateMoves();
  const ScoredMove* ep = FindMove(e, "e5d6");
  ASSERT_NE(ep, nullptr);
  EXPECT_EQ(ep->Move.Flags, 21);
  EXPECT_EQ(ep->Score, 1000000 + 60);
  EXPECT_EQ(ListText(e).back(), "e5d6/21");  // captures en passant close the list

  const BoardState before = StateOf(e);
  ASSERT_TRUE(e.TryMove(ep->Move));
  EXPECT_EQ(e.BoardColor[27], kEmpty);
  EXPECT_EQ(e.BoardPiece[19], kPawn);
  EXPECT_EQ(e.UndoStack[0].Captured, kEmpty);
  EXPECT_EQ(e.FiftyCount, 0);
  e.UndoMove();
  EXPECT_EQ(StateOf(e), before);
  EXPECT_EQ(e.BoardColor[27], kBlack);
  EXPECT_EQ(e.BoardPiece[27], kPawn);
}

struct EdgeCase {
  const char* name;
  const char* fen;
  std::vector<std::string> enPassantMoves;
};

void PrintTo(const EdgeCase& row, std::ostream* os) {
  *os << row.name;
}

class EnPassantEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EnPassantEdgeTest, OnlyTheNeighbouringFileCaptures) {
  auto engine = std::make_unique<OpenEngine>();
  ImportFen(*engine, GetParam().fen);
  engine->GenerateMoves();
  std::vector<std::string> found;
  for (int i = engine->FirstMove[0]; i < engine->EndMove[0]; ++i) {
    if (engine->MoveStack[i].Move.Flags & EnPassantFlag) {
      found.push_back(MoveText(engine->MoveStack[i].Move));
    }
  }
  EXPECT_EQ(found, GetParam().enPassantMoves);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EnPassantEdgeTest,
    ::testing::Values(
        // a6: the pawn on h6 sits at a6 + 7 but on the far side of the board.
        EdgeCase{"WhiteFileA", "4k3/8/7P/pP6/8/8/8/4K3 w - a6 0 1", {"b5a6"}},
        // h6: the pawn on a4 sits at h6 + 9.
        EdgeCase{"WhiteFileH", "4k3/8/8/6Pp/P7/8/8/4K3 w - h6 0 1", {"g5h6"}},
        // a3: the Black pawn on h4 sits at a3 - 9.
        EdgeCase{"BlackFileA", "4k3/8/8/7p/Pp6/8/8/4K3 b - a3 0 1", {"b4a3"}},
        EdgeCase{"BlackBothSides", "4k3/8/8/8/2pPp3/8/8/4K3 b - d3 0 1", {"c4d3", "e4d3"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CastleCase {
  const char* name;
  const char* fen;
  const char* move;
  bool legal;
};

void PrintTo(const CastleCase& row, std::ostream* os) {
  *os << row.name;
}

class CastlingTest : public ::testing::TestWithParam<CastleCase> {};

TEST_P(CastlingTest, RefusedWhenSquaresAreOccupiedOrAttacked) {
  auto engine = std::make_unique<OpenEngine>();
  EngineInternals& e = *engine;
  ImportFen(e, GetParam().fen);
  e.GenerateMoves();
  const ScoredMove* castle = FindMove(e, GetParam().move);
  ASSERT_NE(castle, nullptr);
  ASSERT_EQ(castle->Move.Flags, CastleFlag);
  const BoardState before = StateOf(e);
  const bool legal = e.TryMove(castle->Move);
  EXPECT_EQ(legal, GetParam().legal);
  if (legal) e.UndoMove();
  EXPECT_EQ(StateOf(e), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CastlingTest,
    ::testing::Values(
        CastleCase{"KingSideFree", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
        CastleCase{"KingInCheck", "4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", "e1g1", false},
        CastleCase{"F1Attacked", "4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1g1", false},
        CastleCase{"G1Attacked", "4k3/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", "e1g1", false},
        CastleCase{"F1Occupied", "4k3/8/8/8/8/8/8/R3KB1R w KQ - 0 1", "e1g1", false},
        CastleCase{"G1Occupied", "4k3/8/8/8/8/8/8/R3K1NR w KQ - 0 1", "e1g1", false},
        CastleCase{"H1AttackedOnly", "4k3/8/8/8/8/8/7r/R3K2R w KQ - 0 1", "e1g1", true},
        CastleCase{"QueenSideFree", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
        CastleCase{"B1Occupied", "4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "e1c1", false},
        CastleCase{"C1Occupied", "4k3/8/8/8/8/8/8/R1B1K2R w KQ - 0 1", "e1c1", false},
        CastleCase{"D1Occupied", "4k3/8/8/8/8/8/8/R2QK2R w KQ - 0 1", "e1c1", false},
        CastleCase{"C1Attacked", "4k3/8/8/8/8/8/2r5/R3K2R w KQ - 0 1", "e1c1", false},
        CastleCase{"D1Attacked", "4k3/8/8/8/8/8/3r4/R3K2R w KQ - 0 1", "e1c1", false},
        CastleCase{"B1AttackedOnly", "4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", "e1c1", true},
        CastleCase{"BlackKingSide", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", true},
        CastleCase{"BlackQueenSideD8Attacked", "r3k2r/8/8/8/8/8/8/3RK3 b kq - 0 1", "e8c8", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveGenTest, CastlingMovesTheRookAndDropsBothRightsOfTheSide) {
  ImportFen(e, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  const BoardState before = StateOf(e);
  struct Expect {
    const char* move;
    int rookFrom, rookTo, rightsLeft;
  };
  for (const Expect& x : {Expect{"e1g1", 63, 61, 12}, Expect{"e1c1", 56, 59, 12}}) {
    e.GenerateMoves();
    const ScoredMove* castle = FindMove(e, x.move);
    ASSERT_NE(castle, nullptr);
    ASSERT_TRUE(e.TryMove(castle->Move)) << x.move;
    EXPECT_EQ(e.BoardPiece[x.rookTo], kRook);
    EXPECT_EQ(e.BoardColor[x.rookTo], kWhite);
    EXPECT_EQ(e.BoardColor[x.rookFrom], kEmpty);
    EXPECT_EQ(e.BoardPiece[castle->Move.To], kKing);
    EXPECT_EQ(e.CastleRights, x.rightsLeft);
    EXPECT_EQ(e.UndoStack[0].Captured, kEmpty);
    e.UndoMove();
    EXPECT_EQ(StateOf(e), before) << x.move;
  }
}

TEST_F(MoveGenTest, CastleMaskClearsRightsOfMovedAndCapturedPieces) {
  struct Row {
    const char* fen;
    const char* move;
    int rightsAfter;
  };
  const Row rows[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1e2", 12},  // king leaves e1
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h2", 14},  // rook leaves h1
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a2", 13},  // rook leaves a1
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "h1h8", 10},  // and takes the rook on h8
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "a8a1", 5},   // Black takes on a1
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8d8", 3},   // Black king leaves e8
  };
  for (const Row& row : rows) {
    ImportFen(e, row.fen);
    e.GenerateMoves();
    const ScoredMove* m = FindMove(e, row.move);
    ASSERT_NE(m, nullptr) << row.move;
    ASSERT_TRUE(e.TryMove(m->Move)) << row.move;
    EXPECT_EQ(e.CastleRights, row.rightsAfter) << row.move;
    e.UndoMove();
    EXPECT_EQ(e.CastleRights, 15);
  }
}

TEST_F(MoveGenTest, DoubleStepSetsTheSquarePassedOverForOneMove) {
  ImportFen(e, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  e.GenerateMoves();
  ASSERT_TRUE(e.TryMove(FindMove(e, "e2e4")->Move));
  EXPECT_EQ(e.EnPassantSquare, 44);
  EXPECT_EQ(e.FiftyCount, 0);
  e.GenerateMoves();
  ASSERT_TRUE(e.TryMove(FindMove(e, "g8f6")->Move));
  EXPECT_EQ(e.EnPassantSquare, -1);
  EXPECT_EQ(e.FiftyCount, 1);
  e.GenerateMoves();
  ASSERT_TRUE(e.TryMove(FindMove(e, "e4e5")->Move));
  EXPECT_EQ(e.EnPassantSquare, -1);
  e.GenerateMoves();
  ASSERT_TRUE(e.TryMove(FindMove(e, "d7d5")->Move));
  EXPECT_EQ(e.EnPassantSquare, 19);
  e.UndoMove();
  e.UndoMove();
  e.UndoMove();
  e.UndoMove();
  EXPECT_EQ(e.Ply, 0);
  EXPECT_EQ(e.EnPassantSquare, -1);
}

TEST_F(MoveGenTest, MovesLeavingTheKingAttackedAreRefusedWithoutTrace) {
  struct Row {
    const char* fen;
    const char* move;
  };
  const Row rows[] = {
      {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3"},  // pinned bishop
      {"8/8/8/3k4/8/3K4/8/8 w - - 0 1", "d3d4"},      // next to the enemy king
      {"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", "b5c6"},    // en passant opens the rank
      {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1e2"},    // into the queen's reach
  };
  for (const Row& row : rows) {
    ImportFen(e, row.fen);
    e.GenerateMoves();
    const ScoredMove* m = FindMove(e, row.move);
    ASSERT_NE(m, nullptr) << row.move;
    const BoardState before = StateOf(e);
    EXPECT_FALSE(e.TryMove(m->Move)) << row.move;
    EXPECT_EQ(StateOf(e), before) << row.move;
  }
}

TEST_F(MoveGenTest, AttackTestsSeeThroughNothingButEmptySquares) {
  ImportFen(e, "4k3/8/8/3p4/8/1N6/8/R3K2r w - - 0 1");
  EXPECT_TRUE(e.IsAttacked(57, kWhite));   // b1 by the rook a1
  EXPECT_TRUE(e.IsAttacked(61, kBlack));   // f1 by the rook h1
  EXPECT_TRUE(e.InCheck(kWhite));          // e1 by the rook h1 along the rank
  EXPECT_TRUE(e.IsAttacked(34, kBlack));   // c4 by the pawn d5
  EXPECT_TRUE(e.IsAttacked(36, kBlack));   // e4 by the pawn d5
  EXPECT_FALSE(e.IsAttacked(35, kBlack));  // d4: pawns do not attack ahead
  EXPECT_TRUE(e.IsAttacked(26, kWhite));   // c5 by the knight b3
  EXPECT_FALSE(e.IsAttacked(27, kWhite));  // d5
  EXPECT_FALSE(e.IsAttacked(56, kBlack));  // a1 is shielded by the king on e1
  EXPECT_FALSE(e.InCheck(kBlack));
}

TEST_F(MoveGenTest, NoKingMeansNoCheck) {
  // White has no king; its rook on e1 gives check to the Black king on e8,
  // and the Black queen attacks every square White's king could stand on.
  std::string squares(64, ' ');
  squares[4] = 'k';
  squares[35] = 'q';
  squares[60] = 'R';
  ChessPosition position;
  position.SetText(squares);
  e.ImportPosition(position);
  EXPECT_FALSE(e.InCheck(kWhite));
  EXPECT_TRUE(e.InCheck(kBlack));
  // Every White move is legal: there is no king to leave attacked.
  e.GenerateMoves();
  int legal = 0;
  for (int i = e.FirstMove[0]; i < e.EndMove[0]; ++i) {
    if (e.TryMove(e.MoveStack[i].Move)) {
      ++legal;
      e.UndoMove();
    }
  }
  EXPECT_EQ(legal, e.EndMove[0] - e.FirstMove[0]);
  EXPECT_GT(legal, 0);
}

}  // namespace
}  // namespace zarbel::engine
