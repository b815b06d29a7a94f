// The end of a game: check, the material rule and the repetition rule.
#include <cstring>

#include "game/board_hash.h"
#include "game/chess_game.h"

namespace {

// Weights of the material rule; a side below 5 cannot mate.
int MaterialWeight(char c) {
  switch (c) {
    case 'P':
    case 'p':
      return 5;
    case 'N':
    case 'n':
      return 2;
    case 'B':
    case 'b':
      return 3;
    case 'R':
    case 'r':
      return 5;
    case 'Q':
    case 'q':
      return 5;
    default:
      return 0;  // kings, blanks and anything else
  }
}

constexpr int kMatingWeight = 5;

}  // namespace

bool ChessGame::SideToMoveInCheck() const {
  return KingAttackedAfter(Square::None, Square::None, whiteToMove_);
}

bool ChessGame::NoMatingMaterial() const {
  int white = 0;
  int black = 0;
  for (int n = 1; n <= 64; ++n) {
    const int color = PieceColorOfLetter(squares_[n]);
    if (color == kWhitePiece) white += MaterialWeight(squares_[n]);
    if (color == kBlackPiece) black += MaterialWeight(squares_[n]);
  }
  return white < kMatingWeight && black < kMatingWeight;
}

bool ChessGame::IsThreefoldRepetition() const {
  RepetitionAnswer& kept = repetitionAnswer_;
  if (kept.recordVersion != recordVersion_ || kept.moveNumber != currentMove_ ||
      kept.white != whiteToMove_) {
    kept = {recordVersion_, currentMove_, whiteToMove_, ScanRecordForRepetition()};
  }
  return kept.repeated;
}

bool ChessGame::ScanRecordForRepetition() const {
  // A position the current line has not recorded (one half-move past the
  // end, or a slot left from an earlier game) has nothing to repeat.
  if (!IsRecordedPosition(currentMove_, whiteToMove_)) return false;
  const std::string& current = HistorySlot(currentMove_, whiteToMove_).Board;
  const std::uint64_t currentHash = BoardHash(current);
  int repeats = 0;
  int n = currentMove_;
  bool white = whiteToMove_;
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
