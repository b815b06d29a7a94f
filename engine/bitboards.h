// 64-bit square sets for the engine's fast attack tests and generation.
// Bit s stands for engine square s (bit 0 = a8, bit 63 = h1), so scanning a
// set from its lowest bit visits squares in the order a8, b8 .. h1: the order
// in which the generator must list moves.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace zarbel::engine::bitboards {

using Bitboard = std::uint64_t;

constexpr Bitboard Bit(int square) {
  return Bitboard{1} << square;
}

// Lowest and highest square of a non-empty set.
inline int FirstSquare(Bitboard set) {
  return std::countr_zero(set);
}
inline int LastSquare(Bitboard set) {
  return 63 - std::countl_zero(set);
}

// The eight ray directions. Index order is fixed; kDirectionStep is the
// change of the engine square per step (negative towards rank 8 / file a).
enum Direction : int {
  kNorthWest,
  kNorth,
  kNorthEast,
  kWest,
  kEast,
  kSouthWest,
  kSouth,
  kSouthEast
};
inline constexpr int kDirectionFile[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
inline constexpr int kDirectionRank[8] = {-1, -1, -1, 0, 0, 1, 1, 1};  // +1 = towards rank 1
// Along a direction whose step is positive the nearest square has the lowest
// index, along the others the highest.
inline constexpr bool kIncreasing[8] = {false, false, false, false, true, true, true, true};

namespace detail {

constexpr bool OnBoard(int file, int row) {
  return file >= 0 && file < 8 && row >= 0 && row < 8;
}

constexpr std::array<std::array<Bitboard, 64>, 8> MakeRays() {
  std::array<std::array<Bitboard, 64>, 8> rays{};
  for (int d = 0; d < 8; ++d) {
    for (int s = 0; s < 64; ++s) {
      int file = s % 8 + kDirectionFile[d];
      int row = s / 8 + kDirectionRank[d];
      while (OnBoard(file, row)) {
        rays[d][s] |= Bit(row * 8 + file);
        file += kDirectionFile[d];
        row += kDirectionRank[d];
      }
    }
  }
  return rays;
}

constexpr std::array<Bitboard, 64> MakeLeaper(const int (&files)[8], const int (&rows)[8]) {
  std::array<Bitboard, 64> table{};
  for (int s = 0; s < 64; ++s) {
    for (int i = 0; i < 8; ++i) {
      const int file = s % 8 + files[i];
      const int row = s / 8 + rows[i];
      if (OnBoard(file, row)) table[s] |= Bit(row * 8 + file);
    }
  }
  return table;
}

inline constexpr int kKnightFile[8] = {-1, 1, -2, 2, -2, 2, -1, 1};
inline constexpr int kKnightRow[8] = {-2, -2, -1, -1, 1, 1, 2, 2};

// Squares from which a pawn of the colour attacks each square: a White pawn
// attacks towards rank 8, so its attackers sit one rank nearer rank 1.
constexpr std::array<std::array<Bitboard, 64>, 2> MakePawnAttackers() {
  std::array<std::array<Bitboard, 64>, 2> table{};
  for (int s = 0; s < 64; ++s) {
    for (int side = 0; side < 2; ++side) {
      const int row = s / 8 + (side == 0 ? 1 : -1);
      for (int df : {-1, 1}) {
        const int file = s % 8 + df;
        if (OnBoard(file, row)) table[side][s] |= Bit(row * 8 + file);
      }
    }
  }
  return table;
}

}  // namespace detail

inline constexpr std::array<std::array<Bitboard, 64>, 8> kRays = detail::MakeRays();
inline constexpr std::array<Bitboard, 64> kKnightAttacks =
    detail::MakeLeaper(detail::kKnightFile, detail::kKnightRow);
inline constexpr std::array<Bitboard, 64> kKingAttacks =
    detail::MakeLeaper(kDirectionFile, kDirectionRank);
inline constexpr std::array<std::array<Bitboard, 64>, 2> kPawnAttackers =
    detail::MakePawnAttackers();

namespace detail {

constexpr std::array<Bitboard, 64> MakeLines(std::initializer_list<int> directions) {
  std::array<Bitboard, 64> lines{};
  for (int s = 0; s < 64; ++s) {
    for (int d : directions) lines[s] |= kRays[d][s];
  }
  return lines;
}

}  // namespace detail

// Every square a rook, resp. a bishop, on s could reach on an empty board.
inline constexpr std::array<Bitboard, 64> kOrthogonalLines =
    detail::MakeLines({kNorth, kWest, kEast, kSouth});
inline constexpr std::array<Bitboard, 64> kDiagonalLines =
    detail::MakeLines({kNorthWest, kNorthEast, kSouthWest, kSouthEast});
inline constexpr std::array<Bitboard, 64> kQueenLines = detail::MakeLines(
    {kNorthWest, kNorth, kNorthEast, kWest, kEast, kSouthWest, kSouth, kSouthEast});

// The nearest occupied square along direction d from s, or -1.
inline int NearestBlocker(int d, int s, Bitboard occupied) {
  const Bitboard blockers = kRays[d][s] & occupied;
  if (blockers == 0) return -1;
  return kIncreasing[d] ? FirstSquare(blockers) : LastSquare(blockers);
}

}  // namespace zarbel::engine::bitboards
