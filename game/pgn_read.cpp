// Reading one game of PGN. A scanner walks the text once: tag pairs first,
// then the movetext, where everything but moves (numbers, comments,
// variations, glosses) is passed over. Each move is read on the position
// the moves before it reached, so the game comes out checked.
#include <cctype>
#include <map>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"

namespace zarbel {
namespace {

constexpr std::string_view kTokenEnds = " \t\r\n\v\f{}();[]$";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsResult(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// A token as an error shows it: printable characters only, not too long.
std::string Shown(std::string_view token) {
  const std::string quoted = QuoteInput(token, 24);
  return quoted.substr(1, quoted.size() - 2);
}

class PgnReader {
 public:
  explicit PgnReader(std::string_view text) : text_(text) {}

  std::optional<GameError> Read(PgnGame& game);

 private:
  std::optional<GameError> ReadTags(PgnTags& tags, std::string& fen);
  std::optional<GameError> ReadTag(std::string& name, std::string& value);
  std::optional<GameError> ReadMovetext(PgnGame& game);
  std::optional<GameError> ReadMove(std::string_view token, PgnGame& game);
  // Passes over blanks, "%" escape lines and comments; an error for a
  // comment that is never closed.
  std::optional<GameError> SkipSpaceAndComments();
  GameError AtLine(std::string reason) const {
    return {0, true, "", "line " + std::to_string(line_) + ": " + std::move(reason)};
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }
  void Advance() {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;

  // Where the moves read so far have led.
  ChessPosition position_;
  int moveNumber_ = 1;
  int items_ = 0;                                 // tag pairs and movetext tokens read
  std::map<std::string, int, std::less<>> seen_;  // squares -> occurrences
};

std::optional<GameError> PgnReader::SkipSpaceAndComments() {
  while (!AtEnd()) {
    const char c = Peek();
    if (IsSpace(c)) {
      Advance();
    } else if (c == '%' && (pos_ == 0 || text_[pos_ - 1] == '\n')) {
      while (!AtEnd() && Peek() != '\n') Advance();
    } else if (c == ';') {
      while (!AtEnd() && Peek() != '\n') Advance();
    } else if (c == '{') {
      const int opened = line_;
      while (!AtEnd() && Peek() != '}') Advance();
      if (AtEnd())
        return GameError{0, true, "",
                         "line " + std::to_string(opened) + ": a comment is never closed"};
      Advance();
    } else {
      break;
    }
  }
  return std::nullopt;
}

std::optional<GameError> PgnReader::ReadTag(std::string& name, std::string& value) {
  // Errors name the line where the tag pair began.
  const int opened = line_;
  auto bad = [opened](std::string reason) {
    return GameError{0, true, "", "line " + std::to_string(opened) + ": " + std::move(reason)};
  };
  Advance();  // "["
  while (!AtEnd() && IsSpace(Peek())) Advance();
  while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_')) {
    name += Peek();
    Advance();
  }
  while (!AtEnd() && IsSpace(Peek())) Advance();
  if (name.empty() || AtEnd() || Peek() != '"') return bad("a tag pair must be [Name \"value\"]");
  Advance();
  while (!AtEnd() && Peek() != '"') {
    if (Peek() == '\\' && pos_ + 1 < text_.size()) Advance();
    value += Peek();
    Advance();
  }
  if (AtEnd()) return bad("a tag value is never closed");
  Advance();
  while (!AtEnd() && IsSpace(Peek())) Advance();
  if (AtEnd() || Peek() != ']') return bad("a tag pair must end with ]");
  Advance();
  return std::nullopt;
}

std::optional<GameError> PgnReader::ReadTags(PgnTags& tags, std::string& fen) {
  const std::map<std::string_view, std::string*> roster = {
      {"Event", &tags.event},  {"Site", &tags.site},   {"Date", &tags.date},
      {"Round", &tags.round},  {"White", &tags.white}, {"Black", &tags.black},
      {"Result", &tags.result}};
  while (true) {
    if (auto error = SkipSpaceAndComments()) return error;
    if (AtEnd() || Peek() != '[') return std::nullopt;
    std::string name;
    std::string value;
    if (auto error = ReadTag(name, value)) return error;
    ++items_;
    if (auto it = roster.find(name); it != roster.end()) *it->second = value;
    if (name == "FEN") fen = value;
  }
}

std::optional<GameError> PgnReader::ReadMove(std::string_view token, PgnGame& game) {
  const bool white = position_.whiteToMove;
  GameError error{moveNumber_, white, Shown(token), ""};
  ChessMove move;
  if (seen_[std::string(position_.Text())] >= 3) {
    error.reason = "no move is legal once a position has occurred three times";
  } else if (!white && moveNumber_ >= kLoadableMoveNumbers) {
    error.reason = "the game is longer than the record holds (" +
                   std::to_string(kLoadableMoveNumbers) + " moves)";
  } else if (SanError bad = ParseSan(position_, token, move)) {
    error.reason = *bad;
  } else {
    game.moves.push_back(move);
    position_ = PositionAfter(position_, move);
    ++seen_[std::string(position_.Text())];
    if (!white) ++moveNumber_;
    return std::nullopt;
  }
  return error;
}

std::optional<GameError> PgnReader::ReadMovetext(PgnGame& game) {
  int depth = 0;  // of variations
  int variationLine = 0;
  while (true) {
    if (auto error = SkipSpaceAndComments()) return error;
    if (AtEnd()) break;
    const char c = Peek();
    if (c == '(') {
      if (depth++ == 0) variationLine = line_;
      Advance();
      continue;
    }
    if (c == ')') {
      if (depth-- == 0) return AtLine("')' without '('");
      Advance();
      continue;
    }
    // A tag pair after the moves belongs to the next game.
    if (c == '[' && depth == 0) break;
    const std::size_t begin = pos_;
    Advance();
    while (!AtEnd() && kTokenEnds.find(Peek()) == std::string_view::npos) Advance();
    std::string_view token = text_.substr(begin, pos_ - begin);
    ++items_;
    if (depth > 0 || token.front() == '$' || token == "[" || token == "]") continue;
    if (IsResult(token)) {
      game.tags.result = std::string(token);
      break;
    }
    // Move numbers ("12", "12.", "12...", glued as in "12.e4") are not
    // checked: programs number games from a FEN in different ways.
    std::size_t skip = 0;
    while (skip < token.size() && token[skip] >= '0' && token[skip] <= '9') ++skip;
    const std::size_t dots = token.find_first_not_of('.', skip);
    if (skip > 0 && dots == std::string_view::npos) continue;
    if (skip > 0 && dots > skip) token.remove_prefix(dots);
    if (token.find_first_not_of(".!?") == std::string_view::npos) continue;
    if (auto error = ReadMove(token, game)) return error;
  }
  if (depth > 0) {
    return GameError{0, true, "",
                     "line " + std::to_string(variationLine) + ": a variation is never closed"};
  }
  return std::nullopt;
}

std::optional<GameError> PgnReader::Read(PgnGame& game) {
  std::string fen;
  if (auto error = ReadTags(game.tags, fen)) return error;
  if (!fen.empty()) {
    if (FenError bad = ParseFen(fen, game.start)) return GameError{0, true, "", "FEN tag: " + *bad};
  }
  position_ = game.start;
  seen_[std::string(position_.Text())] = 1;
  if (auto error = ReadMovetext(game)) return error;
  if (items_ == 0) return GameError{0, true, "", "there is no game in the text"};
  return std::nullopt;
}

}  // namespace

std::optional<GameError> ReadPgn(std::string_view text, PgnGame& game) {
  PgnGame read;
  if (auto error = PgnReader(text).Read(read)) return error;
  game = std::move(read);
  return std::nullopt;
}

std::optional<GameError> LoadPgn(ChessGame& game, std::string_view text, PgnTags* tags) {
  PgnGame read;
  if (auto error = ReadPgn(text, read)) return error;
  if (auto error = game.LoadGame(read.start, read.moves)) return error;
  if (tags != nullptr) *tags = read.tags;
  return std::nullopt;
}

}  // namespace zarbel
