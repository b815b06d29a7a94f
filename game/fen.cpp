#include "game/fen.h"

#include <vector>

#include "game/castling.h"

namespace zarbel {
namespace {

constexpr std::string_view kPieceLetters = "KQRBNPkqrbnp";

bool IsPieceLetter(char c) {
  return kPieceLetters.find(c) != std::string_view::npos;
}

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
  if (field.empty() || field.size() > 9) return false;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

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
  ChessPosition result = position;
  result.Clear();
  int row = 0;  // 0 = rank 8
  int file = 0;
  for (char c : placement) {
    if (c == '/') {
      if (file != 8) return BadRank(row);
      if (++row > 7) return "more than 8 ranks";
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return BadRank(row);
    } else if (IsPieceLetter(c)) {
      if (file >= 8) return BadRank(row);
      result.Set(SquareAt(file + 1, 8 - row), c);
      ++file;
    } else {
      return "bad piece letter " + QuoteInput(std::string_view(&c, 1));
    }
  }
  if (file != 8) return BadRank(row);
  if (row != 7) return "fewer than 8 ranks";
  position = result;
  return std::nullopt;
}

FenError ParseFen(std::string_view fen, ChessPosition& position) {
  const std::vector<std::string_view> fields = SplitFields(fen);
  if (fields.size() < 4) return "FEN has too few fields";
  if (fields.size() > 6) return "FEN has too many fields";

  ChessPosition result;
  if (FenError error = ParsePlacement(fields[0], result)) return error;
  const int whiteKings = CountOf(result, 'K');
  const int blackKings = CountOf(result, 'k');
  if (whiteKings != 1 || blackKings != 1) {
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
    const int rank = square == Square::None ? 0 : RankOf(square);
    if (rank != 3 && rank != 6) {
      return "en-passant square " + QuoteInput(fields[3]) + " is not on rank 3 or 6";
    }
    if ((rank == 6) != result.whiteToMove) {
      return "en-passant square " + QuoteInput(fields[3]) + " does not fit the side to move";
    }
    result.enPassant = square;
  }

  for (std::size_t i = 4; i < fields.size(); ++i) {
    if (!IsCounter(fields[i])) return "bad move counter " + QuoteInput(fields[i]);
  }

  position = result;
  return std::nullopt;
}

std::string ToFen(const ChessPosition& position) {
  std::string fen;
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
  fen += " 0 1";
  return fen;
}

std::string QuoteInput(std::string_view text, std::size_t limit) {
  std::string shown;
  for (char c : text.substr(0, limit)) {
    shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  }
  if (text.size() > limit) shown += "...";
  return "'" + shown + "'";
}

}  // namespace zarbel
