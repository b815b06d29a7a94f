// A UCI session around one ChessEngine: keeps the position and the Depth
// option, runs searches and perft counts on a thread of its own, and writes
// the protocol's answers. It uses only the engine's narrow interface: a
// search within SearchLimits, the stop flag, the iteration report, and the
// count divided by root move.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/chess_engine.h"
#include "engine/position_text.h"
#include "engine/search_limits.h"
#include "engine/uci/uci_command.h"

namespace zarbel::engine {

class UciEngine {
 public:
  // Receives each output line, without its line end. It is called from the
  // thread that handles input and from the search thread, never from both
  // at once.
  using Output = std::function<void(const std::string& line)>;

  struct Settings {
    // Search and count on the calling thread: "go" returns after
    // "bestmove", "stop" has nothing to stop, time limits are not kept and
    // "go infinite" ends at the deepest depth. For tests and fuzzing.
    bool synchronous = false;
    // When above 0, no search or count goes deeper than this.
    int depthCap = 0;
  };

  explicit UciEngine(Output output);
  UciEngine(Output output, Settings settings);
  // Stops a running search (its "bestmove" is still written) and waits for it.
  ~UciEngine();

  UciEngine(const UciEngine&) = delete;
  UciEngine& operator=(const UciEngine&) = delete;

  // Handles one input line. Returns false once "quit" has been handled.
  bool HandleLine(std::string_view line);

  // The position the next "go" searches.
  const ChessPosition& Position() const { return position_; }
  int DepthOption() const { return depthOption_; }
  // Whether a search or count is running on the search thread.
  bool Busy() const { return worker_.joinable(); }
  // Stops a running search or count and waits until it has written its
  // last line.
  void StopSearch();
  // Waits for a running search or count to end by itself, but stops one
  // that only "stop" could end ("go infinite").
  void FinishInput();

 private:
  struct Job {
    int perftDepth = 0;  // above 0: a count to this depth instead of a search
    SearchLimits limits;
    bool infinite = false;  // the answer waits for "stop"
  };

  void Print(const std::string& line);
  void Error(const std::string& what);
  void SetPosition(const UciCommand& command);
  void SetOption(const UciCommand& command);
  void Go(const UciCommand& command);
  void RunJob(const Job& job);
  void RunSearch(const Job& job);
  void RunPerft(int depth);
  std::string IterationLine(const IterationInfo& info, std::int64_t elapsedMs) const;

  Output output_;
  Settings settings_;
  std::unique_ptr<ChessEngine> engine_;   // searches; its line persists between searches
  std::unique_ptr<ChessEngine> scratch_;  // plays the moves of "position"
  ChessPosition position_;
  int depthOption_ = kDefaultSearchDepth;

  std::mutex outputMutex_;
  std::thread worker_;
  std::mutex signalMutex_;
  std::condition_variable signal_;
  bool stopSignal_ = false;  // stop asked (ends the wait of an infinite search)
  bool jobInfinite_ = false;
};

// Reads commands from in, answers on out, until "quit" or the end of input.
int RunUciLoop(std::istream& in, std::ostream& out);

}  // namespace zarbel::engine
