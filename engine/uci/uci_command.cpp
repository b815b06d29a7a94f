/*
 * Parses one line of UCI input into a UciCommand. The line is cut into words, the first word picks
 * the kind, and position, setoption and go read the rest with parsers of their own. Malformed
 * input yields kind Invalid with a message, while unsupported or extra words only add warnings. A
 * blank line gives a default-constructed command.
 */
#include "engine/uci/uci_command.h"

#include <charconv>

#include "game/fen.h"

namespace zarbel::engine {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Accepts only a word that is wholly a decimal integer within int64, so "12x", an empty word, "+5"
// or an overflowing value give nullopt.
std::optional<std::int64_t> ParseInteger(std::string_view word) {
  std::int64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

UciCommand Invalid(std::string error) {
  UciCommand command;
  command.kind = UciCommand::Kind::Invalid;
  command.error = std::move(error);
  return command;
}

UciCommand ParsePosition(const std::vector<std::string_view>& words) {
  UciCommand command;
  command.kind = UciCommand::Kind::Position;
  std::size_t i = 1;
  if (i < words.size() && words[i] == "startpos") {
    command.startPosition = true;
    ++i;
  } else if (i < words.size() && words[i] == "fen") {
    ++i;
    // FEN words are rejoined with single spaces up to "moves": "position fen 8/8/8 w - - 0 1 moves
    // e2e4" gives fen "8/8/8 w - - 0 1" and one move.
    while (i < words.size() && words[i] != "moves") {
      if (!command.fen.empty()) command.fen += ' ';
      command.fen += words[i];
      ++i;
    }
    if (command.fen.empty()) return Invalid("position fen without a FEN");
  } else {
    return Invalid("position needs startpos or fen");
  }
  // Anything after startpos or the FEN must be "moves", so "position startpos e2e4" is invalid.
  // The moves are kept as text, unchecked, and there may be none.
  if (i < words.size()) {
    if (words[i] != "moves")
      return Invalid("unexpected " + QuoteForMessage(words[i]) + " in position");
    for (++i; i < words.size(); ++i) command.moves.emplace_back(words[i]);
  }
  return command;
}

UciCommand ParseSetOption(const std::vector<std::string_view>& words) {
  UciCommand command;
  command.kind = UciCommand::Kind::SetOption;
  if (words.size() < 3 || words[1] != "name") return Invalid("setoption needs a name");
  std::size_t i = 2;
  // Name words up to "value" are joined with single spaces, so "setoption name Search Depth value
  // 4" gives the name "Search Depth" and the value "4".
  for (; i < words.size() && words[i] != "value"; ++i) {
    if (!command.optionName.empty()) command.optionName += ' ';
    command.optionName += words[i];
  }
  if (command.optionName.empty()) return Invalid("setoption needs a name");
  // A "value" with nothing after it stores an empty string, while without "value" optionValue is
  // not set.
  if (i < words.size()) {
    std::string value;
    for (++i; i < words.size(); ++i) {
      if (!value.empty()) value += ' ';
      value += words[i];
    }
    command.optionValue = value;
  }
  return command;
}

UciCommand ParseGo(const std::vector<std::string_view>& words) {
  UciCommand command;
  command.kind = UciCommand::Kind::Go;
  GoParameters& go = command.go;
  struct NumberField {
    std::string_view name;
    std::optional<std::int64_t> GoParameters::*field;
  };
  // Each numeric keyword maps to its field through a member pointer, so one path reads, checks and
  // stores all of them.
  const NumberField fields[] = {
      {"depth", &GoParameters::depth},         {"movetime", &GoParameters::moveTime},
      {"wtime", &GoParameters::whiteTime},     {"btime", &GoParameters::blackTime},
      {"winc", &GoParameters::whiteIncrement}, {"binc", &GoParameters::blackIncrement},
      {"movestogo", &GoParameters::movesToGo}, {"perft", &GoParameters::perft},
  };
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word == "infinite") {
      go.infinite = true;
      continue;
    }
    if (word == "ponder") {
      command.warnings.push_back("go ponder is not supported");
      continue;
    }
    if (word == "nodes" || word == "mate") {
      command.warnings.push_back("go " + std::string(word) + " is not supported");
      // The number after nodes or mate is skipped only when it parses, so a keyword that follows,
      // such as depth, is still read.
      if (i + 1 < words.size() && ParseInteger(words[i + 1])) ++i;
      continue;
    }
    if (word == "searchmoves") {
      command.warnings.push_back("go searchmoves is not supported");
      // Its moves run up to the next keyword.
      while (i + 1 < words.size() && words[i + 1].size() >= 4 && words[i + 1].size() <= 5 &&
             words[i + 1][0] >= 'a' && words[i + 1][0] <= 'h') {
        ++i;
      }
      continue;
    }
    const NumberField* match = nullptr;
    for (const NumberField& f : fields) {
      if (f.name == word) match = &f;
    }
    if (match == nullptr) return Invalid("unknown go parameter " + QuoteForMessage(word));
    // The number must be the very next word. A repeated keyword overwrites the earlier value: "go
    // depth 3 depth 5" leaves depth 5.
    if (i + 1 >= words.size()) return Invalid("go " + std::string(word) + " needs a number");
    const std::optional<std::int64_t> value = ParseInteger(words[i + 1]);
    if (!value) {
      return Invalid("go " + std::string(word) + " needs a number, not " +
                     QuoteForMessage(words[i + 1]));
    }
    go.*(match->field) = *value;
    ++i;
  }
  return command;
}

}  // namespace

// Runs of spaces, tabs, CR or LF separate words, and those at either end are dropped: " go  depth
// 3\r\n" gives go, depth, 3. The views point into line, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::string QuoteForMessage(std::string_view text) {
  return QuoteInput(text, 24);
}

UciCommand ParseUciCommand(std::string_view line) {
  const std::vector<std::string_view> words = SplitWords(line);
  if (words.empty()) return UciCommand{};
  const std::string_view name = words[0];
  // Commands that take no arguments: extra words are dropped with a warning rather than rejected.
  auto simple = [&](UciCommand::Kind kind) {
    UciCommand command;
    command.kind = kind;
    if (words.size() > 1) {
      command.warnings.push_back("words after " + std::string(name) + " are ignored");
    }
    return command;
  };
  if (name == "uci") return simple(UciCommand::Kind::Uci);
  if (name == "isready") return simple(UciCommand::Kind::IsReady);
  if (name == "ucinewgame") return simple(UciCommand::Kind::NewGame);
  if (name == "stop") return simple(UciCommand::Kind::Stop);
  if (name == "quit") return simple(UciCommand::Kind::Quit);
  if (name == "position") return ParsePosition(words);
  if (name == "setoption") return ParseSetOption(words);
  if (name == "go") return ParseGo(words);
  // Recognized but ignored, together with any arguments, and with no warning.
  if (name == "debug" || name == "register" || name == "ponderhit") {
    UciCommand command;
    command.kind = UciCommand::Kind::Ignored;
    return command;
  }
  return Invalid("unknown command " + QuoteForMessage(name));
}

}  // namespace zarbel::engine
