// Test positions written as the piece-placement field of FEN
// ("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"), turned into the game's
// 64-character position string.
#pragma once

#include <string>
#include <string_view>

// Ranks 8 to 1 separated by "/", digits for runs of empty squares. Throws
// std::invalid_argument for text that does not describe 64 squares.
std::string BoardText(std::string_view placement);
