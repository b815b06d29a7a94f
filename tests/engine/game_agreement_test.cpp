// The engine and the game model make moves on boards of their own; after
// every move of random games (rooks taken on their corners often, every
// promotion piece) both must hold the same position: squares, side to move,
// castlings and en-passant square.
#include <gtest/gtest.h>

#include "engine/chess_engine.h"
#include "engine/position_text.h"
#include "game/fen.h"
#include "tests/game/random_game.h"

namespace zarbel::engine {
namespace {

std::string Uci(const ChessMove& move) {
  std::string text = SquareName(move.from) + SquareName(move.to);
  if (move.promotion != '\0') text += static_cast<char>(move.promotion - 'A' + 'a');
  return text;
}

TEST(GameAgreementTest, CastlingAfterCornerCapturesAgrees) {
  ChessEngine engine;
  int cornerCaptures = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const auto& starts = RandomGameStarts();
    const PgnGame game = PlayRandomGame(starts[seed % starts.size()], seed,
                                        {.maxPlies = 120, .cornerCapturePercent = 50});
    ChessPosition ours = game.start;
    ChessPosition theirs = game.start;
    for (const ChessMove& move : game.moves) {
      const Square to = move.to;
      cornerCaptures +=
          (to == Square::A1 || to == Square::H1 || to == Square::A8 || to == Square::H8) &&
          ours.At(to) != kBlank;
      std::string error;
      ASSERT_TRUE(PlayMoveText(engine, theirs, Uci(move), error)) << Uci(move) << ": " << error;
      ours = PositionAfter(ours, move);
      ASSERT_EQ(ToFen(theirs), ToFen(ours)) << "seed " << seed << " after " << Uci(move);
    }
  }
  EXPECT_GT(cornerCaptures, 50);
}

}  // namespace
}  // namespace zarbel::engine
