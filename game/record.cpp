// The game record: its slots, the move list and navigation.
#include "game/board_hash.h"
#include "game/chess_game.h"

namespace zarbel {
namespace {

// Index of a position in the order of play: (1, White) is 0, (1, Black) 1,
// (2, White) 2 ... Computed in 64 bits so that any move number is safe.
long long PositionIndex(long long moveNumber, bool white) {
  return 2 * (moveNumber - 1) + (white ? 0 : 1);
}

// "E2": the move list writes file letters in upper case.
std::string ListedSquareName(Square sq) {
  std::string name = SquareName(sq);
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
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

MoveInfo& ChessGame::RecordPositionInSlot(int moveNumber, bool white) {
  MoveInfo& slot = WritableSlot(moveNumber, white);
  slot.Board = Position();
  slot.Castling = position_.castling;
  slot.EpSq = position_.enPassant;
  slot.HalfMoveClock = halfMoveClock_;
  const std::size_t row = moveNumber < 0 ? 0 : static_cast<std::size_t>(moveNumber);
  boardHashes_[row][white ? 0 : 1] = BoardHash(slot.Board);
  return slot;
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
        line += ListedSquareName(slot.OldSq) + "-" + ListedSquareName(slot.NewSq);
      }
      list.push_back(std::move(line));
    }
  }
}

bool ChessGame::TakeBackMove() {
  if (position_.whiteToMove) return GoToMove(currentMove_ - 1, false);
  return GoToMove(currentMove_, true);
}

bool ChessGame::GoToMove(int moveNumber, bool white) {
  thinking_.StopThinking();
  if (IsUnrecordedStart(moveNumber, white)) {
    // The start of a game that has no move yet lies inside the record, but
    // its slot still holds an earlier game: the start is what the board shows
    // now. Only the side to move (switched by hand, perhaps) goes back.
    const std::string oldText = Position();
    currentMove_ = 1;
    WriteSideToMove(true);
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
  currentMove_ = moveNumber;
  halfMoveClock_ = slot.HalfMoveClock;
  WritePosition([&slot, white](ChessPosition& p) {
    p.whiteToMove = white;
    p.SetText(slot.Board);
    p.enPassant = slot.EpSq;
    p.castling = slot.Castling;
  });
  playLeftWhiteToMove_ = white;
  RedrawChangedSquares(oldText);
  return true;
}

void ChessGame::RedrawChangedSquares(std::string_view oldText) {
  for (int n = 1; n <= 64; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const char now = position_.At(ToSquare(n));
    if (i < oldText.size() && oldText[i] == now) continue;
    view_.PaintSquare(ToSquare(n));
    if (now != kBlank) view_.DrawPiece(ToSquare(n), now);
  }
  view_.DrawGridLines();
}

}  // namespace zarbel
