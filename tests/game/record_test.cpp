/*
 * Tests the move record of ChessGame through the GameTest fixture: the move list text,
 * TakeBackMove and GoToMove, redraws of changed squares, new games, and games whose first
 * half-move is Black's or whose White turn was skipped by hand. Navigation names a position as
 * (move number, side to move): (1, White) is the start, (1, Black) follows White's first move, (2,
 * White) follows Black's reply. The expected view logs show navigation calls starting with
 * StopThinking and successful ones ending with DrawGridLines.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "tests/game/game_fixture.h"
#include "tests/game/long_game.h"

using namespace zarbel;

namespace {

using enum Square;
using Log = std::vector<std::string>;

// Black's lines carry no move number; the list indents them by these 14 spaces instead.
const std::string kBlack14(14, ' ');

TEST_F(GameTest, EmptyRecordListsNothingAndCannotTakeBack) {
  EXPECT_TRUE(MoveList().empty());
  // Even a refused take-back stops the engine, so StopThinking is the only view call logged.
  EXPECT_FALSE(game.TakeBackMove());
  EXPECT_EQ(view.log, Log{"StopThinking"});
}

TEST_F(GameTest, ListTakeBackAndForwardAgain) {
  Play({{E2, E4}, {E7, E5}});
  const std::string afterE7E5 = game.Position();
  const Log list = {"1. E2-E4", kBlack14 + "E7-E5"};
  EXPECT_EQ(MoveList(), list);

  // Taking back leaves the list unchanged; the undone moves stay in the record and GoToMove can
  // replay them.
  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_FALSE(game.WhiteToMove());
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_EQ(game.PieceAt(E7), 'p');
  EXPECT_EQ(game.PieceAt(E5), ' ');
  // The en-passant square of the position after E2-E4 comes back with it.
  EXPECT_EQ(game.EnPassant(), E3);
  EXPECT_EQ(MoveList(), list);

  ASSERT_TRUE(game.TakeBackMove());
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.Position(), std::string(kInitialPosition));
  EXPECT_EQ(game.EnPassant(), None);
  EXPECT_FALSE(game.TakeBackMove());

  // (2, White) is the position after E7-E5. Going forward there restores its en-passant square E6,
  // while the record's end stays at (2, White).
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

// From (1, Black) after two plies, the record holds (1, White), (1, Black) and (2, White). Every
// other pair is refused: StopThinking is the only view call, and the position, move number and
// side stay as they were.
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

// (2, Black) is one past the record's end; zero, negative, extreme and far values must be refused
// as well.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GoToMoveRange,
    testing::Values(GoToRow{1, true, true}, GoToRow{1, false, true}, GoToRow{2, true, true},
                    GoToRow{2, false, false}, GoToRow{3, true, false}, GoToRow{3, false, false},
                    GoToRow{0, true, false}, GoToRow{0, false, false}, GoToRow{-1, true, false},
                    GoToRow{INT_MIN, false, false}, GoToRow{INT_MAX, true, false},
                    GoToRow{INT_MAX, false, false}, GoToRow{257, true, false}));

// Moving from (1, Black) drops E7-E5 and G1-F3. The record ends at (2, White) again, so (2, Black)
// from the dropped line is gone.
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
  // Events are connected before the log is cleared, so any event raised by GoToMove would show in
  // the log.
  ConnectEvents(game, view.log);
  view.log.clear();
  ASSERT_TRUE(game.GoToMove(1, true));
  // Only E7, E5, E4 and E2 differ from the start. Each is painted, the two that hold a piece at
  // the start get that piece drawn, and the grid lines are drawn once at the end.
  EXPECT_EQ(view.log, (Log{"StopThinking", "PaintSquare E7", "DrawPiece E7 p", "PaintSquare E5",
                           "PaintSquare E4", "PaintSquare E2", "DrawPiece E2 P", "DrawGridLines"}));
  EXPECT_EQ(game.HistoryLastMove(), 2);
}

struct RedrawRow {
  const char* name;
  // Board text the redraw compares the current board against.
  std::string oldText;
  // Expected number of PaintSquare calls, then of DrawPiece calls.
  std::size_t paints;
  std::size_t pieces;
};

class RedrawChanged : public GameTest, public testing::WithParamInterface<RedrawRow> {};

// The fixture's board is the initial position, so the counts follow from how oldText differs from
// it.
TEST_P(RedrawChanged, TouchesOnlySquaresThatDiffer) {
  game.RedrawChangedSquares(GetParam().oldText);
  std::size_t paints = 0;
  std::size_t pieces = 0;
  for (const std::string& call : view.log) {
    // rfind from position 0 can only match at the start, so this counts the entries that begin
    // with the prefix.
    paints += call.rfind("PaintSquare", 0) == 0;
    pieces += call.rfind("DrawPiece", 0) == 0;
  }
  EXPECT_EQ(paints, GetParam().paints);
  EXPECT_EQ(pieces, GetParam().pieces);
  EXPECT_EQ(view.log.back(), "DrawGridLines");
}

// Against the initial board of 32 pieces, an empty board differs on the 32 occupied squares.
// "rnbqkbnr" matches the first 8 squares, and the other 56 count as changed, 24 of them with
// pieces. No text repaints all 64, and characters past the 64th are ignored.
INSTANTIATE_TEST_SUITE_P(
    OldTexts, RedrawChanged,
    testing::Values(RedrawRow{"Unchanged", std::string(kInitialPosition), 0, 0},
                    RedrawRow{"EmptyBoardBefore", std::string(64, ' '), 32, 32},
                    RedrawRow{"ShortTextCountsRestAsChanged", "rnbqkbnr", 56, 24},
                    RedrawRow{"NoText", "", 64, 32},
                    RedrawRow{"LongerTextUsesFirst64", std::string(kInitialPosition) + "xyz", 0,
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

// NewGame empties the list, and (1, Black) and (2, White) of the previous game can no longer be
// reached.
TEST_F(GameTest, NewGameListsNothingAndRestoresNoOldSlot) {
  Play({{E2, E4}, {E7, E5}});
  game.NewGame();
  EXPECT_TRUE(MoveList().empty());
  EXPECT_FALSE(game.GoToMove(1, false));
  EXPECT_FALSE(game.GoToMove(2, true));
  // The start of a new game is the position on the board until its first
  // move: going there restores no slot and repaints no square.
  view.log.clear();
  EXPECT_TRUE(game.GoToMove(1, true));
  EXPECT_EQ(view.log, (Log{"StopThinking", "DrawGridLines"}));
  EXPECT_EQ(game.Position(), std::string(kInitialPosition));
  EXPECT_TRUE(MoveList().empty());
}

// (1, White) before the first move of a game: the answer is True, and the
// squares, castling set and en-passant square stay as they are, whatever an
// earlier game left in the slot.
struct StartRow {
  const char* name;
  // Prepares the game before the check; an empty function leaves the fresh fixture as it is.
  std::function<void(ChessGame&)> setUp;
  bool takeBack;  // TakeBackMove instead of GoToMove(1, true)
};

class StartBeforeFirstMove : public GameTest, public testing::WithParamInterface<StartRow> {};

// Whatever the setup, the call must return true, repaint nothing, and keep the squares, the
// en-passant square and the castling rights. Afterwards White is to move and the record's end is
// (1, White).
TEST_P(StartBeforeFirstMove, IsTheCurrentPositionNotTheSlot) {
  GetParam().setUp(game);
  const std::string squares = game.Position();
  const Square ep = game.EnPassant();
  // Bits gives the castling set as a number, so it can be compared as a whole.
  const std::uint8_t castling = game.CastlingAllowed().Bits();
  view.log.clear();

  EXPECT_TRUE(GetParam().takeBack ? game.TakeBackMove() : game.GoToMove(1, true));
  EXPECT_EQ(view.log, (Log{"StopThinking", "DrawGridLines"}));
  EXPECT_EQ(game.Position(), squares);
  EXPECT_EQ(game.EnPassant(), ep);
  EXPECT_EQ(game.CastlingAllowed().Bits(), castling);
  EXPECT_EQ(game.CurrentMove(), 1);
  EXPECT_TRUE(game.WhiteToMove());
  EXPECT_EQ(game.HistoryLastMove(), 1);
  EXPECT_TRUE(game.HistoryLastWhite());
  EXPECT_TRUE(MoveList().empty());
  // Play from there is the first move of the game.
  ASSERT_TRUE(game.DoMove(D2, D3));
  EXPECT_EQ(MoveList(), Log{"1. D2-D3"});
}

// An earlier game from a set-up position, so that its slot of (1, White)
// differs from the start of the new game.
void PlayGameFromASetUp(ChessGame& g) {
  // Kings and one pawn with no castling rights, so this game's (1, White) slot holds a board
  // unlike the initial one. ASSERT_TRUE is usable here because the function returns void.
  g.SetPosition(BoardText("4k3/8/8/8/8/8/4P3/4K3"));
  g.SetCastlingAllowed(CastleSet{});
  ASSERT_TRUE(g.DoMove(E2, E4));
  ASSERT_TRUE(g.DoMove(E8, D8));
}

// Two rows switch to Black by hand after NewGame, one of them checking TakeBackMove instead. The
// last row sets up a board, an en-passant square and castling rights after ResetGame.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartBeforeFirstMove,
    testing::Values(StartRow{"FreshComponent", [](ChessGame&) {}, false},
                    StartRow{"AfterNewGame",
                             [](ChessGame& g) {
                               PlayGameFromASetUp(g);
                               g.NewGame();
                             },
                             false},
                    StartRow{"AfterNewGameWithBlackToMove",
                             [](ChessGame& g) {
                               PlayGameFromASetUp(g);
                               g.NewGame();
                               g.SetWhiteToMove(false);
                             },
                             false},
                    StartRow{"TakeBackWithBlackToMove",
                             [](ChessGame& g) {
                               PlayGameFromASetUp(g);
                               g.NewGame();
                               g.SetWhiteToMove(false);
                             },
                             true},
                    StartRow{"SetUpAfterReset",
                             [](ChessGame& g) {
                               PlayGameFromASetUp(g);
                               g.ResetGame();
                               g.SetPosition(
                                   BoardText("rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR"));
                               g.SetEnPassant(E3);
                               g.SetCastlingAllowed(CastleSet(0x05));
                             },
                             false}),
    [](const auto& info) { return std::string(info.param.name); });

// A game far beyond move 256: the record grows with it, every line of the
// list and every position stays reachable.
TEST_F(GameTest, RecordGrowsWithAGameOfMoreThan300Moves) {
  // 640 plies are 320 moves for each side, so play ends at move 321 with White to move.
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
    // Even k is White's ply, numbered k / 2 + 1, so k = 4 gives "3. " before the move. Odd k is
    // Black's and indented.
    const std::string expected =
        k % 2 == 0 ? std::to_string(k / 2 + 1) + ". " + move : kBlack14 + move;
    ASSERT_EQ(list[k], expected) << k;
  }

  // The window's mapping of list line k to the position after its move.
  for (std::size_t k = 0; k < list.size(); ++k) {
    // Line k leads to (n, side) with n = (k + 1) / 2 + 1, and Black is to move after White's
    // lines: k = 0 gives (1, Black), k = 1 gives (2, White). positions[k + 1] is the position
    // after ply k, and positions[0] is the start.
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
  // (322, White) lies past the record's end at (321, White).
  EXPECT_FALSE(game.GoToMove(322, true));
}

// ---- A game whose first half-move is Black's.

class BlackFirst : public GameTest {
 protected:
  // Afterwards the board is the initial one with Black to move and an empty list.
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
  // (1, White) still holds the earlier game's start and must not be restored.
  EXPECT_FALSE(game.GoToMove(1, true));
  // Taking back E7-E5 returns to the start with Black to move, and nothing lies before it.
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
  // After four plies the squares have recurred only once, so moves remain.
  EXPECT_TRUE(game.HasLegalMove());
  Play({{G8, F6}, {G1, F3}, {F6, G8}});
  view.log.clear();
  Play({{F3, G1}});
  // The eighth ply makes the third occurrence: the start, after four plies and after eight. The
  // threefold event and the draw follow the move's event and come before the paint.
  EXPECT_EQ(EventsOnly(view.log),
            (Log{"OnLegalMove F3 G1", "OnThreefoldPosition", "OnDraw", "OnPaint"}));
}

// ---- The side to move switched to Black by hand, at or before the record's
// end. White's turn at that move number is skipped: its line must not name a
// move of the abandoned line, and every line must still lead to the position
// after it.

struct Step {
  // kind selects the fields in use: from and to for kMove, moveNumber and white for kGoTo, white
  // alone for kSide.
  enum Kind { kMove, kTakeBack, kGoTo, kSide } kind;
  Square from = Square::None;
  Square to = Square::None;
  int moveNumber = 0;
  bool white = true;
};

Step Move(Square from, Square to) {
  return {Step::kMove, from, to};
}
Step TakeBack() {
  return {Step::kTakeBack};
}
Step GoTo(int n, bool white) {
  return {Step::kGoTo, Square::None, Square::None, n, white};
}
Step Side(bool white) {
  return {Step::kSide, Square::None, Square::None, 0, white};
}

struct SkippedTurnRow {
  const char* name;
  std::vector<Step> steps;
  Log list;
};

class SkippedTurn : public GameTest, public testing::WithParamInterface<SkippedTurnRow> {};

// Parses "E2" as written in the list.
Square ListSquare(std::string_view text) {
  // In ASCII 'A' is 64 + 1 and '1' is 48 + 1, so "E2" gives file 5, rank 2.
  return SquareAt(text[0] - 64, text[1] - 48);
}

TEST_P(SkippedTurn, ListAndNavigationFollowTheCurrentLine) {
  // Replays the row's steps on the fixture's game; any refused step stops the test.
  for (const Step& step : GetParam().steps) {
    switch (step.kind) {
      case Step::kMove:
        ASSERT_TRUE(game.DoMove(step.from, step.to)) << SquareText(step.from);
        break;
      case Step::kTakeBack:
        ASSERT_TRUE(game.TakeBackMove());
        break;
      case Step::kGoTo:
        ASSERT_TRUE(game.GoToMove(step.moveNumber, step.white));
        break;
      case Step::kSide:
        game.SetWhiteToMove(step.white);
        break;
    }
  }
  const Log list = MoveList();
  ASSERT_EQ(list, GetParam().list);

  // The line as listed, played on a second game straight through: a "..."
  // is the side switched by hand. positions[p] is the position after p lines.
  RecordingView otherView;
  TObject otherBoard;
  ChessGame replay(otherView, otherView, &otherBoard);
  // positions[p] pairs the board with the side to move after p lines; positions[0] is the start
  // with White to move.
  std::vector<std::pair<std::string, bool>> positions = {{replay.Position(), true}};
  for (const std::string& line : list) {
    // A placeholder line switches the side to Black. Every other line ends in a move such as
    // "E2-E4", read from its last five characters.
    if (line.ends_with("...")) {
      replay.SetWhiteToMove(false);
    } else {
      const std::string_view move = std::string_view(line).substr(line.size() - 5);
      ASSERT_TRUE(replay.DoMove(ListSquare(move.substr(0, 2)), ListSquare(move.substr(3, 2))))
          << line;
    }
    positions.emplace_back(replay.Position(), replay.WhiteToMove());
  }
  // The replay must reach the same board as the game itself.
  EXPECT_EQ(replay.Position(), game.Position());

  for (std::size_t p = 0; p < positions.size(); ++p) {
    // Here p counts positions, not lines: p = 0 is (1, White), p = 1 is (1, Black), p = 2 is (2,
    // White). After a "2. ..." line, p = 3 is (2, Black) with the same board as p = 2.
    ASSERT_TRUE(game.GoToMove(static_cast<int>(p / 2 + 1), p % 2 == 0)) << p;
    EXPECT_EQ(game.Position(), positions[p].first) << p;
    EXPECT_EQ(game.WhiteToMove(), positions[p].second) << p;
  }
  // Navigating must leave the list unchanged.
  EXPECT_EQ(MoveList(), list);
}

// Rows switch to Black at the record's end, after taking back the first move, and after going back
// one or two moves, where the next move also drops the rest of the old line. The last two rows
// switch back to White before moving, so no placeholder appears.
INSTANTIATE_TEST_SUITE_P(
    Switches, SkippedTurn,
    testing::Values(SkippedTurnRow{"AtTheRecordEndMidGame",
                                   {Move(E2, E4), Move(E7, E5), Side(false), Move(D7, D6)},
                                   {"1. E2-E4", kBlack14 + "E7-E5", "2. ...", kBlack14 + "D7-D6"}},
                    SkippedTurnRow{"AfterTakingBackTheFirstMove",
                                   {Move(E2, E4), TakeBack(), Side(false), Move(E7, E5)},
                                   {"1. ...", kBlack14 + "E7-E5"}},
                    SkippedTurnRow{"AfterGoingBackMidGame",
                                   {Move(E2, E4), Move(E7, E5), Move(G1, F3), GoTo(2, true),
                                    Side(false), Move(D7, D6)},
                                   {"1. E2-E4", kBlack14 + "E7-E5", "2. ...", kBlack14 + "D7-D6"}},
                    SkippedTurnRow{
                        "AfterGoingBackTwoMoves",
                        {Move(E2, E4), Move(E7, E5), Move(G1, F3), Move(B8, C6), Move(F1, C4),
                         GoTo(2, true), Side(false), Move(D7, D6), Move(D2, D4)},
                        {"1. E2-E4", kBlack14 + "E7-E5", "2. ...", kBlack14 + "D7-D6", "3. D2-D4"}},
                    // Switched away and back before moving: no turn was skipped.
                    SkippedTurnRow{"SwitchedAndBackAgain",
                                   {Move(E2, E4), Side(true), Side(false), Move(E7, E5)},
                                   {"1. E2-E4", kBlack14 + "E7-E5"}},
                    SkippedTurnRow{"AfterGoingBackAndSwitchingBackAgain",
                                   {Move(E2, E4), Move(E7, E5), Move(G1, F3), GoTo(2, true),
                                    Side(false), Side(true), Move(F1, C4)},
                                   {"1. E2-E4", kBlack14 + "E7-E5", "2. F1-C4"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
