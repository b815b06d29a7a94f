/*
 * Reads a FEN piece-placement field into an empty position and returns its 64-character square
 * text, throwing on refusal.
 */
#include "tests/game/board_text.h"

#include <stdexcept>

#include "game/chess_position.h"
#include "game/fen.h"

namespace zarbel {

std::string BoardText(std::string_view placement) {
  ChessPosition position;
  if (FenError error = ParsePlacement(placement, position)) throw std::invalid_argument(*error);
  return std::string(position.Text());
}

}  // namespace zarbel
