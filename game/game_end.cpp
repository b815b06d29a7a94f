// The repetition rule, the one rule of the game end that needs the record.
#include <cstring>

#include "game/board_hash.h"
#include "game/chess_game.h"

namespace zarbel {

bool ChessGame::IsThreefoldRepetition() const {
  RepetitionAnswer& kept = repetitionAnswer_;
  if (kept.recordVersion != recordVersion_ || kept.moveNumber != currentMove_ ||
      kept.white != position_.whiteToMove) {
    kept = {recordVersion_, currentMove_, position_.whiteToMove, ScanRecordForRepetition()};
  }
  return kept.repeated;
}

bool ChessGame::ScanRecordForRepetition() const {
  // A position the current line has not recorded (one half-move past the
  // end, or a slot left from an earlier game) has nothing to repeat.
  if (!IsRecordedPosition(currentMove_, position_.whiteToMove)) return false;
  const std::string& current = HistorySlot(currentMove_, position_.whiteToMove).Board;
  const std::uint64_t currentHash = BoardHash(current);
  int repeats = 0;
  int n = currentMove_;
  bool white = position_.whiteToMove;
  while (true) {
    // Step back one position in the order of play.
    if (white) {
      --n;
      white = false;
    } else {
      white = true;
    }
    if (n < 1) break;
    if (boardHashes_[static_cast<std::size_t>(n)][white ? 0 : 1] != currentHash) continue;
    const std::string& earlier = HistorySlot(n, white).Board;
    if (earlier.size() == 64 && std::memcmp(earlier.data(), current.data(), 64) == 0) {
      if (++repeats >= 2) return true;
    }
  }
  return false;
}

}  // namespace zarbel
