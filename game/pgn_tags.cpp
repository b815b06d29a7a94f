/*
 * Keeps a game's tag pairs as PGN has them: a fixed table ties each roster name to a PgnTags
 * member and its unknown value. Get, Set, Remove and All reach roster tags through those member
 * pointers and every other tag through the others vector. Set checks the name, converts the value
 * to UTF-8 and, for Result, requires one of the four results. Remove resets a roster tag to its
 * unknown value rather than dropping it.
 */
#include "game/pgn_tags.h"

#include <algorithm>
#include <array>

#include "game/pgn_lexer.h"

namespace zarbel {
namespace {

// One roster tag: its PGN name, the member holding its value, and the value Remove puts back.
struct RosterEntry {
  std::string_view name;
  std::string PgnTags::*field;
  std::string_view unknown;
};

// This table's order is the order All writes the roster in.
constexpr std::array<RosterEntry, 7> kRoster = {{
    {"Event", &PgnTags::event, "?"},
    {"Site", &PgnTags::site, "?"},
    {"Date", &PgnTags::date, "????.??.??"},
    {"Round", &PgnTags::round, "?"},
    {"White", &PgnTags::white, "?"},
    {"Black", &PgnTags::black, "?"},
    {"Result", &PgnTags::result, "*"},
}};

// Exact comparison, so "event" is not a roster name and goes to others.
const RosterEntry* RosterTag(std::string_view name) {
  for (const RosterEntry& entry : kRoster) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsPgnTagName(std::string_view name) {
  // The first character may not be '_': "_x" is refused, "x_" accepted.
  if (name.empty() || !IsAsciiAlnum(name.front())) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiAlnum(c) || c == '_'; });
}

bool IsPgnResult(std::string_view text) {
  return text == "1-0" || text == "0-1" || text == "1/2-1/2" || text == "*";
}

std::vector<PgnTag> PgnTags::All() const {
  std::vector<PgnTag> all;
  all.reserve(kRoster.size() + others.size());
  for (const RosterEntry& entry : kRoster) all.emplace_back(entry.name, this->*entry.field);
  all.insert(all.end(), others.begin(), others.end());
  return all;
}

std::optional<std::string> PgnTags::Get(std::string_view name) const {
  if (const RosterEntry* entry = RosterTag(name)) return this->*entry->field;
  for (const PgnTag& tag : others) {
    if (tag.first == name) return tag.second;
  }
  return std::nullopt;
}

bool PgnTags::Set(std::string_view name, std::string_view text) {
  // The name is checked before any conversion, so a refused name costs nothing and changes
  // nothing.
  if (!IsPgnTagName(name) || name == "SetUp" || name == "FEN") return false;
  // Values are UTF-8, as the texts they are read from; other bytes are
  // taken as Latin-1.
  const std::string value = PgnTextAsUtf8(text);
  if (const RosterEntry* entry = RosterTag(name)) {
    // The four results are compared after conversion to UTF-8.
    if (name == "Result" && !IsPgnResult(value)) return false;
    this->*entry->field = value;
    return true;
  }
  for (PgnTag& tag : others) {
    if (tag.first == name) {
      tag.second = value;
      return true;
    }
  }
  // A new name goes after all the others, keeping the order tags arrive in.
  others.emplace_back(std::string(name), value);
  return true;
}

bool PgnTags::Remove(std::string_view name) {
  if (const RosterEntry* entry = RosterTag(name)) {
    if (this->*entry->field == entry->unknown) return false;
    this->*entry->field = std::string(entry->unknown);
    return true;
  }
  const auto it = std::find_if(others.begin(), others.end(),
                               [name](const PgnTag& t) { return t.first == name; });
  if (it == others.end()) return false;
  others.erase(it);
  return true;
}

}  // namespace zarbel
