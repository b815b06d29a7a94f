// Helpers for the thinking-thread tests: the test's own thread plays the
// user-interface thread, serving posted tasks the way an event loop would.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/thread/searcher.h"
#include "engine/thread/thinking_control.h"
#include "engine/thread/ui_dispatcher.h"
#include "game/chess_game.h"
#include "game/game_view.h"
#include "game/thinking_switch.h"

using namespace zarbel;

namespace thread_test {

using namespace std::chrono_literals;

// A tiny event loop. Any thread may post; the thread that calls the Process
// functions is the user-interface thread.
class TestUiLoop final : public UiDispatcher {
 public:
  void Post(std::function<void()> task) override {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      ++posted_;
    }
    cv_.notify_all();
  }

  // Runs the tasks queued at this moment (and those they post meanwhile).
  void ProcessPending() {
    for (;;) {
      std::function<void()> task;
      {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  // Serves tasks until `done()` holds or `timeout` has passed; returns done().
  // The timeout only turns a hang into a failure; it measures nothing.
  bool ProcessUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      ProcessPending();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::unique_lock lock(mutex_);
      cv_.wait_for(lock, 1ms, [this] { return !tasks_.empty(); });
    }
  }

  // Serves tasks for a while.
  void ProcessFor(std::chrono::milliseconds duration) {
    ProcessUntil([] { return false; }, duration);
  }

  std::uint64_t PostedCount() const {
    std::lock_guard lock(mutex_);
    return posted_;
  }
  std::size_t QueuedCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> tasks_;
  std::uint64_t posted_ = 0;
};

// A board that paints nothing and forwards stop and resume to the control.
class QuietView final : public GameView, public ThinkingSwitch {
 public:
  ThinkingControl* control = nullptr;

  void PaintBoard() override {}
  void PaintSquare(Square) override {}
  void DrawPiece(Square, char) override {}
  void DrawGridLines() override {}
  void ShowMoveStarting(Square, Square) override {}
  void StopThinking() override {
    if (control) control->StopThinking();
  }
  void ResumeThinking() override {
    if (control) control->ResumeThinking();
  }
};

// A searcher that does what the test says. Its state is shared with the test,
// because the thread owns the searcher itself.
class FakeSearcher final : public Searcher {
 public:
  struct Script {
    std::mutex mutex;
    std::condition_variable cv;
    bool hold = false;  // Think waits until released or stopped
    int entered = 0;    // searches begun
    int returned = 0;   // searches ended
    ChessPosition lastPosition;
    int lastDepth = 0;
    // The answer; by default a search finds nothing.
    std::function<SearchResult(const ChessPosition&, int)> choose;
    // Run at the start of every search, on the engine thread.
    std::function<void()> onEnter;

    void Release() {
      {
        std::lock_guard lock(mutex);
        hold = false;
      }
      cv.notify_all();
    }
    int Entered() {
      std::lock_guard lock(mutex);
      return entered;
    }
    int Returned() {
      std::lock_guard lock(mutex);
      return returned;
    }
  };

  explicit FakeSearcher(std::shared_ptr<Script> script) : script_(std::move(script)) {}

  SearchResult Think(const ChessPosition& position, int depth) override {
    std::function<void()> onEnter;
    {
      std::lock_guard lock(script_->mutex);
      ++script_->entered;
      script_->lastPosition = position;
      script_->lastDepth = depth;
      onEnter = script_->onEnter;
    }
    script_->cv.notify_all();
    if (onEnter) onEnter();
    std::unique_lock lock(script_->mutex);
    // The stop flag is not tied to the condition variable, so look at it often.
    while (script_->hold && !stop_) script_->cv.wait_for(lock, 1ms);
    ++script_->returned;
    if (stop_) return {};
    return script_->choose ? script_->choose(position, depth) : SearchResult{};
  }

  std::atomic<bool>& StopFlag() override { return stop_; }

 private:
  std::shared_ptr<Script> script_;
  std::atomic<bool> stop_{false};
};

// A search result that always proposes the same move.
inline std::function<SearchResult(const ChessPosition&, int)> Always(Square from, Square to) {
  return [from, to](const ChessPosition&, int) { return SearchResult{true, from, to}; };
}

// A position string from a placement in the usual notation, rank 8 first
// ("6k1/5ppp/8/8/8/8/5PPP/R5K1").
inline std::string FromPlacement(std::string_view placement) {
  std::string squares;
  for (char c : placement) {
    if (c == '/') continue;
    if (c >= '1' && c <= '8') {
      squares.append(static_cast<std::size_t>(c - '0'), ' ');
    } else {
      squares.push_back(c);
    }
  }
  return squares;
}

}  // namespace thread_test
