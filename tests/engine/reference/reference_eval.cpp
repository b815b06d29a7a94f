// Static evaluation: material and square values folded per search into
// EvalTable, plus pawn structure and rooks on open files.
#include "tests/engine/reference/reference_engine.h"

namespace zarbel::engine::reference {
namespace {

// Above this much piece material (knights, bishops, rooks, queens) of the
// enemy the king stays sheltered; at or below it the king walks to the centre.
constexpr int kMiddleGameMaterial = 1400;

}  // namespace

void ReferenceEngine::BuildEvalTables() {
  for (auto& colorTable : EvalTable) {
    for (auto& pieceTable : colorTable) pieceTable.fill(0);
  }

  for (int s = 0; s < 64; ++s) {
    for (int color = kWhite; color <= kBlack; ++color) {
      // Black reads every table from the mirrored square.
      const int t = color == kWhite ? s : FlipSquare[s];
      EvalTable[color][kPawn][s] = PieceValue[kPawn] + PawnTable[t];
      EvalTable[color][kKnight][s] = PieceValue[kKnight] + MinorTable[t];
      EvalTable[color][kBishop][s] = PieceValue[kBishop] + MinorTable[t];
      EvalTable[color][kRook][s] = PieceValue[kRook];
      EvalTable[color][kQueen][s] = PieceValue[kQueen];
    }
  }

  for (int color = kWhite; color <= kBlack; ++color) {
    const int enemy = color ^ 1;
    int enemyMaterial = 0;
    int kingSquare = -1;
    for (int s = 0; s < 64; ++s) {
      const int piece = BoardPiece[s];
      if (BoardColor[s] == enemy && piece >= kKnight && piece <= kQueen) {
        enemyMaterial += PieceValue[piece];
      }
      if (BoardColor[s] == color && piece == kKing) kingSquare = s;  // the last one counts
    }
    const bool middleGame = enemyMaterial > kMiddleGameMaterial;
    const int kingFile = kingSquare < 0 ? -1 : kingSquare % 8;
    for (int s = 0; s < 64; ++s) {
      const int t = color == kWhite ? s : FlipSquare[s];
      EvalTable[color][kKing][s] = middleGame ? KingMiddleTable[t] : KingEndTable[t];
      if (!middleGame) continue;
      // A position without a king has no king to shelter.
      if (kingFile >= 5) EvalTable[color][kPawn][s] += KingSideShelter[t];
      if (kingFile >= 0 && kingFile <= 2) EvalTable[color][kPawn][s] += QueenSideShelter[t];
    }
  }
}

int ReferenceEngine::Evaluate() const {
  int score[2] = {0, 0};
  // Files a..h are 1..8; 0 and 9 stay 0 so that edge files need no test.
  int pawnFileCount[2][10] = {};

  for (int s = 0; s < 64; ++s) {
    const int color = BoardColor[s];
    if (color == kEmpty) continue;
    const int piece = BoardPiece[s];
    if (piece == kPawn) ++pawnFileCount[color][s % 8 + 1];
    score[color] += EvalTable[color][piece][s];
  }

  for (int s = 0; s < 64; ++s) {
    const int color = BoardColor[s];
    if (color == kEmpty) continue;
    const int other = color ^ 1;
    const int f = s % 8 + 1;
    const int piece = BoardPiece[s];
    if (piece == kPawn) {
      if (pawnFileCount[color][f] > 1) score[color] -= 5;  // doubled
      if (pawnFileCount[color][f - 1] == 0 && pawnFileCount[color][f + 1] == 0) {
        score[color] -= 20;  // isolated
        if (pawnFileCount[other][f] == 0) score[color] -= 10;
      }
      if (pawnFileCount[other][f - 1] == 0 && pawnFileCount[other][f] == 0 &&
          pawnFileCount[other][f + 1] == 0) {
        score[color] += 2 * EvalTable[color][kPawn][s];  // passed
      }
    } else if (piece == kRook) {
      if (pawnFileCount[color][f] == 0) {
        score[color] += 10;  // half-open file
        if (pawnFileCount[other][f] == 0) score[color] += 5;
      }
    }
  }

  return SideToMove == kWhite ? score[kWhite] - score[kBlack] : score[kBlack] - score[kWhite];
}

}  // namespace zarbel::engine::reference
