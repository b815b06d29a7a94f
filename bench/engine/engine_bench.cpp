// Speed of the engine on fixed positions: perft (moves made per second),
// the search (calls of Search and Quiesce per second, time to depth 5 and 6)
// and the bench signature. Prints wall-clock and CPU time: on a shared
// machine the CPU time of this process is the steadier figure.
//
// Usage: engine_bench [quick] [plain]
//   quick  smaller depths
//   plain  measure the plain, unoptimised copy of the engine kept with the
//          tests instead (the yardstick for the speed-ups)
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "bench/engine/bench_positions.h"
#include "engine/chess_engine.h"
#include "engine/position_text.h"
#include "game/fen.h"
#ifdef ZARBEL_BENCH_HAVE_PLAIN
#include "tests/engine/reference/reference_engine.h"
#endif

namespace {

using namespace zarbel;
using namespace zarbel::engine;

// Both clocks start when the Timer is constructed. Wall and Cpu return the seconds since then; the
// CPU figure covers every thread of the process.
struct Timer {
  std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
  double cpuStart = CpuSeconds();

  static double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
  double Wall() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }
  double Cpu() const { return CpuSeconds() - cpuStart; }
};

// Calls of Search and Quiesce of the last search.
std::uint64_t NodesOf(const ChessEngine& engine) {
  return engine.Nodes();
}
#ifdef ZARBEL_BENCH_HAVE_PLAIN
// The plain engine exposes its node count as a field rather than through a method.
std::uint64_t NodesOf(const reference::ReferenceEngine& engine) {
  return engine.NodeCount;
}
#endif

// Ends the whole program when the FEN does not parse, after printing the error's text.
template <typename Engine>
std::unique_ptr<Engine> EngineAt(const char* fen) {
  auto engine = std::make_unique<Engine>();
  ChessPosition position;
  if (FenError error = ParseFen(fen, position)) {
    std::fprintf(stderr, "bad FEN %s: %s\n", fen, error->c_str());
    std::exit(1);
  }
  engine->ImportPosition(position);
  return engine;
}

template <typename Engine>
void BenchPerft(bool quick) {
  struct Row {
    const char* name;
    int depth;
  };
  // Each name must match an entry in kBenchPositions, which supplies the FEN. Quick mode searches
  // one ply less.
  const Row rows[] = {{"start", quick ? 5 : 6},
                      {"kiwipete", quick ? 4 : 5},
                      {"rook-ending", quick ? 5 : 6},
                      {"promotions", quick ? 4 : 5}};
  std::printf("Perft: every generated move tried with TryMove, as the search does\n");
  std::printf("%-14s %5s %12s %12s %8s %8s %12s\n", "position", "depth", "leaves", "moves made",
              "wall s", "cpu s", "moves/s cpu");
  double totalCpu = 0;
  std::uint64_t totalMoves = 0;
  for (const Row& row : rows) {
    const char* fen = nullptr;
    for (const BenchPosition& p : kBenchPositions) {
      if (std::string_view(p.name) == row.name) fen = p.fen;
    }
    auto engine = EngineAt<Engine>(fen);
    const Timer timer;
    const std::uint64_t leaves = engine->Perft(row.depth);
    const double wall = timer.Wall();
    const double cpu = timer.Cpu();
    // Moves made on the way: the legal moves at every depth up to the last
    // (counted again, untimed).
    std::uint64_t moves = leaves;
    // A search to depth N makes Perft(d) moves at each ply d, so the total made is the sum of
    // Perft(1) to Perft(N). From the start position at depth 2, that is 20 + 400 = 420.
    for (int d = 1; d < row.depth; ++d) moves += engine->Perft(d);
    totalCpu += cpu;
    totalMoves += moves;
    // Moves per second are taken over CPU time, not wall time.
    std::printf("%-14s %5d %12llu %12llu %8.3f %8.3f %11.2fM\n", row.name, row.depth,
                static_cast<unsigned long long>(leaves), static_cast<unsigned long long>(moves),
                wall, cpu, static_cast<double>(moves) / cpu / 1e6);
  }
  std::printf("%-14s %5s %12s %12llu %8s %8.3f %11.2fM\n\n", "total", "", "",
              static_cast<unsigned long long>(totalMoves), "", totalCpu,
              static_cast<double>(totalMoves) / totalCpu / 1e6);
}

template <typename Engine>
void BenchSearch(bool quick) {
  // The arrays below hold indices 0 to 6. In quick mode no iteration reaches depth 6, so the "to
  // d6" columns print 0.
  const int depth = quick ? 5 : 6;
  std::printf("Search: new engine per position, iterations 1 to %d\n", depth);
  std::printf("%-14s %12s %10s %10s %10s %10s %10s\n", "position", "nodes", "to d5 wall",
              "to d5 cpu", "to d6 wall", "to d6 cpu", "nodes/s cpu");
  std::uint64_t totalNodes = 0;
  double totalCpu = 0;
  for (const BenchPosition& bench : kBenchPositions) {
    auto engine = EngineAt<Engine>(bench.fen);
    double wall[7] = {};
    double cpu[7] = {};
    const Timer timer;
    // Runs as each iteration finishes, so "to d5" is the time from the start of Think until depth
    // 5 is complete.
    engine->OnIteration = [&](const auto& info) {
      wall[info.Depth] = timer.Wall();
      cpu[info.Depth] = timer.Cpu();
    };
    engine->Think(depth);
    // The rate covers the whole search, every iteration from 1 to the final depth included.
    const double used = timer.Cpu();
    totalNodes += NodesOf(*engine);
    totalCpu += used;
    std::printf("%-14s %12llu %10.3f %10.3f %10.3f %10.3f %10.2fM\n", bench.name,
                static_cast<unsigned long long>(NodesOf(*engine)), wall[5], cpu[5], wall[6], cpu[6],
                static_cast<double>(NodesOf(*engine)) / used / 1e6);
  }
  std::printf("%-14s %12llu %54.2fM\n\n", "total", static_cast<unsigned long long>(totalNodes),
              static_cast<double>(totalNodes) / totalCpu / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  bool plain = false;
  // Arguments may come in any order; words other than "quick" and "plain" are ignored.
  for (int i = 1; i < argc; ++i) {
    quick = quick || std::string_view(argv[i]) == "quick";
    plain = plain || std::string_view(argv[i]) == "plain";
  }
  // The plain path runs perft and search but skips the signature. It exists only when the build
  // defines ZARBEL_BENCH_HAVE_PLAIN; otherwise the program exits with status 1.
  if (plain) {
#ifdef ZARBEL_BENCH_HAVE_PLAIN
    std::printf("The plain copy of the engine\n\n");
    BenchPerft<reference::ReferenceEngine>(quick);
    BenchSearch<reference::ReferenceEngine>(quick);
    return 0;
#else
    std::fprintf(stderr, "the plain copy is built with the tests only\n");
    return 1;
#endif
  }
  BenchPerft<ChessEngine>(quick);
  BenchSearch<ChessEngine>(quick);
  // This timer measures the whole signature: all twelve positions searched to
  // kBenchSignatureDepth.
  const Timer timer;
  const std::uint64_t signature = BenchSignature();
  std::printf("Bench signature (depth %d, %zu positions): %llu nodes, %.3f s cpu\n",
              kBenchSignatureDepth, kBenchPositions.size(),
              static_cast<unsigned long long>(signature), timer.Cpu());
  return 0;
}
