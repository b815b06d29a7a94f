// The UCI session with its search thread: stopping, time limits, answers
// during a search, and the end of a session. The waits below only guard
// against a hang; no test depends on how fast anything runs.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/uci/uci_engine.h"

namespace zarbel::engine {
namespace {

using namespace std::chrono_literals;

// Collects output lines from any thread and lets the test wait for one.
class Transcript {
 public:
  UciEngine::Output Sink() {
    return [this](const std::string& line) {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(line);
      changed_.notify_all();
    };
  }

  // Waits until a line starting with prefix has been written; true if so.
  bool WaitFor(const std::string& prefix) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, 60s, [&] { return CountLocked(prefix) > 0; });
  }

  int Count(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(mutex_);
    return CountLocked(prefix);
  }

  std::vector<std::string> Lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  int CountLocked(const std::string& prefix) const {
    int count = 0;
    for (const std::string& line : lines_) count += line.compare(0, prefix.size(), prefix) == 0;
    return count;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

TEST(UciThreadTest, InfiniteSearchAnswersOnlyAfterStop) {
  Transcript out;
  UciEngine uci(out.Sink());
  uci.HandleLine("position startpos");
  uci.HandleLine("go infinite");
  ASSERT_TRUE(out.WaitFor("info depth 2 "));
  EXPECT_TRUE(uci.Busy());
  uci.HandleLine("isready");
  EXPECT_TRUE(out.WaitFor("readyok"));
  EXPECT_EQ(out.Count("bestmove"), 0);
  uci.HandleLine("stop");
  EXPECT_FALSE(uci.Busy());
  ASSERT_EQ(out.Count("bestmove "), 1);
  EXPECT_EQ(out.Lines().back().size(), std::string("bestmove e2e4").size());
}

TEST(UciThreadTest, InfiniteSearchOfATinyTreeStillWaitsForStop) {
  // Every iteration ends at once here; the answer must still wait.
  Transcript out;
  UciEngine uci(out.Sink());
  uci.HandleLine("position fen 7k/8/8/8/8/8/8/K7 w - - 0 1");
  uci.HandleLine("go infinite");
  ASSERT_TRUE(out.WaitFor("info depth 1 "));
  EXPECT_EQ(out.Count("bestmove"), 0);
  uci.HandleLine("stop");
  EXPECT_EQ(out.Count("bestmove "), 1);
}

struct TimedRow {
  const char* name;
  const char* go;
};

void PrintTo(const TimedRow& row, std::ostream* os) {
  *os << row.name;
}

class UciTimeLimitTest : public ::testing::TestWithParam<TimedRow> {};

TEST_P(UciTimeLimitTest, SearchEndsByItselfWithALegalMove) {
  Transcript out;
  UciEngine uci(out.Sink());
  uci.HandleLine("position startpos moves e2e4");
  uci.HandleLine(GetParam().go);
  ASSERT_TRUE(out.WaitFor("bestmove "));
  const std::string answer = out.Lines().back();
  ASSERT_EQ(answer.size(), std::string("bestmove e7e5").size()) << answer;
  // The answer is a legal move of the position.
  std::vector<std::string> check;
  UciEngine referee([&](const std::string& line) { check.push_back(line); },
                    UciEngine::Settings{.synchronous = true, .depthCap = 0});
  referee.HandleLine("position startpos moves e2e4 " + answer.substr(9));
  EXPECT_TRUE(check.empty()) << check.front();
}

INSTANTIATE_TEST_SUITE_P(
    Limits, UciTimeLimitTest,
    ::testing::Values(TimedRow{"MoveTime", "go movetime 30"},
                      TimedRow{"Clock", "go wtime 2000 btime 600 winc 0 binc 0"},
                      TimedRow{"ClockAndMovesToGo", "go wtime 100 btime 100 movestogo 1"},
                      TimedRow{"FlaggedClock", "go wtime -50 btime -50"},
                      TimedRow{"ZeroMoveTime", "go movetime 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UciThreadTest, StoppedPerftSaysSo) {
  Transcript out;
  UciEngine uci(out.Sink());
  uci.HandleLine("position startpos");
  uci.HandleLine("go perft 9");
  uci.HandleLine("stop");
  EXPECT_EQ(out.Count("info string perft stopped"), 1);
  EXPECT_EQ(out.Count("Nodes searched"), 0);
}

TEST(UciThreadTest, QuitDuringASearchStopsItAndAnswers) {
  Transcript out;
  UciEngine uci(out.Sink());
  uci.HandleLine("position startpos");
  uci.HandleLine("go infinite");
  EXPECT_FALSE(uci.HandleLine("quit"));
  EXPECT_EQ(out.Count("bestmove "), 1);
}

TEST(UciThreadTest, NextCommandsWaitForAFiniteSearch) {
  Transcript out;
  UciEngine uci(out.Sink());
  uci.HandleLine("position startpos");
  uci.HandleLine("go depth 5");
  uci.HandleLine("position startpos moves d2d4");
  // The depth-5 search was allowed to finish before the position changed.
  EXPECT_EQ(out.Count("info depth 5 "), 1);
  EXPECT_EQ(out.Count("bestmove "), 1);
}

TEST(UciThreadTest, ScriptOnStandardStreams) {
  std::istringstream in(
      "uci\n"
      "position startpos moves e2e4 e7e5\n"
      "go depth 3\n"
      "go infinite\n");
  std::ostringstream out;
  EXPECT_EQ(RunUciLoop(in, out), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("uciok\n"), std::string::npos);
  EXPECT_NE(text.find("info depth 3 "), std::string::npos);
  // Both searches answered; the infinite one was stopped at the end of input.
  std::size_t answers = 0;
  for (std::size_t at = text.find("bestmove "); at != std::string::npos;
       at = text.find("bestmove ", at + 1)) {
    ++answers;
  }
  EXPECT_EQ(answers, 2u);
}

}  // namespace
}  // namespace zarbel::engine
