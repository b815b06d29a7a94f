// Hundreds of random operations of a window on a game in which the real
// engine plays: moves, take-backs, jumps in the record, new games, side
// switches, depth changes, stops and resumes, some of them from inside the
// engine's own hand-over. Run under ThreadSanitizer it must find no race;
// a deadlock would hang the test; the record must stay a game.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "tests/thread/fixture.h"
#include "tests/thread/record_check.h"

namespace thread_test {
namespace {

enum Operation {
  kPersonMove,
  kTakeBack,
  kGoTo,
  kNewGame,
  kSwitchWhite,
  kSwitchBlack,
  kDepth,
  kStop,
  kResume,
  kAutoplay,
  kOperationCount
};

// A legal move of the side to move chosen at random, or None squares.
std::pair<Square, Square> RandomLegalMove(const ChessGame& game, std::mt19937& rng) {
  std::vector<std::pair<Square, Square>> legal;
  for (int from = 1; from <= 64; ++from) {
    if (game.PieceAt(ToSquare(from)) == ' ') continue;
    for (int to = 1; to <= 64; ++to) {
      if (game.IsLegalMove(ToSquare(from), ToSquare(to)))
        legal.emplace_back(ToSquare(from), ToSquare(to));
    }
  }
  if (legal.empty()) return {Square::None, Square::None};
  return legal[rng() % legal.size()];
}

TEST_F(ThreadFixture, SurvivesHundredsOfRandomOperationsWithTheEnginePlaying) {
  constexpr int kOperations = 400;
  // Another seed can be tried with ZARBEL_STRESS_SEED; the default is fixed so
  // that a failure can be run again.
  const char* seedText = std::getenv("ZARBEL_STRESS_SEED");
  const unsigned seed =
      seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261215u;
  std::mt19937 rng(seed);
  RecordProperty("seed", static_cast<int>(seed));
  std::array<int, kOperationCount> done{};

  Start(/*real=*/true);
  // Handlers that stop, resume or let pending work run while the engine's
  // move is being made, as a window's sound cue with a responsive wait would.
  int nestedStops = 0;
  onLegalMove = [&] {
    if (!Engine().InHandOver()) return;
    switch (rng() % 10) {
      case 0:
        control->StopThinking();
        ++nestedStops;
        break;
      case 1:
        control->ResumeThinking();
        break;
      case 2:
        loop.ProcessPending();
        break;
      default:
        break;
    }
  };
  control->ResumeThinking();  // the first paint

  for (int i = 0; i < kOperations; ++i) {
    const auto op = static_cast<Operation>(rng() % kOperationCount);
    switch (op) {
      case kPersonMove: {
        if (control->Thinking()) break;  // the board refuses drops meanwhile
        const auto [from, to] = RandomLegalMove(game, rng);
        if (from != Square::None) {
          EXPECT_TRUE(game.MakeMove(from, to));
        }
        break;
      }
      case kTakeBack:
        game.TakeBackMove();
        break;
      case kGoTo: {
        control->StopThinking();
        const int number =
            1 + static_cast<int>(rng() % static_cast<unsigned>(game.HistoryLastMove()));
        game.GoToMove(number, rng() % 2 == 0);
        break;
      }
      case kNewGame:  // as the window's new-game button does it
        control->StopThinking();
        control->SetComputerPlaysWhite(false);
        control->SetComputerPlaysBlack(true);
        game.NewGame();
        break;
      case kSwitchWhite:
        control->SetComputerPlaysWhite(rng() % 2 == 0);
        break;
      case kSwitchBlack:
        control->SetComputerPlaysBlack(rng() % 2 == 0);
        break;
      case kDepth:
        control->StopThinking();
        control->SetSearchDepth(1 + static_cast<int>(rng() % 3));
        break;
      case kStop:
        control->StopThinking();
        break;
      case kResume:
        control->ResumeThinking();
        break;
      case kAutoplay:
        control->SetComputerPlaysWhite(true);
        control->SetComputerPlaysBlack(true);
        control->ResumeThinking();
        break;
      case kOperationCount:
        break;
    }
    ++done[op];
    // Let the engine play a little before the next operation.
    loop.ProcessFor(std::chrono::milliseconds(rng() % 4));

    // Nothing changes the game while this thread checks it: every write runs
    // on this thread.
    const MoveInfo& here = game.HistorySlot(game.CurrentMove(), game.WhiteToMove());
    if (!here.Board.empty()) {
      ASSERT_EQ(game.Position(), here.Board) << "after operation " << i << " (" << op << ")";
    }
    if (i % 25 == 0) {
      ExpectRecordConsistent(game);
      if (HasFatalFailure()) return;
    }
  }

  control->StopThinking();
  ExpectRecordConsistent(game);
  std::printf(
      "seed %u: %zu moves made (%zu by the engine), %llu searches, %d stops in a hand-over\n", seed,
      moves.size(), EngineMoves(), static_cast<unsigned long long>(Engine().SearchCount()),
      nestedStops);
  for (int op = 0; op < kOperationCount; ++op) EXPECT_GT(done[op], 0) << "operation " << op;
  EXPECT_GT(EngineMoves(), 20u) << "seed " << seed;
  EXPECT_GT(nestedStops, 0);
  control->EndEngine();
  EXPECT_EQ(State(), TChessThread::State::Ended);
}

}  // namespace
}  // namespace thread_test
