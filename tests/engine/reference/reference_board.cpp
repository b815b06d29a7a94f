// The engine board: importing a position, making and taking back moves,
// attack and check tests.
#include "tests/engine/reference/reference_engine.h"

namespace zarbel::engine::reference {
namespace {

constexpr bool IsOnFileA(int s) {
  return s % 8 == 0;
}
constexpr bool IsOnFileH(int s) {
  return s % 8 == 7;
}

// Castling, by the king's to-square: the squares that must be empty, those
// that must not be attacked, and the rook's move.
struct CastleRoute {
  int kingTo;
  int empty[3];
  int emptyCount;
  int safe[2];
  int rookFrom;
  int rookTo;
};

constexpr CastleRoute kCastleRoutes[4] = {
    {62, {61, 62, 0}, 2, {61, 62}, 63, 61},   // e1-g1
    {58, {57, 58, 59}, 3, {58, 59}, 56, 59},  // e1-c1
    {6, {5, 6, 0}, 2, {5, 6}, 7, 5},          // e8-g8
    {2, {1, 2, 3}, 3, {2, 3}, 0, 3},          // e8-c8
};

const CastleRoute* FindCastleRoute(int kingTo) {
  for (const CastleRoute& route : kCastleRoutes) {
    if (route.kingTo == kingTo) return &route;
  }
  return nullptr;
}

}  // namespace

ReferenceEngine::ReferenceEngine() {
  LoadEngineTables();
  BoardColor.fill(kEmpty);
  BoardPiece.fill(kEmpty);
}

void ReferenceEngine::ImportPosition(const ChessPosition& position) {
  for (int s = 0; s < 64; ++s) {
    const unsigned char c = static_cast<unsigned char>(position.At(SquareOfEngineIndex(s)));
    int color = kEmpty;
    if (c >= 'B' && c <= 'R') color = kWhite;
    if (c >= 'b' && c <= 'r') color = kBlack;
    int piece = kEmpty;
    switch (c | 0x20) {
      case 'p':
        piece = kPawn;
        break;
      case 'n':
        piece = kKnight;
        break;
      case 'b':
        piece = kBishop;
        break;
      case 'r':
        piece = kRook;
        break;
      case 'q':
        piece = kQueen;
        break;
      case 'k':
        piece = kKing;
        break;
      default:
        break;
    }
    // A character in a colour's range that names no piece ("C", "x") would
    // leave a coloured square without a piece, which the generator cannot
    // move; such a square is empty.
    if (piece == kEmpty) color = kEmpty;
    BoardColor[s] = color;
    BoardPiece[s] = piece;
  }
  SideToMove = position.whiteToMove ? kWhite : kBlack;
  Opponent = SideToMove ^ 1;
  CastleRights = position.castling.Bits() & 15;
  EnPassantSquare = EngineIndex(position.enPassant);
  // A square on rank 8 or rank 1 (or beyond the board) would make the en
  // passant rules read and write off the board.
  if (EnPassantSquare < 8 || EnPassantSquare >= 56) EnPassantSquare = -1;
  FiftyCount = 0;
  Ply = 0;
  FirstMove[0] = 0;
}

bool ReferenceEngine::CastleSquaresFree(int to) const {
  const CastleRoute* route = FindCastleRoute(to);
  if (route == nullptr) return false;
  for (int i = 0; i < route->emptyCount; ++i) {
    if (BoardColor[route->empty[i]] != kEmpty) return false;
  }
  for (int square : route->safe) {
    if (IsAttacked(square, Opponent)) return false;
  }
  return true;
}

bool ReferenceEngine::TryMove(EngineMove move) {
  const int f = move.From;
  const int t = move.To;

  if (move.Flags & CastleFlag) {
    if (InCheck(SideToMove)) return false;
    const CastleRoute* route = FindCastleRoute(t);
    if (route == nullptr) return false;
    // Castling is generated from the rights alone. Without the king on its
    // home square and the rook in its corner the castling would conjure a
    // rook or leave a coloured square without a piece, so it is refused.
    if (BoardColor[f] != SideToMove || BoardPiece[f] != kKing ||
        BoardColor[route->rookFrom] != SideToMove || BoardPiece[route->rookFrom] != kRook) {
      return false;
    }
    if (!CastleSquaresFree(t)) return false;
    BoardColor[route->rookTo] = SideToMove;
    BoardPiece[route->rookTo] = kRook;
    BoardColor[route->rookFrom] = kEmpty;
    BoardPiece[route->rookFrom] = kEmpty;
  }

  UndoStack[Ply] = UndoRecord{move, BoardPiece[t], CastleRights, EnPassantSquare, FiftyCount};
  ++Ply;

  CastleRights &= CastleMask[f] & CastleMask[t];

  if (move.Flags & DoubleStepFlag) {
    EnPassantSquare = SideToMove == kWhite ? t + 8 : t - 8;
  } else {
    EnPassantSquare = -1;
  }

  if (move.Flags & (CaptureFlag | PawnMoveFlag)) {
    FiftyCount = 0;
  } else {
    ++FiftyCount;
  }

  BoardColor[t] = SideToMove;
  BoardPiece[t] = (move.Flags & PromotionFlag) ? move.Promote : BoardPiece[f];
  BoardColor[f] = kEmpty;
  BoardPiece[f] = kEmpty;

  if (move.Flags & EnPassantFlag) {
    const int victim = SideToMove == kWhite ? t + 8 : t - 8;
    BoardColor[victim] = kEmpty;
    BoardPiece[victim] = kEmpty;
  }

  SideToMove ^= 1;
  Opponent ^= 1;

  if (InCheck(Opponent)) {
    UndoMove();
    return false;
  }
  return true;
}

void ReferenceEngine::UndoMove() {
  SideToMove ^= 1;
  Opponent ^= 1;
  --Ply;
  const UndoRecord& record = UndoStack[Ply];
  const EngineMove m = record.Move;
  const int f = m.From;
  const int t = m.To;

  CastleRights = record.CastleRights;
  EnPassantSquare = record.EnPassantSquare;
  FiftyCount = record.FiftyCount;

  BoardColor[f] = SideToMove;
  BoardPiece[f] = (m.Flags & PromotionFlag) ? kPawn : BoardPiece[t];

  if (record.Captured == kEmpty) {
    BoardColor[t] = kEmpty;
    BoardPiece[t] = kEmpty;
  } else {
    BoardColor[t] = Opponent;
    BoardPiece[t] = record.Captured;
  }

  if (m.Flags & CastleFlag) {
    const CastleRoute* route = FindCastleRoute(t);
    BoardColor[route->rookFrom] = SideToMove;
    BoardPiece[route->rookFrom] = kRook;
    BoardColor[route->rookTo] = kEmpty;
    BoardPiece[route->rookTo] = kEmpty;
  }

  if (m.Flags & EnPassantFlag) {
    const int victim = SideToMove == kWhite ? t + 8 : t - 8;
    BoardColor[victim] = Opponent;
    BoardPiece[victim] = kPawn;
  }
}

bool ReferenceEngine::IsAttacked(int square, int side) const {
  for (int s = 0; s < 64; ++s) {
    if (BoardColor[s] != side) continue;
    const int piece = BoardPiece[s];
    if (piece == kPawn) {
      if (side == kWhite) {
        if (!IsOnFileA(s) && s - 9 == square) return true;
        if (!IsOnFileH(s) && s - 7 == square) return true;
      } else {
        if (!IsOnFileA(s) && s + 7 == square) return true;
        if (!IsOnFileH(s) && s + 9 == square) return true;
      }
      continue;
    }
    for (int d = 0; d < DirectionCount[piece]; ++d) {
      const int offset = Directions[piece][d];
      int n = s;
      for (;;) {
        n = Mailbox[MailboxIndex[n] + offset];
        if (n == -1) break;
        if (n == square) return true;
        if (BoardColor[n] != kEmpty) break;
        if (!SlidingPiece[piece]) break;
      }
    }
  }
  return false;
}

bool ReferenceEngine::InCheck(int side) const {
  for (int s = 0; s < 64; ++s) {
    if (BoardColor[s] == side && BoardPiece[s] == kKing) return IsAttacked(s, side ^ 1);
  }
  return false;
}

}  // namespace zarbel::engine::reference
