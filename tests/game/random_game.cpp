/*
 * Plays seeded random games for tests. Each ply scans every from/to pair of squares with
 * ChessGame::IsLegalMove, picks one with a small local generator and plays it through DoMove. It
 * records the start, the counters and the moves into a PgnGame. RandomGameStarts supplies fixed
 * positions, parsed from FEN text once.
 */
#include "tests/game/random_game.h"

#include <stdexcept>

#include "game/fen.h"
#include "tests/game/long_game.h"

namespace zarbel {
namespace {

class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // n must be nonzero. The shift drops the low bits of the state before the modulo.
  std::size_t Below(std::size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<std::size_t>(state_ >> 8) % n;
  }

 private:
  std::uint32_t state_;
};

bool IsCorner(Square sq) {
  return sq == Square::A1 || sq == Square::H1 || sq == Square::A8 || sq == Square::H8;
}

ChessPosition FromFen(const char* fen) {
  ChessPosition p;
  // A FEN that ParseFen rejects throws, with the error text as the message.
  if (FenError error = ParseFen(fen, p)) throw std::invalid_argument(*error);
  return p;
}

}  // namespace

PgnGame PlayRandomGame(const ChessPosition& start, std::uint32_t seed,
                       const RandomGameOptions& options, MoveCounters counters) {
  SilentView view;
  ChessGame game(view, view, nullptr);
  PgnGame out;
  out.start = start;
  out.counters = counters;
  (void)game.LoadGame(start, {}, counters);
  Lcg random(seed);
  for (int ply = 0; ply < options.maxPlies; ++ply) {
    std::vector<ChessMove> legal;
    std::vector<ChessMove> cornerCaptures;
    for (int f = 1; f <= 64; ++f) {
      for (int t = 1; t <= 64; ++t) {
        if (!game.IsLegalMove(ToSquare(f), ToSquare(t))) continue;
        legal.push_back({ToSquare(f), ToSquare(t)});
        if (IsCorner(ToSquare(t)) && game.PieceAt(ToSquare(t)) != kBlank) {
          cornerCaptures.push_back(legal.back());
        }
      }
    }
    if (legal.empty()) break;
    // The percentage draw is taken only when a corner capture exists and the percent is positive.
    // With the default 0 the choices therefore match a plain uniform game for the same seed.
    const bool corner = options.cornerCapturePercent > 0 && !cornerCaptures.empty() &&
                        random.Below(100) < static_cast<std::size_t>(options.cornerCapturePercent);
    const auto& pool = corner ? cornerCaptures : legal;
    ChessMove move = pool[random.Below(pool.size())];
    if (IsPromotion(game.CurrentPosition(), move.from, move.to)) {
      // The promotion piece is set on the game before DoMove and kept in the recorded move.
      move.promotion = "QRBN"[random.Below(4)];
      game.SetPromotionPiece(move.promotion);
    }
    if (!game.DoMove(move.from, move.to)) throw std::logic_error("a legal move was refused");
    out.moves.push_back(move);
  }
  return out;
}

const std::vector<ChessPosition>& RandomGameStarts() {
  // Built on the first call, so a FEN that ParseFen rejects would throw from there.
  static const std::vector<ChessPosition> starts = {
      ChessPosition::Initial(),
      FromFen("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2"),
      FromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"),
      FromFen("r3k2r/pPppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q2/PPPBBPpP/R3K2R w KQkq - 0 1"),
      FromFen("r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1"),
      FromFen("8/2P2k2/8/3pP3/8/8/2p2K2/8 w - d6 0 1"),
  };
  return starts;
}

}  // namespace zarbel
