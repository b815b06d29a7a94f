// The constant tables of the engine: mailbox, piece directions, castling
// masks, piece values and the square tables of the evaluation.
#include "tests/engine/reference/reference_engine.h"

namespace zarbel::engine::reference {
namespace {

// Square tables as White sees them: first row rank 8, last row rank 1.
constexpr std::array<std::int32_t, 64> kPawnTable = {0, 0,  0,  0,   0,   0,  0,  0,  //
                                                     5, 10, 15, 20,  20,  15, 10, 5,  //
                                                     4, 8,  12, 16,  16,  12, 8,  4,  //
                                                     3, 6,  9,  12,  12,  9,  6,  3,  //
                                                     2, 4,  6,  8,   8,   6,  4,  2,  //
                                                     1, 2,  3,  4,   4,   3,  2,  1,  //
                                                     0, 0,  0,  -20, -20, 0,  0,  0,  //
                                                     0, 0,  0,  0,   0,   0,  0,  0};

constexpr std::array<std::int32_t, 64> kMinorTable = {-10, -10, -10, -10, -10, -10, -10, -10,  //
                                                      -10, 0,   0,   0,   0,   0,   0,   -10,  //
                                                      -10, 0,   5,   5,   5,   5,   0,   -10,  //
                                                      -10, 0,   5,   10,  10,  5,   0,   -10,  //
                                                      -10, 0,   5,   10,  10,  5,   0,   -10,  //
                                                      -10, 0,   5,   5,   5,   5,   0,   -10,  //
                                                      -10, 0,   0,   0,   0,   0,   0,   -10,  //
                                                      -20, -20, -20, -20, -20, -20, -20, -20};

constexpr std::array<std::int32_t, 64> kKingMiddleTable = {
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -20, -20, -20, -20, -20, -20, -20, -20,  //
    -10, 0,   10,  -20, 0,   -20, 10,  0};

constexpr std::array<std::int32_t, 64> kKingEndTable = {-5, -5, -5, -5, -5, -5, -5, -5,  //
                                                        -5, 0,  0,  0,  0,  0,  0,  -5,  //
                                                        -5, 0,  5,  5,  5,  5,  0,  -5,  //
                                                        -5, 0,  5,  10, 10, 5,  0,  -5,  //
                                                        -5, 0,  5,  10, 10, 5,  0,  -5,  //
                                                        -5, 0,  5,  5,  5,  5,  0,  -5,  //
                                                        -5, 0,  0,  0,  0,  0,  0,  -5,  //
                                                        -5, -5, -5, -5, -5, -5, -5, -5};

// Pawn shelter in front of a castled king: 5 on rank 4, 10 on rank 3, 20 on
// rank 2, on the three files of the wing.
constexpr std::array<std::int32_t, 64> ShelterTable(int firstFile) {
  std::array<std::int32_t, 64> table{};
  for (int file = firstFile; file < firstFile + 3; ++file) {
    table[4 * 8 + file] = 5;   // rank 4
    table[5 * 8 + file] = 10;  // rank 3
    table[6 * 8 + file] = 20;  // rank 2
  }
  return table;
}

}  // namespace

void ReferenceEngine::LoadEngineTables() {
  // A 10 x 12 board: two guard rows above and below and a guard column on
  // each side, so that any knight or king step from a real square lands in
  // the table and reads -1 when it leaves the board.
  Mailbox.fill(-1);
  for (int row = 2; row <= 9; ++row) {
    for (int column = 1; column <= 8; ++column) {
      Mailbox[10 * row + column] = 8 * (row - 2) + (column - 1);
    }
  }
  for (int s = 0; s < 64; ++s) {
    MailboxIndex[s] = 21 + 10 * (s / 8) + (s % 8);
    FlipSquare[s] = s ^ 56;
  }

  SlidingPiece = {false, false, true, true, true, false};
  DirectionCount = {0, 8, 4, 4, 8, 8};
  Directions = {{
      {0, 0, 0, 0, 0, 0, 0, 0},            // pawn: own rules
      {-21, -19, -12, -8, 8, 12, 19, 21},  // knight
      {-11, -9, 9, 11, 0, 0, 0, 0},        // bishop
      {-10, -1, 1, 10, 0, 0, 0, 0},        // rook
      {-11, -10, -9, -1, 1, 9, 10, 11},    // queen
      {-11, -10, -9, -1, 1, 9, 10, 11},    // king
  }};

  // A move from or to one of these squares keeps only the rights of the mask.
  CastleMask.fill(15);
  CastleMask[0] = 7;    // a8: Black queen side
  CastleMask[4] = 3;    // e8: both Black rights
  CastleMask[7] = 11;   // h8: Black king side
  CastleMask[56] = 13;  // a1: White queen side
  CastleMask[60] = 12;  // e1: both White rights
  CastleMask[63] = 14;  // h1: White king side

  PieceValue = {100, 300, 300, 500, 900, 0};

  PawnTable = kPawnTable;
  MinorTable = kMinorTable;
  KingMiddleTable = kKingMiddleTable;
  KingEndTable = kKingEndTable;
  QueenSideShelter = ShelterTable(0);
  KingSideShelter = ShelterTable(5);
}

}  // namespace zarbel::engine::reference
