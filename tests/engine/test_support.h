// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/position_text.h"
#include "game/fen.h"

namespace zarbel::engine::testing {

// Reads a FEN that the test knows to be valid.
inline ChessPosition PositionFromFen(std::string_view fen) {
  ChessPosition position;
  const FenError error = ParseFen(fen, position);
  EXPECT_FALSE(error) << fen << ": " << error.value_or("");
  return position;
}

inline void Import(ChessEngine& engine, const ChessPosition& position) {
  engine.ImportPosition(position);
}

inline void ImportFen(ChessEngine& engine, std::string_view fen) {
  Import(engine, PositionFromFen(fen));
}

}  // namespace zarbel::engine::testing
