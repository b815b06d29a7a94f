/*
 * Turns parsed UCI lines into actions. HandleLine dispatches on the command kind. SetPosition and
 * SetOption change session state on the input thread, and Go builds a Job that RunJob runs either
 * inline or on worker_. Each command that touches the position, the options or engine_ first calls
 * FinishInput, so at most one worker exists and it never reads state while that state changes. A
 * search ends through engine_->StopRequested, and an infinite one also waits on signal_ until
 * StopSearch sets stopSignal_ under signalMutex_. Print's mutex keeps lines from both threads
 * whole.
 */
#include "engine/uci/uci_engine.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <istream>
#include <ostream>
#include <vector>

#include "game/fen.h"

namespace zarbel::engine {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// UCI reports a mate as a number of moves: positive when the side to move
// mates, negative when it is mated.
std::string ScoreText(int score) {
  // kMateScore - score is halved, rounding up, to give moves: score = kMateScore - 3 gives (3 + 1)
  // / 2 = 2, "mate 2". For the mated side, score = -kMateScore + 4 gives -(4 / 2), "mate -2".
  if (score >= kMateScore - kMaxPly) return "mate " + std::to_string((kMateScore - score + 1) / 2);
  if (score <= -kMateScore + kMaxPly) {
    return "mate " + std::to_string(-((kMateScore + score) / 2));
  }
  return "cp " + std::to_string(score);
}

}  // namespace

UciEngine::UciEngine(Output output) : UciEngine(std::move(output), Settings{}) {}

UciEngine::UciEngine(Output output, Settings settings)
    : output_(std::move(output)),
      settings_(settings),
      engine_(std::make_unique<ChessEngine>()),
      scratch_(std::make_unique<ChessEngine>()),
      position_(ChessPosition::Initial()) {}

UciEngine::~UciEngine() {
  // A joinable std::thread being destroyed calls std::terminate, so the worker is stopped and
  // joined before the members go away.
  StopSearch();
}

void UciEngine::Print(const std::string& line) {
  std::lock_guard<std::mutex> lock(outputMutex_);
  output_(line);
}

void UciEngine::Error(const std::string& what) {
  Print("info string error: " + what);
}

bool UciEngine::HandleLine(std::string_view line) {
  const UciCommand command = ParseUciCommand(line);
  // Warnings are printed first, even when the command itself then takes effect.
  for (const std::string& warning : command.warnings) Error(warning);
  switch (command.kind) {
    case UciCommand::Kind::Empty:
    case UciCommand::Kind::Ignored:
      break;
    case UciCommand::Kind::Invalid:
      Error(command.error);
      break;
    case UciCommand::Kind::Uci:
      Print("id name Zarbel Schach 1.0");
      Print("id author the Zarbel Schach developers");
      Print("option name Depth type spin default " + std::to_string(kDefaultSearchDepth) + " min " +
            std::to_string(kMinSearchDepth) + " max " + std::to_string(kMaxSearchDepth));
      Print("uciok");
      break;
    case UciCommand::Kind::IsReady:
      Print("readyok");
      break;
    // Commands that change what a search works with wait for a running one
    // (a GUI sends "stop" first; a script expects its search to finish).
    case UciCommand::Kind::NewGame:
      FinishInput();
      engine_->Reset();
      break;
    case UciCommand::Kind::Position:
      FinishInput();
      SetPosition(command);
      break;
    case UciCommand::Kind::SetOption:
      FinishInput();
      SetOption(command);
      break;
    case UciCommand::Kind::Go:
      FinishInput();
      Go(command);
      break;
    case UciCommand::Kind::Stop:
      // With no worker running, this does nothing.
      StopSearch();
      break;
    case UciCommand::Kind::Quit:
      StopSearch();
      // The false return ends RunUciLoop, and it comes only after the worker has been joined.
      return false;
  }
  return true;
}

void UciEngine::SetPosition(const UciCommand& command) {
  // Everything is checked on a copy; the position changes only when the
  // whole command is sound.
  ChessPosition position = ChessPosition::Initial();
  if (!command.startPosition) {
    if (FenError error = ParseFen(command.fen, position)) {
      Error(*error);
      return;
    }
  }
  std::string error;
  for (const std::string& move : command.moves) {
    // Moves are played on scratch_, so engine_'s state is untouched. The first move that fails
    // aborts the command and leaves position_ as it was.
    if (!PlayMoveText(*scratch_, position, move, error)) {
      Error(error);
      return;
    }
  }
  position_ = position;
}

void UciEngine::SetOption(const UciCommand& command) {
  std::string name = command.optionName;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name != "depth") {
    Error("unknown option " + QuoteForMessage(command.optionName));
    return;
  }
  if (!command.optionValue) {
    Error("option Depth needs a value");
    return;
  }
  const std::vector<std::string_view> words = SplitWords(*command.optionValue);
  int value = 0;
  // At most three digits keeps std::stoi far from overflow. SplitWords drops surrounding blanks,
  // and a blank value gives no words, which makes it invalid.
  bool valid = words.size() == 1 && !words[0].empty() && words[0].size() <= 3;
  for (char c : valid ? words[0] : std::string_view()) {
    if (c < '0' || c > '9') valid = false;
  }
  if (valid) value = std::stoi(std::string(words[0]));
  if (!valid || value < kMinSearchDepth || value > kMaxSearchDepth) {
    Error("option Depth must be " + std::to_string(kMinSearchDepth) + " to " +
          std::to_string(kMaxSearchDepth) + ", not " + QuoteForMessage(*command.optionValue));
    return;
  }
  depthOption_ = value;
}

void UciEngine::Go(const UciCommand& command) {
  const GoParameters& go = command.go;
  Job job;
  // A reference into job.limits, so the depthCap clamp below applies whichever branch set it.
  int& depth = job.limits.depth;
  if (go.perft) {
    if (*go.perft < 1 || *go.perft > kMaxPerftDepth) {
      Error("go perft needs a depth of 1 to " + std::to_string(kMaxPerftDepth));
      return;
    }
    job.perftDepth = static_cast<int>(*go.perft);
  } else {
    const bool timed = go.moveTime || go.whiteTime || go.blackTime;
    if (go.depth) {
      if (*go.depth < 1 || *go.depth > kMaxGoDepth) {
        Error("go depth needs a depth of 1 to " + std::to_string(kMaxGoDepth));
        return;
      }
      depth = static_cast<int>(*go.depth);
    } else {
      // Without an explicit depth, a timed or infinite search goes to kMaxGoDepth and relies on
      // time or "stop" to end. Otherwise the Depth option decides.
      depth = go.infinite || timed ? kMaxGoDepth : depthOption_;
    }
    job.infinite = go.infinite;
    if (!go.infinite) {
      if (go.moveTime) {
        // A movetime of 0 or less becomes 1 ms.
        job.limits.moveTime = std::chrono::milliseconds(std::max<std::int64_t>(*go.moveTime, 1));
      } else {
        const bool white = position_.whiteToMove;
        const auto& clock = white ? go.whiteTime : go.blackTime;
        const auto& increment = white ? go.whiteIncrement : go.blackIncrement;
        // Only the side to move's clock counts. If it is absent, moveTime stays unset and depth
        // alone limits the search.
        if (clock) {
          job.limits.moveTime =
              MoveTimeBudget(*clock, increment.value_or(0), go.movesToGo.value_or(0));
        }
      }
    }
  }
  if (settings_.depthCap > 0) {
    depth = std::min(depth, settings_.depthCap);
    // For a search perftDepth is 0, and min keeps it 0, so the cap never turns a search into a
    // count.
    job.perftDepth = std::min(job.perftDepth, settings_.depthCap);
  }

  // Run on the calling thread, the wait for "stop" could never end, and no clock would be watched.
  // So both the time limit and the infinite flag are dropped.
  if (settings_.synchronous) {
    job.infinite = false;
    job.limits.moveTime.reset();
    RunJob(job);
    return;
  }
  // Both flags are cleared before the thread starts, so a stop left over from an earlier job
  // cannot end this one at once.
  engine_->StopRequested = false;
  stopSignal_ = false;
  jobInfinite_ = job.infinite;
  // The job is captured by value, so the thread owns its own copy.
  worker_ = std::thread([this, job] { RunJob(job); });
}

void UciEngine::FinishInput() {
  if (!worker_.joinable()) return;
  // An infinite job never ends by itself, so joining it alone would block forever.
  if (jobInfinite_) {
    StopSearch();
    return;
  }
  worker_.join();
}

void UciEngine::StopSearch() {
  if (!worker_.joinable()) return;
  {
    // stopSignal_ is set under the mutex that the wait's predicate reads under, so the notify
    // below cannot be missed.
    std::lock_guard<std::mutex> lock(signalMutex_);
    stopSignal_ = true;
  }
  engine_->StopRequested = true;
  signal_.notify_all();
  worker_.join();
}

void UciEngine::RunJob(const Job& job) {
  if (job.perftDepth > 0) {
    RunPerft(job.perftDepth);
  } else {
    RunSearch(job);
  }
}

std::string UciEngine::IterationLine(const IterationInfo& info, std::int64_t elapsedMs) const {
  std::string line =
      "info depth " + std::to_string(info.Depth) + " score " + ScoreText(info.Score) + " nodes " +
      std::to_string(info.Nodes) + " time " + std::to_string(elapsedMs) + " nps " +
      std::to_string(info.Nodes * 1000 /
                     static_cast<std::uint64_t>(std::max<std::int64_t>(elapsedMs, 1)));
  if (!info.Line.empty()) {
    line += " pv";
    for (const EngineMove move : info.Line) {
      line += ' ';
      line += MoveText(move);
    }
  }
  return line;
}

void UciEngine::RunSearch(const Job& job) {
  ChessEngine& e = *engine_;
  const Clock::time_point start = Clock::now();
  // The move of the last iteration that completed with a line at the root:
  // what a stopped search plays.
  bool haveMove = false;
  EngineMove best{};
  // The lambda captures locals by reference. This holds only because Think runs in this frame and
  // the callback is cleared right after it.
  e.OnIteration = [&](const IterationInfo& info) {
    Print(IterationLine(info, MillisecondsSince(start)));
    if (!info.Line.empty()) {
      best = info.Line.front();
      haveMove = true;
    }
  };
  e.ImportPosition(position_);
  e.Think(job.limits);
  e.OnIteration = nullptr;

  if (job.infinite) {
    // UCI wants the answer to "go infinite" only after "stop".
    std::unique_lock<std::mutex> lock(signalMutex_);
    // The predicate covers spurious wakeups and a "stop" that arrived before the wait began.
    signal_.wait(lock, [this] { return stopSignal_; });
  }
  // No completed iteration (stopped at once, or no line at the root): any
  // legal move is better than none; "0000" says there is none.
  if (!haveMove) {
    // The fallback move is taken from a fresh import of position_.
    e.ImportPosition(position_);
    haveMove = e.FirstLegalMove(best);
  }
  Print("bestmove " + (haveMove ? MoveText(best) : std::string("0000")));
}

void UciEngine::RunPerft(int depth) {
  ChessEngine& e = *engine_;
  e.ImportPosition(position_);
  const std::uint64_t total = e.Divide(depth, [this](EngineMove move, std::uint64_t leaves) {
    Print(MoveText(move) + ": " + std::to_string(leaves));
  });
  // A stopped count prints no total, because the per-move counts are incomplete.
  if (e.StopRequested) {
    Print("info string perft stopped");
    return;
  }
  Print("Nodes searched: " + std::to_string(total));
}

int RunUciLoop(std::istream& in, std::ostream& out) {
  UciEngine uci([&out](const std::string& line) { out << line << '\n' << std::flush; });
  std::string line;
  // std::getline drops the '\n'. SplitWords treats a trailing '\r' as a blank.
  while (std::getline(in, line)) {
    if (!uci.HandleLine(line)) return 0;
  }
  // When input ends without "quit", a finite search is allowed to finish and an infinite one is
  // stopped, so "bestmove" is still written.
  uci.FinishInput();
  return 0;
}

}  // namespace zarbel::engine
