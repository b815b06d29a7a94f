// What the game's events mean for a program that listens to a board's
// signals: which king is in check, and how a game ended. Shared by the
// widget and the Qt Quick item.
#pragma once

#include <QString>

#include "game/chess_game.h"

namespace zarbel {

/// The square number (1..64) of the side to move's king; 0 without one.
int KingSquareOfSideToMove(const ChessGame& game);

/// The end of a game as the move being made brings it about. The events of
/// one move may name several ends (a stalemate that is also a draw by too
/// little material); the announcement names the most decisive: mate, then
/// stalemate, then threefold repetition, then too little material.
class GameEnding {
 public:
  /// Notes the end that the event names, given the game as the event left it.
  void Mate(const ChessGame& game) {
    // The side to move is mated: the other side wins.
    Note(kMate, game.WhiteToMove() ? QStringLiteral("0-1") : QStringLiteral("1-0"), "mate");
  }
  void StaleMate() { Note(kStalemate, QStringLiteral("1/2-1/2"), "stalemate"); }
  void ThreefoldPosition() { Note(kRepetition, QStringLiteral("1/2-1/2"), "threefold repetition"); }
  void NoMatingMaterial() { Note(kMaterial, QStringLiteral("1/2-1/2"), "insufficient material"); }

  /// At the end of the move: true with the result ("1-0", "0-1",
  /// "1/2-1/2") and the reason when the move ended the game; the note is
  /// then cleared for the next move.
  bool Take(QString& result, QString& reason) {
    if (rank_ == kNone) return false;
    result = result_;
    reason = reason_;
    rank_ = kNone;
    return true;
  }

 private:
  enum Rank { kNone, kMaterial, kRepetition, kStalemate, kMate };
  void Note(Rank rank, const QString& result, const char* reason) {
    if (rank <= rank_) return;
    rank_ = rank;
    result_ = result;
    reason_ = QString::fromLatin1(reason);
  }

  Rank rank_ = kNone;
  QString result_;
  QString reason_;
};

}  // namespace zarbel
