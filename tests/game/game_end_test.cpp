/*
 * Covers how the game decides and announces its end: the material rule, check on the board as it
 * stands, the game-over flag after mate or stalemate, the draw by material, and threefold
 * repetition. Scenes are placed, logging handlers are connected, and the expected logs, flags and
 * legality answers are checked after each move. The last tests make sure that history slots beyond
 * the current line, left by a taken-back line or an earlier game, do not count toward a
 * repetition.
 */
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

using namespace zarbel;

namespace {

using enum Square;
using Log = std::vector<std::string>;

struct MaterialRow {
  const char* name;
  std::string_view placement;
  bool noMatingMaterial;
};

class MaterialRule : public GameTest, public testing::WithParamInterface<MaterialRow> {};

// Each row gives the result for the whole board. In these rows a pawn, rook or queen, bishop with
// knight, or two bishops keeps mating material. Lone minor pieces against each other, and two
// knights against a king or a bishop, do not.
TEST_P(MaterialRule, BothSidesMustBeUnableToMate) {
  Place({GetParam().placement});
  EXPECT_EQ(game.NoMatingMaterial(), GetParam().noMatingMaterial);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MaterialRule,
    testing::Values(MaterialRow{"KingsOnly", "4k3/8/8/8/8/8/8/4K3", true},
                    MaterialRow{"TwoKnightsAgainstKing", "4k3/8/8/8/8/8/8/1N2K1N1", true},
                    MaterialRow{"BishopAgainstBishop", "2b1k3/8/8/8/8/8/8/2B1K3", true},
                    MaterialRow{"KnightAgainstKnight", "1n2k3/8/8/8/8/8/8/1N2K3", true},
                    MaterialRow{"TwoKnightsAgainstBishop", "2b1k3/8/8/8/8/8/8/1N2K1N1", true},
                    MaterialRow{"BishopAndKnight", "4k3/8/8/8/8/8/8/1NB1K3", false},
                    MaterialRow{"TwoBishops", "4k3/8/8/8/8/8/8/2B1KB2", false},
                    MaterialRow{"Pawn", "4k3/8/8/8/8/8/4P3/4K3", false},
                    MaterialRow{"BlackRook", "r3k3/8/8/8/8/8/8/4K3", false},
                    MaterialRow{"Queen", "4k3/8/8/8/8/8/8/3QK3", false},
                    MaterialRow{"EmptyBoard", "8/8/8/8/8/8/8/8", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct CheckRow {
  const char* name;
  Scene scene;
  bool inCheck;
};

class InCheck : public GameTest, public testing::WithParamInterface<CheckRow> {};

// A missing king counts as check when Black is to move and as no check when White is to move, as
// the last two rows fix.
TEST_P(InCheck, TestsTheSideToMoveOnTheBoardAsItStands) {
  Place(GetParam().scene);
  EXPECT_EQ(game.SideToMoveInCheck(), GetParam().inCheck);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, InCheck,
    testing::Values(CheckRow{"WhiteChecked", {"4k3/8/8/8/8/8/8/r3K3", true}, true},
                    CheckRow{"BlackNotToMove", {"4k3/8/8/8/8/8/8/r3K3", false}, false},
                    CheckRow{"NoBlackKingIsCheck", {"8/8/8/8/8/8/8/4K3", false}, true},
                    CheckRow{"NoWhiteKingIsNoCheck", {"4k3/8/8/8/8/8/8/8", true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A mate or stalemate move, flags saying whether OnMate and OnDraw get a handler, and whether
// GameOver must end up set.
struct GameOverRow {
  const char* name;
  std::string_view placement;
  Square from;
  Square to;
  bool mateHandler;
  bool drawHandler;
  bool gameOver;
};

class GameOverFlag : public GameTest, public testing::WithParamInterface<GameOverRow> {};

constexpr std::string_view kMateIn1 = "6k1/5ppp/8/8/8/8/8/R5K1";   // a1-a8 mates
constexpr std::string_view kStaleMateIn1 = "k7/8/2Q5/8/8/8/8/7K";  // c6-b6 stalemates

// GameOver is set only when the ending's handler exists, and it is already set when that handler
// runs. HasLegalMove is false after the move either way.
TEST_P(GameOverFlag, SetOnlyWhenTheEndIsAnnouncedToAHandler) {
  const GameOverRow& row = GetParam();
  Place({row.placement});
  ConnectEvents(game, view.log);
  // The logging handlers for mate and draw are cleared here, then replaced below only where the
  // row wants them.
  if (!row.mateHandler) game.OnMate = nullptr;
  if (!row.drawHandler) game.OnDraw = nullptr;
  bool flagSeenByHandler = false;
  if (row.mateHandler) {
    game.OnMate = [&](TObject*, Square, Square) { flagSeenByHandler = game.GameOver(); };
  }
  if (row.drawHandler) game.OnDraw = [&](TObject*) { flagSeenByHandler = game.GameOver(); };

  ASSERT_TRUE(game.DoMove(row.from, row.to));
  EXPECT_EQ(game.GameOver(), row.gameOver);
  EXPECT_EQ(flagSeenByHandler, row.gameOver);
  EXPECT_FALSE(game.HasLegalMove());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GameOverFlag,
    testing::Values(GameOverRow{"MateHandled", kMateIn1, A1, A8, true, true, true},
                    GameOverRow{"MateWithoutMateHandler", kMateIn1, A1, A8, false, true, false},
                    GameOverRow{"StaleMateHandled", kStaleMateIn1, C6, B6, true, true, true},
                    GameOverRow{"StaleMateWithoutDrawHandler", kStaleMateIn1, C6, B6, true, false,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an OnMate handler the mate goes unannounced and only OnCheck is logged.
TEST_F(GameTest, MateWithoutHandlerRaisesOnlyTheCheck) {
  Place({kMateIn1});
  ConnectEvents(game, view.log);
  game.OnMate = nullptr;
  ASSERT_TRUE(game.DoMove(A1, A8));
  EXPECT_EQ(EventsOnly(view.log), (Log{"OnLegalMove A1 A8", "OnCheck A1 A8", "OnPaint"}));
}

// NewGame leaves GameOver set. The next DoMove clears it even though e2-e5 is refused.
TEST_F(GameTest, GameOverIsClearedByTheNextDoMoveEvenWhenRefusedButNotByNewGame) {
  Place({kMateIn1});
  game.OnMate = [](TObject*, Square, Square) {};
  ASSERT_TRUE(game.DoMove(A1, A8));
  ASSERT_TRUE(game.GameOver());
  game.NewGame();
  EXPECT_TRUE(game.GameOver());
  EXPECT_FALSE(game.DoMove(E2, E5));
  EXPECT_FALSE(game.GameOver());
}

// Once both sides lack material, each later move raises OnNoMatingMaterial and OnDraw again, and
// this ending does not stop play.
TEST_F(GameTest, NoMatingMaterialIsReportedAfterEveryLaterMove) {
  Place({"4k3/8/8/3p4/4K3/8/8/8"});
  ConnectEvents(game, view.log);
  Play({{E4, D5}});
  view.log.clear();
  Play({{E8, E7}});
  EXPECT_EQ(EventsOnly(view.log),
            (Log{"OnLegalMove E8 E7", "OnNoMatingMaterial", "OnDraw", "OnPaint"}));
  // Play goes on after a draw by material.
  EXPECT_TRUE(game.HasLegalMove());
}

// The knights go out and back, so the start squares recur after four half-moves. The eighth
// half-move, f6-g8, makes the third occurrence.
const std::initializer_list<std::pair<Square, Square>> kKnightShuffle = {
    {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6}, {F3, G1}};

TEST_F(GameTest, ThirdOccurrenceIsADrawAndFreezesTheGame) {
  Play(kKnightShuffle);
  // Only two occurrences exist so far, so f6-g8 is still legal.
  EXPECT_TRUE(game.IsLegalMove(F6, G8));
  ConnectEvents(game, view.log);
  view.log.clear();
  Play({{F6, G8}});
  EXPECT_EQ(EventsOnly(view.log),
            (Log{"OnLegalMove F6 G8", "OnThreefoldPosition", "OnDraw", "OnPaint"}));
  EXPECT_TRUE(game.GameOver());
  EXPECT_TRUE(game.IsThreefoldRepetition());

  // The repetition freezes the game: no move is legal and DoMove refuses. TakeBackMove removes the
  // third occurrence and unfreezes it.
  EXPECT_FALSE(game.IsLegalMove(G1, F3));
  EXPECT_FALSE(game.HasLegalMove());
  EXPECT_FALSE(game.DoMove(E2, E4));

  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_FALSE(game.IsThreefoldRepetition());
  EXPECT_TRUE(game.IsLegalMove(F6, G8));
}

TEST_F(GameTest, RepetitionIgnoresTheSideToMove) {
  // The rook loses a tempo, so the third occurrence has Black to move while
  // the first two had White to move.
  Place({"4k3/8/8/8/8/8/8/R3K3"});
  ConnectEvents(game, view.log);
  // The rook on a1 and the king on e8 occur at the start and again after four half-moves; none of
  // these eight raises a repetition event.
  Play({{A1, A2}, {E8, D8}, {A2, A1}, {D8, E8}, {A1, A3}, {E8, D8}, {A3, A2}, {D8, E8}});
  EXPECT_TRUE(EventsOnly(view.log) ==
              (Log{"OnLegalMove A1 A2", "OnPaint", "OnLegalMove E8 D8", "OnPaint",
                   "OnLegalMove A2 A1", "OnPaint", "OnLegalMove D8 E8", "OnPaint",
                   "OnLegalMove A1 A3", "OnPaint", "OnLegalMove E8 D8", "OnPaint",
                   "OnLegalMove A3 A2", "OnPaint", "OnLegalMove D8 E8", "OnPaint"}));
  view.log.clear();
  // This ninth half-move brings rook a1 and king e8 back a third time, now with Black to move.
  Play({{A2, A1}});
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(EventsOnly(view.log),
            (Log{"OnLegalMove A2 A1", "OnThreefoldPosition", "OnDraw", "OnPaint"}));
}

// GoToMove and one replayed half-move put the record end before the slot that holds the repeated
// squares. A slot past the end must neither make a repetition nor freeze legal moves.
TEST_F(GameTest, SlotPastTheRecordEndDoesNotFreezeTheGame) {
  Place({"4k3/8/8/8/8/8/8/R3K3"});
  Play({{A1, A2}, {E8, D8}, {A2, A1}, {D8, E8}, {A1, A3}, {E8, D8}, {A3, A2}, {D8, E8}, {A2, A1}});
  ASSERT_TRUE(game.IsThreefoldRepetition());
  // Back two half-moves and forward one: the slot of (5, Black) still holds
  // the repeated squares, one half-move past the new end.
  ASSERT_TRUE(game.GoToMove(4, false));
  Play({{D8, E8}});
  game.SetWhiteToMove(false);
  EXPECT_FALSE(game.IsThreefoldRepetition());
  EXPECT_TRUE(game.IsLegalMove(E8, D8));
  EXPECT_TRUE(game.HasLegalMove());
}

// A slot beyond the current line still holds a position from an abandoned
// line or an earlier game. Asking whether the side to move can reply must
// not mistake it for a repetition and announce a false stalemate.
struct StaleSlotRow {
  const char* name;
  bool newGameBetween;
  std::vector<std::pair<Square, Square>> before;  // played after the shuffle
  std::pair<Square, Square> move;
};

class StaleSlot : public GameTest, public testing::WithParamInterface<StaleSlotRow> {};

// The shuffle ends in a threefold draw. Then TakeBackMove, or NewGame with four fresh half-moves,
// moves the record end back. The reply played afterwards must raise only OnLegalMove and OnPaint
// and leave play open.
TEST_P(StaleSlot, IsNotUsedToJudgeTheReply) {
  const StaleSlotRow& row = GetParam();
  // Leaves the initial squares in the slot of (5, White).
  Play(kKnightShuffle);
  Play({{F6, G8}});
  ASSERT_TRUE(game.IsThreefoldRepetition());
  if (row.newGameBetween) {
    game.NewGame();
    // These four half-moves return to the start squares, so the new game already holds them twice,
    // as the earlier shuffle did.
    Play({{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}});
  } else {
    ASSERT_TRUE(game.TakeBackMove());
  }
  for (auto [from, to] : row.before) ASSERT_TRUE(game.DoMove(from, to));
  ConnectEvents(game, view.log);
  view.log.clear();

  ASSERT_TRUE(game.DoMove(row.move.first, row.move.second));
  EXPECT_EQ(EventsOnly(view.log),
            (Log{"OnLegalMove " + SquareText(row.move.first) + " " + SquareText(row.move.second),
                 "OnPaint"}));
  EXPECT_FALSE(game.GameOver());
  EXPECT_TRUE(game.HasLegalMove());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, StaleSlot,
    testing::Values(StaleSlotRow{"AbandonedLine", false, {}, {E7, E6}},
                    StaleSlotRow{"EarlierGame", true, {{E2, E3}, {E7, E6}, {D2, D3}}, {D7, D6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
