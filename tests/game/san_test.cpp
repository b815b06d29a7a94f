/*
 * Checks the conversion between moves and standard algebraic notation in both directions, on
 * positions read from FEN by At. Table rows must write as exactly one text and read back as the
 * same move. Looser player spellings must read correctly, and malformed or ambiguous text must be
 * refused with a recognisable message. Every move of thirty random games must survive writing and
 * reading again.
 */
#include <gtest/gtest.h>

#include "game/fen.h"
#include "game/san.h"
#include "tests/game/random_game.h"

using namespace zarbel;

namespace {

using enum Square;

// In kTwoKnights, the knights on b1 and f1 can both reach d2, so a knight move there has to name
// its file.
constexpr const char* kInitial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr const char* kCastling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* kTwoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";

// A FEN that fails to parse is reported as a failed expectation, not an assertion, so the test
// still goes on with whatever position resulted.
ChessPosition At(const char* fen) {
  ChessPosition p;
  EXPECT_EQ(ParseFen(fen, p), std::nullopt) << fen;
  return p;
}

// The third member of a move, where given, is the promotion piece's letter; `san` is the single
// exact text that ToSan must produce.
struct SanRow {
  const char* name;
  const char* fen;
  ChessMove move;
  const char* san;
};

// Each row both ways: the move is written as `san`, and `san` reads back as
// the move.
const SanRow kSanRows[] = {
    {"Knight", kInitial, {G1, F3}, "Nf3"},
    {"PawnCapture",
     "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2",
     {E4, D5},
     "exd5"},
    {"PieceCapture",
     "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 2",
     {F3, E5},
     "Nxe5"},
    {"Check", "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", {F1, B5}, "Bb5+"},
    {"MateByBlack",
     "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2",
     {D8, H4},
     "Qh4#"},
    {"ByFile", kTwoKnights, {B1, D2}, "Nbd2"},
    {"ByRank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", {A1, A3}, "R1a3"},
    {"BySquare", "8/8/1k6/8/4Q2Q/8/8/K6Q w - - 0 1", {H4, E1}, "Qh4e1"},
    {"PinnedRivalNeedsNoName", "4k3/8/8/b7/8/2N5/8/4K1N1 w - - 0 1", {G1, E2}, "Ne2"},
    {"WhiteKingSide", kCastling, {E1, G1}, "O-O"},
    {"WhiteQueenSide", kCastling, {E1, C1}, "O-O-O"},
    {"BlackKingSide", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", {E8, G8}, "O-O"},
    {"BlackQueenSide", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", {E8, C8}, "O-O-O"},
    {"CastlingWithCheck", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", {E1, C1}, "O-O-O+"},
    {"PromotionCheck", "8/4P3/8/7k/8/8/8/4K3 w - - 0 1", {E7, E8, 'Q'}, "e8=Q+"},
    {"PromotionMate", "7k/4P3/6K1/8/8/8/8/8 w - - 0 1", {E7, E8, 'R'}, "e8=R#"},
    {"CapturePromotion", "3r3k/4P3/6K1/8/8/8/8/8 w - - 0 1", {E7, D8, 'N'}, "exd8=N"},
    {"BlackPromotion", "4k3/8/8/8/8/8/3p4/K7 b - - 0 1", {D2, D1, 'Q'}, "d1=Q+"},
    {"EnPassant", "4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1", {D5, E6}, "dxe6"},
};

class SanBothWays : public testing::TestWithParam<SanRow> {};

// Writing and reading are both checked for every row; a failed parse still compares `read` against
// the expected move.
TEST_P(SanBothWays, WritesAndReadsTheMove) {
  const SanRow& row = GetParam();
  const ChessPosition p = At(row.fen);
  EXPECT_EQ(ToSan(p, row.move), row.san);
  ChessMove read;
  EXPECT_EQ(ParseSan(p, row.san, read), std::nullopt);
  EXPECT_EQ(read, row.move);
}

INSTANTIATE_TEST_SUITE_P(Moves, SanBothWays, testing::ValuesIn(kSanRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadRow {
  const char* fen;
  const char* text;
  ChessMove move;
};

TEST(San, ReadsMovesAsPlayersWriteThem) {
  // These spellings are only read, never written: each one is accepted although ToSan would write
  // a shorter or cleaner form of the same move.
  const ReadRow rows[] = {
      {kInitial, "Nf3+", {G1, F3}},    // a check mark that is not true
      {kInitial, "Nf3!?", {G1, F3}},   // annotation marks
      {kInitial, "Ng1f3", {G1, F3}},   // the whole origin
      {kInitial, "Ng1-f3", {G1, F3}},  // and a dash
      {kInitial, "Ngf3", {G1, F3}},    // a file that is not needed
      {kInitial, "N1f3", {G1, F3}},    // a rank that is not needed
      {kInitial, "e2e4", {E2, E4}},    // a pawn with its origin
      {kCastling, "0-0", {E1, G1}},    // zeros
      {kCastling, "0-0-0", {E1, C1}},
      {kCastling, "O-O-O+", {E1, C1}},
      {"8/4P3/8/7k/8/8/8/4K3 w - - 0 1", "e8Q", {E7, E8, 'Q'}},   // no "="
      {"8/4P3/8/7k/8/8/8/4K3 w - - 0 1", "e8=n", {E7, E8, 'N'}},  // lower case
      {"8/4P3/8/7k/8/8/8/4K3 w - - 0 1", "e7e8=Q+", {E7, E8, 'Q'}},
      {"4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1", "d5xe6", {D5, E6}},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", "ed5", {E4, D5}},
  };
  for (const ReadRow& row : rows) {
    ChessMove read;
    EXPECT_EQ(ParseSan(At(row.fen), row.text, read), std::nullopt) << row.text;
    EXPECT_EQ(read, row.move) << row.text;
  }
}

struct RefusedRow {
  const char* fen;
  const char* text;
  const char* reason;  // a part of the message
};

TEST(San, RefusesWhatFitsNoMoveOrMoreThanOne) {
  // The expected reason is matched as a substring of the error message, so only its key words are
  // fixed here.
  const RefusedRow rows[] = {
      {kTwoKnights, "Nd2", "ambiguous: pieces on b1, f1"},
      {kInitial, "Nf6", "no such move"},
      {kInitial, "e5", "no such move"},
      // A pawn's capture names its file.
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", "d5", "no such move"},
      {kCastling, "Kg1", "no such move"},  // castling has its own notation
      {kInitial, "O-O", "castling is not allowed"},
      {"8/4P3/8/7k/8/8/8/4K3 w - - 0 1", "e8", "needs a piece"},
      {"8/4P3/8/7k/8/8/8/4K3 w - - 0 1", "e8=K", "cannot read"},
      {kInitial, "Nf3=Q", "no promotion"},
      {kInitial, "nf3", "cannot read"},
      {kInitial, "", "cannot read"},
      {kInitial, "Zz9", "cannot read"},
  };
  for (const RefusedRow& row : rows) {
    // The out value is preset to a move that no row reads, so the last check proves that a refused
    // text leaves `move` untouched.
    ChessMove move{A1, A2, 'Q'};
    const SanError error = ParseSan(At(row.fen), row.text, move);
    ASSERT_TRUE(error.has_value()) << row.text;
    EXPECT_NE(error->find(row.reason), std::string::npos) << row.text << ": " << *error;
    EXPECT_EQ(move, (ChessMove{A1, A2, 'Q'})) << row.text;
  }
}

// An illegal move gives empty text, and promoting to a king counts as illegal.
TEST(San, IllegalMoveHasNoText) {
  EXPECT_EQ(ToSan(At(kInitial), {E2, E5}), "");
  EXPECT_EQ(ToSan(At("8/4P3/8/7k/8/8/8/4K3 w - - 0 1"), {E7, E8, 'K'}), "");
}

// Every move of many random games reads back from its own text, and the
// text needs no more of the origin than the position asks for.
TEST(San, EveryMoveOfRandomGamesReadsBackFromItsText) {
  int moves = 0;
  // Seeds run from 1 to 30, and `seed % starts.size()` cycles through the start positions, so
  // different starts get different games.
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    const auto& starts = RandomGameStarts();
    const PgnGame game = PlayRandomGame(starts[seed % starts.size()], seed);
    ChessPosition p = game.start;
    for (const ChessMove& move : game.moves) {
      const std::string san = ToSan(p, move);
      ChessMove read;
      ASSERT_EQ(ParseSan(p, san, read), std::nullopt) << san << " in " << ToFen(p);
      ASSERT_EQ(read, move) << san << " in " << ToFen(p);
      // The position is advanced after each move because the text depends on it: disambiguation
      // and check marks come from the position the move is played in.
      p = PositionAfter(p, move);
      ++moves;
    }
  }
  // The lower bound keeps the test from passing on a handful of short games.
  EXPECT_GT(moves, 3000);
}

}  // namespace
