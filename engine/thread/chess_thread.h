#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/thread/searcher.h"
#include "engine/thread/nice_values.h"
#include "engine/thread/ui_dispatcher.h"
#include "game/chess_position.h"
#include <zarbelschach/square.h>

namespace zarbel {

// The board's engine settings. Written on the user-interface thread only,
// read by the engine thread at the start of every cycle; atomics, because a
// writer does not always stop the engine first.
struct EngineSettings {
  std::atomic<bool> ComputerPlaysWhite{false};
  std::atomic<bool> ComputerPlaysBlack{false};
  std::atomic<std::int32_t> SearchDepth{1};
  std::atomic<TThreadPriority> ThinkingPriority{TThreadPriority::tpNormal};
};

// What the engine reads of its board. It never writes through these links.
struct SharedLinks {
  // Copies squares, side to move, castling set and en-passant square under
  // the lock that every writer of those fields takes. Called on the engine
  // thread.
  std::function<ChessPosition()> ReadPosition;
  // Must outlive the thread.
  const EngineSettings* Settings = nullptr;
};

// The thinking thread. It starts parked and runs only once Release() lets it.
// Each cycle it reads the board: when the computer is to move it searches and
// hands the move to OnMoveFound, then runs OnCycleEnd; both run on the
// user-interface thread while the engine thread waits. When there is nothing
// to do (a person to move, or a position in which its last search found no
// move or had its move refused) it sleeps without using the processor until
// a Release() or NotifyInputsChanged() wakes it to look again.
//
// Every operation except the constructor's thread itself is called on the
// user-interface thread: the thread that serves the dispatcher's tasks.
class TChessThread {
 public:
  // Life of the engine thread, as the user-interface thread sees it.
  enum class State : std::uint8_t {
    Created,   // never released yet
    Running,   // in a cycle: reading, searching, or waiting for a call to be served
    Sleeping,  // nothing to do; wakes by itself when told that its inputs changed
    Parked,    // stopped; only Release() lets it go on
    Ended,     // the thread has finished
  };

  // Starts the thread parked. `links`, `ui` and `searcher` (owned from now
  // on) must be usable from the engine thread; `links.Settings` and `ui` must
  // outlive this object.
  TChessThread(SharedLinks links, UiDispatcher& ui, std::unique_ptr<Searcher> searcher);
  // End(), then frees the searcher.
  ~TChessThread();

  TChessThread(const TChessThread&) = delete;
  TChessThread& operator=(const TChessThread&) = delete;

  // Receives the engine's move (board squares 1..64) on the user-interface
  // thread; true when the move was made. A refused move is not offered again
  // for the same position. Set both call-backs before the first Release().
  std::function<bool(Square from, Square to)> OnMoveFound;
  // Runs on the user-interface thread at the end of every cycle that
  // searched. It may call Park(); without a call-back the thread parks by
  // itself when a stop has been requested.
  std::function<void()> OnCycleEnd;

  // True from the start of a search until it hands its move over, or, for a
  // stopped search, until the end of its cycle clears it.
  std::atomic<bool> IsThinking{false};
  // Runs on the engine thread right after IsThinking became true, so that
  // the user-interface thread can be told (through the dispatcher). Set it
  // before the first Release().
  std::function<void()> OnThinkingStarted;
  // Set to abandon the search; the searcher's own flag.
  std::atomic<bool>& StopRequested;

  // Clears StopRequested and lets a created, parked or sleeping engine go on
  // (it reads the board again). A running engine looks at the board once more
  // before it would fall asleep.
  void Release();

  // Sets StopRequested and waits, serving the engine's calls meanwhile, until
  // the engine is parked (a sleeping or never released engine counts as
  // parked at once). Returns at once, after setting the flag, when called from
  // inside a call the engine waits for (OnMoveFound and whatever runs within
  // it): waiting there could never end. The engine then parks at the end of
  // that cycle.
  void StopAndWait();

  // Only from inside OnCycleEnd: the engine stays parked after the call
  // returns until Release(). Elsewhere it does nothing.
  void Park();

  // A sleeping engine wakes and reads the board again; a running one reads it
  // again before it would fall asleep; a parked one stays parked.
  void NotifyInputsChanged();
  // The same, but from a task posted to the user-interface thread, so that it
  // runs after whatever the current operation is about to write.
  void PostInputsChanged();

  // Sets the engine thread's priority now (the engine also sets the current
  // ThinkingPriority at the start of every search). A refusal is ignored.
  void ApplyPriority(TThreadPriority priority);

  // Runs the call the engine waits for, if there is one not yet taken.
  // Returns whether it ran one. The dispatcher's tasks call it; so does the
  // wait of StopAndWait().
  bool ServePendingCall();

  // Whether the user-interface thread is inside a hand-over (OnMoveFound).
  bool InHandOver() const { return handOverDepth_ > 0; }

  State CurrentState() const;

  // Whether the engine waits for a call that the user-interface thread has
  // not begun to run yet.
  bool HasPendingCall() const;

  // Ends the thread for good and waits for it: a search is abandoned, a call
  // not yet served is dropped (no move is handed over), a parked or sleeping
  // engine is woken to finish. Safe to call twice.
  void End();

  // Number of searches started so far; lets tests see that nothing ran.
  std::uint64_t SearchCount() const { return searchCount_.load(); }
  // The engine thread's kernel id (for its priority).
  ThreadId Tid() const { return tid_; }

 private:
  struct Call;
  enum class HandOver : std::uint8_t { Accepted, Refused, Dropped };

  void EngineLoop();
  // Engine thread: waits until Running (parking on a stop request). False when
  // the thread is to end. `seq` receives the wake count seen.
  bool WaitUntilReleased(std::uint64_t& seq);
  // Engine thread: falls asleep unless a stop or a wake arrived meanwhile.
  void FallAsleep(std::uint64_t seq);
  // Engine thread: runs `fn` on the user-interface thread and waits. False
  // when the call was dropped because the thread is ending.
  bool RunOnUiThread(std::function<void()> fn);
  HandOver HandMoveOver(Square from, Square to);
  bool IsRefusedPosition(const ChessPosition& position, int depth) const;

  SharedLinks links_;
  UiDispatcher& ui_;
  std::unique_ptr<Searcher> searcher_;

  mutable std::mutex mutex_;
  std::condition_variable engineCv_;  // the engine waits: release, call served, end
  std::condition_variable uiCv_;      // the UI thread waits: park, call posted
  State state_ = State::Created;
  bool endRequested_ = false;
  std::uint64_t wakeSeq_ = 0;   // grows with every Release and NotifyInputsChanged
  std::shared_ptr<Call> call_;  // the call the engine waits for

  // The position whose search found no move or whose move was refused, with
  // the depth it was searched to: not searched again. Engine thread only.
  struct Refused {
    ChessPosition position;
    int depth = 0;
  };
  std::optional<Refused> refused_;

  int handOverDepth_ = 0;  // UI thread only
  int cycleEndDepth_ = 0;  // UI thread only
  std::atomic<std::uint64_t> searchCount_{0};
  ThreadId tid_ = 0;
  // Tasks posted to the dispatcher hold this and do nothing once it is false,
  // so that they may outlive the thread object. Read and written on the UI
  // thread only.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::thread thread_;
};

}  // namespace zarbel
