// Whether a move may be played: the pieces' rules, castling and the safety of
// the mover's own king. Everything is recomputed from the squares.
#include <cstdlib>

#include "game/chess_game.h"

namespace {

struct Direction {
  int file;
  int rank;
};

constexpr Direction kDiagonals[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Direction kStraights[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Direction kKnightJumps[] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                      {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

// One castling: the king's two squares, the set member it needs, where its
// rook must stand, which squares must be blank and where the king must not
// be attacked.
struct Castling {
  Square kingFrom;
  Square kingTo;
  CanStillCastle member;
  Square rookSquare;
  char rook;
  Square mustBeBlank[3];  // None-terminated when shorter
  Square mustBeSafe[3];
  bool white;
};

constexpr Castling kCastlings[] = {
    {Square::E1,
     Square::G1,
     CanStillCastle::WhiteKingSide,
     Square::H1,
     'R',
     {Square::F1, Square::G1, Square::None},
     {Square::E1, Square::F1, Square::G1},
     true},
    {Square::E1,
     Square::C1,
     CanStillCastle::WhiteQueenSide,
     Square::A1,
     'R',
     {Square::B1, Square::C1, Square::D1},
     {Square::E1, Square::D1, Square::C1},
     true},
    {Square::E8,
     Square::G8,
     CanStillCastle::BlackKingSide,
     Square::H8,
     'r',
     {Square::F8, Square::G8, Square::None},
     {Square::E8, Square::F8, Square::G8},
     false},
    {Square::E8,
     Square::C8,
     CanStillCastle::BlackQueenSide,
     Square::A8,
     'r',
     {Square::B8, Square::C8, Square::D8},
     {Square::E8, Square::D8, Square::C8},
     false},
};

int FileDistance(Square a, Square b) {
  return std::abs(FileOf(a) - FileOf(b));
}
int RankDistance(Square a, Square b) {
  return std::abs(RankOf(a) - RankOf(b));
}

char LetterOn(const std::array<char, 66>& board, Square sq) {
  return board[SquareNumber(sq)];
}

Square Step(Square from, Direction d, int times) {
  return SquareAt(FileOf(from) + d.file * times, RankOf(from) + d.rank * times);
}

// Whether the king on `king` is attacked on `board` by the pieces whose
// letters are given (the other side's).
bool IsAttackedOn(const std::array<char, 66>& board, Square king, bool byBlack) {
  const char pawn = byBlack ? 'p' : 'P';
  const char knight = byBlack ? 'n' : 'N';
  const char bishop = byBlack ? 'b' : 'B';
  const char rook = byBlack ? 'r' : 'R';
  const char queen = byBlack ? 'q' : 'Q';
  const char enemyKing = byBlack ? 'k' : 'K';

  // Pawns attack towards the side they march to: Black pawns from the rank
  // above a White king, White pawns from the rank below a Black king.
  const int pawnRank = RankOf(king) + (byBlack ? 1 : -1);
  for (int df : {-1, 1}) {
    const Square s = SquareAt(FileOf(king) + df, pawnRank);
    if (s != Square::None && LetterOn(board, s) == pawn) return true;
  }
  for (Direction d : kKnightJumps) {
    const Square s = Step(king, d, 1);
    if (s != Square::None && LetterOn(board, s) == knight) return true;
  }
  auto rayHits = [&](Direction d, char slider) {
    for (int k = 1; k <= 7; ++k) {
      const Square s = Step(king, d, k);
      if (s == Square::None) return false;
      const char c = LetterOn(board, s);
      if (c == kBlank) continue;
      return c == queen || c == slider || (c == enemyKing && k == 1);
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

}  // namespace

int ChessGame::PieceColor(Square sq) const {
  if (!IsBoardSquare(sq)) return kNoPiece;
  return PieceColorOfLetter(squares_[SquareNumber(sq)]);
}

bool ChessGame::KingAttackedAfter(Square from, Square to, bool whiteKing) const {
  Board copy = squares_;
  if (IsBoardSquare(from) && IsBoardSquare(to) && from != to) {
    const char moving = LetterOn(copy, from);
    copy[SquareNumber(from)] = kBlank;
    copy[SquareNumber(to)] = moving;
    // A pawn taken en passant leaves the board with the move; without this
    // a capture that uncovers the own king along the rank would pass.
    if (to == enPassant_) {
      if (moving == 'P' && RankOf(to) == 6) copy[SquareNumber(SquareAt(FileOf(to), 5))] = kBlank;
      if (moving == 'p' && RankOf(to) == 3) copy[SquareNumber(SquareAt(FileOf(to), 4))] = kBlank;
    }
  }
  const char kingLetter = whiteKing ? 'K' : 'k';
  for (int n = 1; n <= 64; ++n) {
    if (copy[n] == kingLetter) return IsAttackedOn(copy, ToSquare(n), /*byBlack=*/whiteKing);
  }
  // The two tests differ on purpose: a board without a White king never
  // restricts White, while one without a Black king allows Black nothing.
  return !whiteKing;
}

bool ChessGame::WhiteKingAttackedAfter(Square from, Square to) const {
  return KingAttackedAfter(from, to, true);
}

bool ChessGame::BlackKingAttackedAfter(Square from, Square to) const {
  return KingAttackedAfter(from, to, false);
}

bool ChessGame::PawnCanMove(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int color = PieceColor(from);
  if (color == kNoPiece) return false;
  const bool white = color == kWhitePiece;
  const int forward = white ? 1 : -1;
  const int df = FileDistance(from, to);
  if (RankOf(to) == RankOf(from) + forward) {
    if (df == 0) return PieceAt(to) == kBlank;
    if (df == 1) {
      return PieceColor(to) == (white ? kBlackPiece : kWhitePiece) || to == enPassant_;
    }
    return false;
  }
  const int startRank = white ? 2 : 7;
  const Square between = ToSquare((SquareNumber(from) + SquareNumber(to)) / 2);
  return RankOf(from) == startRank && RankOf(to) == startRank + 2 * forward && df == 0 &&
         PieceAt(to) == kBlank && PieceAt(between) == kBlank;
}

bool ChessGame::KnightCanMove(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int df = FileDistance(from, to);
  const int dr = RankDistance(from, to);
  return (df == 2 && dr == 1) || (df == 1 && dr == 2);
}

bool ChessGame::SlideReaches(Square from, Square to, bool diagonal) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  for (Direction d : diagonal ? kDiagonals : kStraights) {
    for (int k = 1; k <= 7; ++k) {
      const Square s = Step(from, d, k);
      if (s == Square::None) break;
      if (s == to) return PieceColor(s) == kNoPiece || PieceColor(s) != PieceColor(from);
      if (PieceColor(s) != kNoPiece) break;
    }
  }
  return false;
}

bool ChessGame::BishopCanMove(Square from, Square to) const {
  return SlideReaches(from, to, true);
}

bool ChessGame::RookCanMove(Square from, Square to) const {
  return SlideReaches(from, to, false);
}

bool ChessGame::QueenCanMove(Square from, Square to) const {
  return BishopCanMove(from, to) || RookCanMove(from, to);
}

bool ChessGame::KingCanMove(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  if (FileDistance(from, to) <= 1 && RankDistance(from, to) <= 1) return true;
  return CastlingAllowedByBoard(from, to);
}

bool ChessGame::CastlingAllowedByBoard(Square from, Square to) const {
  for (const Castling& c : kCastlings) {
    if (c.kingFrom != from || c.kingTo != to) continue;
    if (!castling_.Contains(c.member) || PieceAt(c.rookSquare) != c.rook) return false;
    for (Square s : c.mustBeBlank) {
      if (s != Square::None && PieceAt(s) != kBlank) return false;
    }
    for (Square s : c.mustBeSafe) {
      if (KingAttackedAfter(c.kingFrom, s, c.white)) return false;
    }
    return true;
  }
  return false;
}

bool ChessGame::IsLegalIgnoringRepetition(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  const int mover = PieceColor(from);
  if (mover != (whiteToMove_ ? kWhitePiece : kBlackPiece)) return false;
  if (PieceColor(to) == mover) return false;
  bool ruleAllows = false;
  switch (PieceAt(from)) {
    case 'P':
    case 'p':
      ruleAllows = PawnCanMove(from, to);
      break;
    case 'N':
    case 'n':
      ruleAllows = KnightCanMove(from, to);
      break;
    case 'B':
    case 'b':
      ruleAllows = BishopCanMove(from, to);
      break;
    case 'R':
    case 'r':
      ruleAllows = RookCanMove(from, to);
      break;
    case 'Q':
    case 'q':
      ruleAllows = QueenCanMove(from, to);
      break;
    case 'K':
    case 'k':
      ruleAllows = KingCanMove(from, to);
      break;
    default:
      break;  // another letter of the colour ranges has no rule
  }
  if (!ruleAllows) return false;
  return !KingAttackedAfter(from, to, mover == kWhitePiece);
}

bool ChessGame::IsLegalMove(Square from, Square to) const {
  if (!IsBoardSquare(from) || !IsBoardSquare(to)) return false;
  if (IsThreefoldRepetition()) return false;
  return IsLegalIgnoringRepetition(from, to);
}

bool ChessGame::AnyLegalMoveIgnoringRepetition() const {
  const int side = whiteToMove_ ? kWhitePiece : kBlackPiece;
  for (int f = 1; f <= 64; ++f) {
    if (PieceColorOfLetter(squares_[f]) != side) continue;
    for (int t = 1; t <= 64; ++t) {
      if (IsLegalIgnoringRepetition(ToSquare(f), ToSquare(t))) return true;
    }
  }
  return false;
}

bool ChessGame::HasLegalMove() const {
  // The repetition rule does not depend on the move tried, so it is asked
  // once rather than for every candidate.
  return !IsThreefoldRepetition() && AnyLegalMoveIgnoringRepetition();
}
