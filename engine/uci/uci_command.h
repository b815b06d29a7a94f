// Reading one line of the UCI protocol into a command. Pure text work: no
// engine, no side effects, any input accepted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarbel::engine {

// What "go" asked for. Absent values were not given.
struct GoParameters {
  std::optional<std::int64_t> depth;
  std::optional<std::int64_t> moveTime;  // milliseconds
  std::optional<std::int64_t> whiteTime;
  std::optional<std::int64_t> blackTime;
  std::optional<std::int64_t> whiteIncrement;
  std::optional<std::int64_t> blackIncrement;
  std::optional<std::int64_t> movesToGo;
  std::optional<std::int64_t> perft;
  bool infinite = false;
};

struct UciCommand {
  enum class Kind {
    Empty,  // a blank line
    Uci,
    IsReady,
    NewGame,  // ucinewgame
    Position,
    SetOption,
    Go,
    Stop,
    Quit,
    Ignored,  // debug, register, ponderhit: known to the protocol, without effect here
    Invalid,  // see error
  };
  Kind kind = Kind::Empty;

  // position: the initial position or a FEN (its fields joined by single
  // blanks, not yet checked), then the moves as given.
  bool startPosition = false;
  std::string fen;
  std::vector<std::string> moves;

  // setoption: the name (its words joined by single blanks) and the value.
  std::string optionName;
  std::optional<std::string> optionValue;

  GoParameters go;

  // Invalid: what was wrong, in a few words.
  std::string error;
  // Words of a valid command that this engine does not support and leaves
  // aside (for example "go nodes 1000"), one text each.
  std::vector<std::string> warnings;
};

UciCommand ParseUciCommand(std::string_view line);

// Splits at blanks, tabs and carriage returns.
std::vector<std::string_view> SplitWords(std::string_view line);

// A short, printable form of untrusted text for messages.
std::string QuoteForMessage(std::string_view text);

}  // namespace zarbel::engine
