// Making a move: the one place where play changes the game. The order of the
// steps below, and of the events they raise, is what the board, the engine's
// hand-over and the main window rely on.
#include <utility>

#include "game/board_hash.h"
#include "game/chess_game.h"

namespace {

struct RookJump {
  char king;
  Square kingFrom;
  Square kingTo;
  Square rookFrom;
  Square rookTo;
  char rook;
};

constexpr RookJump kRookJumps[] = {
    {'K', Square::E1, Square::G1, Square::H1, Square::F1, 'R'},
    {'K', Square::E1, Square::C1, Square::A1, Square::D1, 'R'},
    {'k', Square::E8, Square::G8, Square::H8, Square::F8, 'r'},
    {'k', Square::E8, Square::C8, Square::A8, Square::D8, 'r'},
};

// Calls the handler through a copy, so that a handler may assign or clear
// its own event while it runs.
template <typename Event, typename... Args>
void Raise(const Event& event, Args&&... args) {
  if (!event) return;
  const Event handler = event;
  handler(std::forward<Args>(args)...);
}

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

MoveInfo& ChessGame::RecordPositionInSlot(int moveNumber, bool white) {
  MoveInfo& slot = WritableSlot(moveNumber, white);
  slot.Board = Position();
  slot.Castling = castling_;
  slot.EpSq = enPassant_;
  const std::size_t row = moveNumber < 0 ? 0 : static_cast<std::size_t>(moveNumber);
  boardHashes_[row][white ? 0 : 1] = BoardHash(slot.Board);
  return slot;
}

bool ChessGame::DoMove(Square from, Square to) {
  // An announced end lasts only until the next attempt to move.
  gameOver_ = false;
  if (!IsLegalMove(from, to)) return false;

  const Square epBefore = enPassant_;
  const bool whiteMoved = whiteToMove_;

  // The position before the move, with the move played from it.
  {
    // Black to move where play left White to move: the side was switched by
    // hand and White's turn at this move number was skipped. Its slot may
    // still name a move of an abandoned line (after a take-back or a jump
    // back) or of an earlier game; mark it so that the list shows a gap
    // instead, and drop its position too when the current line never
    // recorded one there (the start after a reset).
    const bool skippedTurn = playLeftWhiteToMove_ && !whiteToMove_;
    if (skippedTurn) {
      const bool whitePositionRecorded = IsRecordedPosition(currentMove_, true);
      MoveInfo& gap = WritableSlot(currentMove_, true);
      gap.OldSq = Square::None;
      gap.NewSq = Square::None;
      if (!whitePositionRecorded) {
        gap = MoveInfo{};
        boardHashes_[static_cast<std::size_t>(currentMove_)][0] = 0;
      }
    }
    MoveInfo& slot = RecordPositionInSlot(currentMove_, whiteToMove_);
    slot.OldSq = from;
    slot.NewSq = to;
  }

  // Empty the origin; slide the piece unless the mouse has just put it there.
  view_.PaintSquare(from);
  if (view_.AnimateMoves() && (from != view_.DragFromSquare() || to != view_.DropSquare())) {
    view_.DrawGridLines();
    view_.AnimateMove(from, to, view_.AnimationDelay());
  }

  // The piece arrives.
  const char captured = PieceAt(to);
  {
    std::lock_guard lock(sharedMutex_);
    squares_[SquareNumber(to)] = squares_[SquareNumber(from)];
    squares_[SquareNumber(from)] = kBlank;
  }
  BumpSharedVersion();
  view_.PaintSquare(to);
  view_.DrawPiece(to, PieceAt(to));
  view_.DrawGridLines();

  // The other side's turn; the record now ends at the new position.
  if (!whiteMoved) ++currentMove_;
  WriteSideToMove(!whiteMoved);
  playLeftWhiteToMove_ = whiteToMove_;
  SetHistoryEnd(currentMove_, whiteToMove_);
  historyEndRecorded_ = false;
  RecordChanged();

  Raise(OnLegalMove, sender_, from, to);
  if (captured != kBlank) Raise(OnCapture, sender_, from, to, captured);

  // Promotion: the handler may change the letter for this and later ones.
  if ((PieceAt(to) == 'P' || PieceAt(to) == 'p') && (RankOf(to) == 8 || RankOf(to) == 1)) {
    Raise(OnPromotion, sender_, from, to, promotionPiece_);
    PromotePawn(to);
  }

  // En passant, judged by the square the previous move left behind.
  if (to == epBefore) {
    Square taken = Square::None;
    if (RankOf(to) == 6 && PieceAt(to) == 'P') taken = SquareAt(FileOf(to), 5);
    if (RankOf(to) == 3 && PieceAt(to) == 'p') taken = SquareAt(FileOf(to), 4);
    if (taken != Square::None) {
      Raise(OnCapture, sender_, from, to, PieceAt(taken));
      WriteSquare(taken, kBlank);
      view_.PaintSquare(taken);
      view_.DrawGridLines();
    }
  }

  // The square this move leaves for an en-passant reply, the castling rook,
  // and the castlings this move gives up.
  const bool twoSquareAdvance = (PieceAt(to) == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                                (PieceAt(to) == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  WriteEnPassant(twoSquareAdvance ? ToSquare((SquareNumber(from) + SquareNumber(to)) / 2)
                                  : Square::None);

  MoveCastlingRook(from, to);
  UpdateCastlingSet(from);

  // Whether the side now to move can reply. The repetition rule is left out
  // on purpose: the new position is not recorded yet, so its slot may still
  // hold an abandoned line or an earlier game, and a third repetition is
  // announced as a draw below, never as mate or stalemate.
  const bool canReply = AnyLegalMoveIgnoringRepetition();
  bool draw = false;
  if (SideToMoveInCheck()) {
    Raise(OnCheck, sender_, from, to);
    if (!canReply && OnMate) {
      gameOver_ = true;
      Raise(OnMate, sender_, from, to);
    }
  } else if (!canReply) {
    Raise(OnStaleMate, sender_, from, to);
    draw = true;
  }

  // A draw by material does not end play, but is announced after every move.
  if (NoMatingMaterial()) {
    Raise(OnNoMatingMaterial, sender_);
    draw = true;
  }

  // Only now is the new position recorded, and so able to be a repetition.
  RecordPositionInSlot(currentMove_, whiteToMove_);
  SetHistoryEnd(currentMove_, whiteToMove_);
  historyEndRecorded_ = true;
  RecordChanged();

  if (IsThreefoldRepetition()) {
    Raise(OnThreefoldPosition, sender_);
    draw = true;
  }
  if (draw && OnDraw) {
    gameOver_ = true;
    Raise(OnDraw, sender_);
  }
  Raise(OnPaint, sender_);
  return true;
}

void ChessGame::MoveCastlingRook(Square from, Square to) {
  for (const RookJump& j : kRookJumps) {
    if (PieceAt(to) != j.king || from != j.kingFrom || to != j.kingTo) continue;
    {
      std::lock_guard lock(sharedMutex_);
      squares_[SquareNumber(j.rookFrom)] = kBlank;
      squares_[SquareNumber(j.rookTo)] = j.rook;
    }
    BumpSharedVersion();
    view_.PaintSquare(j.rookFrom);
    view_.DrawPiece(j.rookTo, j.rook);
    view_.DrawGridLines();
    Raise(OnCastle, sender_, from, to);
    return;
  }
}

void ChessGame::UpdateCastlingSet(Square from) {
  CastleSet set = castling_;
  switch (from) {
    case Square::A1:
      set.Exclude(CanStillCastle::WhiteQueenSide);
      break;
    case Square::E1:
      set.Exclude(CanStillCastle::WhiteQueenSide);
      set.Exclude(CanStillCastle::WhiteKingSide);
      break;
    case Square::H1:
      set.Exclude(CanStillCastle::WhiteKingSide);
      break;
    case Square::A8:
      set.Exclude(CanStillCastle::BlackQueenSide);
      break;
    case Square::E8:
      set.Exclude(CanStillCastle::BlackQueenSide);
      set.Exclude(CanStillCastle::BlackKingSide);
      break;
    case Square::H8:
      set.Exclude(CanStillCastle::BlackKingSide);
      break;
    default:
      return;
  }
  WriteCastling(set);
}

void ChessGame::PromotePawn(Square sq) {
  if (!IsBoardSquare(sq)) return;
  const char upper = UpperAscii(promotionPiece_);
  if (RankOf(sq) == 8) WriteSquare(sq, upper);
  if (RankOf(sq) == 1) WriteSquare(sq, static_cast<char>(upper + 32));
  view_.PaintSquare(sq);
  view_.DrawPiece(sq, PieceAt(sq));
  view_.DrawGridLines();
}

bool ChessGame::MakeMove(Square from, Square to) {
  view_.StopThinking();
  const bool made = DoMove(from, to);
  view_.ResumeThinking();
  return made;
}
