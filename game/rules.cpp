// Everything is recomputed from the squares: positions come from anywhere
// (a text written by a program, a take-back), so nothing is cached.
#include "game/rules.h"

#include <cstdlib>

#include "game/castling.h"

namespace zarbel {
namespace {

// A step of one square expressed as file and rank offsets.
struct Direction {
  int file;
  int rank;
};

constexpr Direction kDiagonals[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Direction kStraights[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// All eight knight jumps, walked clockwise from one file right and two ranks up.
constexpr Direction kKnightJumps[] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                      {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

int FileDistance(Square a, Square b) {
  return std::abs(FileOf(a) - FileOf(b));
}
int RankDistance(Square a, Square b) {
  return std::abs(RankOf(a) - RankOf(b));
}

// Moves `times` steps along d. Callers treat Square::None as having left the board.
Square Step(Square from, Direction d, int times) {
  return SquareAt(FileOf(from) + d.file * times, RankOf(from) + d.rank * times);
}

// Walks the four diagonal or the four straight rays from `from`, up to seven steps each, and stops
// a ray at the first occupied square. The target is reached only if it lies on a ray before any
// blocker. It must be blank or hold the other colour from the piece on `from`.
bool SlideReaches(const ChessPosition& position, Square from, Square to, bool diagonal) {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int mover = PieceColor(position, from);
  for (Direction d : diagonal ? kDiagonals : kStraights) {
    for (int k = 1; k <= 7; ++k) {
      const Square s = Step(from, d, k);
      if (s == Square::None) break;
      const int color = PieceColor(position, s);
      // The target square decides here, even when occupied, so a capture ends the ray.
      if (s == to) return color == kNoPiece || color != mover;
      if (color != kNoPiece) break;
    }
  }
  return false;
}

// The first rule whose king squares match decides; a king move that matches no rule is refused. It
// needs the castling right, the rook on its square, every mustBeBlank square blank (None entries
// are skipped) and no attacked square on the king's path.
bool CastlingAllowedByBoard(const ChessPosition& position, Square from, Square to) {
  for (const CastlingRule& c : kCastlingRules) {
    if (c.kingFrom != from || c.kingTo != to) continue;
    if (!position.castling.Contains(c.member) || position.At(c.rookFrom) != c.rook) return false;
    for (Square s : c.mustBeBlank) {
      if (s != Square::None && position.At(s) != kBlank) return false;
    }
    for (Square s : c.kingPath) {
      // Each path square is tested as if the king had moved there straight from kingFrom.
      if (KingAttackedAfter(position, c.kingFrom, s, c.white)) return false;
    }
    return true;
  }
  return false;
}

// Weights of the material rule; a side below 5 cannot mate.
int MaterialWeight(char c) {
  // K+N gives 2 and K+N+N gives 4, both below 5. K+B+N gives 5, and a single pawn, rook or queen
  // reaches 5 alone.
  switch (c) {
    case 'P':
    case 'p':
      return 5;
    case 'N':
    case 'n':
      return 2;
    case 'B':
    case 'b':
      return 3;
    case 'R':
    case 'r':
      return 5;
    case 'Q':
    case 'q':
      return 5;
    default:
      return 0;  // kings, blanks and anything else
  }
}

// A side counts as able to mate once its weights sum to at least this.
constexpr int kMatingWeight = 5;

}  // namespace

// Off-board squares, Square::None included, give kNoPiece.
int PieceColor(const ChessPosition& position, Square sq) {
  if (!IsBoardSquare(sq)) return kNoPiece;
  return PieceColorOfLetter(position.At(sq));
}

// Direction comes from the colour of the piece on `from`, not from the side to move. A single step
// forward must land on a blank square. A diagonal step must land on the other colour or on the en
// passant square.
bool PawnCanMove(const ChessPosition& position, Square from, Square to) {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int color = PieceColor(position, from);
  if (color == kNoPiece) return false;
  const bool white = color == kWhitePiece;
  const int forward = white ? 1 : -1;
  const int df = FileDistance(from, to);
  if (RankOf(to) == RankOf(from) + forward) {
    if (df == 0) return position.At(to) == kBlank;
    if (df == 1) {
      return PieceColor(position, to) == (white ? kBlackPiece : kWhitePiece) ||
             to == position.enPassant;
    }
    return false;
  }
  // Anything other than a single step forward is allowed only as the double step. It needs the
  // start rank, two ranks forward, the same file, and both the target and the square between
  // blank.
  const int startRank = white ? 2 : 7;
  const Square between = ToSquare((SquareNumber(from) + SquareNumber(to)) / 2);
  return RankOf(from) == startRank && RankOf(to) == startRank + 2 * forward && df == 0 &&
         position.At(to) == kBlank && position.At(between) == kBlank;
}

// The board is not consulted; a target holding the mover's own colour is refused by IsLegalMove.
bool KnightCanMove(const ChessPosition&, Square from, Square to) {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int df = FileDistance(from, to);
  const int dr = RankDistance(from, to);
  return (df == 2 && dr == 1) || (df == 1 && dr == 2);
}

bool BishopCanMove(const ChessPosition& position, Square from, Square to) {
  return SlideReaches(position, from, to, true);
}

bool RookCanMove(const ChessPosition& position, Square from, Square to) {
  return SlideReaches(position, from, to, false);
}

bool QueenCanMove(const ChessPosition& position, Square from, Square to) {
  return BishopCanMove(position, from, to) || RookCanMove(position, from, to);
}

bool KingCanMove(const ChessPosition& position, Square from, Square to) {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  // from == to passes this test, but IsLegalMove has already refused it because the target holds
  // the mover's own colour.
  if (FileDistance(from, to) <= 1 && RankDistance(from, to) <= 1) return true;
  return CastlingAllowedByBoard(position, from, to);
}

// Looks outward from sq for each kind of attacker of the given colour rather than generating that
// side's moves.
bool IsAttacked(const ChessPosition& position, Square sq, bool byBlack) {
  const char pawn = byBlack ? 'p' : 'P';
  const char knight = byBlack ? 'n' : 'N';
  const char bishop = byBlack ? 'b' : 'B';
  const char rook = byBlack ? 'r' : 'R';
  const char queen = byBlack ? 'q' : 'Q';
  const char king = byBlack ? 'k' : 'K';

  // Pawns attack towards the side they march to: Black pawns from the rank
  // above, White pawns from the rank below.
  const int pawnRank = RankOf(sq) + (byBlack ? 1 : -1);
  for (int df : {-1, 1}) {
    if (position.At(SquareAt(FileOf(sq) + df, pawnRank)) == pawn) return true;
  }
  for (Direction d : kKnightJumps) {
    if (position.At(Step(sq, d, 1)) == knight) return true;
  }
  auto rayHits = [&](Direction d, char slider) {
    for (int k = 1; k <= 7; ++k) {
      const Square s = Step(sq, d, k);
      if (s == Square::None) return false;
      const char c = position.At(s);
      if (c == kBlank) continue;
      // The first piece on a ray decides. A king counts only when adjacent.
      return c == queen || c == slider || (c == king && k == 1);
    }
    return false;
  };
  for (Direction d : kDiagonals) {
    if (rayHits(d, bishop)) return true;
  }
  for (Direction d : kStraights) {
    if (rayHits(d, rook)) return true;
  }
  return false;
}

// Plays from→to on a copy as a plain relocation: no rook moves for castling and no promotion. With
// off-board or equal squares, the position is tested as it stands.
bool KingAttackedAfter(const ChessPosition& position, Square from, Square to, bool whiteKing) {
  ChessPosition after = position;
  if (IsBoardSquare(from) && IsBoardSquare(to) && from != to) {
    const char moving = after.At(from);
    after.Set(from, kBlank);
    after.Set(to, moving);
    // A pawn taken en passant leaves the board with the move; without this
    // a capture that uncovers the own king along the rank would pass.
    if (to == position.enPassant) {
      // Example: a White pawn taking en passant onto rank 6 removes the Black pawn on rank 5 of
      // the same file.
      if (moving == 'P' && RankOf(to) == 6) after.Set(SquareAt(FileOf(to), 5), kBlank);
      if (moving == 'p' && RankOf(to) == 3) after.Set(SquareAt(FileOf(to), 4), kBlank);
    }
  }
  const char kingLetter = whiteKing ? 'K' : 'k';
  const std::string_view squares = after.Text();
  // Finds the first king letter in the 64-character text; index 0 is square 1, hence the +1.
  const std::size_t at = squares.find(kingLetter);
  if (at != std::string_view::npos) {
    return IsAttacked(after, ToSquare(static_cast<int>(at) + 1), /*byBlack=*/whiteKing);
  }
  // The two tests differ on purpose: a board without a White king never
  // restricts White, while one without a Black king allows Black nothing.
  return !whiteKing;
}

// Order matters: side to move first, then no own-colour target, then the piece's rule, and finally
// king safety. The costliest test, king safety, runs only on moves that survive the rest.
bool IsLegalMove(const ChessPosition& position, Square from, Square to) {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int mover = PieceColor(position, from);
  if (mover != (position.whiteToMove ? kWhitePiece : kBlackPiece)) return false;
  if (PieceColor(position, to) == mover) return false;
  bool ruleAllows = false;
  switch (position.At(from)) {
    case 'P':
    case 'p':
      ruleAllows = PawnCanMove(position, from, to);
      break;
    case 'N':
    case 'n':
      ruleAllows = KnightCanMove(position, from, to);
      break;
    case 'B':
    case 'b':
      ruleAllows = BishopCanMove(position, from, to);
      break;
    case 'R':
    case 'r':
      ruleAllows = RookCanMove(position, from, to);
      break;
    case 'Q':
    case 'q':
      ruleAllows = QueenCanMove(position, from, to);
      break;
    case 'K':
    case 'k':
      ruleAllows = KingCanMove(position, from, to);
      break;
    default:
      break;  // another letter of the colour ranges has no rule
  }
  if (!ruleAllows) return false;
  return !KingAttackedAfter(position, from, to, mover == kWhitePiece);
}

// Tries every target square for every piece of the side to move, up to 64 for each, and stops at
// the first legal move.
bool HasLegalMove(const ChessPosition& position) {
  const int side = position.whiteToMove ? kWhitePiece : kBlackPiece;
  for (int f = 1; f <= 64; ++f) {
    if (PieceColor(position, ToSquare(f)) != side) continue;
    for (int t = 1; t <= 64; ++t) {
      if (IsLegalMove(position, ToSquare(f), ToSquare(t))) return true;
    }
  }
  return false;
}

bool SideToMoveInCheck(const ChessPosition& position) {
  // Square::None for both squares means no move, so this tests the king where it stands.
  return KingAttackedAfter(position, Square::None, Square::None, position.whiteToMove);
}

// Every letter of the board text counts, kings and blanks adding 0. Only when both sides stay
// below the threshold is the result true, so K+N against K+B is true.
bool NoMatingMaterial(const ChessPosition& position) {
  int white = 0;
  int black = 0;
  for (char c : position.Text()) {
    const int color = PieceColorOfLetter(c);
    if (color == kWhitePiece) white += MaterialWeight(c);
    if (color == kBlackPiece) black += MaterialWeight(c);
  }
  return white < kMatingWeight && black < kMatingWeight;
}

}  // namespace zarbel
