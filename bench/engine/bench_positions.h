// A fixed set of positions for speed measurements and for the bench
// signature: the total node count of new engines searching each of them to
// a fixed depth. Any change of the search that changes a move order or a
// cut-off changes the signature.
#pragma once

#include <array>
#include <cstdint>

namespace zarbel::engine {

struct BenchPosition {
  const char* name;
  const char* fen;
};

inline constexpr std::array<BenchPosition, 12> kBenchPositions = {{
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    {"rook-ending", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"promotions", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"},
    {"check-in-depth", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"},
    {"middle-game", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10"},
    {"italian", "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4"},
    {"black-to-move", "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
    {"pawn-ending", "8/8/3k4/8/3K4/3P4/8/8 w - - 0 1"},
    {"queen-ending", "8/5pk1/6p1/8/8/6P1/1Q3PK1/3q4 w - - 0 1"},
    {"en-passant", "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3"},
    {"black-attacked", "2kr3r/ppp2ppp/2n5/2b1q3/4P1b1/2NP1N2/PPP1BPPP/R1BQ1RK1 b - - 0 10"},
}};

inline constexpr int kBenchSignatureDepth = 4;

// Searches every bench position with a new engine to the given depth and
// returns the sum of their node counts (calls of Search and Quiesce).
std::uint64_t BenchSignature(int depth = kBenchSignatureDepth);

}  // namespace zarbel::engine
