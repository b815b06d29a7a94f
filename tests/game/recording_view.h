// A GameView and ThinkingSwitch that writes every call into one log, so that
// tests can check what the game painted and when it stopped the engine, in
// which order, and where its events fell in between.
#pragma once

#include <string>
#include <vector>

#include "game/chess_game.h"
#include "game/game_view.h"
#include "game/thinking_switch.h"

namespace zarbel {

// "E2", "H8"; "None" for 0 and "#n" for any other value off the board.
std::string SquareText(Square sq);

class RecordingView : public GameView, public ThinkingSwitch {
 public:
  // The shared log of view calls (and of events, see ConnectEvents).
  std::vector<std::string> log;
  // When set, ShowMoveStarting also logs the letter still standing on `from`.
  const ChessGame* game = nullptr;

  void PaintBoard() override { log.push_back("PaintBoard"); }
  void PaintSquare(Square sq) override { log.push_back("PaintSquare " + SquareText(sq)); }
  void DrawPiece(Square sq, char letter) override {
    log.push_back("DrawPiece " + SquareText(sq) + " " + std::string(1, letter));
  }
  void DrawGridLines() override { log.push_back("DrawGridLines"); }
  void ShowMoveStarting(Square from, Square to) override;
  void StopThinking() override { log.push_back("StopThinking"); }
  void ResumeThinking() override { log.push_back("ResumeThinking"); }
};

// Assigns a handler to every game event (OnIllegalMove excepted) that logs
// "OnLegalMove E2 E4", "OnCapture E4 D5 p", "OnPromotion E7 E8 q", "OnDraw"...
// into `log`. The promotion handler leaves the letter as it is.
void ConnectEvents(ChessGame& game, std::vector<std::string>& log);

// Only the entries of `log` that are events (start with "On").
std::vector<std::string> EventsOnly(const std::vector<std::string>& log);

}  // namespace zarbel
