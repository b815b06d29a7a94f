// Static evaluation: material and square values folded per search into
// EvalTable, plus pawn structure and rooks on open files.
//
// The sum of the table entries of each colour is kept up to date by every
// change of the board (see PutPiece), and so are the pawn counts per file;
// Evaluate only adds the structure terms of the pawns and rooks.
#include "engine/chess_engine.h"

namespace zarbel::engine {
namespace {

// Above this much piece material (knights, bishops, rooks, queens) of the
// enemy the king stays sheltered; at or below it the king walks to the centre.
constexpr int kMiddleGameMaterial = 1400;

}  // namespace

void ChessEngine::BuildEvalTables() {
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
  // The running table sums depend on the tables.
  RecomputeDerivedState();
}

int ChessEngine::Evaluate() const {
  using namespace bitboards;
  int score[2] = {tableScore_[kWhite], tableScore_[kBlack]};

  for (int color = kWhite; color <= kBlack; ++color) {
    const int other = color ^ 1;
    const auto& own = pawnFileCount_[color];
    const auto& enemy = pawnFileCount_[other];
    for (Bitboard pawns = pieceSet_[kPawn] & colorSet_[color]; pawns; pawns &= pawns - 1) {
      const int s = FirstSquare(pawns);
      const int f = s % 8 + 1;
      if (own[f] > 1) score[color] -= 5;  // doubled
      if (own[f - 1] == 0 && own[f + 1] == 0) {
        score[color] -= 20;  // isolated
        if (enemy[f] == 0) score[color] -= 10;
      }
      if (enemy[f - 1] == 0 && enemy[f] == 0 && enemy[f + 1] == 0) {
        score[color] += 2 * EvalTable[color][kPawn][s];  // passed
      }
    }
    for (Bitboard rooks = pieceSet_[kRook] & colorSet_[color]; rooks; rooks &= rooks - 1) {
      const int f = FirstSquare(rooks) % 8 + 1;
      if (own[f] == 0) {
        score[color] += 10;  // half-open file
        if (enemy[f] == 0) score[color] += 5;
      }
    }
  }

  return SideToMove == kWhite ? score[kWhite] - score[kBlack] : score[kBlack] - score[kWhite];
}

}  // namespace zarbel::engine
