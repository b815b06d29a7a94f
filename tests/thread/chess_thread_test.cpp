// The thread machinery with a scripted searcher: start, stop, resume, sleep,
// hand-over and end, on a real game model.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/thread/fixture.h"

namespace thread_test {
namespace {

using State = TChessThread::State;

TEST_F(ThreadFixture, DoesNothingBeforeTheFirstResume) {
  script->choose = Always(Square::E2, Square::E4);
  Start();
  loop.ProcessFor(50ms);
  EXPECT_EQ(State(), State::Created);
  EXPECT_EQ(script->Entered(), 0);
  EXPECT_EQ(loop.PostedCount(), 0u);

  // A stop before the first release has nothing to wait for.
  control->StopThinking();
  EXPECT_EQ(State(), State::Created);

  // The first release lets it look: a person is to move, so it sleeps.
  control->ResumeThinking();
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_EQ(script->Entered(), 0);
}

TEST_F(ThreadFixture, SleepsWhileAPersonIsToMoveWithoutAnyCycle) {
  Start();
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(SettlesAsleep());
  const auto posted = loop.PostedCount();
  loop.ProcessFor(100ms);
  // No cycle means no call onto the user-interface thread and no search.
  EXPECT_EQ(loop.PostedCount(), posted);
  EXPECT_EQ(script->Entered(), 0);
  EXPECT_EQ(State(), State::Sleeping);
}

// Each row changes something the engine reads while it sleeps with a person
// to move; the engine must notice and search.
struct WakeRow {
  const char* name;
  std::function<void(ThreadFixture&)> change;
};

class WakeTest : public ThreadFixture, public ::testing::WithParamInterface<WakeRow> {};

TEST_P(WakeTest, ASleepingEngineNoticesAChangeAtOnce) {
  script->choose = Always(Square::E7, Square::E5);
  Start();
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(SettlesAsleep());
  GetParam().change(*this);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WakeTest,
    ::testing::Values(WakeRow{"PersonMoves",
                              [](ThreadFixture& f) { f.game.MakeMove(Square::E2, Square::E4); }},
                      WakeRow{"ComputerTakesWhite",
                              [](ThreadFixture& f) { f.control->SetComputerPlaysWhite(true); }},
                      WakeRow{"SideSwitchedThenResumed",
                              [](ThreadFixture& f) {
                                f.game.SetWhiteToMove(false);
                                f.control->ResumeThinking();
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreadFixture, WritingTheSideToMoveLeavesTheEngineParked) {
  Start();
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(SettlesAsleep());
  game.SetWhiteToMove(false);  // stops; no resume
  EXPECT_EQ(State(), State::Parked);
  loop.ProcessFor(50ms);
  EXPECT_EQ(script->Entered(), 0);
}

TEST_F(ThreadFixture, ThinkingIsTrueDuringTheSearchAndFalseWhenDoMoveRuns) {
  script->hold = true;
  script->choose = Always(Square::E7, Square::E5);
  Start();
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(game.MakeMove(Square::E2, Square::E4));
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));
  EXPECT_TRUE(control->Thinking());
  script->Release();
  ASSERT_TRUE(loop.ProcessUntil([&] { return moves.size() == 2; }));
  EXPECT_EQ(moves[1].from, Square::E7);
  EXPECT_EQ(moves[1].to, Square::E5);
  EXPECT_TRUE(moves[1].engineMove);
  EXPECT_FALSE(moves[1].thinkingDuringDoMove);
  EXPECT_EQ(game.PieceAt(Square::E5), 'p');
  // Then it sleeps: the person is to move.
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_FALSE(control->Thinking());
}

TEST_F(ThreadFixture, StopDuringASearchReturnsParkedAndHandsNothingOver) {
  script->hold = true;
  script->choose = Always(Square::E7, Square::E5);
  Start();
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(game.MakeMove(Square::E2, Square::E4));
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));

  control->StopThinking();
  EXPECT_EQ(State(), State::Parked);
  EXPECT_EQ(script->Returned(), 1);
  EXPECT_FALSE(control->Thinking());

  script->Release();
  loop.ProcessFor(50ms);
  EXPECT_EQ(moves.size(), 1u);  // only the person's move
  EXPECT_EQ(State(), State::Parked);
  EXPECT_EQ(script->Entered(), 1);

  // The move is computed again once the engine may run.
  control->ResumeThinking();
  ASSERT_TRUE(loop.ProcessUntil([&] { return moves.size() == 2; }));
  EXPECT_EQ(script->Entered(), 2);
}

TEST_F(ThreadFixture, AStopThatArrivesBeforeTheHandOverIsServedDropsTheMove) {
  script->choose = Always(Square::E7, Square::E5);
  Start();
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(SettlesAsleep());
  // Do not serve the loop: wait until the engine has posted its hand-over.
  const auto posted = loop.PostedCount();
  ASSERT_TRUE(game.MakeMove(Square::E2, Square::E4));
  for (int i = 0; i < 30000 && loop.PostedCount() == posted; ++i) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_GT(loop.PostedCount(), posted);
  control->StopThinking();
  EXPECT_EQ(State(), State::Parked);
  loop.ProcessFor(20ms);
  EXPECT_EQ(moves.size(), 1u);
  EXPECT_EQ(game.PieceAt(Square::E5), ' ');
}

TEST_F(ThreadFixture, SettingComputerPlaysWhiteToItsOwnValueStopsAndResumes) {
  script->hold = true;
  Start();
  control->SetComputerPlaysWhite(true);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));
  control->SetComputerPlaysWhite(true);
  // The first search was abandoned and a new one has begun.
  EXPECT_EQ(script->Returned(), 1);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 2; }));
  EXPECT_TRUE(control->Thinking());

  // A parked engine is let go too.
  control->StopThinking();
  ASSERT_EQ(State(), State::Parked);
  control->SetComputerPlaysWhite(true);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 3; }));
}

TEST_F(ThreadFixture, StopThinkingWhileGameOverReturnsAtOnceWithoutRequestingAStop) {
  // White mates at once; the engine then searches Black's reply for as long as
  // the script holds it.
  script->hold = true;
  Start();
  game.SetPosition(FromPlacement("6k1/5ppp/8/8/8/8/5PPP/R5K1"));
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(game.MakeMove(Square::A1, Square::A8));
  ASSERT_TRUE(game.GameOver());
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));

  control->StopThinking();
  EXPECT_FALSE(Engine().StopRequested);
  EXPECT_EQ(State(), State::Running);
  EXPECT_TRUE(control->Thinking());
  script->Release();
  ASSERT_TRUE(SettlesAsleep());
}

TEST_F(ThreadFixture, AMatedComputerSearchesOnceAndThenSleeps) {
  Start(/*real=*/true);
  game.SetPosition(FromPlacement("6k1/5ppp/8/8/8/8/5PPP/R5K1"));
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(game.MakeMove(Square::A1, Square::A8));
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_EQ(Engine().SearchCount(), 1u);
  const auto posted = loop.PostedCount();
  loop.ProcessFor(100ms);
  EXPECT_EQ(Engine().SearchCount(), 1u);
  EXPECT_EQ(loop.PostedCount(), posted);
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(ThreadFixture, ARefusedMoveIsNotOfferedAgainUntilSomethingChanges) {
  script->choose = Always(Square::A8, Square::A8);  // never legal
  Start();
  control->SetComputerPlaysWhite(true);
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_EQ(script->Entered(), 1);
  loop.ProcessFor(50ms);
  EXPECT_EQ(script->Entered(), 1);

  // Waking it without a change searches nothing.
  control->InputsWrittenWithoutStop();
  control->ResumeThinking();
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_EQ(script->Entered(), 1);

  // A new depth, or a new castling set, is worth another search.
  control->SetSearchDepth(3);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 2; }));
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_EQ(script->lastDepth, 3);
  game.SetCastlingAllowed(CastleSet{CanStillCastle::WhiteKingSide});
  control->InputsWrittenWithoutStop();
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 3; }));
  ASSERT_TRUE(SettlesAsleep());
  EXPECT_TRUE(moves.empty());
}

TEST_F(ThreadFixture, AfterAnAnnouncedEndTheEngineStillNoticesWhatTheWindowChanges) {
  // Black (the engine) steps aside with its king and is then mated. Going back
  // in the record to Black's turn cannot stop the engine (the game is over),
  // so the engine must look at the board again by itself and answer.
  script->choose = [](const ChessPosition& p, int) {
    if (p.At(Square::G8) == 'k') {
      return SearchResult{true, Square::G8, Square::H8};
    }
    return SearchResult{};  // mated: no move
  };
  Start();
  game.SetPosition(FromPlacement("6k1/5ppp/8/8/8/8/5PPP/R5K1"));
  control->SetComputerPlaysBlack(true);
  ASSERT_TRUE(game.MakeMove(Square::A1, Square::B1));
  ASSERT_TRUE(loop.ProcessUntil([&] { return moves.size() == 2; }));
  ASSERT_TRUE(SettlesAsleep());
  ASSERT_TRUE(game.MakeMove(Square::B1, Square::B8));
  ASSERT_TRUE(game.GameOver());
  ASSERT_TRUE(SettlesAsleep());  // no move, and not searched again
  EXPECT_EQ(script->Entered(), 2);

  control->StopThinking();  // what the window does first; returns at once
  ASSERT_TRUE(game.GoToMove(1, false));
  ASSERT_TRUE(loop.ProcessUntil([&] { return moves.size() == 4; }));
  EXPECT_EQ(moves[3].from, Square::G8);
  EXPECT_EQ(moves[3].to, Square::H8);
  EXPECT_TRUE(moves[3].engineMove);
}

// Stopping from inside the engine's own hand-over must not wait for it.
struct NestedStopRow {
  const char* name;
  bool fromPendingTask;  // raised by a task the handler lets run
};

class NestedStopTest : public ThreadFixture, public ::testing::WithParamInterface<NestedStopRow> {};

TEST_P(NestedStopTest, AStopInsideTheHandOverOnlyRequestsItAndTheEngineParksAfterwards) {
  script->choose = [](const ChessPosition& p, int) {
    return p.whiteToMove ? SearchResult{true, Square::G1, Square::F3}
                         : SearchResult{true, Square::G8, Square::F6};
  };
  Start();
  bool stopped = false;
  onLegalMove = [&] {
    if (!Engine().InHandOver() || stopped) return;
    stopped = true;
    if (GetParam().fromPendingTask) {
      loop.Post([&] { control->StopThinking(); });
      loop.ProcessPending();
    } else {
      control->StopThinking();
    }
    EXPECT_TRUE(Engine().StopRequested);
  };
  // Both sides played by the engine: without the stop it would go on.
  control->SetComputerPlaysBlack(true);
  control->SetComputerPlaysWhite(true);
  ASSERT_TRUE(loop.ProcessUntil([&] { return State() == State::Parked; }));
  loop.ProcessFor(50ms);
  EXPECT_EQ(EngineMoves(), 1u);
  EXPECT_EQ(State(), State::Parked);
  EXPECT_EQ(script->Entered(), 1);
}

INSTANTIATE_TEST_SUITE_P(Handlers, NestedStopTest,
                         ::testing::Values(NestedStopRow{"Direct", false},
                                           NestedStopRow{"FromPendingWork", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Destroying the board's engine in each of its states ends the thread first
// and hands no move over.
enum class Moment { Created, Sleeping, Parked, Searching, HandOverPending };

class DestructionTest : public ThreadFixture, public ::testing::WithParamInterface<Moment> {};

TEST_P(DestructionTest, EndsTheThreadAndHandsNothingOver) {
  script->choose = Always(Square::E2, Square::E4);
  Start();
  switch (GetParam()) {
    case Moment::Created:
      break;
    case Moment::Sleeping:
      control->ResumeThinking();
      ASSERT_TRUE(SettlesAsleep());
      break;
    case Moment::Parked:
      control->ResumeThinking();
      control->StopThinking();
      break;
    case Moment::Searching:
      script->hold = true;
      control->SetComputerPlaysWhite(true);
      ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));
      break;
    case Moment::HandOverPending: {
      control->SetComputerPlaysWhite(true);
      // Without serving: the hand-over waits in the queue.
      for (int i = 0; i < 30000 && loop.QueuedCount() == 0; ++i) std::this_thread::sleep_for(1ms);
      ASSERT_GT(loop.QueuedCount(), 0u);
      break;
    }
  }
  control.reset();
  view.control = nullptr;
  loop.ProcessFor(20ms);  // stale tasks must do nothing
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(game.PieceAt(Square::E4), ' ');
}

INSTANTIATE_TEST_SUITE_P(States, DestructionTest,
                         ::testing::Values(Moment::Created, Moment::Sleeping, Moment::Parked,
                                           Moment::Searching, Moment::HandOverPending));

TEST_F(ThreadFixture, DesignModeHasNoEngineAndTheSettersOnlyStore) {
  control = std::make_unique<ThinkingControl>(game, loop);
  control->CreateEngine(nullptr);
  view.control = control.get();
  EXPECT_EQ(control->Engine(), nullptr);
  control->SetComputerPlaysWhite(true);
  control->SetComputerPlaysBlack(true);
  control->SetSearchDepth(5);
  control->SetThinkingPriority(TThreadPriority::tpIdle);
  control->ResumeThinking();
  control->StopThinking();
  EXPECT_TRUE(control->ComputerPlaysWhite());
  EXPECT_TRUE(control->ComputerPlaysBlack());
  EXPECT_EQ(control->SearchDepth(), 5);
  EXPECT_EQ(control->ThinkingPriority(), TThreadPriority::tpIdle);
  EXPECT_FALSE(control->Thinking());
  EXPECT_TRUE(game.MakeMove(Square::E2, Square::E4));
  EXPECT_EQ(loop.PostedCount(), 0u);
}

struct DepthRow {
  std::int32_t written;
  std::int32_t stored;
  friend void PrintTo(const DepthRow& row, std::ostream* os) {
    *os << row.written << " stores " << row.stored;
  }
};

class SearchDepthTest : public ThreadFixture, public ::testing::WithParamInterface<DepthRow> {};

TEST_P(SearchDepthTest, IsLimitedToOneToEightAndReachesTheNextSearch) {
  script->choose = Always(Square::A8, Square::A8);
  Start();
  control->SetSearchDepth(GetParam().written);
  EXPECT_EQ(control->SearchDepth(), GetParam().stored);
  control->SetComputerPlaysWhite(true);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));
  EXPECT_EQ(script->lastDepth, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Values, SearchDepthTest,
                         ::testing::Values(DepthRow{0, 1}, DepthRow{1, 1}, DepthRow{5, 5},
                                           DepthRow{8, 8}, DepthRow{20, 8}, DepthRow{-7, 1},
                                           DepthRow{INT32_MIN, 1}, DepthRow{INT32_MAX, 8}));

TEST_F(ThreadFixture, TheSearchReadsThePositionAsTheBoardHoldsIt) {
  script->choose = Always(Square::A8, Square::A8);
  Start();
  game.SetPosition(FromPlacement("r3k2r/8/8/3pP3/8/8/8/R3K2R"));
  game.SetEnPassant(Square::D6);
  game.SetCastlingAllowed(CastleSet{CanStillCastle::WhiteQueenSide, CanStillCastle::BlackKingSide});
  control->SetComputerPlaysWhite(true);
  ASSERT_TRUE(loop.ProcessUntil([&] { return script->Entered() == 1; }));
  const ChessPosition& seen = script->lastPosition;
  EXPECT_EQ(std::string(seen.Text()), FromPlacement("r3k2r/8/8/3pP3/8/8/8/R3K2R"));
  EXPECT_TRUE(seen.whiteToMove);
  EXPECT_EQ(seen.enPassant, Square::D6);
  EXPECT_EQ(seen.castling.Bits(), 0b0110);
}

}  // namespace
}  // namespace thread_test
