// Pseudo-legal move generation. The order of the list matters: the search
// takes the first of equally scored moves, so squares are visited a8 to h1,
// a piece's directions in table order and each ray from near to far, then
// castlings, then captures en passant.
//
// Own pieces are visited through their square set, lowest square first,
// which is the a8-to-h1 order. A knight's or king's directions in table
// order (mailbox offsets -21 .. 21, resp. -11 .. 11) reach squares in
// increasing order, so their target sets are listed lowest square first too.
#include "engine/chess_engine.h"

namespace zarbel::engine {

using namespace bitboards;

namespace {

constexpr bool IsOnFileA(int s) {
  return s % 8 == 0;
}
constexpr bool IsOnFileH(int s) {
  return s % 8 == 7;
}

constexpr const std::array<Bitboard, 64>& SliderLines(int piece) {
  return piece == kBishop ? kDiagonalLines : piece == kRook ? kOrthogonalLines : kQueenLines;
}

}  // namespace

inline void ChessEngine::Push(int from, int to, int promote, int flags, int score) {
  int& end = EndMove[Ply];
  if (end >= kMoveStackSize) {
    MoveStackOverflow = true;
    return;
  }
  ScoredMove& entry = MoveStack[end];
  entry.Move = EngineMove{static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                          static_cast<std::uint8_t>(promote), static_cast<std::uint8_t>(flags)};
  entry.Score = score;
  ++end;
}

void ChessEngine::AddMove(int from, int to, int flags) {
  if (flags & PawnMoveFlag) {
    const bool lastRank = SideToMove == kWhite ? to <= 7 : to >= 56;
    if (lastRank) {
      AddPromotions(from, to, flags);
      return;
    }
  }
  // Captures: most valuable victim first, then least valuable attacker. An
  // en passant capture finds its to-square empty (code 6).
  const int score = (flags & CaptureFlag) ? 1000000 + 10 * BoardPiece[to] - BoardPiece[from]
                                          : HistoryScore[from][to];
  Push(from, to, 0, flags, score);
}

void ChessEngine::AddPromotions(int from, int to, int flags) {
  for (int k = kKnight; k <= kQueen; ++k) {
    Push(from, to, k, flags + PromotionFlag, 1000000 + 10 * k);
  }
}

template <bool CapturesOnly>
void ChessEngine::GeneratePawnMoves(int s) {
  if (SideToMove == kWhite) {
    // A pawn already on its last rank (only a hand-made position has one)
    // has no square in front of it.
    if (s <= 7) return;
    if (!IsOnFileA(s) && BoardColor[s - 9] == kBlack) AddMove(s, s - 9, 17);
    if (!IsOnFileH(s) && BoardColor[s - 7] == kBlack) AddMove(s, s - 7, 17);
    if (CapturesOnly) {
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
    if (CapturesOnly) {
      if (s >= 48 && BoardColor[s + 8] == kEmpty) AddMove(s, s + 8, 16);
      return;
    }
    if (BoardColor[s + 8] == kEmpty) {
      AddMove(s, s + 8, 16);
      if (s <= 15 && BoardColor[s + 16] == kEmpty) AddMove(s, s + 16, 24);
    }
  }
}

template <bool CapturesOnly, int D>
inline void ChessEngine::GenerateRay(int s, int piece, Bitboard occupied, Bitboard enemy) {
  const Bitboard ray = kRays[D][s];
  if (CapturesOnly && (ray & enemy) == 0) return;
  const Bitboard blockers = ray & occupied;
  const int blocker =
      blockers == 0 ? -1 : (kIncreasing[D] ? FirstSquare(blockers) : LastSquare(blockers));
  if (!CapturesOnly) {
    // The empty squares before the blocker, from near to far.
    const Bitboard open = blocker < 0 ? ray : ray & ~(kRays[D][blocker] | Bit(blocker));
    const std::int32_t* history = HistoryScore[s].data();
    if (kIncreasing[D]) {
      for (Bitboard b = open; b; b &= b - 1) {
        const int n = FirstSquare(b);
        Push(s, n, 0, 0, history[n]);
      }
    } else {
      for (Bitboard b = open; b; b ^= Bit(LastSquare(b))) {
        const int n = LastSquare(b);
        Push(s, n, 0, 0, history[n]);
      }
    }
  }
  if (blocker >= 0 && (enemy & Bit(blocker))) {
    Push(s, blocker, 0, CaptureFlag, 1000000 + 10 * BoardPiece[blocker] - piece);
  }
}

template <bool CapturesOnly, int... Ds>
void ChessEngine::GenerateSlider(int s, int piece) {
  const Bitboard enemy = colorSet_[Opponent];
  // Without an enemy piece on its lines a slider has no capture.
  if (CapturesOnly && (SliderLines(piece)[s] & enemy) == 0) return;
  const Bitboard occupied = colorSet_[kWhite] | colorSet_[kBlack];
  (GenerateRay<CapturesOnly, Ds>(s, piece, occupied, enemy), ...);
}

template <bool CapturesOnly>
void ChessEngine::GenerateLeaper(int s, int piece) {
  const Bitboard enemy = colorSet_[Opponent];
  const Bitboard attacks = piece == kKnight ? kKnightAttacks[s] : kKingAttacks[s];
  const Bitboard targets = attacks & (CapturesOnly ? enemy : ~colorSet_[SideToMove]);
  const std::int32_t* history = HistoryScore[s].data();
  for (Bitboard b = targets; b; b &= b - 1) {
    const int n = FirstSquare(b);
    if (enemy & Bit(n)) {
      Push(s, n, 0, CaptureFlag, 1000000 + 10 * BoardPiece[n] - piece);
    } else {
      Push(s, n, 0, 0, history[n]);
    }
  }
}

void ChessEngine::GenerateEnPassant() {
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

template <bool CapturesOnly>
void ChessEngine::GenerateList() {
  const int p = Ply;
  EndMove[p] = FirstMove[p];
  const Bitboard enemy = colorSet_[Opponent];
  // Squares a pawn of the side to move attacks are those from which a pawn
  // of the other colour would attack it.
  const auto& pawnAttacks = kPawnAttackers[Opponent];
  const Bitboard promotionRank = SideToMove == kWhite ? 0xFF00ull : 0x00FF000000000000ull;
  for (Bitboard own = colorSet_[SideToMove]; own; own &= own - 1) {
    const int s = FirstSquare(own);
    switch (BoardPiece[s]) {
      case kPawn:
        // Only captures and promotions count in a capture list.
        if (CapturesOnly && (pawnAttacks[s] & enemy) == 0 && (promotionRank & Bit(s)) == 0) {
          break;
        }
        GeneratePawnMoves<CapturesOnly>(s);
        break;
      case kKnight:
        GenerateLeaper<CapturesOnly>(s, kKnight);
        break;
      case kBishop:
        GenerateSlider<CapturesOnly, kNorthWest, kNorthEast, kSouthWest, kSouthEast>(s, kBishop);
        break;
      case kRook:
        GenerateSlider<CapturesOnly, kNorth, kWest, kEast, kSouth>(s, kRook);
        break;
      case kQueen:
        GenerateSlider<CapturesOnly, kNorthWest, kNorth, kNorthEast, kWest, kEast, kSouthWest,
                       kSouth, kSouthEast>(s, kQueen);
        break;
      default:
        GenerateLeaper<CapturesOnly>(s, kKing);
        break;
    }
  }
  if (!CapturesOnly) {
    // Castlings by the rights alone; TryMove tests the squares.
    if (SideToMove == kWhite) {
      if (CastleRights & 1) AddMove(60, 62, 2);
      if (CastleRights & 2) AddMove(60, 58, 2);
    } else {
      if (CastleRights & 4) AddMove(4, 6, 2);
      if (CastleRights & 8) AddMove(4, 2, 2);
    }
  }
  GenerateEnPassant();
  FirstMove[p + 1] = EndMove[p];
  pickNext_[p] = -1;
}

void ChessEngine::GenerateMoves() {
  GenerateList<false>();
}

void ChessEngine::GenerateCaptures() {
  GenerateList<true>();
}

}  // namespace zarbel::engine
