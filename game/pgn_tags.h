// The tag pairs of a game as PGN keeps them: the seven-tag roster, which
// every game has, and any other tags in the order they came.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarbel {

/// One tag pair: its name and value (UTF-8).
using PgnTag = std::pair<std::string, std::string>;

/// The seven-tag roster and the other tags of a game. "?" (and "????.??.??"
/// for the date) stand for unknown values, as PGN writes them. "SetUp" and
/// "FEN" are never kept here: they follow from where the game starts.
struct PgnTags {
  std::string event = "?";
  std::string site = "?";
  std::string date = "????.??.??";
  std::string round = "?";
  std::string white = "?";
  std::string black = "?";
  /// "1-0", "0-1", "1/2-1/2" or "*". When writing, a game that has ended on
  /// the board (mate, stalemate, threefold repetition, too little material)
  /// gets the rules' result instead; any other value than these four is
  /// written as "*".
  std::string result = "*";
  /// The tags beyond the roster, in their order.
  std::vector<PgnTag> others;

  /// Every tag in writing order: the roster in its order, then the others.
  std::vector<PgnTag> All() const;
  /// The value of the tag `name`; nullopt when the game has no such tag.
  std::optional<std::string> Get(std::string_view name) const;
  /// Sets the tag `name` to `value`, adding it after the others when it is
  /// new. False, changing nothing, for a name PGN does not allow (letters,
  /// digits and "_" only, beginning with a letter or digit), for "SetUp" and
  /// "FEN", and for a Result that is not one of the four results. A value
  /// that is not valid UTF-8 is taken as Latin-1.
  bool Set(std::string_view name, std::string_view value);
  /// Takes a tag beyond the roster away, or gives a roster tag its unknown
  /// value again. False when there was nothing to take away.
  bool Remove(std::string_view name);

  friend bool operator==(const PgnTags&, const PgnTags&) = default;
};

/// True for a name a tag pair may have (see PgnTags::Set).
bool IsPgnTagName(std::string_view name);

/// True for "1-0", "0-1", "1/2-1/2" and "*".
bool IsPgnResult(std::string_view text);

}  // namespace zarbel
