/*
 * Checks the square helpers: the number, file, rank and shade of a square, building a square from
 * file and rank, truncating an integer to a one-byte square, the colour of a piece letter,
 * castling-right bits and the initial board text. The expected values come from fixed rows checked
 * case by case.
 */
#include <gtest/gtest.h>

#include <zarbelschach/square.h>

using namespace zarbel;

namespace {

using enum Square;

// `number` counts 1 to 64 row by row, starting at a8; `file` and `rank` run from 1 to 8.
struct SquareRow {
  Square sq;
  int number;
  int file;
  int rank;
  bool light;
};

class SquareFunctions : public testing::TestWithParam<SquareRow> {};

// For example, e2 is number (8 - 2) * 8 + 5 = 53, and a square is light when file plus rank is
// odd: a8 gives 1 + 8 = 9, which is light, and a1 gives 2, which is dark.
TEST_P(SquareFunctions, NumberFileRankAndShade) {
  const SquareRow& row = GetParam();
  EXPECT_EQ(SquareNumber(row.sq), row.number);
  EXPECT_EQ(FileOf(row.sq), row.file);
  EXPECT_EQ(RankOf(row.sq), row.rank);
  EXPECT_EQ(IsLightSquare(row.sq), row.light);
  EXPECT_EQ(SquareAt(row.file, row.rank), row.sq);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, SquareFunctions,
    testing::Values(SquareRow{A8, 1, 1, 8, true}, SquareRow{H8, 8, 8, 8, false},
                    SquareRow{A1, 57, 1, 1, false}, SquareRow{H1, 64, 8, 1, true},
                    SquareRow{E2, 53, 5, 2, true}, SquareRow{D4, 36, 4, 4, false},
                    SquareRow{E3, 45, 5, 3, false}, SquareRow{D6, 20, 4, 6, false}));

TEST(SquareAt, EveryBoardSquareRoundTrips) {
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    EXPECT_EQ(SquareAt(FileOf(sq), RankOf(sq)), sq) << n;
    EXPECT_EQ(SquareNumber(sq), (8 - RankOf(sq)) * 8 + FileOf(sq)) << n;
  }
}

// A coordinate that is zero, negative or above eight gives None, whichever of the two it is.
TEST(SquareAt, OffTheBoardIsNone) {
  const std::pair<int, int> offBoard[] = {{0, 5}, {3, 9}, {9, 1}, {1, 0}, {-1, -1}, {100, 4}};
  for (auto [file, rank] : offBoard) EXPECT_EQ(SquareAt(file, rank), None) << file << "," << rank;
}

// ToSquare keeps only the low byte: 257 gives 1, which is A8, and 256 gives the same square as
// zero, None. Both 65 and 255 survive as values, but neither is a board square.
TEST(ToSquare, KeepsTheLowByteLikeAOneByteSquare) {
  EXPECT_EQ(ToSquare(65), static_cast<Square>(65));
  EXPECT_EQ(ToSquare(256), None);
  EXPECT_EQ(ToSquare(257), A8);
  EXPECT_FALSE(IsBoardSquare(None));
  EXPECT_FALSE(IsBoardSquare(ToSquare(65)));
  EXPECT_FALSE(IsBoardSquare(ToSquare(255)));
  EXPECT_TRUE(IsBoardSquare(A8));
  EXPECT_TRUE(IsBoardSquare(H1));
}

struct ColorRow {
  char letter;
  int color;
};

class LetterColors : public testing::TestWithParam<ColorRow> {};

// On failure the letter is printed as a number from 0 to 255, so bytes above 127 and the zero byte
// stay readable.
TEST_P(LetterColors, DecidedByCharacterRanges) {
  EXPECT_EQ(PieceColorOfLetter(GetParam().letter), GetParam().color)
      << static_cast<int>(static_cast<unsigned char>(GetParam().letter));
}

INSTANTIATE_TEST_SUITE_P(Ranges, LetterColors,
                         testing::Values(ColorRow{'K', kWhitePiece}, ColorRow{'P', kWhitePiece},
                                         ColorRow{'B', kWhitePiece}, ColorRow{'R', kWhitePiece},
                                         ColorRow{'C', kWhitePiece}, ColorRow{'A', kNoPiece},
                                         ColorRow{'S', kNoPiece}, ColorRow{'k', kBlackPiece},
                                         ColorRow{'b', kBlackPiece}, ColorRow{'r', kBlackPiece},
                                         ColorRow{'a', kNoPiece}, ColorRow{'s', kNoPiece},
                                         ColorRow{' ', kNoPiece}, ColorRow{'_', kNoPiece},
                                         ColorRow{'\0', kNoPiece}, ColorRow{'\xE4', kNoPiece},
                                         ColorRow{'\xC2', kNoPiece}));

// Removing WhiteQueenSide from All turns 15 into 13, which is the set made of the other three
// members.
TEST(CastleSet, BitsFollowTheMemberOrder) {
  EXPECT_EQ(CastleSet{CanStillCastle::WhiteKingSide}.Bits(), 1);
  EXPECT_EQ(CastleSet{CanStillCastle::WhiteQueenSide}.Bits(), 2);
  EXPECT_EQ(CastleSet{CanStillCastle::BlackKingSide}.Bits(), 4);
  EXPECT_EQ(CastleSet{CanStillCastle::BlackQueenSide}.Bits(), 8);
  EXPECT_EQ(CastleSet::All().Bits(), 15);

  CastleSet set = CastleSet::All();
  set.Exclude(CanStillCastle::WhiteQueenSide);
  EXPECT_FALSE(set.Contains(CanStillCastle::WhiteQueenSide));
  EXPECT_TRUE(set.Contains(CanStillCastle::WhiteKingSide));
  EXPECT_EQ(set, (CastleSet{CanStillCastle::WhiteKingSide, CanStillCastle::BlackKingSide,
                            CanStillCastle::BlackQueenSide}));
}

// The text runs from rank 8 down to rank 1, a to h in each rank: 16 Black letters, 32 spaces and
// 16 White letters.
TEST(InitialPosition, HasTheStandardLayout) {
  ASSERT_EQ(kInitialPosition.size(), 64u);
  EXPECT_EQ(kInitialPosition.substr(0, 16), "rnbqkbnrpppppppp");
  EXPECT_EQ(kInitialPosition.substr(16, 32), std::string(32, ' '));
  EXPECT_EQ(kInitialPosition.substr(48), "PPPPPPPPRNBQKBNR");
}

}  // namespace
