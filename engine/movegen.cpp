// Pseudo-legal move generation. The order of the list matters: the search
// takes the first of equally scored moves, so squares are visited a8 to h1,
// a piece's directions in table order and each ray from near to far, then
// castlings, then captures en passant.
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

// The ray directions of each piece, in the order of its Directions entries
// (mailbox offsets -11, -10, -9, -1, 1, 9, 10, 11 are north-west, north,
// north-east, west, east, south-west, south, south-east).
struct PieceRays {
  int count;
  int direction[8];
};
constexpr PieceRays kPieceRays[6] = {
    {0, {}},                                                                              // pawn
    {0, {}},                                                                              // knight
    {4, {kNorthWest, kNorthEast, kSouthWest, kSouthEast}},                                // bishop
    {4, {kNorth, kWest, kEast, kSouth}},                                                  // rook
    {8, {kNorthWest, kNorth, kNorthEast, kWest, kEast, kSouthWest, kSouth, kSouthEast}},  // queen
    {0, {}},                                                                              // king
};

// Knight and king targets of every square, in the order of the piece's
// Directions entries, ending with -1.
struct LeaperTargets {
  std::array<std::array<std::int8_t, 9>, 64> knight{};
  std::array<std::array<std::int8_t, 9>, 64> king{};
};

constexpr LeaperTargets MakeLeaperTargets() {
  // Directions as (file, rank) steps, in mailbox order.
  constexpr int kKnightFile[8] = {-1, 1, -2, 2, -2, 2, -1, 1};
  constexpr int kKnightRow[8] = {-2, -2, -1, -1, 1, 1, 2, 2};
  constexpr int kKingFile[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  constexpr int kKingRow[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  LeaperTargets targets{};
  for (int s = 0; s < 64; ++s) {
    int nk = 0;
    int nK = 0;
    for (int i = 0; i < 8; ++i) {
      int file = s % 8 + kKnightFile[i];
      int row = s / 8 + kKnightRow[i];
      if (file >= 0 && file < 8 && row >= 0 && row < 8) {
        targets.knight[s][nk++] = static_cast<std::int8_t>(row * 8 + file);
      }
      file = s % 8 + kKingFile[i];
      row = s / 8 + kKingRow[i];
      if (file >= 0 && file < 8 && row >= 0 && row < 8) {
        targets.king[s][nK++] = static_cast<std::int8_t>(row * 8 + file);
      }
    }
    targets.knight[s][nk] = -1;
    targets.king[s][nK] = -1;
  }
  return targets;
}

constexpr LeaperTargets kLeaperTargets = MakeLeaperTargets();

}  // namespace

void ChessEngine::Push(int from, int to, int promote, int flags, int score) {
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
  for (int k = kKnight; k <= kQueen; ++k)
    Push(from, to, k, flags + PromotionFlag, 1000000 + 10 * k);
}

void ChessEngine::GeneratePawnMoves(int s, bool capturesOnly) {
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

void ChessEngine::GenerateSlider(int s, int piece, bool capturesOnly) {
  const Bitboard occupied = colorSet_[kWhite] | colorSet_[kBlack];
  const Bitboard enemy = colorSet_[Opponent];
  const int attacker = piece;
  const PieceRays& rays = kPieceRays[piece];
  for (int i = 0; i < rays.count; ++i) {
    const int d = rays.direction[i];
    const Bitboard ray = kRays[d][s];
    const Bitboard blockers = ray & occupied;
    int blocker = -1;
    Bitboard open = ray;
    if (blockers) {
      blocker = kIncreasing[d] ? FirstSquare(blockers) : LastSquare(blockers);
      open &= ~(kRays[d][blocker] | Bit(blocker));
    }
    if (!capturesOnly) {
      // Empty squares from near to far.
      const int* history = HistoryScore[s].data();
      if (kIncreasing[d]) {
        for (Bitboard b = open; b; b &= b - 1) {
          const int n = FirstSquare(b);
          Push(s, n, 0, 0, history[n]);
        }
      } else {
        for (Bitboard b = open; b; b &= ~Bit(LastSquare(b))) {
          const int n = LastSquare(b);
          Push(s, n, 0, 0, history[n]);
        }
      }
    }
    if (blocker >= 0 && (enemy & Bit(blocker))) {
      Push(s, blocker, 0, CaptureFlag, 1000000 + 10 * BoardPiece[blocker] - attacker);
    }
  }
}

void ChessEngine::GenerateLeaper(int s, int piece, bool capturesOnly) {
  const std::int8_t* targets =
      piece == kKnight ? kLeaperTargets.knight[s].data() : kLeaperTargets.king[s].data();
  const int* history = HistoryScore[s].data();
  for (; *targets >= 0; ++targets) {
    const int n = *targets;
    const int color = BoardColor[n];
    if (color == kEmpty) {
      if (!capturesOnly) Push(s, n, 0, 0, history[n]);
    } else if (color == Opponent) {
      Push(s, n, 0, CaptureFlag, 1000000 + 10 * BoardPiece[n] - piece);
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

void ChessEngine::GenerateMoves() {
  const int p = Ply;
  EndMove[p] = FirstMove[p];
  for (Bitboard own = colorSet_[SideToMove]; own; own &= own - 1) {
    const int s = FirstSquare(own);
    const int piece = BoardPiece[s];
    if (piece == kPawn) {
      GeneratePawnMoves(s, false);
    } else if (piece == kKnight || piece == kKing) {
      GenerateLeaper(s, piece, false);
    } else {
      GenerateSlider(s, piece, false);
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
  pickNext_[p] = -1;
}

void ChessEngine::GenerateCaptures() {
  const int p = Ply;
  EndMove[p] = FirstMove[p];
  for (Bitboard own = colorSet_[SideToMove]; own; own &= own - 1) {
    const int s = FirstSquare(own);
    const int piece = BoardPiece[s];
    if (piece == kPawn) {
      GeneratePawnMoves(s, true);
    } else if (piece == kKnight || piece == kKing) {
      GenerateLeaper(s, piece, true);
    } else {
      GenerateSlider(s, piece, true);
    }
  }
  GenerateEnPassant();
  FirstMove[p + 1] = EndMove[p];
  pickNext_[p] = -1;
}

}  // namespace zarbel::engine
