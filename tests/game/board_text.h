// Test positions written as the piece-placement field of FEN
// ("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"), turned into the game's
// 64-character position string.
#pragma once

#include <string>
#include <string_view>

namespace zarbel {

// Ranks 8 to 1 separated by "/", digits for runs of empty squares, read by
// the game's FEN reader. Throws std::invalid_argument with the reader's
// message for text it refuses.
std::string BoardText(std::string_view placement);

}  // namespace zarbel
