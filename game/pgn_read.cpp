// Reading PGN: one game, checked move by move on the position the moves
// before it reached, and the index of a text of many games. Both walk the
// tokens of pgn_lexer.h, so they agree on where a game ends.
#include <limits>

#include "game/fen.h"
#include "game/pgn.h"
#include "game/pgn_lexer.h"
#include "game/san.h"

namespace zarbel {
namespace {

GameError AtLine(int line, std::string reason) {
  return {0, true, "", "line " + std::to_string(line) + ": " + std::move(reason)};
}

// A tag pair as the reader keeps it: roster tags in their fields, "SetUp"
// and "FEN" apart, others in order (a repeated name keeps its first place
// and its last value).
void KeepTag(PgnTags& tags, std::string& fen, const std::string& name, std::string value) {
  if (name == "FEN") {
    fen = std::move(value);
  } else if (name == "SetUp") {
    // Follows from the FEN tag.
  } else if (name == "Event") {
    tags.event = std::move(value);
  } else if (name == "Site") {
    tags.site = std::move(value);
  } else if (name == "Date") {
    tags.date = std::move(value);
  } else if (name == "Round") {
    tags.round = std::move(value);
  } else if (name == "White") {
    tags.white = std::move(value);
  } else if (name == "Black") {
    tags.black = std::move(value);
  } else if (name == "Result") {
    tags.result = std::move(value);
  } else {
    for (PgnTag& tag : tags.others) {
      if (tag.first == name) {
        tag.second = std::move(value);
        return;
      }
    }
    tags.others.emplace_back(name, std::move(value));
  }
}

class PgnReader {
 public:
  PgnReader(std::string_view text, std::size_t begin, int line) : lexer_(text, begin, line) {}

  std::optional<GameError> Read(PgnGame& game);

 private:
  std::optional<GameError> ReadMove(const PgnToken& token, PgnGame& game);
  GameError AtToken(const PgnToken& token, std::string reason) const {
    return {moveNumber_, position_.whiteToMove, ShownText(token.text), std::move(reason)};
  }

  PgnLexer lexer_;
  // Where the moves read so far have led, numbered as the text numbers them.
  ChessPosition position_;
  int moveNumber_ = 1;
};

std::optional<GameError> PgnReader::ReadMove(const PgnToken& token, PgnGame& game) {
  ChessMove move;
  if (SanError bad = ParseSan(position_, token.move, move)) return AtToken(token, *bad);
  game.moves.push_back(move);
  if (!position_.whiteToMove && moveNumber_ < std::numeric_limits<int>::max()) ++moveNumber_;
  position_ = PositionAfter(position_, move);
  return std::nullopt;
}

std::optional<GameError> PgnReader::Read(PgnGame& game) {
  std::string fen;
  bool started = false;   // the movetext has begun
  bool anything = false;  // a tag pair, a move or a result
  int depth = 0;          // of variations
  int variationLine = 0;
  // The start is known once the tag pairs are over.
  auto start = [this, &game, &fen, &started]() -> std::optional<GameError> {
    started = true;
    if (!fen.empty()) {
      if (FenError bad = ParsePlayableFen(fen, game.start, game.counters)) {
        return GameError{0, true, "", "FEN tag: " + *bad};
      }
    }
    position_ = game.start;
    moveNumber_ = game.counters.fullMoveNumber;
    return std::nullopt;
  };
  for (bool over = false; !over;) {
    const PgnToken token = lexer_.Next();
    const bool tag = token.kind == PgnTokenKind::TagPair || token.kind == PgnTokenKind::BadTagPair;
    // A tag pair after the moves belongs to the next game.
    if (token.kind == PgnTokenKind::End || (tag && started)) break;
    switch (token.kind) {
      case PgnTokenKind::OpenComment:
        return AtLine(token.line, "a comment is never closed");
      case PgnTokenKind::BadTagPair:
        return AtLine(token.line, token.problem);
      case PgnTokenKind::TagPair:
        KeepTag(game.tags, fen, token.name, token.value);
        anything = true;
        continue;
      default:
        break;
    }
    if (!started) {
      if (auto error = start()) return error;
    }
    switch (token.kind) {
      case PgnTokenKind::OpenVariation:
        if (depth++ == 0) variationLine = token.line;
        break;
      case PgnTokenKind::CloseVariation:
        if (depth-- == 0) return AtLine(token.line, "')' without '('");
        break;
      case PgnTokenKind::Bad:
        return AtToken(token,
                       "cannot read this token: it is no move, move number, NAG (\"$\" "
                       "and digits), result or move suffix (! ? !! ?? !? ?!) after a move");
      case PgnTokenKind::Result:
        // The result ends the game; one inside a variation is passed over.
        if (depth > 0) break;
        game.tags.result = std::string(token.text);
        anything = true;
        over = true;
        break;
      case PgnTokenKind::Move:
        // Moves of a variation start from another position; they are not read.
        if (depth > 0) break;
        anything = true;
        if (auto error = ReadMove(token, game)) return error;
        break;
      default:
        // NAGs, and move numbers: those are not checked, as programs number
        // games from a FEN in different ways.
        break;
    }
  }
  if (depth > 0) return AtLine(variationLine, "a variation is never closed");
  if (!anything) return GameError{0, true, "", "there is no game in the text"};
  if (!started) return start();
  return std::nullopt;
}

std::optional<GameError> ReadUtf8(std::string_view text, std::size_t begin, int line,
                                  PgnGame& game) {
  PgnGame read;
  if (auto error = PgnReader(text, begin, line).Read(read)) return error;
  game = std::move(read);
  return std::nullopt;
}

std::optional<GameError> LoadRead(ChessGame& game, PgnGame read, PgnTags* tags) {
  PgnTags readTags = read.tags;
  if (auto error = game.LoadGame(read.start, read.moves, read.counters, std::move(read.tags))) {
    return error;
  }
  if (tags != nullptr) *tags = std::move(readTags);
  return std::nullopt;
}

}  // namespace

std::optional<GameError> ReadPgn(std::string_view text, PgnGame& game) {
  if (IsValidUtf8(text)) return ReadUtf8(text, 0, 1, game);
  const std::string utf8 = PgnTextAsUtf8(text);
  return ReadUtf8(utf8, 0, 1, game);
}

std::optional<GameError> LoadPgn(ChessGame& game, std::string_view text, PgnTags* tags) {
  PgnGame read;
  if (auto error = ReadPgn(text, read)) return error;
  return LoadRead(game, std::move(read), tags);
}

// ---- The index of many games.

namespace {

constexpr std::string_view kResults[] = {"1-0", "0-1", "1/2-1/2", "*"};

int ResultIndex(std::string_view token) {
  for (int k = 0; k < 4; ++k) {
    if (kResults[k] == token) return k;
  }
  return -1;
}

}  // namespace

PgnGames::PgnGames(std::string_view text) : text_(PgnTextAsUtf8(text)) {
  // One game is open from its first token; it ends before a tag pair that
  // follows its moves, after its result, or at the end of the text.
  PgnLexer lexer(text_);
  bool open = false;
  bool moves = false;  // the open game has movetext
  int depth = 0;
  auto close = [this, &open](std::size_t end) {
    if (open) games_.back().end = end;
    open = false;
  };
  auto begin = [this, &open, &moves, &depth](const PgnToken& token) {
    games_.push_back({token.begin, token.begin, token.line, -1});
    open = true;
    moves = false;
    depth = 0;
  };
  while (true) {
    const PgnToken token = lexer.Next();
    if (token.kind == PgnTokenKind::End || token.kind == PgnTokenKind::OpenComment) {
      close(text_.size());
      break;
    }
    if (token.kind == PgnTokenKind::TagPair || token.kind == PgnTokenKind::BadTagPair) {
      if (open && moves) close(token.begin);
      if (!open) begin(token);
      continue;
    }
    if (!open) begin(token);
    moves = true;
    if (token.kind == PgnTokenKind::OpenVariation) ++depth;
    if (token.kind == PgnTokenKind::CloseVariation && depth > 0) --depth;
    if (token.kind == PgnTokenKind::Result && depth == 0) {
      games_.back().result = ResultIndex(token.text);
      close(lexer.Offset());
    }
  }
}

PgnTags PgnGames::Tags(std::size_t index) const {
  PgnTags tags;
  if (index >= games_.size()) return tags;
  const Entry& entry = games_[index];
  // The tag pairs at the game's beginning, up to its first other token.
  PgnLexer lexer(std::string_view(text_).substr(0, entry.end), entry.begin, entry.line);
  std::string fen;
  for (PgnToken token = lexer.Next();
       token.kind == PgnTokenKind::TagPair || token.kind == PgnTokenKind::BadTagPair;
       token = lexer.Next()) {
    if (token.kind == PgnTokenKind::TagPair) KeepTag(tags, fen, token.name, token.value);
  }
  if (entry.result >= 0) tags.result = std::string(kResults[entry.result]);
  return tags;
}

std::string_view PgnGames::GameText(std::size_t index) const {
  if (index >= games_.size()) return {};
  const Entry& entry = games_[index];
  return std::string_view(text_).substr(entry.begin, entry.end - entry.begin);
}

std::optional<GameError> PgnGames::Read(std::size_t index, PgnGame& game) const {
  if (index >= games_.size()) {
    return GameError{0, true, "",
                     "there is no game " + std::to_string(index + 1) + " in the text (" +
                         std::to_string(games_.size()) + " games)"};
  }
  // The game is read where it stands in the whole text, so that lines are
  // counted in it; the reader stops where the index ended the game.
  const Entry& entry = games_[index];
  return ReadUtf8(std::string_view(text_).substr(0, entry.end), entry.begin, entry.line, game);
}

std::optional<GameError> PgnGames::Load(std::size_t index, ChessGame& game, PgnTags* tags) const {
  PgnGame read;
  if (auto error = Read(index, read)) return error;
  return LoadRead(game, std::move(read), tags);
}

}  // namespace zarbel
