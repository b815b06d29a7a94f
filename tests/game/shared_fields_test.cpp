// The engine thread copies the squares, side to move, castling set and
// en-passant square while the user-interface thread may be changing them.
// Run under ThreadSanitizer, this shows that every write takes the shared
// mutex and that a reader never sees a half-made change of one writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "game/chess_game.h"
#include "tests/game/long_game.h"

using namespace zarbel;

namespace {

using enum Square;

// Paints slowly, so that the reader gets many chances to look between one
// write of a move and the next: an unguarded write then shows as a race.
class SlowView : public SilentView {
 public:
  void PaintSquare(Square) override { Pause(); }
  void DrawPiece(Square, char) override { Pause(); }
  void DrawGridLines() override { Pause(); }

 private:
  static void Pause() {
    for (int i = 0; i < 3; ++i) std::this_thread::yield();
  }
};

TEST(SharedFields, SnapshotsTakenDuringPlayAreConsistent) {
  const LongGame played = PlayLongGame(200, 7u);
  ASSERT_EQ(played.moves.size(), 200u);

  SlowView view;
  ChessGame game(view, view, nullptr);
  std::atomic<bool> done{false};
  std::atomic<long> snapshots{0};
  std::atomic<long> bad{0};

  std::thread reader([&] {
    std::uint64_t lastVersion = 0;
    while (!done.load()) {
      const std::uint64_t version = game.SharedVersion();
      if (version < lastVersion) ++bad;
      lastVersion = version;
      const ChessPosition s = game.SharedSnapshot();
      const auto kings = std::count(s.Text().begin(), s.Text().end(), 'K');
      const auto blackKings = std::count(s.Text().begin(), s.Text().end(), 'k');
      const bool letters = std::all_of(s.Text().begin(), s.Text().end(), [](char c) {
        return std::string_view(" PNBRQKpnbrqk").find(c) != std::string_view::npos;
      });
      if (kings != 1 || blackKings != 1 || !letters) ++bad;
      ++snapshots;
    }
  });

  // Play starts only once the reader is reading.
  while (snapshots.load() == 0) std::this_thread::yield();
  for (int round = 0; round < 2; ++round) {
    for (auto [from, to] : played.moves) ASSERT_TRUE(game.DoMove(from, to));
    while (game.TakeBackMove()) {
    }
    ASSERT_TRUE(game.GoToMove(50, false));
    game.SetWhiteToMove(!game.WhiteToMove());
    game.SetCastlingAllowed(CastleSet(static_cast<std::uint8_t>(round)));
    game.SetPosition("init");
    game.NewGame();
  }
  done = true;
  reader.join();
  EXPECT_EQ(bad.load(), 0);
}

}  // namespace
