// The game record: its slots, the move list and navigation.
#include "game/chess_game.h"

namespace {

// Index of a position in the order of play: (1, White) is 0, (1, Black) 1,
// (2, White) 2 ... Computed in 64 bits so that any move number is safe.
long long PositionIndex(long long moveNumber, bool white) {
  return 2 * (moveNumber - 1) + (white ? 0 : 1);
}

std::string SquareName(Square sq) {
  return {static_cast<char>(64 + FileOf(sq)), static_cast<char>(48 + RankOf(sq))};
}

}  // namespace

const MoveInfo& ChessGame::HistorySlot(int moveNumber, bool white) const {
  static const MoveInfo kEmpty;
  if (moveNumber < 0 || static_cast<std::size_t>(moveNumber) >= history_.size()) return kEmpty;
  return history_[static_cast<std::size_t>(moveNumber)][white ? 0 : 1];
}

MoveInfo& ChessGame::WritableSlot(int moveNumber, bool white) {
  // Move numbers only grow one at a time through play, so the record grows
  // with the game and no slot lies outside it. A number below 1 cannot
  // occur; row 0 takes it rather than anything outside the record.
  const std::size_t row = moveNumber < 0 ? 0 : static_cast<std::size_t>(moveNumber);
  if (row >= history_.size()) {
    history_.resize(row + row / 2 + 1);
    boardHashes_.resize(history_.size());
  }
  RecordChanged();
  return history_[row][white ? 0 : 1];
}

void ChessGame::SetHistoryEnd(int moveNumber, bool white) {
  historyLastMove_ = moveNumber;
  historyLastWhite_ = white;
  RecordChanged();
}

bool ChessGame::IsRecordedPosition(int moveNumber, bool white) const {
  if (moveNumber < 1) return false;
  const long long index = PositionIndex(moveNumber, white);
  const long long end = PositionIndex(historyLastMove_, historyLastWhite_);
  if (index > end || (index == end && !historyEndRecorded_)) return false;
  return HistorySlot(moveNumber, white).Board.size() == 64;
}

bool ChessGame::IsUnrecordedStart(int moveNumber, bool white) const {
  return moveNumber == 1 && white && historyLastMove_ == 1 && historyLastWhite_ &&
         !historyEndRecorded_;
}

void ChessGame::GetMoveList(std::vector<std::string>& list) const {
  for (int n = 1; n <= historyLastMove_; ++n) {
    for (bool white : {true, false}) {
      if (n == historyLastMove_ && white == historyLastWhite_) return;
      std::string line = white ? std::to_string(n) + ". " : std::string(14, ' ');
      const MoveInfo& slot = HistorySlot(n, white);
      if (slot.OldSq == Square::None || slot.NewSq == Square::None) {
        line += "...";
      } else {
        line += SquareName(slot.OldSq) + "-" + SquareName(slot.NewSq);
      }
      list.push_back(std::move(line));
    }
  }
}

bool ChessGame::TakeBackMove() {
  if (whiteToMove_) return GoToMove(currentMove_ - 1, false);
  return GoToMove(currentMove_, true);
}

bool ChessGame::GoToMove(int moveNumber, bool white) {
  view_.StopThinking();
  if (IsUnrecordedStart(moveNumber, white)) {
    // The start of a game that has no move yet lies inside the record, but
    // its slot still holds an earlier game: the start is what the board shows
    // now. Only the side to move (switched by hand, perhaps) goes back.
    const std::string oldText = Position();
    {
      std::lock_guard lock(sharedMutex_);
      currentMove_ = 1;
      whiteToMove_ = true;
    }
    BumpSharedVersion();
    playLeftWhiteToMove_ = true;
    RedrawChangedSquares(oldText);
    return true;
  }
  // Beyond the positions of the current line the record may hold anything
  // (an abandoned line, an earlier game, nothing), so only recorded
  // positions are restored.
  if (!IsRecordedPosition(moveNumber, white)) return false;
  const MoveInfo& slot = HistorySlot(moveNumber, white);
  const std::string oldText = Position();
  {
    std::lock_guard lock(sharedMutex_);
    currentMove_ = moveNumber;
    whiteToMove_ = white;
    std::copy(slot.Board.begin(), slot.Board.end(), squares_.begin() + 1);
    squares_[65] = '\0';
    enPassant_ = slot.EpSq;
    castling_ = slot.Castling;
  }
  BumpSharedVersion();
  playLeftWhiteToMove_ = white;
  RedrawChangedSquares(oldText);
  return true;
}

void ChessGame::RedrawChangedSquares(std::string_view oldText) {
  for (int n = 1; n <= 64; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const char now = squares_[n];
    if (i < oldText.size() && oldText[i] == now) continue;
    view_.PaintSquare(ToSquare(n));
    if (now != kBlank) view_.DrawPiece(ToSquare(n), now);
  }
  view_.DrawGridLines();
}
