/*
 * Reads and writes FEN text. ParseFen splits the text into fields, reads the placement into a
 * fresh position through ParsePlacement, then checks kings, side, castling, en-passant square and
 * counters in that order, and writes its outputs only after every check has passed.
 * ParsePlayableFen adds ImpossiblePosition and PossibleEnPassant on top of ParseFen, so a refused
 * text leaves the caller's position as it was at every stage. ToFen goes the other way and turns
 * runs of non-letters into digits. QuoteInput keeps outside input in error messages short and
 * printable.
 */
#include "game/fen.h"

#include <algorithm>
#include <vector>

#include "game/castling.h"
#include "game/rules.h"

namespace zarbel {
namespace {

// These are the twelve letters ParsePlacement accepts and ToFen writes; any other byte on a square
// is written as empty.
constexpr std::string_view kPieceLetters = "KQRBNPkqrbnp";

bool IsPieceLetter(char c) {
  return kPieceLetters.find(c) != std::string_view::npos;
}

// Splits on runs of blanks and tabs, so leading, trailing or doubled separators never give empty
// fields; "  8/8 w  - -" gives four fields.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

bool IsCounter(std::string_view field) {
  // Nine digits at most keeps CounterValue's result at or below 999999999, which fits in a 32-bit
  // int, so its sum cannot overflow.
  if (field.empty() || field.size() > 9) return false;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Expects digits only, as IsCounter has checked; "050" reads as 50.
int CounterValue(std::string_view field) {
  int value = 0;
  for (char c : field) value = value * 10 + (c - '0');
  return value;
}

bool IsPawn(char c) {
  return c == 'P' || c == 'p';
}

// row counts from 0 at rank 8, so row 2 is reported as rank 6.
std::string BadRank(int row) {
  return "rank " + std::to_string(8 - row) + " does not add up to 8 squares";
}

int CountOf(const ChessPosition& position, char piece) {
  int count = 0;
  for (char c : position.Text()) count += c == piece;
  return count;
}

// Keeps only the castlings whose king and rook stand on their home squares.
CastleSet PlausibleCastling(const ChessPosition& position, CastleSet castling) {
  for (const CastlingRule& rule : kCastlingRules) {
    if (position.At(rule.kingFrom) != rule.king || position.At(rule.rookFrom) != rule.rook) {
      castling.Exclude(rule.member);
    }
  }
  return castling;
}

FenError ParseCastling(std::string_view field, CastleSet& castling) {
  // Starts empty, so "-" gives no rights; letters may come in any order, and a repeated letter
  // includes the same right again.
  castling = CastleSet{};
  if (field == "-") return std::nullopt;
  for (char c : field) {
    switch (c) {
      case 'K':
        castling.Include(CanStillCastle::WhiteKingSide);
        break;
      case 'Q':
        castling.Include(CanStillCastle::WhiteQueenSide);
        break;
      case 'k':
        castling.Include(CanStillCastle::BlackKingSide);
        break;
      case 'q':
        castling.Include(CanStillCastle::BlackQueenSide);
        break;
      default:
        return "bad castling field " + QuoteInput(field);
    }
  }
  return std::nullopt;
}

}  // namespace

FenError ParsePlacement(std::string_view placement, ChessPosition& position) {
  // Works on a copy that keeps the caller's other fields, so an error partway through leaves the
  // caller's squares untouched.
  ChessPosition result = position;
  result.Clear();
  int row = 0;  // 0 = rank 8
  int file = 0;
  for (char c : placement) {
    if (c == '/') {
      if (file != 8) return BadRank(row);
      // row counts the slashes seen so far; an eighth slash would start a ninth rank.
      if (++row > 7) return "more than 8 ranks";
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return BadRank(row);
    } else if (IsPieceLetter(c)) {
      // file 8 means the rank is already full, so a letter there would spill past h.
      if (file >= 8) return BadRank(row);
      result.Set(SquareAt(file + 1, 8 - row), c);
      ++file;
    } else {
      return "bad piece letter " + QuoteInput(std::string_view(&c, 1));
    }
  }
  // The last rank has no closing slash, so it is checked here; "8/8/8/8/8/8/8" ends with row 6 and
  // is refused as fewer than 8 ranks.
  if (file != 8) return BadRank(row);
  if (row != 7) return "fewer than 8 ranks";
  position = result;
  return std::nullopt;
}

FenError ParseFen(std::string_view fen, ChessPosition& position, MoveCounters& counters) {
  const std::vector<std::string_view> fields = SplitFields(fen);
  if (fields.size() < 4) return "FEN has too few fields";
  if (fields.size() > 6) return "FEN has too many fields";

  // A fresh position, so nothing of the caller's carries over; result is copied out only when
  // every field has passed.
  ChessPosition result;
  if (FenError error = ParsePlacement(fields[0], result)) return error;
  const int whiteKings = CountOf(result, 'K');
  const int blackKings = CountOf(result, 'k');
  if (whiteKings != 1 || blackKings != 1) {
    // When one colour has no king and the other has two, "missing" is the message reported.
    return whiteKings == 0 || blackKings == 0 ? "a king is missing"
                                              : "more than one king of a colour";
  }

  if (fields[1] == "w") {
    result.whiteToMove = true;
  } else if (fields[1] == "b") {
    result.whiteToMove = false;
  } else {
    return "side to move must be w or b, not " + QuoteInput(fields[1]);
  }

  CastleSet castling;
  if (FenError error = ParseCastling(fields[2], castling)) return error;
  result.castling = PlausibleCastling(result, castling);

  if (fields[3] != "-") {
    const Square square = ParseSquareName(fields[3]);
    // A name that is not a square gets rank 0 and so fails the rank test below.
    const int rank = square == Square::None ? 0 : RankOf(square);
    if (rank != 3 && rank != 6) {
      return "en-passant square " + QuoteInput(fields[3]) + " is not on rank 3 or 6";
    }
    // A rank-6 square lies behind a Black pawn's two-square advance, so White must be to move;
    // "e3" with "w" is refused.
    if ((rank == 6) != result.whiteToMove) {
      return "en-passant square " + QuoteInput(fields[3]) + " does not fit the side to move";
    }
    result.enPassant = square;
  }

  MoveCounters read;
  // Every counter field is checked before either is read, so a bad move number is refused even
  // when the clock is good.
  for (std::size_t i = 4; i < fields.size(); ++i) {
    if (!IsCounter(fields[i])) return "bad move counter " + QuoteInput(fields[i]);
  }
  if (fields.size() > 4) read.halfMoveClock = CounterValue(fields[4]);
  // A move number of 0 is read as 1; a clock of 0 stays 0.
  if (fields.size() > 5) read.fullMoveNumber = std::max(CounterValue(fields[5]), 1);

  position = result;
  counters = read;
  return std::nullopt;
}

FenError ParseFen(std::string_view fen, ChessPosition& position) {
  MoveCounters ignored;
  return ParseFen(fen, position, ignored);
}

// The checks run in the order the header lists them, and only the first one that fails is
// reported.
FenError ImpossiblePosition(const ChessPosition& position) {
  const int whiteKings = CountOf(position, 'K');
  const int blackKings = CountOf(position, 'k');
  if (whiteKings != 1 || blackKings != 1) {
    return whiteKings == 0 || blackKings == 0 ? "a king is missing"
                                              : "more than one king of a colour";
  }
  for (int file = 1; file <= 8; ++file) {
    for (int rank : {1, 8}) {
      if (IsPawn(position.At(SquareAt(file, rank)))) {
        return "a pawn stands on " + SquareName(SquareAt(file, rank)) +
               ", on the first or last rank";
      }
    }
  }
  // Counts every piece letter of one side, king and pawns included, against the limit of 16.
  for (bool white : {true, false}) {
    const char* side = white ? "White" : "Black";
    int pawns = 0;
    int pieces = 0;
    for (char c : position.Text()) {
      if (kPieceLetters.find(c) == std::string_view::npos) continue;
      // An upper-case letter is White's; the comparison skips letters of the other side.
      if ((c >= 'A' && c <= 'Z') != white) continue;
      ++pieces;
      pawns += IsPawn(c);
    }
    if (pawns > 8) return std::string(side) + " has more than 8 pawns";
    if (pieces > 16) return std::string(side) + " has more than 16 pieces";
  }
  // Swaps the side to move and drops the en-passant square, so that SideToMoveInCheck asks whether
  // the side not to move is in check.
  ChessPosition otherSide = position;
  otherSide.whiteToMove = !position.whiteToMove;
  otherSide.enPassant = Square::None;
  if (SideToMoveInCheck(otherSide)) {
    return std::string(position.whiteToMove ? "Black" : "White") + " is in check, but it is " +
           (position.whiteToMove ? "White" : "Black") + " to move";
  }
  return std::nullopt;
}

Square PossibleEnPassant(const ChessPosition& position) {
  const Square ep = position.enPassant;
  if (!IsBoardSquare(ep)) return Square::None;
  // White to move: a Black pawn went from rank 7 over rank 6 to rank 5.
  const bool white = position.whiteToMove;
  // For example, with White to move and en-passant square e6, a Black pawn must stand on e5, and
  // e6 and e7 must both be empty.
  if (RankOf(ep) != (white ? 6 : 3)) return Square::None;
  const int file = FileOf(ep);
  const Square pawnNow = SquareAt(file, white ? 5 : 4);
  const Square pawnBefore = SquareAt(file, white ? 7 : 2);
  if (position.At(pawnNow) != (white ? 'p' : 'P')) return Square::None;
  if (position.At(ep) != kBlank || position.At(pawnBefore) != kBlank) return Square::None;
  return ep;
}

FenError ParsePlayableFen(std::string_view fen, ChessPosition& position, MoveCounters& counters) {
  ChessPosition read;
  MoveCounters readCounters;
  if (FenError error = ParseFen(fen, read, readCounters)) return error;
  if (FenError error = ImpossiblePosition(read)) return error;
  // An en-passant square that no advance can explain is not an error, unlike an impossible
  // position; it becomes None.
  read.enPassant = PossibleEnPassant(read);
  position = read;
  counters = readCounters;
  return std::nullopt;
}

std::string ToFen(const ChessPosition& position, const MoveCounters& counters) {
  std::string fen;
  // Ranks run 8 down to 1 and files a to h; a run of empty squares is written as its length once a
  // letter or the end of the rank closes it, so ". . P . . . . ." gives "2P5".
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const char c = position.At(SquareAt(file, rank));
      if (!IsPieceLetter(c)) {
        ++empty;
        continue;
      }
      if (empty > 0) fen += static_cast<char>('0' + empty);
      empty = 0;
      fen += c;
    }
    if (empty > 0) fen += static_cast<char>('0' + empty);
    if (rank > 1) fen += '/';
  }
  fen += position.whiteToMove ? " w " : " b ";
  std::string castling;
  if (position.castling.Contains(CanStillCastle::WhiteKingSide)) castling += 'K';
  if (position.castling.Contains(CanStillCastle::WhiteQueenSide)) castling += 'Q';
  if (position.castling.Contains(CanStillCastle::BlackKingSide)) castling += 'k';
  if (position.castling.Contains(CanStillCastle::BlackQueenSide)) castling += 'q';
  fen += castling.empty() ? "-" : castling;
  fen += ' ';
  fen += IsBoardSquare(position.enPassant) ? SquareName(position.enPassant) : "-";
  fen += ' ';
  // A negative clock is written as 0 and a move number below 1 as 1, so the counter fields always
  // hold digits only.
  fen += std::to_string(std::max(counters.halfMoveClock, 0));
  fen += ' ';
  fen += std::to_string(std::max(counters.fullMoveNumber, 1));
  return fen;
}

// The limit counts input bytes; each byte outside printable ASCII, including each byte of a
// multi-byte character, shows as one "?".
std::string QuoteInput(std::string_view text, std::size_t limit) {
  std::string shown;
  for (char c : text.substr(0, limit)) {
    shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  }
  if (text.size() > limit) shown += "...";
  return "'" + shown + "'";
}

}  // namespace zarbel
