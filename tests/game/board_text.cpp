#include "tests/game/board_text.h"

#include <stdexcept>

std::string BoardText(std::string_view placement) {
  std::string out;
  int rankLength = 0;
  for (char c : placement) {
    if (c == '/') {
      if (rankLength != 8) throw std::invalid_argument("rank without 8 squares");
      rankLength = 0;
    } else if (c >= '1' && c <= '8') {
      out.append(static_cast<std::size_t>(c - '0'), ' ');
      rankLength += c - '0';
    } else {
      out.push_back(c);
      ++rankLength;
    }
  }
  if (out.size() != 64 || rankLength != 8) throw std::invalid_argument("not 64 squares");
  return out;
}
