// Checks that a game's record is a game: replayed move by move on a fresh
// game model, every recorded move is legal and leads to the next recorded
// position, and the board stands on the record's current position.
#pragma once

#include <gtest/gtest.h>

#include "game/chess_game.h"
#include "tests/thread/test_support.h"

namespace thread_test {

inline void ExpectRecordConsistent(const ChessGame& game) {
  // The board shows the recorded position of the place it stands at.
  const MoveInfo& here = game.HistorySlot(game.CurrentMove(), game.WhiteToMove());
  if (!here.Board.empty()) {
    EXPECT_EQ(game.Position(), here.Board)
        << "at move " << game.CurrentMove() << (game.WhiteToMove() ? " White" : " Black");
  }

  QuietView view;
  ChessGame replay(view, view, nullptr);
  bool white = !game.HistorySlot(1, true).Board.empty();
  int number = 1;
  const MoveInfo& first = game.HistorySlot(1, white);
  if (first.Board.empty()) return;  // nothing recorded yet
  replay.SetPosition(first.Board);
  replay.SetWhiteToMove(white);
  replay.SetCastlingAllowed(first.Castling);
  replay.SetEnPassant(first.EpSq);

  while (number < game.HistoryLastMove() ||
         (number == game.HistoryLastMove() && white && !game.HistoryLastWhite())) {
    const MoveInfo& slot = game.HistorySlot(number, white);
    ASSERT_EQ(replay.Position(), slot.Board) << "move " << number << (white ? " White" : " Black");
    ASSERT_TRUE(replay.DoMove(slot.OldSq, slot.NewSq))
        << "move " << number << (white ? " White " : " Black ") << SquareNumber(slot.OldSq) << "-"
        << SquareNumber(slot.NewSq);
    if (!white) ++number;
    white = !white;
  }
  EXPECT_EQ(replay.Position(),
            game.HistorySlot(game.HistoryLastMove(), game.HistoryLastWhite()).Board);
}

}  // namespace thread_test
