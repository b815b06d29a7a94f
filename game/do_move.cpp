// Making a move: the one place where play changes the game. The order of the
// steps below, and of the events they raise, is what the board, the engine's
// hand-over and the main window rely on.
#include "game/castling.h"
#include "game/chess_game.h"
#include "game/rules.h"

namespace zarbel {
namespace {

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

bool ChessGame::DoMove(Square from, Square to) {
  // 1. Validate. An announced end lasts only until the next attempt to move.
  gameOver_ = false;
  if (!IsLegalMove(from, to)) return false;
  const Square epBefore = position_.enPassant;
  const bool whiteMoved = position_.whiteToMove;
  const MoveCounters countersAfter = CountersAfter(position_, {from, to, '\0'}, Counters());

  // 2. Record the position before the move, with the move played from it.
  RecordMoveFrom(from, to);

  // 3. Move the piece and paint it: the origin empties, the view hears that
  // the move starts (the board may slide the piece), and the piece arrives.
  ShowDeparture(from, to);
  const char captured = PlacePiece(from, to);

  // 4. The other side's turn; the record now ends at the new position.
  halfMoveClock_ = countersAfter.halfMoveClock;
  PassTurn(whiteMoved);
  RaiseEvent(OnLegalMove, sender_, from, to);
  Tell(&GameListener::LegalMove, from, to);
  if (captured != kBlank) {
    RaiseEvent(OnCapture, sender_, from, to, captured);
    Tell(&GameListener::Capture, from, to, captured);
  }

  // 5. The special moves: promotion, en passant, the square this move leaves
  // for an en-passant reply, the castling rook, the castlings given up.
  PromoteIfOnLastRank(from, to);
  TakeEnPassantPawn(from, to, epBefore);
  LeaveEnPassantSquare(from, to);
  MoveCastlingRook(from, to);
  UpdateCastlingSet(from, to);

  // 6. The end of the game: check, mate, stalemate and material on the new
  // squares; then the new position is recorded, and only then can it be a
  // repetition.
  bool draw = AnnounceCheckOrNoReply(from, to);
  draw = AnnounceNoMatingMaterial() || draw;
  RecordArrival();
  draw = AnnounceRepetition() || draw;
  AnnounceDraw(draw);

  // 7. The move is complete.
  RaiseEvent(OnPaint, sender_);
  Tell(&GameListener::MoveMade, from, to);
  return true;
}

void ChessGame::RecordMoveFrom(Square from, Square to) {
  // Black to move where play left White to move: the side was switched by
  // hand and White's turn at this move number was skipped. Its slot may
  // still name a move of an abandoned line (after a take-back or a jump
  // back) or of an earlier game; mark it so that the list shows a gap
  // instead, and drop its position too when the current line never
  // recorded one there (the start after a reset).
  const bool skippedTurn = playLeftWhiteToMove_ && !position_.whiteToMove;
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
  MoveInfo& slot = RecordPositionInSlot(currentMove_, position_.whiteToMove);
  slot.OldSq = from;
  slot.NewSq = to;
}

void ChessGame::ShowDeparture(Square from, Square to) {
  view_.PaintSquare(from);
  view_.ShowMoveStarting(from, to);
}

char ChessGame::PlacePiece(Square from, Square to) {
  const char captured = PieceAt(to);
  WritePosition([from, to](ChessPosition& p) {
    p.Set(to, p.At(from));
    p.Set(from, kBlank);
  });
  view_.PaintSquare(to);
  view_.DrawPiece(to, PieceAt(to));
  view_.DrawGridLines();
  return captured;
}

void ChessGame::PassTurn(bool whiteMoved) {
  if (!whiteMoved) ++currentMove_;
  ++lineVersion_;
  WriteSideToMove(!whiteMoved);
  playLeftWhiteToMove_ = position_.whiteToMove;
  SetHistoryEnd(currentMove_, position_.whiteToMove);
  historyEndRecorded_ = false;
  RecordChanged();
}

void ChessGame::PromoteIfOnLastRank(Square from, Square to) {
  // The handler may change the letter for this and later promotions.
  if ((PieceAt(to) == 'P' || PieceAt(to) == 'p') && (RankOf(to) == 8 || RankOf(to) == 1)) {
    RaiseEvent(OnPromotion, sender_, from, to, promotionPiece_);
    PromotePawn(to);
    Tell(&GameListener::Promotion, from, to, PieceAt(to));
  }
}

void ChessGame::TakeEnPassantPawn(Square from, Square to, Square epBefore) {
  // Judged by the square the previous move left behind.
  if (to != epBefore) return;
  Square taken = Square::None;
  if (RankOf(to) == 6 && PieceAt(to) == 'P') taken = SquareAt(FileOf(to), 5);
  if (RankOf(to) == 3 && PieceAt(to) == 'p') taken = SquareAt(FileOf(to), 4);
  if (taken == Square::None) return;
  RaiseEvent(OnCapture, sender_, from, to, PieceAt(taken));
  Tell(&GameListener::Capture, from, to, PieceAt(taken));
  WriteSquare(taken, kBlank);
  view_.PaintSquare(taken);
  view_.DrawGridLines();
}

void ChessGame::LeaveEnPassantSquare(Square from, Square to) {
  const bool twoSquareAdvance = (PieceAt(to) == 'P' && RankOf(from) == 2 && RankOf(to) == 4) ||
                                (PieceAt(to) == 'p' && RankOf(from) == 7 && RankOf(to) == 5);
  WriteEnPassant(twoSquareAdvance ? ToSquare((SquareNumber(from) + SquareNumber(to)) / 2)
                                  : Square::None);
}

void ChessGame::MoveCastlingRook(Square from, Square to) {
  for (const CastlingRule& c : kCastlingRules) {
    if (PieceAt(to) != c.king || from != c.kingFrom || to != c.kingTo) continue;
    WritePosition([&c](ChessPosition& p) {
      p.Set(c.rookFrom, kBlank);
      p.Set(c.rookTo, c.rook);
    });
    view_.PaintSquare(c.rookFrom);
    view_.DrawPiece(c.rookTo, c.rook);
    view_.DrawGridLines();
    RaiseEvent(OnCastle, sender_, from, to);
    Tell(&GameListener::Castle, from, to);
    return;
  }
}

void ChessGame::UpdateCastlingSet(Square from, Square to) {
  // Leaving a king's or rook's home square gives up its castlings; a rook
  // taken on its corner takes its castling along, as the engine's rules have
  // it: a rook that reaches the corner later never castles.
  if (!IsCastlingHomeSquare(from) && !IsCastlingHomeSquare(to)) return;
  WriteCastling(CastlingAfterMove(position_.castling, from, to));
}

bool ChessGame::AnnounceCheckOrNoReply(Square from, Square to) {
  // The repetition rule is left out of "can reply" on purpose: the new
  // position is not recorded yet, so its slot may still hold an abandoned
  // line or an earlier game, and a third repetition is announced as a draw,
  // never as mate or stalemate.
  const bool canReply = zarbel::HasLegalMove(position_);
  if (zarbel::SideToMoveInCheck(position_)) {
    RaiseEvent(OnCheck, sender_, from, to);
    Tell(&GameListener::Check, from, to);
    if (!canReply && OnMate) {
      gameOver_ = true;
      RaiseEvent(OnMate, sender_, from, to);
    }
    if (!canReply) Tell(&GameListener::Mate, from, to);
    return false;
  }
  if (canReply) return false;
  RaiseEvent(OnStaleMate, sender_, from, to);
  Tell(&GameListener::StaleMate, from, to);
  return true;
}

bool ChessGame::AnnounceNoMatingMaterial() {
  // A draw by material does not end play, but is announced after every move.
  if (!zarbel::NoMatingMaterial(position_)) return false;
  RaiseEvent(OnNoMatingMaterial, sender_);
  Tell(&GameListener::NoMatingMaterial);
  return true;
}

void ChessGame::RecordArrival() {
  RecordPositionInSlot(currentMove_, position_.whiteToMove);
  SetHistoryEnd(currentMove_, position_.whiteToMove);
  historyEndRecorded_ = true;
  RecordChanged();
}

bool ChessGame::AnnounceRepetition() {
  if (!IsThreefoldRepetition()) return false;
  RaiseEvent(OnThreefoldPosition, sender_);
  Tell(&GameListener::ThreefoldPosition);
  return true;
}

void ChessGame::AnnounceDraw(bool draw) {
  if (draw && OnDraw) {
    gameOver_ = true;
    RaiseEvent(OnDraw, sender_);
  }
  if (draw) Tell(&GameListener::Draw);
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
  thinking_.StopThinking();
  const bool made = DoMove(from, to);
  thinking_.ResumeThinking();
  return made;
}

}  // namespace zarbel
