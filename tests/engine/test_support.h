// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/engine_internals.h"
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

// Imports into a ChessEngine or, through EngineInternals, into an open one.
template <typename Engine>
void Import(Engine& engine, const ChessPosition& position) {
  engine.ImportPosition(position);
}

template <typename Engine>
void ImportFen(Engine& engine, std::string_view fen) {
  Import(engine, PositionFromFen(fen));
}

}  // namespace zarbel::engine::testing
