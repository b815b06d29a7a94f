// The game side of a board, once for both front ends: the game model, the
// engine link, who may move, whether a move glides, the move list model,
// and every signal a board gives, each emitted once from one place.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <zarbelschach/qt_square.h>
#include "board/core/engine_link.h"
#include "board/core/game_ending.h"
#include "board/core/move_list_model.h"
#include "game/chess_game.h"
#include "game/chess_position.h"
#include "game/game_listener.h"
#include "game/game_view.h"
#include "game/thinking_switch.h"

namespace zarbel {

/// What a front end (the widget, the Qt Quick item) does for the
/// controller: painting into its surface, and showing a move on its way.
/// All calls come on the user-interface thread.
class BoardFrontEnd {
 public:
  virtual ~BoardFrontEnd() = default;

  ///@{
  /// The game's painting calls (see GameView), passed on as they come.
  virtual void PaintBoard() = 0;
  virtual void PaintSquare(Square sq) = 0;
  virtual void DrawPiece(Square sq, char letter) = 0;
  virtual void DrawGridLines() = 0;
  ///@}
  /// The squares of the move the person last made by hand, as the front end
  /// keeps them; a move with the same two squares does not glide.
  virtual std::pair<Square, Square> LastMoveByHand() const = 0;
  /// Shows the piece on `from` travelling to `to`: the controller decided
  /// that this move glides. The origin is painted empty and the game's
  /// squares still hold the piece on `from`; once this returns, the game
  /// moves the letter. A front end that cannot show it now does nothing.
  virtual void Glide(Square from, Square to) = 0;
};

/// Owns a board's game and its engine, decides who may move and whether a
/// move glides, keeps the move list model, and emits the board's game
/// signals and property notifications. A front end drives it and forwards
/// its signals (signal to signal), keeping only its input, its painting
/// target and its motion.
///
/// Squares in signals are zarbel::Square (registered with Qt's meta-type
/// system), pieces QChar letters ('K' ... 'p').
class BoardController final : public QObject,
                              private GameView,
                              private ThinkingSwitch,
                              private GameListener {
  Q_OBJECT

 public:
  /// Who may move a piece by hand.
  enum class MoveRule {
    /// Any legal move of the side to move, while the engine is not
    /// searching, also one of the computer's side (the widget's rule).
    WhileEngineIdle,
    /// As WhileEngineIdle, and never for the side the computer plays (the
    /// Qt Quick item's rule).
    OwnSideOnly,
  };

  /// `frontEnd` must outlive the controller; `sender` is handed to every
  /// event of the game as its Sender (may be null). No engine thread yet
  /// (see StartEngine).
  BoardController(BoardFrontEnd& frontEnd, TObject* sender);
  /// Ends the engine thread before anything it reads goes.
  ~BoardController() override;

  BoardController(const BoardController&) = delete;
  BoardController& operator=(const BoardController&) = delete;

  ChessGame& Game() { return game_; }
  const ChessGame& Game() const { return game_; }
  EngineLink& Engine() { return engine_; }
  const EngineLink& Engine() const { return engine_; }

  /// Creates the engine thread, parked (it runs after the first
  /// ResumeThinking). Not called in a form designer.
  void StartEngine();
  /// Ends the engine thread for good and waits for it; from then on the
  /// controller tells nobody anything more.
  void EndEngine();
  void StopThinking() override { engine_.StopThinking(); }
  void ResumeThinking() override { engine_.ResumeThinking(); }

  // ---- Who may move.
  MoveRule Rule() const { return rule_; }
  void SetRule(MoveRule rule) { rule_ = rule; }
  /// True when the computer plays the side to move.
  bool ComputersTurn() const;
  /// True when a person may move a piece now: the engine is not searching,
  /// and under OwnSideOnly it is not the computer's turn.
  bool PersonMayMove() const;
  /// PersonMayMove, and the move is legal.
  bool PersonMayMake(Square from, Square to) const;

  // ---- Whether a move glides.
  /// Moves not made by hand glide (slide) while this is set.
  bool AnimateMoves() const { return animateMoves_; }
  void SetAnimateMoves(bool value) { animateMoves_ = value; }
  /// True when the move glides: AnimateMoves is set and it is not the move
  /// last made by hand (see BoardFrontEnd::LastMoveByHand).
  bool Glides(Square from, Square to) const;

  // ---- Play. Each ends with NotifyChanges.
  /// Stops the engine, makes the move if it is legal, lets the engine go on.
  bool MakeMove(Square from, Square to);
  /// A new game from the initial position.
  void NewGame();
  /// One half-move back (the game's TakeBackMove).
  bool TakeBackMove();
  /// Back to the last position where a person is to move: one half-move
  /// when both sides are played by persons or both by the computer, else as
  /// many as it takes (two, or one when the computer's move is the last).
  /// False, with nothing changed, when the record holds no such position.
  bool TakeBackToPersonsTurn();
  bool GoToMove(int moveNumber, bool white);
  /// A game from the FEN, or the game of the PGN; false, with nothing
  /// changed and the reason in `error`, for text that cannot be read.
  bool LoadFen(const QString& text, QString* error);
  bool LoadPgn(const QString& text, QString* error);
  /// Game `index` (from 0) of a text of many games, as LoadPgn.
  bool LoadPgnGame(const QString& text, int index, QString* error);
  /// Sets or removes one of the game's tags (see game_text.h).
  bool SetPgnTag(const QString& name, const QString& value);
  bool RemovePgnTag(const QString& name);
  /// The drag of a piece from `from` ended without a move: raises the
  /// game's OnIllegalMove, then illegalMove.
  void ReportIllegalMove(Square from);

  // ---- The move list: one row per move number, the moves that led to the
  // position shown, in standard algebraic notation.
  MoveListModel& Moves();

  // ---- Why the last game input was refused (empty after one that worked).
  const QString& LastError() const { return lastError_; }
  /// Stores and announces it (lastErrorChanged) when it differs.
  void SetLastError(const QString& text);

  // ---- Notifications.
  /// Watches a value of the front end: `read` gives it now, `tell` is called
  /// with the new value from NotifyChanges whenever it differs from the one
  /// last told (see TakeCurrentValuesAsTold). Values are compared with ==.
  template <typename Read, typename Tell>
  void Watch(Read read, Tell tell) {
    using T = std::decay_t<decltype(read())>;
    watches_.push_back(std::make_unique<WatchOf<T, Read, Tell>>(std::move(read), std::move(tell)));
  }
  /// Takes every watched value as told: notifications tell of changes from
  /// here on.
  void TakeCurrentValuesAsTold();
  /// Emits the notification of every watched value that differs from the one
  /// last told, and brings the move list up to date. Every operation that
  /// may change a property ends with it, so that a change is told once,
  /// however many steps it took. The one place that tells of changes.
  void NotifyChanges();

 Q_SIGNALS:
  // ---- The game's events, each right after its event, in the events'
  // order. Squares reach these from int-sized storage (see the .cpp).
  void legalMove(const zarbel::Square& from, const zarbel::Square& to);
  void captured(const zarbel::Square& from, const zarbel::Square& to, QChar piece);
  void promoted(const zarbel::Square& from, const zarbel::Square& to, QChar piece);
  void castled(const zarbel::Square& from, const zarbel::Square& to);
  void check(const zarbel::Square& square);
  void mate(const zarbel::Square& from, const zarbel::Square& to);
  void stalemate(const zarbel::Square& from, const zarbel::Square& to);
  void insufficientMaterial();
  void threefoldRepetition();
  void draw();
  /// The game's OnPaint at the end of a move.
  void painted();
  /// The move is made and recorded; `san` names it. After the events above.
  void moveMade(const zarbel::Square& from, const zarbel::Square& to, const QString& san);
  void gameOver(const QString& result, const QString& reason);
  void illegalMove(const zarbel::Square& square);

  // ---- Notifications of the game's and the engine's properties.
  void fenChanged(const QString& fen);
  void positionChanged();
  void whiteToMoveChanged(bool white);
  void currentMoveChanged(int move);
  void enPassantChanged(int square);
  void castlingAllowedChanged();
  void computerPlaysWhiteChanged(bool value);
  void computerPlaysBlackChanged(bool value);
  void searchDepthChanged(int depth);
  void thinkingChanged(bool searching);
  void thinkingPriorityChanged();
  void animateMovesChanged(bool value);
  /// A tag of the game was set, removed, or came with a loaded game.
  void pgnTagsChanged();
  void lastErrorChanged();

 private:
  // ---- GameView: painting goes to the front end; a move about to be made
  // glides when Glides says so.
  void PaintBoard() override { frontEnd_.PaintBoard(); }
  void PaintSquare(Square sq) override { frontEnd_.PaintSquare(sq); }
  void DrawPiece(Square sq, char letter) override { frontEnd_.DrawPiece(sq, letter); }
  void DrawGridLines() override { frontEnd_.DrawGridLines(); }
  void ShowMoveStarting(Square from, Square to) override;

  // ---- GameListener: the game's events as signals.
  void LegalMove(Square from, Square to) override;
  void Capture(Square from, Square to, char piece) override;
  void Promotion(Square from, Square to, char piece) override;
  void Castle(Square from, Square to) override;
  void Check(Square from, Square to) override;
  void Mate(Square from, Square to) override;
  void StaleMate(Square from, Square to) override;
  void NoMatingMaterial() override;
  void ThreefoldPosition() override;
  void Draw() override;
  void MoveMade(Square from, Square to) override;

  class Watched {
   public:
    virtual ~Watched() = default;
    virtual void TellIfChanged() = 0;
    virtual void TakeAsTold() = 0;
  };
  template <typename T, typename ReadFn, typename TellFn>
  class WatchOf final : public Watched {
   public:
    WatchOf(ReadFn read, TellFn tell) : read_(std::move(read)), tell_(std::move(tell)) {}
    void TellIfChanged() override {
      T now = read_();
      if (now == told_) return;
      // Stored first: a receiver may change the board and ask again.
      told_ = now;
      tell_(now);
    }
    void TakeAsTold() override { told_ = read_(); }

   private:
    ReadFn read_;
    TellFn tell_;
    T told_{};
  };

  /// A square in storage of an int's size, its other bytes zero: a QML
  /// signal handler of Qt 6.4 reads every enumeration argument as an int.
  struct SquareArg {
    alignas(int) Square square = Square::None;
    std::uint8_t zero[sizeof(int) - 1] = {};
  };
  /// The squares of the move being reported.
  const Square& From(Square sq) { return (from_.square = sq); }
  const Square& To(Square sq) { return (to_.square = sq); }
  /// Watches the game's and the engine's own properties.
  void WatchGameAndEngine();
  /// Shows the moves that led to the position shown, when the game changed
  /// since last time and someone looks at the list.
  void UpdateMoves();

  BoardFrontEnd& frontEnd_;
  TObject* sender_;
  MoveRule rule_ = MoveRule::WhileEngineIdle;
  bool animateMoves_ = true;
  QString lastError_;
  /// How the move being made ended the game, if it did.
  GameEnding ending_;
  /// The position as the move being made found it, for its name.
  ChessPosition before_;
  SquareArg from_;
  SquareArg to_;
  SquareArg square_;
  std::vector<std::unique_ptr<Watched>> watches_;
  /// Told apart from the watches: a search's start is told even when it is
  /// over by the time the news arrives.
  bool toldThinking_ = false;
  bool ended_ = false;

  MoveListModel moves_;
  bool movesShown_ = false;
  /// What the move list was last built from.
  struct MovesKey {
    std::uint64_t version = ~std::uint64_t{0};
    int lastMove = 0;
    bool lastWhite = true;
    int currentMove = 0;
    bool whiteToMove = true;
    bool operator==(const MovesKey&) const = default;
  } movesKey_;

  ChessGame game_;
  /// Made after the game it reads, ended first.
  EngineLink engine_;
};

}  // namespace zarbel
