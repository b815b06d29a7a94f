#include <gtest/gtest.h>

#include <climits>

#include "tests/game/game_fixture.h"
#include "tests/game/long_game.h"

namespace {

using enum Square;
using Log = std::vector<std::string>;

const std::string kBlack14(14, ' ');

TEST_F(GameTest, EmptyRecordListsNothingAndCannotTakeBack) {
  EXPECT_TRUE(MoveList().empty());
  EXPECT_FALSE(game.TakeBackMove());
  EXPECT_EQ(view.log, Log{"StopThinking"});
}

TEST_F(GameTest, ListTakeBackAndForwardAgain) {
  Play({{E2, E4}, {E7, E5}});
  const std::string afterE7E5 = game.Position();
  const Log list = {"1. E2-E4", kBlack14 + "E7-E5"};
  EXPECT_EQ(MoveList(), list);

  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.PieceAt(E7), 'p');
  EXPECT_EQ(game.PieceAt(E5), ' ');
  EXPECT_EQ(game.EnPassant(), E3);
  EXPECT_EQ(MoveList(), list);

  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.Position(), std::string(kInitialPosition));
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_FALSE(game.TakeBackMove());

  ASSERT_TRUE(game.GoToMove(2, true));
  EXPECT_EQ(game.Position(), afterE7E5);
  EXPECT_EQ(game.EnPassant(), E6);
  EXPECT_EQ(game.HistoryLastMove(), 2);
  EXPECT_TRUE(game.HistoryLastWhite());
}

struct GoToRow {
  int moveNumber;
  bool white;
  bool restored;
};

class GoToMoveRange : public GameTest, public testing::WithParamInterface<GoToRow> {};

TEST_P(GoToMoveRange, RestoresOnlyRecordedPositions) {
  Play({{E2, E4}, {E7, E5}});
  ASSERT_TRUE(game.GoToMove(1, false));
  const std::string position = game.Position();
  view.log.clear();

  EXPECT_EQ(game.GoToMove(GetParam().moveNumber, GetParam().white), GetParam().restored);
  if (!GetParam().restored) {
    EXPECT_EQ(view.log, Log{"StopThinking"});
    EXPECT_EQ(game.Position(), position);
    EXPECT_EQ(game.CurrentMove(), 1);
    EXPECT_FALSE(game.WhiteToMove());
  } else {
    EXPECT_EQ(game.CurrentMove(), GetParam().moveNumber);
    EXPECT_EQ(game.WhiteToMove(), GetParam().white);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, GoToMoveRange,
    testing::Values(GoToRow{1, true, true}, GoToRow{1, false, true}, GoToRow{2, true, true},
                    GoToRow{2, false, false}, GoToRow{3, true, false}, GoToRow{3, false, false},
                    GoToRow{0, true, false}, GoToRow{0, false, false}, GoToRow{-1, true, false},
                    GoToRow{INT_MIN, false, false}, GoToRow{INT_MAX, true, false},
                    GoToRow{INT_MAX, false, false}, GoToRow{257, true, false}));

TEST_F(GameTest, MoveFromAnEarlierPositionCutsTheLine) {
  Play({{E2, E4}, {E7, E5}, {G1, F3}});
  ASSERT_TRUE(game.GoToMove(1, false));
  Play({{D7, D5}});
  EXPECT_EQ(MoveList(), (Log{"1. E2-E4", kBlack14 + "D7-D5"}));
  EXPECT_EQ(game.HistoryLastMove(), 2);
  EXPECT_TRUE(game.HistoryLastWhite());
  EXPECT_FALSE(game.GoToMove(2, false));
}

TEST_F(GameTest, GoToMoveRepaintsOnlyChangedSquaresAndRaisesNothing) {
  Play({{E2, E4}, {E7, E5}});
  ConnectEvents(game, view.log);
  view.log.clear();
  ASSERT_TRUE(game.GoToMove(1, true));
  EXPECT_EQ(view.log, (Log{"StopThinking", "PaintSquare E7", "DrawPiece E7 p", "PaintSquare E5",
                           "PaintSquare E4", "PaintSquare E2", "DrawPiece E2 P", "DrawGridLines"}));
  EXPECT_EQ(game.HistoryLastMove(), 2);
}

struct RedrawRow {
  const char* name;
  std::string oldText;
  std::size_t paints;
  std::size_t pieces;
};

class RedrawChanged : public GameTest, public testing::WithParamInterface<RedrawRow> {};

TEST_P(RedrawChanged, TouchesOnlySquaresThatDiffer) {
  game.RedrawChangedSquares(GetParam().oldText);
  std::size_t paints = 0;
  std::size_t pieces = 0;
  for (const std::string& call : view.log) {
    paints += call.rfind("PaintSquare", 0) == 0;
    pieces += call.rfind("DrawPiece", 0) == 0;
  }
  EXPECT_EQ(paints, GetParam().paints);
  EXPECT_EQ(pieces, GetParam().pieces);
  EXPECT_EQ(view.log.back(), "DrawGridLines");
}

INSTANTIATE_TEST_SUITE_P(
    OldTexts, RedrawChanged,
    testing::Values(RedrawRow{"Unchanged", std::string(kInitialPosition), 0, 0},
                    RedrawRow{"EmptyBoardBefore", std::string(64, ' '), 32, 32},
                    RedrawRow{"ShortTextCountsRestAsChanged", "rnbqkbnr", 56, 24},
                    RedrawRow{"NoText", "", 64, 32},
                    RedrawRow{"LongerTextUsesFirst64", std::string(kInitialPosition) + "xyz", 0,
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, NewGameListsNothingAndRestoresNoOldSlot) {
  Play({{E2, E4}, {E7, E5}});
  game.NewGame();
  EXPECT_TRUE(MoveList().empty());
  EXPECT_FALSE(game.GoToMove(1, false));
  EXPECT_FALSE(game.GoToMove(2, true));
  // The start of a new game is not recorded before its first move.
  EXPECT_FALSE(game.GoToMove(1, true));
}

// A game far beyond move 256: the record grows with it, every line of the
// list and every position stays reachable.
TEST_F(GameTest, RecordGrowsWithAGameOfMoreThan300Moves) {
  const LongGame played = PlayLongGame(640, 20240611u);
  ASSERT_EQ(played.moves.size(), 640u) << "the generated game ended early";
  for (auto [from, to] : played.moves) {
    ASSERT_TRUE(game.DoMove(from, to)) << SquareText(from) << "-" << SquareText(to);
  }
  EXPECT_EQ(game.CurrentMove(), 321);
  EXPECT_EQ(game.HistoryLastMove(), 321);
  EXPECT_GT(game.History().size(), 321u);

  const Log list = MoveList();
  ASSERT_EQ(list.size(), 640u);
  for (std::size_t k = 0; k < list.size(); ++k) {
    const auto [from, to] = played.moves[k];
    const std::string move = SquareText(from) + "-" + SquareText(to);
    const std::string expected =
        k % 2 == 0 ? std::to_string(k / 2 + 1) + ". " + move : kBlack14 + move;
    ASSERT_EQ(list[k], expected) << k;
  }

  // The window's mapping of list line k to the position after its move.
  for (std::size_t k = 0; k < list.size(); ++k) {
    const int n = static_cast<int>((k + 1) / 2 + 1);
    ASSERT_TRUE(game.GoToMove(n, k % 2 == 1)) << k;
    ASSERT_EQ(game.Position(), played.positions[k + 1]) << k;
  }
  // Back to the start one half-move at a time.
  for (std::size_t k = played.positions.size() - 1; k > 0; --k) {
    ASSERT_TRUE(game.TakeBackMove()) << k;
    ASSERT_EQ(game.Position(), played.positions[k - 1]) << k;
  }
  EXPECT_FALSE(game.TakeBackMove());
  EXPECT_FALSE(game.GoToMove(322, true));
}

// ---- A game whose first half-move is Black's.

class BlackFirst : public GameTest {
 protected:
  void SetUp() override {
    // An earlier game leaves its first move and position in the slot of
    // (1, White).
    Play({{E2, E4}, {E7, E5}});
    game.NewGame();
    game.SetWhiteToMove(false);
  }
};

TEST_F(BlackFirst, ListStartsWithAPlaceholderLine) {
  Play({{E7, E5}, {G1, F3}});
  EXPECT_EQ(MoveList(), (Log{"1. ...", kBlack14 + "E7-E5", "2. G1-F3"}));
}

TEST_F(BlackFirst, LinesStillMapToThePositionAfterTheirMove) {
  const std::string start = game.Position();
  Play({{E7, E5}});
  const std::string afterE7E5 = game.Position();
  Play({{G1, F3}});
  const std::string afterG1F3 = game.Position();
  const Log positions = {start, afterE7E5, afterG1F3};
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(game.GoToMove((k + 1) / 2 + 1, k % 2 == 1)) << k;
    EXPECT_EQ(game.Position(), positions[static_cast<std::size_t>(k)]) << k;
  }
  EXPECT_FALSE(game.WhiteToMove());  // line 0: the start, Black to move
}

TEST_F(BlackFirst, NoPositionOfAnEarlierGameIsRestored) {
  Play({{E7, E5}});
  EXPECT_FALSE(game.GoToMove(1, true));
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_EQ(game.Position(), std::string(kInitialPosition));
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_FALSE(game.TakeBackMove());
}

TEST_F(BlackFirst, EarlierGamesStartDoesNotCountAsARepetition) {
  ConnectEvents(game, view.log);
  // The initial squares recur after four and after eight half-moves; the
  // earlier game's (1, White) must not make the first recurrence a third.
  Play({{G8, F6}, {G1, F3}, {F6, G8}, {F3, G1}});
  EXPECT_TRUE(game.HasLegalMove());
  Play({{G8, F6}, {G1, F3}, {F6, G8}});
  view.log.clear();
  Play({{F3, G1}});
  EXPECT_EQ(EventsOnly(view.log),
            (Log{"OnLegalMove F3 G1", "OnThreefoldPosition", "OnDraw", "OnPaint"}));
}

TEST_F(GameTest, SwitchingTheSideMidGameLeavesAPlaceholderForTheSkippedTurn) {
  Play({{E2, E4}, {E7, E5}});
  const std::string afterE7E5 = game.Position();
  game.SetWhiteToMove(false);
  Play({{D7, D6}});
  EXPECT_EQ(MoveList(), (Log{"1. E2-E4", kBlack14 + "E7-E5", "2. ...", kBlack14 + "D7-D6"}));
  ASSERT_TRUE(game.GoToMove(2, true));
  EXPECT_EQ(game.Position(), afterE7E5);
  EXPECT_TRUE(game.WhiteToMove());
}

}  // namespace
