// Helpers shared by the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/chess_engine.h"
#include "engine/position_text.h"

namespace zarbel::engine::testing {

// Reads a FEN that the test knows to be valid.
inline BoardPosition PositionFromFen(std::string_view fen) {
  BoardPosition position;
  std::string error;
  EXPECT_TRUE(ParseFen(fen, position, error)) << fen << ": " << error;
  return position;
}

inline void Import(ChessEngine& engine, const BoardPosition& position) {
  engine.ImportPosition(position.Squares.data(), position.WhiteToMove, position.Castling,
                        position.EnPassant);
}

inline void ImportFen(ChessEngine& engine, std::string_view fen) {
  Import(engine, PositionFromFen(fen));
}

}  // namespace zarbel::engine::testing
