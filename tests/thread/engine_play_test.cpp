// The thread with the real engine: it answers, plays both sides to the end of
// a game, and then sleeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/thread/fixture.h"
#include "tests/thread/record_check.h"

namespace thread_test {
namespace {

using State = TChessThread::State;

TEST_F(ThreadFixture, AnswersAPersonsMoveWithALegalMoveOnBoardSquares) {
  Start(/*real=*/true);
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(game.MakeMove(Square::E2, Square::E4));
  ASSERT_TRUE(loop.ProcessUntil([&] { return moves.size() == 2; }));
  const PlayedMove& answer = moves[1];
  EXPECT_TRUE(answer.engineMove);
  EXPECT_FALSE(answer.thinkingDuringDoMove);
  EXPECT_GE(SquareNumber(answer.from), 1);
  EXPECT_LE(SquareNumber(answer.from), 64);
  EXPECT_GE(SquareNumber(answer.to), 1);
  EXPECT_LE(SquareNumber(answer.to), 64);
  // A Black piece moved and it is White's turn again.
  EXPECT_EQ(PieceColorOfLetter(game.PieceAt(answer.to)), kBlackPiece);
  EXPECT_TRUE(game.WhiteToMove());
  std::vector<std::string> list;
  game.GetMoveList(list);
  EXPECT_EQ(list.size(), 2u);
  ASSERT_TRUE(SettlesAsleep());
  ExpectRecordConsistent(game);
}

enum class End { Mate, Stalemate, Repetition };

struct AutoplayRow {
  const char* name;
  const char* placement;  // empty: the initial position
  bool whiteToMove;
  int depth;
  std::vector<End> endings;  // any of these is the expected end
};

class AutoplayTest : public ThreadFixture, public ::testing::WithParamInterface<AutoplayRow> {};

TEST_P(AutoplayTest, PlaysBothSidesToTheEndAndThenSleeps) {
  const AutoplayRow& row = GetParam();
  Start(/*real=*/true);
  if (*row.placement) game.SetPosition(FromPlacement(row.placement));
  game.SetWhiteToMove(row.whiteToMove);
  control->SetSearchDepth(row.depth);
  control->SetComputerPlaysWhite(true);
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(SettlesAsleep(120s));

  const std::uint64_t searches = Engine().SearchCount();
  const std::size_t played = moves.size();
  loop.ProcessFor(100ms);
  EXPECT_EQ(Engine().SearchCount(), searches);
  EXPECT_EQ(moves.size(), played);
  EXPECT_EQ(State(), State::Sleeping);

  End reached;
  if (game.IsThreefoldRepetition()) {
    reached = End::Repetition;
  } else {
    ASSERT_FALSE(game.HasLegalMove()) << "the engine sleeps in a game that goes on";
    reached = game.SideToMoveInCheck() ? End::Mate : End::Stalemate;
  }
  EXPECT_NE(std::find(row.endings.begin(), row.endings.end(), reached), row.endings.end())
      << "ended by " << static_cast<int>(reached) << " after " << played << " moves";
  ExpectRecordConsistent(game);
}

INSTANTIATE_TEST_SUITE_P(
    Games, AutoplayTest,
    ::testing::Values(
        AutoplayRow{"MateInOne", "6k1/5ppp/8/8/8/8/5PPP/R5K1", true, 1, {End::Mate}},
        AutoplayRow{"AlreadyStalemated", "k7/2Q5/1K6/8/8/8/8/8", false, 2, {End::Stalemate}},
        // Only kings: a draw by material is announced after every move and
        // play goes on until a position repeats.
        AutoplayRow{"BareKings", "4k3/8/8/8/8/8/8/4K3", true, 1, {End::Repetition}},
        AutoplayRow{"WholeGame", "", true, 1, {End::Mate, End::Stalemate, End::Repetition}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thread_test
