// A game on a recording view, with helpers to set up a position.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "game/chess_game.h"
#include "tests/game/board_text.h"
#include "tests/game/recording_view.h"

namespace zarbel {

struct Scene {
  std::string_view placement;  // FEN piece placement
  bool whiteToMove = true;
  CastleSet castling = CastleSet{};
  Square enPassant = Square::None;  // None leaves the new game's None
};

class GameTest : public testing::Test {
 protected:
  GameTest() : game(view, view, &board) { view.game = &game; }

  // Writes the position and the side, castling set and en-passant square,
  // then clears the log.
  void Place(const Scene& s) {
    game.SetPosition(BoardText(s.placement));
    game.SetWhiteToMove(s.whiteToMove);
    game.SetCastlingAllowed(s.castling);
    if (s.enPassant != Square::None) game.SetEnPassant(s.enPassant);
    view.log.clear();
  }

  // Plays the moves, failing the test at the first refused one.
  void Play(std::initializer_list<std::pair<Square, Square>> moves) {
    for (auto [from, to] : moves) {
      ASSERT_TRUE(game.DoMove(from, to)) << SquareText(from) << "-" << SquareText(to);
    }
  }

  std::vector<std::string> MoveList() const {
    std::vector<std::string> list;
    game.GetMoveList(list);
    return list;
  }

  TObject board;
  RecordingView view;
  ChessGame game;
};

}  // namespace zarbel
