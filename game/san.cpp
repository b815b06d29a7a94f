// Writing and reading SAN. Both ask rules.h which pieces may reach a square;
// nothing here knows how pieces move beyond the shape of a castling.
#include "game/san.h"

#include <vector>

#include "game/castling.h"
#include "game/fen.h"
#include "game/rules.h"

namespace zarbel {
namespace {

// The piece letters that may open a move text. Only upper case counts, so "bxc3" stays a pawn move
// from the b-file, and a text with no such letter keeps SanParts' default 'P'.
constexpr std::string_view kSanPieces = "KQRBN";
constexpr std::string_view kPromotionPieces = "QRBN";

// Shifts only 'a'..'z' by the ASCII case distance of 32. Any other character, such as 'Q' or '=',
// is returned as it is.
char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Turns an upper-case piece letter into the letter the side to move has on the board, for example
// 'N' for White and 'n' for Black.
char OwnLetter(const ChessPosition& position, char upper) {
  return position.whiteToMove ? upper : static_cast<char>(upper + 32);
}

// A move counts as castling only when both squares match a rule and that rule's own king stands on
// `from`. So another piece making the same step is never written as "O-O".
const CastlingRule* CastlingOf(const ChessPosition& position, const ChessMove& move) {
  for (const CastlingRule& rule : kCastlingRules) {
    if (move.from == rule.kingFrom && move.to == rule.kingTo &&
        position.At(move.from) == rule.king) {
      return &rule;
    }
  }
  return nullptr;
}

// Other pieces of the same letter that may also go to `move.to`.
std::vector<Square> Rivals(const ChessPosition& position, const ChessMove& move) {
  // Each of the 64 squares is tested with IsLegalMove, so a same-letter piece that is pinned does
  // not count as a rival.
  std::vector<Square> rivals;
  const char piece = position.At(move.from);
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    if (sq != move.from && position.At(sq) == piece && IsLegalMove(position, sq, move.to)) {
      rivals.push_back(sq);
    }
  }
  return rivals;
}

// Takes the file when no rival shares it, else the rank, else the whole square. With rooks on a1
// and a7 both reaching a4, they share the file but not the rank, so the result is "1" and the move
// is written "R1a4".
std::string Disambiguation(const ChessPosition& position, const ChessMove& move) {
  const std::vector<Square> rivals = Rivals(position, move);
  if (rivals.empty()) return "";
  bool sameFile = false;
  bool sameRank = false;
  for (Square sq : rivals) {
    sameFile = sameFile || FileOf(sq) == FileOf(move.from);
    sameRank = sameRank || RankOf(sq) == RankOf(move.from);
  }
  const std::string name = SquareName(move.from);
  if (!sameFile) return name.substr(0, 1);
  if (!sameRank) return name.substr(1, 1);
  return name;
}

// Plays the move on a copy and looks at the side then to move. In check with no legal reply means
// mate ("#").
std::string CheckMark(const ChessPosition& position, const ChessMove& move) {
  const ChessPosition after = PositionAfter(position, move);
  if (!SideToMoveInCheck(after)) return "";
  return HasLegalMove(after) ? "+" : "#";
}

// The parts of a move text other than castling.
struct SanParts {
  char piece = 'P';  // upper case
  // A fromRank of 0 likewise means no rank was given.
  int fromFile = 0;  // 1..8, 0 when not given
  int fromRank = 0;
  Square to = Square::None;
  // The character '\0' means no promotion letter was written.
  char promotion = '\0';
};

bool IsFile(char c) {
  return c >= 'a' && c <= 'h';
}
bool IsRank(char c) {
  return c >= '1' && c <= '8';
}

// Strips any trailing run of these marks, for example "Qh4#!?" becomes "Qh4".
std::string_view WithoutMarks(std::string_view text) {
  while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos) {
    text.remove_suffix(1);
  }
  return text;
}

// Peels the text from both ends. The piece letter comes off the front, then the promotion and the
// target off the back, then one separator, then an optional origin file and rank. "Ng1xf3" gives
// N, f3, file 7 and rank 1. Anything left over makes the text unreadable.
bool SplitParts(std::string_view text, SanParts& parts) {
  if (!text.empty() && kSanPieces.find(text.front()) != std::string_view::npos) {
    parts.piece = text.front();
    text.remove_prefix(1);
  }
  // A promotion letter follows the target's rank digit, with or without "=".
  if (text.size() >= 2 &&
      kPromotionPieces.find(UpperAscii(text.back())) != std::string_view::npos &&
      (IsRank(text[text.size() - 2]) || text[text.size() - 2] == '=')) {
    parts.promotion = UpperAscii(text.back());
    text.remove_suffix(1);
    if (text.back() == '=') text.remove_suffix(1);
  }
  if (text.size() < 2 || !IsFile(text[text.size() - 2]) || !IsRank(text.back())) return false;
  parts.to = ParseSquareName(text.substr(text.size() - 2));
  text.remove_suffix(2);
  // The characters 'x', ':' and '-' are all dropped without being checked against the board.
  if (!text.empty() && (text.back() == 'x' || text.back() == ':' || text.back() == '-')) {
    text.remove_suffix(1);
  }
  if (!text.empty() && IsFile(text.front())) {
    parts.fromFile = text.front() - 'a' + 1;
    text.remove_prefix(1);
  }
  if (!text.empty() && IsRank(text.front())) {
    parts.fromRank = text.front() - '0';
    text.remove_prefix(1);
  }
  return text.empty();
}

// Decides whether the piece on `from` could be the one the parts describe. A square passes only if
// its letter, the given origin file or rank, and legality all fit.
bool FitsParts(const ChessPosition& position, Square from, const SanParts& parts) {
  if (position.At(from) != OwnLetter(position, parts.piece)) return false;
  if (parts.fromFile != 0 && FileOf(from) != parts.fromFile) return false;
  if (parts.fromRank != 0 && RankOf(from) != parts.fromRank) return false;
  // A pawn named without its file moves straight ahead; a king's two-square
  // step is castling, which has a notation of its own.
  if (parts.piece == 'P' && parts.fromFile == 0 && FileOf(from) != FileOf(parts.to)) return false;
  if (parts.piece == 'K' && CastlingOf(position, {from, parts.to, '\0'}) != nullptr) return false;
  return IsLegalMove(position, from, parts.to);
}

// The king side is recognised by the rule's king landing on file 7. On either refusal `move` is
// left unchanged.
SanError ParseCastling(const ChessPosition& position, bool kingSide, ChessMove& move) {
  for (const CastlingRule& rule : kCastlingRules) {
    const bool ruleKingSide = FileOf(rule.kingTo) == 7;
    if (rule.white != position.whiteToMove || ruleKingSide != kingSide) continue;
    if (position.At(rule.kingFrom) != rule.king ||
        !IsLegalMove(position, rule.kingFrom, rule.kingTo)) {
      return std::string("castling is not allowed here");
    }
    move = {rule.kingFrom, rule.kingTo, '\0'};
    return std::nullopt;
  }
  return std::string("castling is not allowed here");
}

}  // namespace

// An illegal move gives "". A promotion without a letter becomes 'Q', and a letter outside QRBN
// gives "". A non-promotion drops any letter it carries.
std::string ToSan(const ChessPosition& position, const ChessMove& move) {
  if (!IsLegalMove(position, move.from, move.to)) return "";
  ChessMove made = move;
  if (IsPromotion(position, move.from, move.to)) {
    if (made.promotion == '\0') made.promotion = 'Q';
    made.promotion = UpperAscii(made.promotion);
    if (kPromotionPieces.find(made.promotion) == std::string_view::npos) return "";
  } else {
    made.promotion = '\0';
  }

  std::string san;
  if (const CastlingRule* rule = CastlingOf(position, made)) {
    san = FileOf(rule->kingTo) == 7 ? "O-O" : "O-O-O";
  } else if (const char piece = UpperAscii(position.At(made.from)); piece == 'P') {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict)
    // about operator+ on short strings here.
    if (FileOf(made.from) != FileOf(made.to)) {
      san += SquareName(made.from)[0];
      san += 'x';
    }
    san += SquareName(made.to);
    if (made.promotion != '\0') {
      san += '=';
      san += made.promotion;
    }
  } else {
    san += piece;
    san += Disambiguation(position, made);
    if (position.At(made.to) != kBlank) san += 'x';
    san += SquareName(made.to);
  }
  // The check mark is judged on `made`, so it reflects the promotion piece actually written.
  return san + CheckMark(position, made);
}

SanError ParseSan(const ChessPosition& position, std::string_view text, ChessMove& move) {
  const std::string_view body = WithoutMarks(text);
  std::string castling(body);
  // Turning '0' and 'o' into 'O' lets "0-0" and "o-o-o" be read as castling. The marks were
  // stripped first, so "O-O+" is read too.
  for (char& c : castling) {
    if (c == '0' || c == 'o') c = 'O';
  }
  if (castling == "O-O" || castling == "O-O-O") {
    return ParseCastling(position, castling == "O-O", move);
  }

  SanParts parts;
  if (!SplitParts(body, parts)) return "cannot read the move " + QuoteInput(text);
  std::vector<Square> fits;
  // Every origin square is tried rather than stopping at the first fit, so that ambiguity is
  // found. The squares that fit are listed in ToSquare order.
  for (int n = 1; n <= 64; ++n) {
    if (FitsParts(position, ToSquare(n), parts)) fits.push_back(ToSquare(n));
  }
  if (fits.empty()) return "no such move is legal here";
  if (fits.size() > 1) {
    std::string from;
    for (Square sq : fits) from += (from.empty() ? "" : ", ") + SquareName(sq);
    return "ambiguous: pieces on " + from + " can go there";
  }
  // Whether a promotion letter is needed is checked only once a single origin is known.
  const bool promotes = IsPromotion(position, fits.front(), parts.to);
  if (promotes && parts.promotion == '\0') return std::string("a promotion needs a piece (=Q)");
  if (!promotes && parts.promotion != '\0') return std::string("this move is no promotion");
  move = {fits.front(), parts.to, parts.promotion};
  return std::nullopt;
}

}  // namespace zarbel
