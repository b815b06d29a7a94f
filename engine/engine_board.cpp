// The engine board: importing a position, making and taking back moves,
// attack and check tests.
//
// Besides the two square arrays the engine keeps square sets per colour and
// per piece, the running table score per colour and pawn counts per file,
// all changed only through PutPiece and ClearSquare. Attack tests look
// outward from the attacked square through these sets instead of scanning
// the board for attackers; the answer is the same.
#include "engine/chess_engine.h"

namespace zarbel::engine {
namespace {

using bitboards::Bit;
using bitboards::Bitboard;

// Castling, by the king's to-square: the squares that must be empty, those
// that must not be attacked, and the rook's move.
struct CastleRoute {
  int kingTo;
  Bitboard empty;
  int safe[2];
  int rookFrom;
  int rookTo;
};

constexpr CastleRoute kCastleRoutes[4] = {
    {62, Bit(61) | Bit(62), {61, 62}, 63, 61},            // e1-g1
    {58, Bit(57) | Bit(58) | Bit(59), {58, 59}, 56, 59},  // e1-c1
    {6, Bit(5) | Bit(6), {5, 6}, 7, 5},                   // e8-g8
    {2, Bit(1) | Bit(2) | Bit(3), {2, 3}, 0, 3},          // e8-c8
};

const CastleRoute* FindCastleRoute(int kingTo) {
  for (const CastleRoute& route : kCastleRoutes) {
    if (route.kingTo == kingTo) return &route;
  }
  return nullptr;
}

constexpr std::int8_t kCheckUnknown = -1;

}  // namespace

ChessEngine::ChessEngine() {
  LoadEngineTables();
  BoardColor.fill(kEmpty);
  BoardPiece.fill(kEmpty);
  RecomputeDerivedState();
}

void ChessEngine::PutPiece(int square, int color, int piece) {
  BoardColor[square] = color;
  BoardPiece[square] = piece;
  colorSet_[color] |= Bit(square);
  pieceSet_[piece] |= Bit(square);
  tableScore_[color] += EvalTable[color][piece][square];
  if (piece == kPawn) ++pawnFileCount_[color][square % 8 + 1];
}

void ChessEngine::ClearSquare(int square) {
  const int color = BoardColor[square];
  if (color == kEmpty) return;
  const int piece = BoardPiece[square];
  colorSet_[color] &= ~Bit(square);
  pieceSet_[piece] &= ~Bit(square);
  tableScore_[color] -= EvalTable[color][piece][square];
  if (piece == kPawn) --pawnFileCount_[color][square % 8 + 1];
  BoardColor[square] = kEmpty;
  BoardPiece[square] = kEmpty;
}

void ChessEngine::RecomputeDerivedState() {
  colorSet_.fill(0);
  pieceSet_.fill(0);
  tableScore_.fill(0);
  for (auto& counts : pawnFileCount_) counts.fill(0);
  for (int s = 0; s < 64; ++s) {
    if (BoardColor[s] != kEmpty) PutPiece(s, BoardColor[s], BoardPiece[s]);
  }
  checkState_.fill(kCheckUnknown);
}

void ChessEngine::ImportPosition(const char* squares, bool whiteToMove, std::uint8_t castling,
                                 std::uint8_t enPassant) {
  for (int s = 0; s < 64; ++s) {
    const unsigned char c = static_cast<unsigned char>(squares[s]);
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
  SideToMove = whiteToMove ? kWhite : kBlack;
  Opponent = SideToMove ^ 1;
  CastleRights = castling & 15;
  EnPassantSquare = enPassant - 1;
  // A square on rank 8 or rank 1 (or beyond the board) would make the en
  // passant rules read and write off the board.
  if (EnPassantSquare < 8 || EnPassantSquare >= 56) EnPassantSquare = -1;
  FiftyCount = 0;
  Ply = 0;
  FirstMove[0] = 0;
  RecomputeDerivedState();
}

bool ChessEngine::CastleSquaresFree(int to) const {
  const CastleRoute* route = FindCastleRoute(to);
  if ((colorSet_[kWhite] | colorSet_[kBlack]) & route->empty) return false;
  for (int square : route->safe) {
    if (IsAttacked(square, Opponent)) return false;
  }
  return true;
}

bool ChessEngine::SideToMoveInCheck() {
  std::int8_t& state = checkState_[Ply];
  if (state == kCheckUnknown) state = InCheck(SideToMove) ? 1 : 0;
  return state == 1;
}

bool ChessEngine::TryMove(EngineMove move) {
  const int f = move.From;
  const int t = move.To;
  const int flags = move.Flags;
  const int side = SideToMove;

  if (flags & CastleFlag) {
    if (SideToMoveInCheck()) return false;
    const CastleRoute* route = FindCastleRoute(t);
    if (route == nullptr) return false;
    // Castling is generated from the rights alone. Without the king on its
    // home square and the rook in its corner the castling would conjure a
    // rook or leave a coloured square without a piece, so it is refused.
    if (BoardColor[f] != side || BoardPiece[f] != kKing || BoardColor[route->rookFrom] != side ||
        BoardPiece[route->rookFrom] != kRook) {
      return false;
    }
    if (!CastleSquaresFree(t)) return false;
    ClearSquare(route->rookFrom);
    PutPiece(route->rookTo, side, kRook);
  } else if (flags & EnPassantFlag) {
    // Only a position set up by hand can name an en-passant square without
    // the pawn that passed over it; taking it back would conjure a pawn.
    const int victim = side == kWhite ? t + 8 : t - 8;
    if (BoardColor[t] != kEmpty || BoardColor[victim] != (side ^ 1) ||
        BoardPiece[victim] != kPawn) {
      return false;
    }
  }

  // Whether the mover's king may be exposed: only when it was in check,
  // moves itself, or the moving piece leaves a line to it (an en passant
  // capture also clears the victim's square).
  const bool wasInCheck = SideToMoveInCheck();

  UndoStack[Ply] = UndoRecord{move, BoardPiece[t], CastleRights, EnPassantSquare, FiftyCount};
  ++Ply;
  checkState_[Ply] = kCheckUnknown;

  CastleRights &= CastleMask[f] & CastleMask[t];
  EnPassantSquare = (flags & DoubleStepFlag) ? (side == kWhite ? t + 8 : t - 8) : -1;
  FiftyCount = (flags & (CaptureFlag | PawnMoveFlag)) ? 0 : FiftyCount + 1;

  // Move the piece, and take what stood on the to-square, keeping the
  // square sets and running sums in step (PutPiece and ClearSquare in one).
  const int moving = BoardPiece[f];
  const int captured = BoardPiece[t];
  const int placed = (flags & PromotionFlag) ? move.Promote : moving;
  const Bitboard fromBit = Bit(f);
  const Bitboard toBit = Bit(t);
  if (captured != kEmpty) {
    const int victimColor = BoardColor[t];
    colorSet_[victimColor] ^= toBit;
    pieceSet_[captured] ^= toBit;
    tableScore_[victimColor] -= EvalTable[victimColor][captured][t];
    if (captured == kPawn) --pawnFileCount_[victimColor][t % 8 + 1];
  }
  colorSet_[side] ^= fromBit | toBit;
  pieceSet_[moving] ^= fromBit;
  pieceSet_[placed] ^= toBit;
  tableScore_[side] += EvalTable[side][placed][t] - EvalTable[side][moving][f];
  if (moving == kPawn) {
    --pawnFileCount_[side][f % 8 + 1];
    if (placed == kPawn) ++pawnFileCount_[side][t % 8 + 1];
  }
  BoardColor[t] = side;
  BoardPiece[t] = placed;
  BoardColor[f] = kEmpty;
  BoardPiece[f] = kEmpty;
  if (flags & EnPassantFlag) ClearSquare(side == kWhite ? t + 8 : t - 8);

  SideToMove ^= 1;
  Opponent ^= 1;

  const Bitboard kings = pieceSet_[kKing] & colorSet_[side];
  if (kings == 0) return true;  // no king, never in check
  const int king = bitboards::FirstSquare(kings);
  const bool exposed = wasInCheck || moving == kKing || (flags & EnPassantFlag) ||
                       (bitboards::kQueenLines[king] & fromBit) != 0;
  if (exposed && IsAttacked(king, side ^ 1)) {
    UndoMove();
    return false;
  }
  return true;
}

void ChessEngine::UndoMove() {
  SideToMove ^= 1;
  Opponent ^= 1;
  --Ply;
  const UndoRecord& record = UndoStack[Ply];
  const EngineMove m = record.Move;
  const int f = m.From;
  const int t = m.To;
  const int side = SideToMove;

  CastleRights = record.CastleRights;
  EnPassantSquare = record.EnPassantSquare;
  FiftyCount = record.FiftyCount;

  const int placed = BoardPiece[t];
  const int moved = (m.Flags & PromotionFlag) ? kPawn : placed;
  const Bitboard fromBit = Bit(f);
  const Bitboard toBit = Bit(t);
  colorSet_[side] ^= fromBit | toBit;
  pieceSet_[placed] ^= toBit;
  pieceSet_[moved] ^= fromBit;
  tableScore_[side] += EvalTable[side][moved][f] - EvalTable[side][placed][t];
  if (moved == kPawn) {
    ++pawnFileCount_[side][f % 8 + 1];
    if (placed == kPawn) --pawnFileCount_[side][t % 8 + 1];
  }
  BoardColor[f] = side;
  BoardPiece[f] = moved;
  const int captured = record.Captured;
  if (captured == kEmpty) {
    BoardColor[t] = kEmpty;
    BoardPiece[t] = kEmpty;
  } else {
    const int victimColor = Opponent;
    colorSet_[victimColor] ^= toBit;
    pieceSet_[captured] ^= toBit;
    tableScore_[victimColor] += EvalTable[victimColor][captured][t];
    if (captured == kPawn) ++pawnFileCount_[victimColor][t % 8 + 1];
    BoardColor[t] = victimColor;
    BoardPiece[t] = captured;
  }

  if (m.Flags & CastleFlag) {
    const CastleRoute* route = FindCastleRoute(t);
    ClearSquare(route->rookTo);
    PutPiece(route->rookFrom, side, kRook);
  }
  if (m.Flags & EnPassantFlag) PutPiece(side == kWhite ? t + 8 : t - 8, Opponent, kPawn);
}

bool ChessEngine::IsAttacked(int square, int side) const {
  using namespace bitboards;
  const Bitboard them = colorSet_[side];
  if (kKnightAttacks[square] & pieceSet_[kKnight] & them) return true;
  if (kKingAttacks[square] & pieceSet_[kKing] & them) return true;
  if (kPawnAttackers[side][square] & pieceSet_[kPawn] & them) return true;

  const Bitboard occupied = colorSet_[kWhite] | colorSet_[kBlack];
  const Bitboard straight = (pieceSet_[kRook] | pieceSet_[kQueen]) & them;
  if (kOrthogonalLines[square] & straight) {
    for (int d : {kNorth, kWest, kEast, kSouth}) {
      const int n = NearestBlocker(d, square, occupied);
      if (n >= 0 && (straight & Bit(n))) return true;
    }
  }
  const Bitboard diagonal = (pieceSet_[kBishop] | pieceSet_[kQueen]) & them;
  if (kDiagonalLines[square] & diagonal) {
    for (int d : {kNorthWest, kNorthEast, kSouthWest, kSouthEast}) {
      const int n = NearestBlocker(d, square, occupied);
      if (n >= 0 && (diagonal & Bit(n))) return true;
    }
  }
  return false;
}

bool ChessEngine::InCheck(int side) const {
  const bitboards::Bitboard kings = pieceSet_[kKing] & colorSet_[side];
  if (kings == 0) return false;
  // With several kings (a hand-made position) the first one counts.
  return IsAttacked(bitboards::FirstSquare(kings), side ^ 1);
}

}  // namespace zarbel::engine
