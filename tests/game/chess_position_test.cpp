/*
 * Checks the position value and the square helpers it rests on. The position keeps 64 square bytes
 * between guard cells, plus a side-to-move flag, a castling set and an en-passant square. The
 * tests fix its initial and empty values, how squares off the board are ignored, how SetText pads
 * or cuts, and which fields equality compares. The square helpers convert between squares, engine
 * indices and names, and the castling helpers say which rights a departure cancels.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/castling.h"
#include "game/chess_position.h"
#include <zarbelschach/square.h>

using namespace zarbel;

namespace {

using enum Square;

TEST(ChessPosition, InitialAndEmpty) {
  const ChessPosition initial = ChessPosition::Initial();
  EXPECT_EQ(initial.Text(), kInitialPosition);
  EXPECT_TRUE(initial.whiteToMove);
  EXPECT_EQ(initial.castling, CastleSet::All());
  EXPECT_EQ(initial.enPassant, None);

  const ChessPosition empty;
  // A default position is all blanks with an empty castling set, so it differs from the initial
  // one.
  EXPECT_EQ(empty.Text(), std::string(64, ' '));
  EXPECT_EQ(empty.castling, CastleSet{});
  EXPECT_NE(empty, initial);
}

TEST(ChessPosition, SquaresKeepAnyByteAndIgnoreOffBoardValues) {
  ChessPosition p;
  p.Set(A8, 'x');
  p.Set(H1, '\x01');
  // None and 65 lie off the board: Set ignores them and At answers a blank for them.
  p.Set(None, 'K');
  p.Set(ToSquare(65), 'K');
  EXPECT_EQ(p.At(A8), 'x');
  EXPECT_EQ(p.At(H1), '\x01');
  EXPECT_EQ(p.At(None), ' ');
  EXPECT_EQ(p.At(ToSquare(200)), ' ');
  // The guards around the squares stay in place.
  EXPECT_EQ(p.Cells()[0], '_');
  EXPECT_EQ(p.Cells()[65], '\0');
  EXPECT_EQ(p.Text().size(), 64u);
}

TEST(ChessPosition, SetTextFillsShortTextWithBlanksAndCutsLongText) {
  ChessPosition p = ChessPosition::Initial();
  p.SetText("PPP");
  // The three letters fill the first three squares, and the other 61 become blanks.
  EXPECT_EQ(p.Text(), "PPP" + std::string(61, ' '));
  p.SetText(std::string(70, 'n'));
  EXPECT_EQ(p.Text(), std::string(64, 'n'));
  EXPECT_EQ(p.Cells()[65], '\0');
  EXPECT_EQ(p.castling, CastleSet::All());  // only the squares change
}

TEST(ChessPosition, EqualityComparesAllFourFields) {
  const ChessPosition base = ChessPosition::Initial();
  ChessPosition other = base;
  EXPECT_EQ(other, base);
  other.Set(E2, ' ');
  EXPECT_NE(other, base);
  other = base;
  other.whiteToMove = false;
  EXPECT_NE(other, base);
  other = base;
  other.castling.Exclude(CanStillCastle::BlackKingSide);
  EXPECT_NE(other, base);
  other = base;
  other.enPassant = E3;
  EXPECT_NE(other, base);
}

TEST(SquareConversions, EngineIndexNamesAndBack) {
  struct Row {
    Square sq;
    int engineIndex;
    const char* name;
  };
  // The rows fit index = (8 - rank) * 8 + file, counting file a as 0, so e4 gives 4 * 8 + 4 = 36
  // and a1 gives 7 * 8 + 0 = 56.
  for (const Row& row : {Row{A8, 0, "a8"}, Row{H8, 7, "h8"}, Row{E4, 36, "e4"}, Row{A1, 56, "a1"},
                         Row{H1, 63, "h1"}}) {
    EXPECT_EQ(EngineIndex(row.sq), row.engineIndex) << row.name;
    EXPECT_EQ(SquareOfEngineIndex(row.engineIndex), row.sq) << row.name;
    EXPECT_EQ(SquareName(row.sq), row.name);
    EXPECT_EQ(ParseSquareName(row.name), row.sq);
  }
  for (int index : {-1, 64, 1000}) EXPECT_EQ(SquareOfEngineIndex(index), None) << index;
  for (Square sq : {None, ToSquare(65), ToSquare(255)}) EXPECT_EQ(SquareName(sq), "??");
  // A name must be one lowercase file from a to h followed by one rank digit from 1 to 8, so "E4",
  // "4e" and "e44" are refused.
  for (const char* bad : {"", "e", "e44", "E4", "i1", "a0", "a9", "4e"}) {
    EXPECT_EQ(ParseSquareName(bad), None) << bad;
  }
}

TEST(CastlingRules, LeavingAHomeSquareGivesUpItsCastlings) {
  struct Row {
    Square from;
    CastleSet left;
  };
  using enum CanStillCastle;
  for (const Row& row : {Row{E1, {BlackKingSide, BlackQueenSide}},
                         Row{A1, {WhiteKingSide, BlackKingSide, BlackQueenSide}},
                         Row{H8, {WhiteKingSide, WhiteQueenSide, BlackQueenSide}},
                         Row{E8, {WhiteKingSide, WhiteQueenSide}}, Row{D1, CastleSet::All()}}) {
    // Leaving e1 or e8 drops both castlings of that colour, leaving a corner drops only the one
    // its rook serves, and leaving d1 drops nothing.
    EXPECT_EQ(CastlingAfterLeaving(CastleSet::All(), row.from), row.left) << SquareName(row.from);
    EXPECT_EQ(IsCastlingHomeSquare(row.from), row.from != D1) << SquareName(row.from);
  }
}

}  // namespace
