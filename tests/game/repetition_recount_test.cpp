// The repetition answer is kept between calls and the record compares
// hashes first. A long random mix of play, navigation and set-up, on a board
// where positions recur all the time, checks both against a plain recount
// of the record.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/game/game_fixture.h"

using namespace zarbel;

namespace {

using enum Square;

constexpr std::string_view kFewPieces = "7k/8/8/8/8/8/8/K5N1";

class RepetitionRecount : public GameTest {
 protected:
  std::size_t Random(std::size_t n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>(state_ >> 33) % n;
  }

  // The rule spelt out on the public record: the current position counts
  // only when the current line has recorded it.
  bool Recount() const {
    const int n = game.CurrentMove();
    const bool white = game.WhiteToMove();
    const long index = 2L * (n - 1) + (white ? 0 : 1);
    const long end = 2L * (game.HistoryLastMove() - 1) + (game.HistoryLastWhite() ? 0 : 1);
    if (n < 1 || index > end || (index == end && !endRecorded_)) return false;
    const std::string& current = game.HistorySlot(n, white).Board;
    if (current.size() != 64) return false;
    int repeats = 0;
    for (long p = index - 1; p >= 0; --p) {
      repeats += game.HistorySlot(static_cast<int>(p / 2 + 1), p % 2 == 0).Board == current;
    }
    return repeats >= 2;
  }

  bool AnyLegalMoveByBruteForce() const {
    for (int f = 1; f <= 64; ++f) {
      for (int t = 1; t <= 64; ++t) {
        if (game.IsLegalMove(ToSquare(f), ToSquare(t))) return true;
      }
    }
    return false;
  }

  void RandomMove() {
    std::vector<std::pair<Square, Square>> moves;
    for (int f = 1; f <= 64; ++f) {
      for (int t = 1; t <= 64; ++t) {
        if (game.IsLegalMove(ToSquare(f), ToSquare(t)))
          moves.emplace_back(ToSquare(f), ToSquare(t));
      }
    }
    if (moves.empty()) return;
    const auto [from, to] = moves[Random(moves.size())];
    ASSERT_TRUE(game.DoMove(from, to));
    endRecorded_ = true;
  }

  std::uint64_t state_ = 12345;
  bool endRecorded_ = false;
};

TEST_F(RepetitionRecount, KeptAnswerAgreesWithARecountThroughoutRandomPlay) {
  game.SetPosition(BoardText(kFewPieces));
  game.SetCastlingAllowed(CastleSet{});
  int repetitionsSeen = 0;
  for (int step = 0; step < 3000; ++step) {
    const std::size_t op = Random(100);
    if (op < 70) {
      RandomMove();
    } else if (op < 82) {
      game.TakeBackMove();
    } else if (op < 90) {
      game.GoToMove(static_cast<int>(Random(static_cast<std::size_t>(game.HistoryLastMove()) + 2)),
                    Random(2) == 0);
    } else if (op < 94) {
      game.SetWhiteToMove(!game.WhiteToMove());
    } else if (op < 97) {
      game.SetPosition(BoardText(Random(2) == 0 ? kFewPieces : "7k/8/8/8/8/8/8/K7"));
    } else {
      game.NewGame();
      game.SetPosition(BoardText(kFewPieces));
      endRecorded_ = false;
    }
    const bool expected = Recount();
    repetitionsSeen += expected;
    ASSERT_EQ(game.IsThreefoldRepetition(), expected) << "step " << step;
    ASSERT_EQ(game.HasLegalMove(), AnyLegalMoveByBruteForce()) << "step " << step;
  }
  // The mix must actually reach repeated positions to prove anything.
  EXPECT_GT(repetitionsSeen, 10) << repetitionsSeen;
}

}  // namespace
