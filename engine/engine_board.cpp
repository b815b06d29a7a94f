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

void ChessEngine::ImportPosition(const ChessPosition& position) {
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

bool ChessEngine::ComputeCheckState() {
  std::int8_t& state = checkState_[Ply];
  state = 0;
  const Bitboard kings = pieceSet_[kKing] & colorSet_[SideToMove];
  if (kings == 0) return false;
  // With several kings (a hand-made position) the first one counts.
  const int king = bitboards::FirstSquare(kings);
  if (!IsAttacked(king, Opponent)) return false;
  state = 1;
  const Bitboard checkers = AttackersOf(king, Opponent);
  if (checkers & (checkers - 1)) {
    evasionTargets_[Ply] = 0;  // double check: only the king can move
  } else {
    const int checker = bitboards::FirstSquare(checkers);
    evasionTargets_[Ply] = Bit(checker) | bitboards::Between(king, checker);
  }
  return true;
}

[[gnu::always_inline]] inline void ChessEngine::MakeMoveOnBoard(EngineMove move, int side) {
  const int f = move.From;
  const int t = move.To;
  const int flags = move.Flags;

  UndoRecord& record = UndoStack[Ply];
  record.Move = move;
  record.Captured = BoardPiece[t];
  record.CastleRights = CastleRights;
  record.EnPassantSquare = EnPassantSquare;
  record.FiftyCount = FiftyCount;
  savedTableScore_[Ply] = tableScore_;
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
}

bool ChessEngine::TryMove(EngineMove move) {
  const int flags = move.Flags;
  if (flags & (CastleFlag | EnPassantFlag)) [[unlikely]] {
    return TrySpecialMove(move);
  }
  const int side = SideToMove;
  const Bitboard kings = pieceSet_[kKing] & colorSet_[side];
  if (kings == 0 || (kings & (kings - 1)) != 0) [[unlikely]] {
    return MakeAndTest(move);  // a hand-made position without or with several kings
  }

  // The move is legal unless it leaves the king attacked. Most moves are
  // judged without the full attack test, or refused before they are made;
  // every shortcut gives the full test's answer.
  const int f = move.From;
  const int t = move.To;
  const int enemy = side ^ 1;
  const int king = bitboards::FirstSquare(kings);
  const Bitboard occupied = colorSet_[kWhite] | colorSet_[kBlack];
  bool fullTest = false;
  if (f == king) {
    // The king's own step: the to-square must not be attacked once the king
    // has left its square.
    if (IsAttackedWith(t, enemy, occupied & ~Bit(f))) return false;
  } else if (SideToMoveInCheck()) {
    // Another piece must take the checker or step between.
    if ((evasionTargets_[Ply] & Bit(t)) == 0) return false;
    fullTest = true;
  } else {
    // Not in check: only the line from the king through the vacated square
    // can open, towards an enemy slider beyond it.
    const int d = bitboards::DirectionTo(king, f);
    if (d >= 0) {
      const Bitboard after = (occupied & ~Bit(f)) | Bit(t);
      const int n = bitboards::NearestBlocker(d, king, after);
      const Bitboard sliders =
          (pieceSet_[bitboards::IsOrthogonal(d) ? kRook : kBishop] | pieceSet_[kQueen]) &
          colorSet_[enemy] & ~Bit(t);
      if (n >= 0 && (sliders & Bit(n))) return false;
    }
  }

  MakeMoveOnBoard(move, side);
  if (fullTest && InCheck(side)) {
    UndoMove();
    return false;
  }
  return true;
}

bool ChessEngine::MakeAndTest(EngineMove move) {
  const int side = SideToMove;
  MakeMoveOnBoard(move, side);
  if (InCheck(side)) {
    UndoMove();
    return false;
  }
  return true;
}

bool ChessEngine::TrySpecialMove(EngineMove move) {
  const int f = move.From;
  const int t = move.To;
  const int side = SideToMove;
  if (move.Flags & CastleFlag) {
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
  } else {
    // Only a position set up by hand can name an en-passant square without
    // the pawn that passed over it; taking it back would conjure a pawn.
    const int victim = side == kWhite ? t + 8 : t - 8;
    if (BoardColor[t] != kEmpty || BoardColor[victim] != (side ^ 1) ||
        BoardPiece[victim] != kPawn) {
      return false;
    }
  }
  return MakeAndTest(move);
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
  tableScore_ = savedTableScore_[Ply];

  const int placed = BoardPiece[t];
  const int moved = (m.Flags & PromotionFlag) ? kPawn : placed;
  const Bitboard fromBit = Bit(f);
  const Bitboard toBit = Bit(t);
  colorSet_[side] ^= fromBit | toBit;
  pieceSet_[placed] ^= toBit;
  pieceSet_[moved] ^= fromBit;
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
    if (captured == kPawn) ++pawnFileCount_[victimColor][t % 8 + 1];
    BoardColor[t] = victimColor;
    BoardPiece[t] = captured;
  }
  if (m.Flags & (CastleFlag | EnPassantFlag)) UndoRookOrVictim(m, side);
}

// The rare second piece of a move: the castling rook goes home, the pawn
// taken en passant comes back. The table sums were restored as a whole.
[[gnu::noinline]] void ChessEngine::UndoRookOrVictim(EngineMove m, int side) {
  const int t = m.To;
  const auto saved = tableScore_;
  if (m.Flags & CastleFlag) {
    const CastleRoute* route = FindCastleRoute(t);
    ClearSquare(route->rookTo);
    PutPiece(route->rookFrom, side, kRook);
  } else {
    PutPiece(side == kWhite ? t + 8 : t - 8, side ^ 1, kPawn);
  }
  tableScore_ = saved;
}

bool ChessEngine::IsAttacked(int square, int side) const {
  return IsAttackedWith(square, side, colorSet_[kWhite] | colorSet_[kBlack]);
}

bool ChessEngine::IsAttackedWith(int square, int side, Bitboard occupied) const {
  using namespace bitboards;
  const Bitboard them = colorSet_[side];
  if (kKnightAttacks[square] & pieceSet_[kKnight] & them) return true;
  if (kKingAttacks[square] & pieceSet_[kKing] & them) return true;
  if (kPawnAttackers[side][square] & pieceSet_[kPawn] & them) return true;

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

bitboards::Bitboard ChessEngine::AttackersOf(int square, int side) const {
  using namespace bitboards;
  const Bitboard them = colorSet_[side];
  const Bitboard occupied = colorSet_[kWhite] | colorSet_[kBlack];
  Bitboard attackers = (kKnightAttacks[square] & pieceSet_[kKnight]) |
                       (kKingAttacks[square] & pieceSet_[kKing]) |
                       (kPawnAttackers[side][square] & pieceSet_[kPawn]);
  const Bitboard straight = pieceSet_[kRook] | pieceSet_[kQueen];
  const Bitboard diagonal = pieceSet_[kBishop] | pieceSet_[kQueen];
  for (int d = 0; d < 8; ++d) {
    const int n = NearestBlocker(d, square, occupied);
    if (n >= 0 && ((IsOrthogonal(d) ? straight : diagonal) & Bit(n))) attackers |= Bit(n);
  }
  return attackers & them;
}

bool ChessEngine::InCheck(int side) const {
  const bitboards::Bitboard kings = pieceSet_[kKing] & colorSet_[side];
  if (kings == 0) return false;
  // With several kings (a hand-made position) the first one counts.
  return IsAttacked(bitboards::FirstSquare(kings), side ^ 1);
}

}  // namespace zarbel::engine
