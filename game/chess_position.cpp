/*
 * Builds the board array: the constructor blanks every square and sets the two guards, Initial
 * loads kInitialPosition with all castlings, and SetText and Clear rewrite only elements 1 to 64,
 * so both guards survive.
 */
#include "game/chess_position.h"

#include <algorithm>

namespace zarbel {

ChessPosition::ChessPosition() {
  cells_.fill(kBlank);
  cells_.front() = '_';
  cells_.back() = '\0';
}

ChessPosition ChessPosition::Initial() {
  ChessPosition position;
  position.SetText(kInitialPosition);
  position.castling = CastleSet::All();
  return position;
}

void ChessPosition::SetText(std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 64);
  std::copy_n(text.begin(), n, cells_.begin() + 1);
  std::fill(cells_.begin() + 1 + static_cast<std::ptrdiff_t>(n), cells_.begin() + 65, kBlank);
}

void ChessPosition::Clear() {
  std::fill(cells_.begin() + 1, cells_.begin() + 65, kBlank);
}

}  // namespace zarbel
