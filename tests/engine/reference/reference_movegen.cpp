// Pseudo-legal move generation. The order of the list matters: the search
// takes the first of equally scored moves, so squares are visited a8 to h1,
// a piece's directions in table order and each ray from near to far, then
// castlings, then captures en passant.
#include "tests/engine/reference/reference_engine.h"

namespace zarbel::engine::reference {
namespace {

constexpr bool IsOnFileA(int s) {
  return s % 8 == 0;
}
constexpr bool IsOnFileH(int s) {
  return s % 8 == 7;
}

}  // namespace

void ReferenceEngine::AddMove(int from, int to, int flags) {
  if (flags & PawnMoveFlag) {
    const bool lastRank = SideToMove == kWhite ? to <= 7 : to >= 56;
    if (lastRank) {
      AddPromotions(from, to, flags);
      return;
    }
  }
  int& end = EndMove[Ply];
  if (end >= kMoveStackSize) {
    MoveStackOverflow = true;
    return;
  }
  ScoredMove& entry = MoveStack[end];
  entry.Move = EngineMove{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), 0,
                          static_cast<std::uint8_t>(flags)};
  if (flags & CaptureFlag) {
    // Most valuable victim first, then least valuable attacker. An en
    // passant capture finds its to-square empty (code 6).
    entry.Score = 1000000 + 10 * BoardPiece[to] - BoardPiece[from];
  } else {
    entry.Score = HistoryScore[from][to];
  }
  ++end;
}

void ReferenceEngine::AddPromotions(int from, int to, int flags) {
  int& end = EndMove[Ply];
  for (int k = kKnight; k <= kQueen; ++k) {
    if (end >= kMoveStackSize) {
      MoveStackOverflow = true;
      return;
    }
    MoveStack[end].Move =
        EngineMove{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                   static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(flags + PromotionFlag)};
    MoveStack[end].Score = 1000000 + 10 * k;
    ++end;
  }
}

void ReferenceEngine::GeneratePawnMoves(int s, bool capturesOnly) {
  if (SideToMove == kWhite) {
    // A pawn already on its last rank (only a hand-made position has one)
    // has no square in front of it.
    if (s <= 7) return;
    if (!IsOnFileA(s) && BoardColor[s - 9] == kBlack) AddMove(s, s - 9, 17);
    if (!IsOnFileH(s) && BoardColor[s - 7] == kBlack) AddMove(s, s - 7, 17);
    if (capturesOnly) {
      if (s <= 15 && BoardColor[s - 8] == kEmpty) AddMove(s, s - 8, 16);
      return;
    }
    if (BoardColor[s - 8] == kEmpty) {
      AddMove(s, s - 8, 16);
      if (s >= 48 && BoardColor[s - 16] == kEmpty) AddMove(s, s - 16, 24);
    }
  } else {
    if (s >= 56) return;
    if (!IsOnFileA(s) && BoardColor[s + 7] == kWhite) AddMove(s, s + 7, 17);
    if (!IsOnFileH(s) && BoardColor[s + 9] == kWhite) AddMove(s, s + 9, 17);
    if (capturesOnly) {
      if (s >= 48 && BoardColor[s + 8] == kEmpty) AddMove(s, s + 8, 16);
      return;
    }
    if (BoardColor[s + 8] == kEmpty) {
      AddMove(s, s + 8, 16);
      if (s <= 15 && BoardColor[s + 16] == kEmpty) AddMove(s, s + 16, 24);
    }
  }
}

void ReferenceEngine::GeneratePieceMoves(int s, bool capturesOnly) {
  const int piece = BoardPiece[s];
  for (int d = 0; d < DirectionCount[piece]; ++d) {
    const int offset = Directions[piece][d];
    int n = s;
    for (;;) {
      n = Mailbox[MailboxIndex[n] + offset];
      if (n == -1) break;
      if (BoardColor[n] != kEmpty) {
        if (BoardColor[n] == Opponent) AddMove(s, n, 1);
        break;
      }
      if (!capturesOnly) AddMove(s, n, 0);
      if (!SlidingPiece[piece]) break;
    }
  }
}

void ReferenceEngine::GenerateEnPassant() {
  const int e = EnPassantSquare;
  if (e == -1) return;
  if (SideToMove == kWhite) {
    if (!IsOnFileA(e) && BoardColor[e + 7] == kWhite && BoardPiece[e + 7] == kPawn) {
      AddMove(e + 7, e, 21);
    }
    if (!IsOnFileH(e) && BoardColor[e + 9] == kWhite && BoardPiece[e + 9] == kPawn) {
      AddMove(e + 9, e, 21);
    }
  } else {
    if (!IsOnFileA(e) && BoardColor[e - 9] == kBlack && BoardPiece[e - 9] == kPawn) {
      AddMove(e - 9, e, 21);
    }
    if (!IsOnFileH(e) && BoardColor[e - 7] == kBlack && BoardPiece[e - 7] == kPawn) {
      AddMove(e - 7, e, 21);
    }
  }
}

void ReferenceEngine::GenerateMoves() {
  const int p = Ply;
  EndMove[p] = FirstMove[p];
  for (int s = 0; s < 64; ++s) {
    if (BoardColor[s] != SideToMove) continue;
    if (BoardPiece[s] == kPawn) {
      GeneratePawnMoves(s, false);
    } else {
      GeneratePieceMoves(s, false);
    }
  }
  // Castlings by the rights alone; TryMove tests the squares.
  if (SideToMove == kWhite) {
    if (CastleRights & 1) AddMove(60, 62, 2);
    if (CastleRights & 2) AddMove(60, 58, 2);
  } else {
    if (CastleRights & 4) AddMove(4, 6, 2);
    if (CastleRights & 8) AddMove(4, 2, 2);
  }
  GenerateEnPassant();
  FirstMove[p + 1] = EndMove[p];
}

void ReferenceEngine::GenerateCaptures() {
  const int p = Ply;
  EndMove[p] = FirstMove[p];
  for (int s = 0; s < 64; ++s) {
    if (BoardColor[s] != SideToMove) continue;
    if (BoardPiece[s] == kPawn) {
      GeneratePawnMoves(s, true);
    } else {
      GeneratePieceMoves(s, true);
    }
  }
  GenerateEnPassant();
  FirstMove[p + 1] = EndMove[p];
}

}  // namespace zarbel::engine::reference
