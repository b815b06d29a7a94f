#include "engine/position_text.h"

#include <vector>

namespace zarbel::engine {
namespace {

constexpr std::string_view kPieceLetters = "KQRBNPkqrbnp";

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

// Shows at most a few characters of bad input in an error text, printable
// ones only, so that a message never carries control characters or runs on.
std::string Quote(std::string_view text) {
  std::string shown;
  for (char c : text.substr(0, 16)) {
    shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  }
  if (text.size() > 16) shown += "...";
  return "'" + shown + "'";
}

bool ParsePlacement(std::string_view field, std::array<char, 64>& squares, std::string& error) {
  squares.fill(' ');
  int rank = 0;  // 0 = rank 8
  int file = 0;
  for (char c : field) {
    if (c == '/') {
      if (file != 8) {
        error = "rank " + std::to_string(8 - rank) + " does not add up to 8 squares";
        return false;
      }
      if (++rank > 7) {
        error = "more than 8 ranks";
        return false;
      }
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) {
        error = "rank " + std::to_string(8 - rank) + " does not add up to 8 squares";
        return false;
      }
    } else if (kPieceLetters.find(c) != std::string_view::npos) {
      if (file >= 8) {
        error = "rank " + std::to_string(8 - rank) + " does not add up to 8 squares";
        return false;
      }
      squares[rank * 8 + file] = c;
      ++file;
    } else {
      error = "bad piece letter " + Quote(std::string_view(&c, 1));
      return false;
    }
  }
  if (file != 8) {
    error = "rank " + std::to_string(8 - rank) + " does not add up to 8 squares";
    return false;
  }
  if (rank != 7) {
    error = "fewer than 8 ranks";
    return false;
  }
  return true;
}

int CountOf(const std::array<char, 64>& squares, char piece) {
  int count = 0;
  for (char c : squares) count += c == piece;
  return count;
}

// Keeps only the castlings whose king and rook stand on their home squares.
std::uint8_t PlausibleCastling(const std::array<char, 64>& squares, std::uint8_t castling) {
  struct Right {
    std::uint8_t bit;
    int king;
    int rook;
    char kingLetter;
    char rookLetter;
  };
  constexpr Right kRights[4] = {
      {1, 60, 63, 'K', 'R'}, {2, 60, 56, 'K', 'R'}, {4, 4, 7, 'k', 'r'}, {8, 4, 0, 'k', 'r'}};
  for (const Right& right : kRights) {
    if (squares[right.king] != right.kingLetter || squares[right.rook] != right.rookLetter) {
      castling &= static_cast<std::uint8_t>(~right.bit);
    }
  }
  return castling;
}

}  // namespace

BoardPosition StartPosition() {
  BoardPosition position;
  const std::string_view text = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
  for (int i = 0; i < 64; ++i) position.Squares[i] = text[i];
  position.WhiteToMove = true;
  position.Castling = 15;
  position.EnPassant = 0;
  return position;
}

bool ParseFen(std::string_view fen, BoardPosition& position, std::string& error) {
  const std::vector<std::string_view> fields = SplitFields(fen);
  if (fields.size() < 4) {
    error = "FEN has too few fields";
    return false;
  }
  if (fields.size() > 6) {
    error = "FEN has too many fields";
    return false;
  }

  BoardPosition result;
  if (!ParsePlacement(fields[0], result.Squares, error)) return false;
  if (CountOf(result.Squares, 'K') != 1 || CountOf(result.Squares, 'k') != 1) {
    error = CountOf(result.Squares, 'K') == 0 || CountOf(result.Squares, 'k') == 0
                ? "a king is missing"
                : "more than one king of a colour";
    return false;
  }

  if (fields[1] == "w") {
    result.WhiteToMove = true;
  } else if (fields[1] == "b") {
    result.WhiteToMove = false;
  } else {
    error = "side to move must be w or b, not " + Quote(fields[1]);
    return false;
  }

  std::uint8_t castling = 0;
  if (fields[2] != "-") {
    for (char c : fields[2]) {
      switch (c) {
        case 'K':
          castling |= 1;
          break;
        case 'Q':
          castling |= 2;
          break;
        case 'k':
          castling |= 4;
          break;
        case 'q':
          castling |= 8;
          break;
        default:
          error = "bad castling field " + Quote(fields[2]);
          return false;
      }
    }
  }
  result.Castling = PlausibleCastling(result.Squares, castling);

  if (fields[3] != "-") {
    const int square = ParseSquareName(fields[3]);
    const int rank = square < 0 ? 0 : 8 - square / 8;
    if (rank != 3 && rank != 6) {
      error = "en-passant square " + Quote(fields[3]) + " is not on rank 3 or 6";
      return false;
    }
    if ((rank == 6) != result.WhiteToMove) {
      error = "en-passant square " + Quote(fields[3]) + " does not fit the side to move";
      return false;
    }
    result.EnPassant = static_cast<std::uint8_t>(square + 1);
  }

  for (std::size_t i = 4; i < fields.size(); ++i) {
    if (!IsCounter(fields[i])) {
      error = "bad move counter " + Quote(fields[i]);
      return false;
    }
  }

  position = result;
  return true;
}

std::string ToFen(const BoardPosition& position) {
  std::string fen;
  for (int rank = 0; rank < 8; ++rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const char c = position.Squares[rank * 8 + file];
      if (kPieceLetters.find(c) == std::string_view::npos) {
        ++empty;
        continue;
      }
      if (empty > 0) fen += static_cast<char>('0' + empty);
      empty = 0;
      fen += c;
    }
    if (empty > 0) fen += static_cast<char>('0' + empty);
    if (rank < 7) fen += '/';
  }
  fen += position.WhiteToMove ? " w " : " b ";
  std::string castling;
  if (position.Castling & 1) castling += 'K';
  if (position.Castling & 2) castling += 'Q';
  if (position.Castling & 4) castling += 'k';
  if (position.Castling & 8) castling += 'q';
  fen += castling.empty() ? "-" : castling;
  fen += ' ';
  fen += position.EnPassant >= 1 && position.EnPassant <= 64 ? SquareName(position.EnPassant - 1)
                                                             : "-";
  fen += " 0 1";
  return fen;
}

std::string SquareName(int engineSquare) {
  if (engineSquare < 0 || engineSquare > 63) return "??";
  std::string name;
  name += static_cast<char>('a' + engineSquare % 8);
  name += static_cast<char>('8' - engineSquare / 8);
  return name;
}

int ParseSquareName(std::string_view name) {
  if (name.size() != 2) return -1;
  if (name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return -1;
  return ('8' - name[1]) * 8 + (name[0] - 'a');
}

std::string MoveText(EngineMove move) {
  std::string text = SquareName(move.From) + SquareName(move.To);
  if (move.Flags & PromotionFlag) {
    constexpr std::string_view kLetters = " nbrq";
    text += move.Promote >= 1 && move.Promote <= 4 ? kLetters[move.Promote] : '?';
  }
  return text;
}

BoardPosition ExportPosition(const ChessEngine& engine) {
  constexpr std::string_view kWhiteLetters = "PNBRQK";
  constexpr std::string_view kBlackLetters = "pnbrqk";
  BoardPosition position;
  for (int s = 0; s < 64; ++s) {
    const int piece = engine.BoardPiece[s];
    const int color = engine.BoardColor[s];
    char c = ' ';
    if (piece >= kPawn && piece <= kKing) {
      if (color == kWhite) c = kWhiteLetters[piece];
      if (color == kBlack) c = kBlackLetters[piece];
    }
    position.Squares[s] = c;
  }
  position.WhiteToMove = engine.SideToMove == kWhite;
  position.Castling = static_cast<std::uint8_t>(engine.CastleRights & 15);
  const int ep = engine.EnPassantSquare;
  position.EnPassant = ep >= 0 && ep < 64 ? static_cast<std::uint8_t>(ep + 1) : 0;
  return position;
}

bool PlayMoveText(ChessEngine& engine, BoardPosition& position, std::string_view text,
                  std::string& error) {
  const bool wellFormed =
      (text.size() == 4 || text.size() == 5) && ParseSquareName(text.substr(0, 2)) >= 0 &&
      ParseSquareName(text.substr(2, 2)) >= 0 &&
      (text.size() == 4 || std::string_view("nbrq").find(text[4]) != std::string_view::npos);
  if (!wellFormed) {
    error = "malformed move " + Quote(text);
    return false;
  }
  engine.ImportPosition(position.Squares.data(), position.WhiteToMove, position.Castling,
                        position.EnPassant);
  engine.GenerateMoves();
  for (int i = engine.FirstMove[0]; i < engine.EndMove[0]; ++i) {
    const EngineMove move = engine.MoveStack[i].Move;
    if (MoveText(move) != text) continue;
    if (!engine.TryMove(move)) break;
    position = ExportPosition(engine);
    engine.UndoMove();
    return true;
  }
  error = "illegal move " + Quote(text);
  return false;
}

}  // namespace zarbel::engine
