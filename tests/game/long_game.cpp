/*
 * Plays a reproducible game for tests. At each half-move it tries every from/to pair of the side
 * to move through IsLegalMove and prefers non-captures whose resulting squares are not yet in
 * `seen`. It picks one of them with a seeded generator and records each move and each position
 * reached.
 */
#include "tests/game/long_game.h"

#include <set>

#include "game/chess_game.h"
#include "game/rules.h"

namespace zarbel {

namespace {

class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  // Uses wrapping 32-bit unsigned arithmetic and takes the result from the upper 24 bits of the
  // state; n must be nonzero.
  std::size_t Below(std::size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<std::size_t>(state_ >> 8) % n;
  }

 private:
  std::uint32_t state_;
};

// Builds the square text a plain move would leave by copying the piece letter to `to` and blanking
// `from`; it serves only as a key into `seen`.
std::string SquaresAfter(const ChessGame& game, Square from, Square to) {
  std::string text = game.Position();
  text[static_cast<std::size_t>(SquareNumber(to) - 1)] =
      text[static_cast<std::size_t>(SquareNumber(from) - 1)];
  text[static_cast<std::size_t>(SquareNumber(from) - 1)] = ' ';
  return text;
}

}  // namespace

LongGame PlayLongGame(int plies, std::uint32_t seed) {
  SilentView view;
  ChessGame game(view, view, nullptr);
  Lcg random(seed);
  std::set<std::string> seen{game.Position()};
  LongGame result;
  result.positions.push_back(game.Position());

  for (int ply = 0; ply < plies; ++ply) {
    std::vector<std::pair<Square, Square>> fresh;
    std::vector<std::pair<Square, Square>> any;
    const int side = game.WhiteToMove() ? kWhitePiece : kBlackPiece;
    for (int f = 1; f <= 64; ++f) {
      if (PieceColor(game.CurrentPosition(), ToSquare(f)) != side) continue;
      for (int t = 1; t <= 64; ++t) {
        const Square from = ToSquare(f);
        const Square to = ToSquare(t);
        if (!game.IsLegalMove(from, to)) continue;
        any.emplace_back(from, to);
        if (game.PieceAt(to) == kBlank && !seen.count(SquaresAfter(game, from, to))) {
          fresh.emplace_back(from, to);
        }
      }
    }
    // Falls back to every legal move when no quiet move reaches unseen squares, so play goes on
    // even where a repeated position can no longer be avoided.
    const auto& pool = fresh.empty() ? any : fresh;
    if (pool.empty()) break;
    const auto move = pool[random.Below(pool.size())];
    if (!game.DoMove(move.first, move.second)) break;
    result.moves.push_back(move);
    result.positions.push_back(game.Position());
    seen.insert(game.Position());
  }
  return result;
}

}  // namespace zarbel
