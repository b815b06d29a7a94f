// Loading a whole game at once. The moves are made by DoMove itself on a
// second, silent game, so that the record comes out exactly as play would
// write it; only the finished state is moved over, so a refused game leaves
// this one untouched and an accepted one reaches the board in one repaint.
#include <algorithm>

#include "game/chess_game.h"
#include "game/san.h"
#include "game/no_op_view.h"

namespace zarbel {
namespace {

bool IsPromotionLetter(char c) {
  return c == 'Q' || c == 'R' || c == 'B' || c == 'N' || c == 'q' || c == 'r' || c == 'b' ||
         c == 'n';
}

// The move as an error names it: SAN where it is legal on the board and
// complete, else its squares ("e7e8", "e7e8K").
std::string MoveText(const ChessPosition& position, const ChessMove& move) {
  const bool promotionUnnamed =
      IsPromotion(position, move.from, move.to) && !IsPromotionLetter(move.promotion);
  std::string text = promotionUnnamed ? "" : ToSan(position, move);
  if (!text.empty()) return text;
  text = SquareName(move.from) + SquareName(move.to);
  if (move.promotion != '\0') text += move.promotion;
  return text;
}

}  // namespace

std::optional<GameError> ChessGame::LoadGame(const ChessPosition& start,
                                             std::span<const ChessMove> moves,
                                             MoveCounters counters, PgnTags tags) {
  // 1. A fresh game with the start set up as a program would through the
  // position properties after NewGame, with the start's counters. Records
  // go on after a repetition that nobody claimed, so the replay does not
  // apply the repetition rule.
  NoOpView silent;
  ChessGame replay(silent, silent, nullptr);
  replay.WritePosition([&start](ChessPosition& p) { p = start; });
  replay.halfMoveClock_ = std::max(counters.halfMoveClock, 0);
  replay.firstMoveNumber_ = std::max(counters.fullMoveNumber, 1);
  replay.repetitionRuleOn_ = false;

  // 2. Every move through DoMove, each with its own promotion letter.
  for (const ChessMove& move : moves) {
    const ChessPosition& before = replay.position_;
    GameError error{replay.FullMoveNumber(), before.whiteToMove, MoveText(before, move), ""};
    const bool promotes = IsPromotion(before, move.from, move.to);
    if (promotes && !IsPromotionLetter(move.promotion)) {
      error.reason = "a promotion needs a piece (Q, R, B or N)";
    } else if (!promotes && move.promotion != '\0') {
      error.reason = "this move is no promotion";
    } else {
      replay.promotionPiece_ = move.promotion;
      if (replay.DoMove(move.from, move.to)) continue;
      error.reason = "the move is not legal here";
    }
    return error;
  }

  // 3. Take over the finished game.
  thinking_.StopThinking();
  history_ = std::move(replay.history_);
  boardHashes_ = std::move(replay.boardHashes_);
  currentMove_ = replay.currentMove_;
  historyLastMove_ = replay.historyLastMove_;
  historyLastWhite_ = replay.historyLastWhite_;
  historyEndRecorded_ = replay.historyEndRecorded_;
  playLeftWhiteToMove_ = replay.playLeftWhiteToMove_;
  halfMoveClock_ = replay.halfMoveClock_;
  firstMoveNumber_ = replay.firstMoveNumber_;
  ++lineVersion_;
  SetTags(std::move(tags));
  gameOver_ = false;
  WritePosition([&replay](ChessPosition& p) { p = replay.position_; });
  RecordChanged();
  view_.PaintBoard();
  return std::nullopt;
}

}  // namespace zarbel
