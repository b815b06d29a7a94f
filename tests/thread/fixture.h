// One game, one event loop standing in for the user-interface thread, and
// the board's engine control with either a scripted or the real searcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/thread/chess_thread.h"
#include "engine/thread/engine_searcher.h"
#include "engine/thread/thinking_control.h"
#include "game/chess_game.h"
#include "tests/thread/test_support.h"

namespace thread_test {

struct PlayedMove {
  Square from;
  Square to;
  bool thinkingDuringDoMove;  // the board's Thinking while the move was made
  bool engineMove;            // made through the hand-over
};

class ThreadFixture : public ::testing::Test {
 public:
  // Builds the control; `real` selects the real engine, else the script.
  void Start(bool real = false) {
    std::unique_ptr<Searcher> searcher;
    if (real) {
      searcher = MakeEngineSearcher();
    } else {
      searcher = std::make_unique<FakeSearcher>(script);
    }
    control = std::make_unique<ThinkingControl>(game, loop);
    control->CreateEngine(std::move(searcher));
    view.control = control.get();
    game.OnLegalMove = [this](TObject*, Square from, Square to) {
      const bool engine = control->Engine() && control->Engine()->InHandOver();
      moves.push_back({from, to, control->Thinking(), engine});
      if (onLegalMove) onLegalMove();
    };
    game.OnMate = [](TObject*, Square, Square) {};
    game.OnDraw = [](TObject*) {};
  }

  void TearDown() override {
    if (control) control->EndEngine();
  }

  TChessThread& Engine() { return *control->Engine(); }
  TChessThread::State State() { return Engine().CurrentState(); }

  // Serves the loop until the engine sleeps or is parked with nothing queued.
  bool SettlesAsleep(std::chrono::milliseconds timeout = 30s) {
    return loop.ProcessUntil(
        [this] { return State() == TChessThread::State::Sleeping && loop.QueuedCount() == 0; },
        timeout);
  }

  std::size_t EngineMoves() const {
    std::size_t n = 0;
    for (const PlayedMove& m : moves) n += m.engineMove ? 1 : 0;
    return n;
  }

  QuietView view;
  ChessGame game{view, view, nullptr};
  TestUiLoop loop;
  std::shared_ptr<FakeSearcher::Script> script = std::make_shared<FakeSearcher::Script>();
  std::unique_ptr<ThinkingControl> control;
  std::vector<PlayedMove> moves;
  std::function<void()> onLegalMove;
};

}  // namespace thread_test
