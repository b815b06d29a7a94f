// The rules judged on positions that belong to no game: read from FEN (or a
// FEN placement), no record, no view.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/fen.h"
#include "game/rules.h"
#include "tests/game/board_text.h"

using namespace zarbel;

namespace {

using enum Square;

ChessPosition FromFen(const char* fen) {
  ChessPosition p;
  const FenError error = ParseFen(fen, p);
  EXPECT_EQ(error, std::nullopt) << fen;
  return p;
}

// The squares of a FEN placement; White to move, no castling, no en-passant
// square.
ChessPosition Placed(std::string_view placement) {
  ChessPosition p;
  p.SetText(BoardText(placement));
  return p;
}

TEST(Rules, LegalMovesOfAPositionOutsideAnyGame) {
  struct Row {
    const char* fen;
    Square from;
    Square to;
    bool legal;
  };
  for (const Row& row : {
           Row{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", E2, E4, true},
           Row{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", E7, E5, false},
           Row{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", E7, E5, true},
           // En passant from the square in the value, and the pin it uncovers.
           Row{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", E5, D6, true},
           Row{"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", E5, D6, false},
           Row{"8/8/8/KPp4r/8/8/8/7k w - c6 0 1", B5, C6, false},
           // Castling by the set in the value and the squares on the board.
           Row{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", E1, G1, true},
           Row{"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", E1, G1, false},
           Row{"r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", E1, G1, false},
           Row{"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", E8, C8, true},
           // A pinned piece stays.
           Row{"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", E2, D3, false},
           Row{"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", ToSquare(0), E4, false},
       }) {
    EXPECT_EQ(IsLegalMove(FromFen(row.fen), row.from, row.to), row.legal)
        << row.fen << " " << SquareName(row.from) << SquareName(row.to);
  }
}

TEST(Rules, CheckMateStalemateAndPlay) {
  struct Row {
    const char* fen;
    bool inCheck;
    bool hasMove;
  };
  for (const Row& row : {
           Row{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false, true},
           Row{"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 0 1", true, false},
           Row{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false, false},
           Row{"4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", true, true},
       }) {
    const ChessPosition p = FromFen(row.fen);
    EXPECT_EQ(SideToMoveInCheck(p), row.inCheck) << row.fen;
    EXPECT_EQ(HasLegalMove(p), row.hasMove) << row.fen;
  }
}

TEST(Rules, MaterialRuleCountsBothSides) {
  struct Row {
    const char* fen;
    bool noMatingMaterial;
  };
  for (const Row& row : {
           Row{"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
           Row{"4k3/8/8/8/8/8/8/3NK1B1 w - - 0 1", false},  // 2 + 3
           Row{"4k3/8/8/8/8/8/8/3NKN2 w - - 0 1", true},    // 2 + 2
           Row{"4k3/8/8/8/8/8/8/4K2P w - - 0 1", false},
           Row{"3bk3/8/8/8/8/8/8/4KB2 w - - 0 1", true},
       }) {
    EXPECT_EQ(NoMatingMaterial(FromFen(row.fen)), row.noMatingMaterial) << row.fen;
  }
}

TEST(Rules, AttacksAndKingSafetyOnAnyPosition) {
  const ChessPosition p = FromFen("4k3/8/8/8/8/8/3p4/4K3 w - - 0 1");
  EXPECT_TRUE(IsAttacked(p, E1, /*byBlack=*/true));
  EXPECT_TRUE(IsAttacked(p, C1, true));
  EXPECT_FALSE(IsAttacked(p, D1, true));
  EXPECT_TRUE(KingAttackedAfter(p, None, None, /*whiteKing=*/true));
  EXPECT_FALSE(KingAttackedAfter(p, E1, D2, true));  // taking the pawn
  EXPECT_EQ(PieceColor(p, D2), kBlackPiece);
  EXPECT_EQ(PieceColor(p, E1), kWhitePiece);
  EXPECT_EQ(PieceColor(p, None), kNoPiece);

  // Without a White king White is never in danger; without a Black king
  // Black always is.
  ChessPosition noKings;
  EXPECT_FALSE(KingAttackedAfter(noKings, None, None, true));
  EXPECT_TRUE(KingAttackedAfter(noKings, None, None, false));
}

struct AttackRow {
  const char* name;
  std::string_view placement;
  bool whiteKingAttacked;
  bool blackKingAttacked;
};

class AttackTests : public testing::TestWithParam<AttackRow> {};

TEST_P(AttackTests, OnTheBoardAsItStands) {
  const ChessPosition p = Placed(GetParam().placement);
  EXPECT_EQ(KingAttackedAfter(p, E4, E4, /*whiteKing=*/true), GetParam().whiteKingAttacked);
  EXPECT_EQ(KingAttackedAfter(p, None, None, /*whiteKing=*/false), GetParam().blackKingAttacked);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, AttackTests,
    testing::Values(AttackRow{"NoKingsAtAll", "8/8/8/8/8/8/8/8", false, true},
                    AttackRow{"QuietKings", "4k3/8/8/8/8/8/8/4K3", false, false},
                    AttackRow{"PawnsAttackForward", "8/8/3k4/4P3/3p4/4K3/8/8", true, true},
                    AttackRow{"PawnsDoNotAttackBackward", "8/2P5/3k4/8/8/4K3/3p4/8", false, false},
                    AttackRow{"KnightJump", "4k3/8/3N4/8/8/5n2/8/4K3", true, true},
                    AttackRow{"RayBlocked", "4k3/8/4P3/8/8/4p3/8/r3K3", true, false},
                    AttackRow{"DiagonalSliders", "4k3/5Q2/8/8/8/8/3b4/4K3", true, true},
                    AttackRow{"AdjacentKings", "8/8/8/3k4/4K3/8/8/8", true, true},
                    AttackRow{"KingTwoAwayDoesNotAttack", "8/8/2k5/8/4K3/8/8/8", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rules, AttackTestSeesThePieceMovedOnACopy) {
  const ChessPosition p = Placed("4k3/4r3/8/8/8/8/4B3/4K3");
  EXPECT_FALSE(KingAttackedAfter(p, E2, E3, true));
  EXPECT_TRUE(KingAttackedAfter(p, E2, D3, true));
  // The king takes the bishop's square on the copy and stands in the rook's file.
  EXPECT_TRUE(KingAttackedAfter(p, E1, E2, true));
  EXPECT_EQ(p.Text(), BoardText("4k3/4r3/8/8/8/8/4B3/4K3"));
}

}  // namespace
