// A view and thinking switch that ignore every call: for a game that is only
// played through, never shown (a game text replayed before it is taken over,
// tests, fuzzers).
#pragma once

#include "game/game_view.h"
#include "game/thinking_switch.h"

namespace zarbel {

class NoOpView : public GameView, public ThinkingSwitch {
 public:
  void PaintBoard() override {}
  void PaintSquare(Square) override {}
  void DrawPiece(Square, char) override {}
  void DrawGridLines() override {}
  void ShowMoveStarting(Square, Square) override {}
  void StopThinking() override {}
  void ResumeThinking() override {}
};

}  // namespace zarbel
