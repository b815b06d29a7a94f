// Squares, piece letters and the castling set: the vocabulary shared by the
// game model, the engine and the board view.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zarbel {

/// One square of the board, stored in one byte. The board is numbered rank by
/// rank from rank 8 down to rank 1, files a to h within a rank:
/// square = (8 - rank) * 8 + file, with file a = 1. `None` (0) is no square.
/// Values above 64 can reach the model from outside (any byte); every
/// operation that takes a Square accepts them and treats them as no square.
enum class Square : std::uint8_t {
  /// clang-format off
  None = 0,
  A8 = 1,
  B8,
  C8,
  D8,
  E8,
  F8,
  G8,
  H8,
  A7,
  B7,
  C7,
  D7,
  E7,
  F7,
  G7,
  H7,
  A6,
  B6,
  C6,
  D6,
  E6,
  F6,
  G6,
  H6,
  A5,
  B5,
  C5,
  D5,
  E5,
  F5,
  G5,
  H5,
  A4,
  B4,
  C4,
  D4,
  E4,
  F4,
  G4,
  H4,
  A3,
  B3,
  C3,
  D3,
  E3,
  F3,
  G3,
  H3,
  A2,
  B2,
  C2,
  D2,
  E2,
  F2,
  G2,
  H2,
  A1,
  B1,
  C1,
  D1,
  E1,
  F1,
  G1,
  H1,
  // clang-format on
};

/// The square's number, 0 to 255 (1 to 64 for a board square).
constexpr int SquareNumber(Square sq) {
  return static_cast<int>(sq);
}

/// The square with number n. Like the one-byte square it models, only the low
/// byte of n is kept, so any int gives some Square value (0 to 255).
constexpr Square ToSquare(int n) {
  return static_cast<Square>(static_cast<std::uint8_t>(n));
}

/// True for A8 (1) to H1 (64).
constexpr bool IsBoardSquare(Square sq) {
  return sq >= Square::A8 && sq <= Square::H1;
}

/// 1 for file a ... 8 for file h. Meant for board squares; other values give
/// a number outside 1..8 (None gives 0) and touch no memory.
constexpr int FileOf(Square sq) {
  return (SquareNumber(sq) - 1) % 8 + 1;
}

/// 8 for the top row A8..H8 ... 1 for A1..H1. Meant for board squares; other
/// values give a number outside 1..8 except None, which gives 8.
constexpr int RankOf(Square sq) {
  return 8 - (SquareNumber(sq) - 1) / 8;
}

/// The square on file 1..8 and rank 1..8, or None when either lies outside the
/// board: every scan across the board finds the edge by this None.
constexpr Square SquareAt(int file, int rank) {
  if (file < 1 || file > 8 || rank < 1 || rank > 8) return Square::None;
  return ToSquare((8 - rank) * 8 + file);
}

/// A8 and H1 are light, A1 and H8 dark.
constexpr bool IsLightSquare(Square sq) {
  return (SquareNumber(sq) - 1) % 2 == ((SquareNumber(sq) - 1) / 8) % 2;
}

/// The engine's numbering of the board squares: 0 for a8 ... 63 for h1, the
/// square's number less one. Meant for board squares.
constexpr int EngineIndex(Square sq) {
  return SquareNumber(sq) - 1;
}

/// The board square of engine index 0..63; None for any other index.
constexpr Square SquareOfEngineIndex(int index) {
  return index >= 0 && index < 64 ? ToSquare(index + 1) : Square::None;
}

/// "a8" ... "h1" for a board square, "??" for any other value.
inline std::string SquareName(Square sq) {
  if (!IsBoardSquare(sq)) return "??";
  return {static_cast<char>('a' + FileOf(sq) - 1), static_cast<char>('0' + RankOf(sq))};
}

/// The square of a name such as "e4" (file letter in lower case, rank digit);
/// None for any other text.
constexpr Square ParseSquareName(std::string_view name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') {
    return Square::None;
  }
  return SquareAt(name[0] - 'a' + 1, name[1] - '0');
}

/// Piece letters: upper case White, lower case Black, a blank for an empty
/// square. These thirteen characters are all that squares 1..64 normally hold.
inline constexpr char kBlank = ' ';
inline constexpr std::string_view kWhitePieceLetters = "KQRBNP";
inline constexpr std::string_view kBlackPieceLetters = "kqrbnp";

/// The initial position as a position string: 64 characters in Square order.
inline constexpr std::string_view kInitialPosition =
    "rnbqkbnrpppppppp"
    "                                "
    "PPPPPPPPRNBQKBNR";

/// Colour codes of PieceColor: decided by character ranges, not by the twelve
/// letters, so that any byte has a colour.
inline constexpr int kWhitePiece = 1;
inline constexpr int kBlackPiece = 0;
inline constexpr int kNoPiece = -1;

/// kWhitePiece for "B" to "R" (66..82), kBlackPiece for "b" to "r" (98..114),
/// kNoPiece for anything else (the blank, NUL, "_").
constexpr int PieceColorOfLetter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'B' && u <= 'R') return kWhitePiece;
  if (u >= 'b' && u <= 'r') return kBlackPiece;
  return kNoPiece;
}

/// One castling that may still be made; the value is its bit number in a
/// CastleSet.
enum class CanStillCastle : std::uint8_t {
  WhiteKingSide = 0,   // king e1 to g1, rook h1 to f1
  WhiteQueenSide = 1,  // king e1 to c1, rook a1 to d1
  BlackKingSide = 2,   // king e8 to g8, rook h8 to f8
  BlackQueenSide = 3,  // king e8 to c8, rook a8 to d8
};

/// A set of CanStillCastle in one byte: bit 0 WhiteKingSide, bit 1
/// WhiteQueenSide, bit 2 BlackKingSide, bit 3 BlackQueenSide. A member is
/// necessary for a castling, not sufficient: the board decides the rest.
/// A byte given from outside is kept as it is; only bits 0..3 mean anything.
class CastleSet {
 public:
  /// The empty set: no castling allowed.
  constexpr CastleSet() = default;
  /// The set of a stored byte, kept as it is.
  constexpr explicit CastleSet(std::uint8_t bits) : bits_(bits) {}
  /// The set of the listed castlings.
  constexpr CastleSet(std::initializer_list<CanStillCastle> members) {
    for (CanStillCastle m : members) Include(m);
  }

  /// All four castlings.
  static constexpr CastleSet All() { return CastleSet(0x0F); }

  /// True when `m` is in the set.
  constexpr bool Contains(CanStillCastle m) const { return (bits_ >> Bit(m)) & 1u; }
  /// Adds `m`; nothing else changes.
  constexpr void Include(CanStillCastle m) {
    bits_ = static_cast<std::uint8_t>(bits_ | (1u << Bit(m)));
  }
  /// Removes `m`; nothing else changes.
  constexpr void Exclude(CanStillCastle m) {
    bits_ = static_cast<std::uint8_t>(bits_ & ~(1u << Bit(m)));
  }
  /// The byte as stored, unknown bits included.
  constexpr std::uint8_t Bits() const { return bits_; }

  /// Equal when the whole bytes are.
  friend constexpr bool operator==(CastleSet, CastleSet) = default;

 private:
  static constexpr unsigned Bit(CanStillCastle m) { return static_cast<unsigned>(m); }
  std::uint8_t bits_ = 0;
};

}  // namespace zarbel
