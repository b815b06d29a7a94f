#include "engine/thread/chess_thread.h"

#include <algorithm>
#include <utility>

#include "engine/search_limits.h"

namespace zarbel {

// One synchronous call from the engine thread to the user-interface thread.
// Shared, so that the user-interface thread can finish marking it done even
// if the engine has stopped waiting for it because it is ending.
struct TChessThread::Call {
  std::function<void()> fn;
  bool taken = false;  // the user-interface thread has begun to run it
  bool done = false;   // it has returned
};

TChessThread::TChessThread(SharedLinks links, UiDispatcher& ui, std::unique_ptr<Searcher> searcher)
    : StopRequested(searcher->StopFlag()),
      links_(std::move(links)),
      ui_(ui),
      searcher_(std::move(searcher)) {
  StopRequested = false;
  thread_ = std::thread([this] {
    {
      std::lock_guard lock(mutex_);
      tid_ = CurrentThreadId();
    }
    uiCv_.notify_all();
    EngineLoop();
  });
  // The priority can be set before the first release, so the id must be known.
  std::unique_lock lock(mutex_);
  uiCv_.wait(lock, [this] { return tid_ != 0; });
}

TChessThread::~TChessThread() {
  End();
}

TChessThread::State TChessThread::CurrentState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

bool TChessThread::HasPendingCall() const {
  std::lock_guard lock(mutex_);
  return call_ && !call_->taken;
}

void TChessThread::Release() {
  StopRequested = false;
  {
    std::lock_guard lock(mutex_);
    ++wakeSeq_;
    if (state_ == State::Created || state_ == State::Parked || state_ == State::Sleeping) {
      state_ = State::Running;
    }
  }
  engineCv_.notify_all();
}

void TChessThread::StopAndWait() {
  StopRequested = true;
  // Inside a hand-over the engine waits for us: it parks once we return.
  if (handOverDepth_ > 0) return;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (state_ == State::Sleeping) state_ = State::Parked;
    if (state_ != State::Running) return;
    if (call_ && !call_->taken) {
      lock.unlock();
      ServePendingCall();
      lock.lock();
      continue;
    }
    // Called from inside a call the engine waits for: waiting could never end.
    if (call_ && !call_->done) return;
    uiCv_.wait(lock);
  }
}

void TChessThread::Park() {
  if (cycleEndDepth_ == 0) return;
  std::lock_guard lock(mutex_);
  if (state_ == State::Running) state_ = State::Parked;
}

void TChessThread::NotifyInputsChanged() {
  {
    std::lock_guard lock(mutex_);
    ++wakeSeq_;
    if (state_ == State::Sleeping) state_ = State::Running;
  }
  engineCv_.notify_all();
}

void TChessThread::PostInputsChanged() {
  ui_.Post([this, alive = alive_] {
    if (*alive) NotifyInputsChanged();
  });
}

void TChessThread::ApplyPriority(TThreadPriority priority) {
  SetThreadPriority(tid_, priority);  // a refused raise is ignored
}

bool TChessThread::ServePendingCall() {
  std::shared_ptr<Call> call;
  {
    std::lock_guard lock(mutex_);
    if (!call_ || call_->taken) return false;
    call = call_;
    call->taken = true;
  }
  call->fn();
  {
    std::lock_guard lock(mutex_);
    call->done = true;
  }
  engineCv_.notify_all();
  return true;
}

void TChessThread::End() {
  if (!thread_.joinable()) return;
  StopRequested = true;
  {
    std::lock_guard lock(mutex_);
    endRequested_ = true;
  }
  engineCv_.notify_all();
  thread_.join();
  *alive_ = false;
}

// ---------------------------------------------------------------------------
// Engine thread

void TChessThread::EngineLoop() {
  for (;;) {
    std::uint64_t seq = 0;
    if (!WaitUntilReleased(seq)) return;

    // Read the board: one copy of the position under the board's lock, so
    // that a writer can never be half-way through it.
    const ChessPosition position = links_.ReadPosition();
    const EngineSettings& settings = *links_.Settings;
    const bool computerToMove = position.whiteToMove ? settings.ComputerPlaysWhite.load()
                                                     : settings.ComputerPlaysBlack.load();
    const int depth = std::clamp<int>(settings.SearchDepth.load(), zarbel::engine::kMinSearchDepth,
                                      zarbel::engine::kMaxSearchDepth);
    if (!computerToMove || IsRefusedPosition(position, depth)) {
      FallAsleep(seq);
      continue;
    }

    SetThreadPriority(tid_, settings.ThinkingPriority.load());
    IsThinking = true;
    if (OnThinkingStarted) OnThinkingStarted();
    ++searchCount_;
    const SearchResult result = searcher_->Think(position, depth);
    if (!StopRequested) {
      IsThinking = false;
      HandOver outcome = HandOver::Refused;  // no legal move: nothing to hand over
      if (result.found) outcome = HandMoveOver(result.from, result.to);
      if (outcome == HandOver::Refused) {
        refused_ = Refused{position, depth};
      } else if (outcome == HandOver::Accepted) {
        refused_.reset();
      }
    }

    RunOnUiThread([this] {
      ++cycleEndDepth_;
      if (OnCycleEnd) {
        OnCycleEnd();
      } else {
        IsThinking = false;
      }
      --cycleEndDepth_;
    });
  }
}

bool TChessThread::WaitUntilReleased(std::uint64_t& seq) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (endRequested_) {
      state_ = State::Ended;
      lock.unlock();
      uiCv_.notify_all();
      return false;
    }
    if (state_ == State::Running) {
      if (!StopRequested) break;
      // A stop that arrived between cycles, or a cycle end that did not park.
      state_ = State::Parked;
      uiCv_.notify_all();
    }
    engineCv_.wait(lock);
  }
  seq = wakeSeq_;
  return true;
}

void TChessThread::FallAsleep(std::uint64_t seq) {
  {
    std::lock_guard lock(mutex_);
    if (endRequested_ || state_ != State::Running) return;
    if (StopRequested) {
      state_ = State::Parked;
    } else if (seq != wakeSeq_) {
      return;  // woken while reading: look again
    } else {
      state_ = State::Sleeping;
    }
  }
  uiCv_.notify_all();
}

bool TChessThread::RunOnUiThread(std::function<void()> fn) {
  auto call = std::make_shared<Call>();
  call->fn = std::move(fn);
  {
    std::lock_guard lock(mutex_);
    if (endRequested_) return false;
    call_ = call;
  }
  uiCv_.notify_all();  // a StopAndWait in progress serves it
  ui_.Post([this, alive = alive_] {
    if (*alive) ServePendingCall();
  });
  std::unique_lock lock(mutex_);
  engineCv_.wait(lock, [&] { return call->done || endRequested_; });
  call_.reset();
  return call->done;
}

TChessThread::HandOver TChessThread::HandMoveOver(Square from, Square to) {
  HandOver outcome = HandOver::Dropped;
  RunOnUiThread([&] {
    // A stop requested after the search ended but before this call was served
    // drops the move, as a stop during the search would.
    if (StopRequested || !OnMoveFound) return;
    ++handOverDepth_;
    const bool made = OnMoveFound(from, to);
    --handOverDepth_;
    outcome = made ? HandOver::Accepted : HandOver::Refused;
  });
  return outcome;
}

bool TChessThread::IsRefusedPosition(const ChessPosition& position, int depth) const {
  if (!refused_) return false;
  const ChessPosition& old = refused_->position;
  return refused_->depth == depth && old == position;
}

}  // namespace zarbel
