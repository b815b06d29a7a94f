// The game model: the position, the rules of chess, making a move and
// reporting it through events, the game record with its move list and
// navigation, and the end of a game. Plain C++; the board widget owns one
// ChessGame and forwards its published game properties and operations to it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <zarbelschach/events.h>
#include <zarbelschach/square.h>
#include <zarbelschach/tobject.h>
#include "game/chess_move.h"
#include "game/chess_position.h"
#include "game/game_listener.h"
#include "game/game_view.h"
#include "game/move_info.h"
#include "game/pgn_tags.h"
#include "game/thinking_switch.h"

namespace zarbel {

/// One row of the game record: the slot of White to move (index 0) and of
/// Black to move (index 1) for one move number.
using HistoryRow = std::array<MoveInfo, 2>;

/// The game model: the position, the rules, the record of the moves played
/// and the game's events. It paints nothing itself: every change of the
/// squares goes to its GameView, and it stops and resumes the engine through
/// its ThinkingSwitch around every change the engine reads. The board owns one
/// and reaches it through TChessBrd::Game(); everything here runs on the
/// user-interface thread except SharedSnapshot and SharedVersion.
class ChessGame {
 public:
  /// `view` receives every painting call and `thinking` every stop and resume
  /// of the engine; both must outlive the game. `sender` is handed to every
  /// event as its Sender (may be null). The constructor sets up a new game
  /// (initial position, White to move, move 1, all four castlings, no
  /// en-passant square, promotion letter "q") without any call to either, so
  /// it may run while their owner is still being built.
  ChessGame(GameView& view, ThinkingSwitch& thinking, TObject* sender);
  ChessGame(const ChessGame&) = delete;
  ChessGame& operator=(const ChessGame&) = delete;

  // ---- Events (empty = no handler). All are raised on the calling thread,
  // never while the shared mutex is held, in the order listed here. The board
  // hands out these same objects; TChessBrd's members of the same names say
  // when each is raised.
  /// See TChessBrd::OnLegalMove.
  TMoveEvent OnLegalMove;
  /// See TChessBrd::OnCapture.
  TCaptureEvent OnCapture;
  /// See TChessBrd::OnPromotion.
  TPromotionEvent OnPromotion;
  /// See TChessBrd::OnCastle.
  TMoveEvent OnCastle;
  /// See TChessBrd::OnCheck.
  TMoveEvent OnCheck;
  /// See TChessBrd::OnMate.
  TMoveEvent OnMate;
  /// See TChessBrd::OnStaleMate.
  TMoveEvent OnStaleMate;
  /// See TChessBrd::OnNoMatingMaterial.
  TNotifyEvent OnNoMatingMaterial;
  /// See TChessBrd::OnThreefoldPosition.
  TNotifyEvent OnThreefoldPosition;
  /// See TChessBrd::OnDraw.
  TNotifyEvent OnDraw;
  /// See TChessBrd::OnPaint.
  TNotifyEvent OnPaint;
  /// Raised by the board's mouse input, never by the game itself; see
  /// TChessBrd::OnIllegalMove.
  TOneSquareEvent OnIllegalMove;

  /// Tells `listener` of every event right after it (nullptr: nobody). The
  /// listener must outlive the game or be taken away first.
  void SetListener(GameListener* listener) { listener_ = listener; }

  // ---- Position properties.
  /// The 64 characters of squares A8..H1.
  std::string Position() const;
  /// Stops thinking, empties the board and fills it from `text`: the first 64
  /// characters at most, up to a NUL; each of " PNBRQKpnbrqk" goes to its
  /// square, any other character leaves it empty. "init" or "newgame" in any
  /// case give the initial position. Ends with PaintBoard. Nothing but the
  /// squares changes; any bytes are accepted.
  void SetPosition(std::string_view text);
  /// True when White is to move.
  bool WhiteToMove() const { return position_.whiteToMove; }
  /// Stops thinking, then stores the side to move. Nothing else changes.
  void SetWhiteToMove(bool white);
  /// The square a pawn may take en passant on; None when there is none.
  Square EnPassant() const { return position_.enPassant; }
  /// A6..H6 or A3..H3 stops thinking and is stored; any other value (None
  /// included) is ignored.
  void SetEnPassant(Square sq);
  /// The castlings not yet ruled out by a king or rook move.
  CastleSet CastlingAllowed() const { return position_.castling; }
  /// Stores the set, nothing else.
  void SetCastlingAllowed(CastleSet set);
  /// The number of the move in progress, 1 at the start of a game.
  int CurrentMove() const { return currentMove_; }
  /// Ignored: the move number changes only through play and navigation.
  void SetCurrentMove(int value);

  // ---- Game fields.
  /// Element 0 is no square ("_" after a new game), 1..64 are A8..H1, 65 is
  /// always NUL.
  const std::array<char, 66>& Squares() const { return position_.Cells(); }
  /// The letter on a board square; a blank for any other Square value.
  char PieceAt(Square sq) const { return position_.At(sq); }
  /// Squares, side to move, castling set and en-passant square together, for
  /// the rules (rules.h) and for reading on this thread.
  const ChessPosition& CurrentPosition() const { return position_; }
  /// True once a mate or draw has been announced to a handler, until the next
  /// DoMove.
  bool GameOver() const { return gameOver_; }
  /// The letter a promoting pawn turns into ("q" at first). Any character is
  /// accepted; PromotePawn stores it upper- or lower-cased by the pawn's side.
  char PromotionPiece() const { return promotionPiece_; }
  /// Stores the letter for the next promotions; see PromotionPiece.
  void SetPromotionPiece(char letter) { promotionPiece_ = letter; }
  /// The game record: row n for move number n (row 0 unused), at least 257
  /// rows, more when a game goes on past move 256.
  const std::vector<HistoryRow>& History() const { return history_; }
  /// The slot of (moveNumber, white); an empty slot for a number outside the
  /// record's rows.
  const MoveInfo& HistorySlot(int moveNumber, bool white) const;
  /// The record is laid out for move numbers 1 to 256 and grows beyond them
  /// as far as memory allows, for games played and loaded alike.
  /// The end of the record: the last position of the current line, from
  /// which no half-move has been recorded yet.
  int HistoryLastMove() const { return historyLastMove_; }
  /// The side of that end: true when White is to move there.
  bool HistoryLastWhite() const { return historyLastWhite_; }

  // ---- The counters a FEN carries. The record numbers moves from 1; a game
  // loaded from a position gives record move 1 the position's move number.
  /// Half-moves since the last capture or pawn move, in the position shown
  /// (0 at the start of a game); restored with the position by navigation.
  int HalfMoveClock() const { return halfMoveClock_; }
  /// The move number of the position shown as FEN and PGN count it: the
  /// current move number plus the first move number less one.
  int FullMoveNumber() const;
  /// The number record move 1 carries in FEN and PGN (1 for a new game).
  int FirstMoveNumber() const { return firstMoveNumber_; }
  /// HalfMoveClock and FullMoveNumber together.
  MoveCounters Counters() const { return {halfMoveClock_, FullMoveNumber()}; }

  // ---- The game's tag pairs (PGN's seven-tag roster and others). A new
  // game has the roster's unknown values and no others.
  /// The tags; the result is "*" once the moves have changed since it was
  /// set (a move made, a new game or a game loaded): a result belongs to the
  /// moves it was given for.
  PgnTags Tags() const;
  /// Replaces all tags; the result is taken to belong to the moves as they
  /// are now.
  void SetTags(PgnTags tags);
  /// Sets one tag (see PgnTags::Set); a result set here belongs to the moves
  /// as they are now. False, changing nothing, for a name or result PGN does
  /// not allow.
  bool SetTag(std::string_view name, std::string_view value);
  /// Takes one tag away (see PgnTags::Remove).
  bool RemoveTag(std::string_view name);
  /// Grows whenever the tags may have changed: set, taken away, reset by a
  /// new game or a load, or a result outdated by a move.
  std::uint64_t TagsVersion() const { return lineVersion_ + tagsSet_; }

  // ---- Set-up.
  /// Stops thinking and puts the game into its initial state without painting.
  /// Keeps the promotion letter, GameOver and the record's slots; the
  /// record's end goes back to (1, White); counters and tags are those of a
  /// new game.
  void ResetGame();
  /// ResetGame, then PaintBoard.
  void NewGame();

  // ---- Legality. The rules themselves (piece moves, attacks, colours) are
  // the free functions of rules.h: ask them of CurrentPosition(). These two
  // add the repetition rule, which needs the record. Neither paints, raises
  // events or changes anything.
  /// True when the side to move may play the piece on `from` to `to`. Any
  /// Square values are accepted; squares off the board make the move illegal.
  bool IsLegalMove(Square from, Square to) const;
  /// True when the side to move has at least one legal move (never after a
  /// threefold repetition).
  bool HasLegalMove() const;

  // ---- Making a move.
  /// Checks, records, makes and reports one move (see do_move.cpp for the
  /// steps). True when made; false when refused, in which case nothing but
  /// GameOver (cleared) has changed and nothing was raised or painted. Does
  /// not stop or resume thinking.
  bool DoMove(Square from, Square to);
  /// StopThinking, DoMove, ResumeThinking; DoMove's result.
  bool MakeMove(Square from, Square to);
  /// Turns the piece on a last-rank square into the promotion letter (upper
  /// case on rank 8, lower case on rank 1) and repaints the square. Does
  /// nothing for a square off the board.
  void PromotePawn(Square sq);

  // ---- Move list and navigation.
  /// Appends one line per recorded half-move: "<n>. E2-E4" for White, 14
  /// blanks and "E7-E5" for Black. Line k is the half-move played from the
  /// position reached after k half-moves; a turn that was skipped (the side
  /// to move was switched by hand) is listed as "..." so that this holds.
  void GetMoveList(std::vector<std::string>& list) const;
  /// Goes back one half-move (GoToMove of the previous position).
  bool TakeBackMove();
  /// Stops thinking and restores the recorded position (moveNumber, white),
  /// repainting only the changed squares. False, with nothing changed, for a
  /// position outside the record or one the record holds no position for.
  /// (1, White) before the first move of a game is the position on the board:
  /// True, with only the move number and side set (no square is repainted).
  /// Raises nothing, keeps the record's end and does not resume thinking.
  bool GoToMove(int moveNumber, bool white);
  /// Repaints every square whose letter differs from `oldText` (the squares as
  /// they were painted, in Square order), then the grid lines. A character
  /// missing from a short `oldText` counts as changed.
  void RedrawChangedSquares(std::string_view oldText);

  // ---- Game end.
  /// The side to move is in check on the squares as they stand.
  bool SideToMoveInCheck() const;
  /// Neither side has material to mate (both weight sums below 5).
  bool NoMatingMaterial() const;
  /// The current position's recorded squares occur at least twice earlier in
  /// the current line (side to move, castling and en passant not compared).
  bool IsThreefoldRepetition() const;

  // ---- Loading a whole game (load_game.cpp).
  /// Replaces the game with one that begins at `start` and plays `moves`:
  /// afterwards the record, the position and the move number are those that
  /// setting up `start` after NewGame (its squares, side, castling set and
  /// en-passant square) and making each move with MakeMove would give, with
  /// PromotionPiece set to each move's promotion letter. Every move is first
  /// played on a separate game; only when all are accepted does this game
  /// change: StopThinking, the new game, GameOver cleared, one PaintBoard.
  /// No event is raised and nothing slides; PromotionPiece and the handlers
  /// stay as they were; thinking is not resumed. The repetition rule does not
  /// refuse a loaded move: records go on after a repetition nobody claimed.
  /// Play after the load follows the rules from the position shown. The
  /// counters start from `counters` (the half-move clock of `start`, and the
  /// move number record move 1 carries); the tags become `tags`, their
  /// result belonging to the moves loaded. Refused, with nothing changed and
  /// nothing called, when a move is illegal or lacks or has a needless
  /// promotion letter.
  std::optional<GameError> LoadGame(const ChessPosition& start, std::span<const ChessMove> moves,
                                    MoveCounters counters = {}, PgnTags tags = {});

  // ---- Sharing with the engine thread.
  /// Every write of the position (squares, side to move, castling set,
  /// en-passant square) happens under a mutex of the game, which is never held
  /// while the game calls the view or an event handler. This copies the
  /// position under that mutex, so another thread reads it consistently.
  ChessPosition SharedSnapshot() const;
  /// Grows by one with every change of the shared fields; lets a waiting
  /// reader see cheaply whether anything changed.
  std::uint64_t SharedVersion() const { return sharedVersion_.load(std::memory_order_acquire); }

 private:
  /// do_move.cpp: the steps of DoMove, in the order it takes them.
  void RecordMoveFrom(Square from, Square to);
  void ShowDeparture(Square from, Square to);
  char PlacePiece(Square from, Square to);
  void PassTurn(bool whiteMoved);
  void PromoteIfOnLastRank(Square from, Square to);
  void TakeEnPassantPawn(Square from, Square to, Square epBefore);
  void LeaveEnPassantSquare(Square from, Square to);
  void MoveCastlingRook(Square from, Square to);
  void UpdateCastlingSet(Square from, Square to);
  bool AnnounceCheckOrNoReply(Square from, Square to);
  bool AnnounceNoMatingMaterial();
  void RecordArrival();
  bool AnnounceRepetition();
  void AnnounceDraw(bool draw);
  /// Writes the current position (squares, castling set, en-passant square)
  /// into the slot of (moveNumber, white) and returns the slot.
  MoveInfo& RecordPositionInSlot(int moveNumber, bool white);

  /// game_end.cpp: IsThreefoldRepetition without the kept answer.
  bool ScanRecordForRepetition() const;

  /// record.cpp
  MoveInfo& WritableSlot(int moveNumber, bool white);
  bool IsRecordedPosition(int moveNumber, bool white) const;
  /// True for (1, White) while no move of the game has been recorded (after
  /// ResetGame): that position is the current squares, not its slot.
  bool IsUnrecordedStart(int moveNumber, bool white) const;
  void SetHistoryEnd(int moveNumber, bool white);

  /// Writers of the shared position: each takes the mutex.
  void WriteSquare(Square sq, char letter);
  void WriteSideToMove(bool white);
  void WriteEnPassant(Square sq);
  void WriteCastling(CastleSet set);
  /// Runs `change` on the position under the mutex, then counts the change.
  template <typename Change>
  void WritePosition(Change&& change) {
    {
      std::lock_guard lock(sharedMutex_);
      change(position_);
    }
    BumpSharedVersion();
  }
  void SetInitialState();  // position, move, record's end
  /// Every change of the record's slots, its end or whether the end is
  /// recorded goes through here, so that the repetition answer kept below
  /// is never used for a record it was not computed from.
  void RecordChanged() { ++recordVersion_; }
  void BumpSharedVersion() { sharedVersion_.fetch_add(1, std::memory_order_acq_rel); }

  /// Tells the listener, if any: `tell` is one of its functions.
  template <typename... Params, typename... Args>
  void Tell(void (GameListener::*tell)(Params...), Args... args) {
    if (listener_ != nullptr) (listener_->*tell)(args...);
  }

  GameView& view_;
  ThinkingSwitch& thinking_;
  TObject* sender_;
  GameListener* listener_ = nullptr;

  bool gameOver_ = false;
  std::vector<HistoryRow> history_;
  /// A hash of each slot's Board, beside the record and always of its size,
  /// so that the repetition rule compares 8 bytes per earlier position and
  /// the whole text only when they agree. 0 for a slot without a position.
  std::vector<std::array<std::uint64_t, 2>> boardHashes_;
  char promotionPiece_ = 'q';
  int currentMove_ = 1;
  /// Written only under sharedMutex_, read freely on this thread.
  ChessPosition position_;
  int historyLastMove_ = 1;
  bool historyLastWhite_ = true;
  /// False after ResetGame until a move records the end position: the slot of
  /// (1, White) then still belongs to an earlier game.
  bool historyEndRecorded_ = false;
  /// The counters (see HalfMoveClock, FirstMoveNumber).
  int halfMoveClock_ = 0;
  int firstMoveNumber_ = 1;
  /// Grows with every change of the moves (a move made, a reset, a load);
  /// the result tag holds while it stays at resultLineVersion_.
  std::uint64_t lineVersion_ = 0;
  std::uint64_t resultLineVersion_ = 0;
  std::uint64_t tagsSet_ = 0;
  PgnTags tags_;
  /// Off only on the silent game LoadGame replays on.
  bool repetitionRuleOn_ = true;
  /// The side to move as the last move, navigation or reset left it. When
  /// Black is to move although play left White to move, the side was switched
  /// by hand and White's turn at this move number was skipped.
  bool playLeftWhiteToMove_ = true;

  /// IsLegalMove asks the repetition rule at every call, and callers ask
  /// IsLegalMove many times per position; the answer is kept for the record
  /// version and current position it was computed for.
  std::uint64_t recordVersion_ = 0;
  struct RepetitionAnswer {
    std::uint64_t recordVersion = ~std::uint64_t{0};
    int moveNumber = 0;
    bool white = true;
    bool repeated = false;
  };
  mutable RepetitionAnswer repetitionAnswer_;

  mutable std::mutex sharedMutex_;
  std::atomic<std::uint64_t> sharedVersion_{0};
};

}  // namespace zarbel
