// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/engine_internals.h"
#include "engine/position_text.h"

namespace zarbel::engine::testing {

// Reads a FEN that the test knows to be valid.
inline BoardPosition PositionFromFen(std::string_view fen) {
  BoardPosition position;
  std::string error;
  EXPECT_TRUE(ParseFen(fen, position, error)) << fen << ": " << error;
  return position;
}

// Imports into a ChessEngine or, through EngineInternals, into an open one.
template <typename Engine>
void Import(Engine& engine, const BoardPosition& position) {
  engine.ImportPosition(position.Squares.data(), position.WhiteToMove, position.Castling,
                        position.EnPassant);
}

template <typename Engine>
void ImportFen(Engine& engine, std::string_view fen) {
  Import(engine, PositionFromFen(fen));
}

}  // namespace zarbel::engine::testing
