/*
 * Checks the FEN reader and writer in both directions. ParseFen either fills a whole position and
 * returns no error, or returns a message and leaves the position untouched. ToFen writes a
 * position back, and reading its output must give the same position again. ParsePlacement reads
 * only the piece field.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/fen.h"

using namespace zarbel;

namespace {

using enum Square;

TEST(Fen, ReadsTheInitialPosition) {
  ChessPosition p;
  EXPECT_EQ(ParseFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", p), std::nullopt);
  EXPECT_EQ(p, ChessPosition::Initial());
}

TEST(Fen, ReadsFieldsAndWritesThemBack) {
  struct Row {
    const char* in;
    const char* out;  // what ToFen gives for the position read
  };
  for (const Row& row : {
           Row{"rnbqkbnr/pp2pppp/8/2pP4/8/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 1",
               "rnbqkbnr/pp2pppp/8/2pP4/8/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 1"},
           // Four fields, tabs, counters of any value: the counters come out "0 1".
           Row{"4k3/8/8/8/8/8/8/4K2R\tw\tK\t-", "4k3/8/8/8/8/8/8/4K2R w K - 0 1"},
           Row{"4k3/8/8/8/8/8/8/4K3 b - - 12 40", "4k3/8/8/8/8/8/8/4K3 b - - 0 1"},
           // Castlings whose king or rook is away are dropped.
           Row{"r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1"},
           Row{"4k3/8/8/8/3p4/8/8/4K3 b - d3 0 1", "4k3/8/8/8/3p4/8/8/4K3 b - d3 0 1"},
       }) {
    ChessPosition p;
    ASSERT_EQ(ParseFen(row.in, p), std::nullopt) << row.in;
    EXPECT_EQ(ToFen(p), row.out);
    // Reading ToFen's output must give an equal position, so what the writer drops, such as the
    // counters, does not reach the value.
    ChessPosition again;
    ASSERT_EQ(ParseFen(ToFen(p), again), std::nullopt);
    EXPECT_EQ(again, p) << row.in;
  }
}

TEST(Fen, ReadsWhatItNeedsIntoTheValue) {
  ChessPosition p;
  // e3 is accepted with Black to move: a rank-3 square goes with Black to move and a rank-6 square
  // with White, as the refused rows show.
  ASSERT_EQ(ParseFen("r3k2r/8/8/8/4Pp2/8/8/R3K2R b Qk e3 0 1", p), std::nullopt);
  EXPECT_FALSE(p.whiteToMove);
  EXPECT_EQ(p.enPassant, E3);
  EXPECT_EQ(p.castling, (CastleSet{CanStillCastle::WhiteQueenSide, CanStillCastle::BlackKingSide}));
  EXPECT_EQ(p.At(E4), 'P');
  EXPECT_EQ(p.At(F4), 'p');
  EXPECT_EQ(p.At(A8), 'r');
  EXPECT_EQ(p.At(H1), 'R');
}

TEST(Fen, RefusedTextGivesAReasonAndChangesNothing) {
  struct Row {
    const char* fen;
    const char* error;
  };
  // In the rank-1 row, "4K4" adds up to 4 + 1 + 4 = 9 squares. Every refused row gives its message
  // and leaves the position as it was.
  for (const Row& row : {
           Row{"", "FEN has too few fields"},
           Row{"8/8/8/8/8/8/8/8 w - - 0 1 x", "FEN has too many fields"},
           Row{"4k3/8/8/8/8/8/8/4K4 w - - 0 1", "rank 1 does not add up to 8 squares"},
           Row{"4k3/8/8/8/8/8/8 w - - 0 1", "fewer than 8 ranks"},
           Row{"4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", "more than 8 ranks"},
           Row{"4k3/8/8/8/8/8/8/4X3 w - - 0 1", "bad piece letter 'X'"},
           Row{"8/8/8/8/8/8/8/4K3 w - - 0 1", "a king is missing"},
           Row{"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "more than one king of a colour"},
           Row{"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "side to move must be w or b, not 'x'"},
           Row{"4k3/8/8/8/8/8/8/4K3 w KX - 0 1", "bad castling field 'KX'"},
           Row{"4k3/8/8/8/8/8/8/4K3 w - e4 0 1", "en-passant square 'e4' is not on rank 3 or 6"},
           Row{"4k3/8/8/8/8/8/8/4K3 w - e3 0 1",
               "en-passant square 'e3' does not fit the side to move"},
           Row{"4k3/8/8/8/8/8/8/4K3 w - - 0 -1", "bad move counter '-1'"},
       }) {
    // The starting value has d6 as en-passant square, so a field written before the refusal would
    // show up in the comparison.
    ChessPosition p = ChessPosition::Initial();
    p.enPassant = D6;
    const ChessPosition before = p;
    EXPECT_EQ(ParseFen(row.fen, p), std::string(row.error)) << row.fen;
    EXPECT_EQ(p, before) << row.fen;
  }
}

// Bytes that are not piece letters, here 'x' on b8 and '\0' on c8, count as empty, so a8's king is
// followed by 7. An en-passant square off the board is written as '-'.
TEST(Fen, WritesOddBytesAsEmptySquaresAndOffBoardEnPassantAsDash) {
  ChessPosition p;
  p.Set(A8, 'k');
  p.Set(B8, 'x');
  p.Set(C8, '\0');
  p.Set(H1, 'K');
  p.enPassant = ToSquare(99);
  EXPECT_EQ(ToFen(p), "k7/8/8/8/8/8/8/7K w - - 0 1");
}

// ParsePlacement sets only the squares; the side to move and the en-passant square keep their
// earlier values.
TEST(Fen, PlacementAloneFillsOnlyTheSquares) {
  ChessPosition p;
  p.whiteToMove = false;
  p.enPassant = E3;
  ASSERT_EQ(ParsePlacement("8/8/8/8/8/8/8/R3K2R", p), std::nullopt);
  EXPECT_EQ(p.At(A1), 'R');
  EXPECT_EQ(p.At(E1), 'K');
  EXPECT_FALSE(p.whiteToMove);
  EXPECT_EQ(p.enPassant, E3);
  // No kings needed; a refused placement changes nothing.
  const ChessPosition before = p;
  // A digit above 8 is reported as a bad piece letter, not as a bad square count.
  EXPECT_EQ(ParsePlacement("8/8/8/8/8/8/8/9", p), std::string("bad piece letter '9'"));
  EXPECT_EQ(p, before);
}

}  // namespace
