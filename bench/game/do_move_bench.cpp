// Prints the time one DoMove takes (with its legality check, its game-end
// tests and its record keeping) early, midway and late in a long game. A game
// of 640 half-moves is generated once, then replayed many times; the figure
// for move n is the mean over both half-moves of that move and all replays.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/chess_game.h"
#include "tests/game/long_game.h"

using namespace zarbel;

int main(int argc, char** argv) {
  const int replays = argc > 1 ? std::atoi(argv[1]) : 200;
  constexpr int kPlies = 640;  // reaches move 321
  const LongGame played = PlayLongGame(kPlies, 20240611u);
  if (played.moves.size() != static_cast<std::size_t>(kPlies)) {
    std::fprintf(stderr, "generated game ended after %zu half-moves\n", played.moves.size());
    return 1;
  }

  std::vector<double> nanos(played.moves.size(), 0.0);
  SilentView view;
  ChessGame game(view, view, nullptr);
  for (int r = 0; r < replays; ++r) {
    game.NewGame();
    for (std::size_t k = 0; k < played.moves.size(); ++k) {
      const auto start = std::chrono::steady_clock::now();
      const bool made = game.DoMove(played.moves[k].first, played.moves[k].second);
      const auto stop = std::chrono::steady_clock::now();
      if (!made) {
        std::fprintf(stderr, "replay refused half-move %zu\n", k);
        return 1;
      }
      nanos[k] += std::chrono::duration<double, std::nano>(stop - start).count();
    }
  }

  auto perMove = [&](int moveNumber) {
    const std::size_t white = static_cast<std::size_t>(2 * (moveNumber - 1));
    return (nanos[white] + nanos[white + 1]) / (2.0 * replays) / 1000.0;
  };
  std::printf("DoMove over a %d half-move game, %d replays\n", kPlies, replays);
  const double at10 = perMove(10);
  for (int n : {10, 100, 200, 300, 320}) {
    std::printf("  move %3d: %8.2f us per DoMove\n", n, perMove(n));
  }
  std::printf("  move 300 / move 10: %.2f\n", perMove(300) / at10);
  double total = 0;
  for (double v : nanos) total += v;
  std::printf("  whole game: %.2f us per DoMove on average\n",
              total / static_cast<double>(nanos.size()) / replays / 1000.0);
  return 0;
}
