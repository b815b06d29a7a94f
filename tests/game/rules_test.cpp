// The rules judged on positions that belong to no game: read from FEN, no
// record, no view.
#include <gtest/gtest.h>

#include "game/fen.h"
#include "game/rules.h"

using namespace zarbel;

namespace {

using enum Square;

ChessPosition FromFen(const char* fen) {
  ChessPosition p;
  const FenError error = ParseFen(fen, p);
  EXPECT_EQ(error, std::nullopt) << fen;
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

}  // namespace
