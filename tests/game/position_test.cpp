/*
 * Tests ChessGame's writers for squares, en passant, side to move, castling and move number. It
 * also covers NewGame, ResetGame, construction and the shared snapshot. The fixture's view log
 * shows, for each call, whether thinking stopped and whether the board was painted.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/game_fixture.h"

using namespace zarbel;

namespace {

using enum Square;
using namespace std::string_literals;

const std::string kStart(kInitialPosition);
const std::string kEmpty(64, ' ');

// Pads the text to 64 with blanks; a longer text is cut to 64.
std::string Padded(std::string head) {
  head.resize(64, ' ');
  return head;
}

struct PositionRow {
  const char* name;
  std::string text;
  std::string expected;
};

class PositionWriter : public GameTest, public testing::WithParamInterface<PositionRow> {};

TEST_P(PositionWriter, FillsTheSquaresFromTheText) {
  game.SetPosition(GetParam().text);
  EXPECT_EQ(game.Position(), GetParam().expected);
  EXPECT_EQ(game.Position().size(), 64u);
  // Squares() holds a '_' before the 64 squares and a NUL after them, so indexes 1 to 64 are the
  // board.
  EXPECT_EQ(game.Squares()[0], '_');
  EXPECT_EQ(game.Squares()[65], '\0');
}

// Keywords match in any case but only as the whole text, so "init " is read as letters, of which
// only n is a piece. Unknown letters, high bytes and other ASCII leave blanks. A NUL ends the
// text, and anything past 64 letters is dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionWriter,
    testing::Values(PositionRow{"ThreePawns", "PPP", Padded("PPP")},
                    PositionRow{"UnknownLetterLeavesEmpty", "rnbqkbnrpxpppppp",
                                Padded("rnbqkbnrp pppppp")},
                    PositionRow{"LongTextUsesFirst64", kStart + "KKKKKK", kStart},
                    PositionRow{"InitUpperCase", "INIT", kStart},
                    PositionRow{"NewGameMixedCase", "NewGame", kStart},
                    PositionRow{"KeywordWithBlankIsNoKeyword", "init ", Padded(" n")},
                    PositionRow{"EmptyText", "", kEmpty},
                    PositionRow{"NulEndsTheText", "PP\0PP"s, Padded("PP")},
                    PositionRow{"HighBytesLeaveEmpty", "K\xC4\xE4\xFFk", Padded("K   k")},
                    PositionRow{"AllThirteenLetters", " PNBRQKpnbrqk", Padded(" PNBRQKpnbrqk")},
                    PositionRow{"OtherAsciiLeavesEmpty", "_xX@1", kEmpty}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, WritingPositionStopsThinkingPaintsAndKeepsTheRestOfTheGame) {
  Play({{E2, E4}, {E7, E5}});
  const CastleSet castling = game.CastlingAllowed();
  view.log.clear();

  game.SetPosition("newgame");

  // Writing squares stops thinking first and then paints. The side, move number, en passant
  // square, castling and the two moves already played stay as they were.
  EXPECT_EQ(view.log, (std::vector<std::string>{"StopThinking", "PaintBoard"}));
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 2);
  EXPECT_EQ(game.EnPassant(), E6);
  EXPECT_EQ(game.CastlingAllowed(), castling);
  EXPECT_EQ(MoveList().size(), 2u);
}

struct EnPassantRow {
  Square written;
  bool stored;
};

class EnPassantWriter : public GameTest, public testing::WithParamInterface<EnPassantRow> {};

// A stored square stops thinking, and a refused one calls no view method. Only ranks 3 and 6 are
// taken, so None and out-of-range squares such as 65 and 200 are refused like E4.
TEST_P(EnPassantWriter, StoresOnlyThirdAndSixthRankSquares) {
  game.SetEnPassant(GetParam().written);
  if (GetParam().stored) {
    EXPECT_EQ(game.EnPassant(), GetParam().written);
    EXPECT_EQ(view.log, std::vector<std::string>{"StopThinking"});
  } else {
    EXPECT_EQ(game.EnPassant(), None);
    EXPECT_TRUE(view.log.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Squares, EnPassantWriter,
    testing::Values(EnPassantRow{E3, true}, EnPassantRow{E6, true}, EnPassantRow{A6, true},
                    EnPassantRow{H6, true}, EnPassantRow{A3, true}, EnPassantRow{H3, true},
                    EnPassantRow{E4, false}, EnPassantRow{A5, false}, EnPassantRow{H7, false},
                    EnPassantRow{A2, false}, EnPassantRow{None, false},
                    EnPassantRow{ToSquare(65), false}, EnPassantRow{ToSquare(200), false}));

TEST_F(GameTest, EnPassantCannotBeClearedByWriting) {
  // None is refused like any other square, so the earlier E3 stays.
  game.SetEnPassant(E3);
  game.SetEnPassant(None);
  EXPECT_EQ(game.EnPassant(), E3);
}

TEST_F(GameTest, SideToMoveWriterStopsThinkingAndChangesNothingElse) {
  game.SetWhiteToMove(false);
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(view.log, std::vector<std::string>{"StopThinking"});
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.HistoryLastMove(), 1);
  EXPECT_TRUE(game.HistoryLastWhite());
}

TEST_F(GameTest, CastlingWriterStoresAnyByteWithoutStoppingTheEngine) {
  // Any byte is stored as given, 0xF5 included, and no view method is called.
  game.SetCastlingAllowed(CastleSet{CanStillCastle::BlackKingSide});
  EXPECT_EQ(game.CastlingAllowed(), CastleSet{CanStillCastle::BlackKingSide});
  game.SetCastlingAllowed(CastleSet(0xF5));
  EXPECT_EQ(game.CastlingAllowed().Bits(), 0xF5);
  EXPECT_TRUE(view.log.empty());
}

TEST_F(GameTest, CurrentMoveCannotBeWritten) {
  game.SetCurrentMove(10);
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_TRUE(view.log.empty());
}

TEST_F(GameTest, NewGameRestoresTheStartAfterPlayAndPaints) {
  Play({{E2, E4}, {E7, E5}, {E1, E2}, {E8, E7}});
  // The king moves removed White's kingside castling, so the full set checked below shows that
  // NewGame restores it.
  ASSERT_FALSE(game.CastlingAllowed().Contains(CanStillCastle::WhiteKingSide));
  game.SetPromotionPiece('n');
  view.log.clear();

  game.NewGame();

  EXPECT_EQ(view.log, (std::vector<std::string>{"StopThinking", "PaintBoard"}));
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_EQ(game.Squares()[0], '_');
  EXPECT_EQ(game.Squares()[65], '\0');
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(game.HistoryLastMove(), 1);
  EXPECT_TRUE(game.HistoryLastWhite());
  // NewGame keeps the promotion piece chosen before it.
  EXPECT_EQ(game.PromotionPiece(), 'n');
  EXPECT_TRUE(MoveList().empty());
  // The slots keep the old game; only the record's end moved back.
  EXPECT_EQ(game.HistorySlot(1, true).OldSq, E2);
}

TEST_F(GameTest, ResetGameDoesNotPaint) {
  Play({{E2, E4}});
  view.log.clear();
  game.ResetGame();
  // Unlike NewGame, ResetGame stops thinking but does not paint.
  EXPECT_EQ(view.log, std::vector<std::string>{"StopThinking"});
  EXPECT_EQ(game.Position(), kStart);
}

TEST(ChessGameConstruction, StartsANewGameWithoutCallingTheView) {
  RecordingView view;
  ChessGame game(view, view, nullptr);
  // Construction starts a game without calling the view; promotion defaults to 'q' and the history
  // holds at least 257 entries.
  EXPECT_TRUE(view.log.empty());
  EXPECT_EQ(game.Position(), kStart);
  EXPECT_EQ(game.PromotionPiece(), 'q');
  EXPECT_FALSE(game.GameOver());
  EXPECT_EQ(game.CastlingAllowed(), CastleSet::All());
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_GE(game.History().size(), 257u);
}

TEST_F(GameTest, SnapshotCopiesTheFourSharedFields) {
  Play({{E2, E4}});
  const std::uint64_t before = game.SharedVersion();
  // Writing castling, one of the shared fields, raises SharedVersion.
  game.SetCastlingAllowed(CastleSet{CanStillCastle::WhiteQueenSide});
  EXPECT_GT(game.SharedVersion(), before);

  // After e4 the snapshot shows Black to move, E3 for en passant and the castling just written.
  const ChessPosition snapshot = game.SharedSnapshot();
  EXPECT_EQ(std::string(snapshot.Text().begin(), snapshot.Text().end()), game.Position());
  EXPECT_FALSE(snapshot.whiteToMove);
  EXPECT_EQ(snapshot.enPassant, E3);
  EXPECT_EQ(snapshot.castling, CastleSet{CanStillCastle::WhiteQueenSide});
}

}  // namespace
