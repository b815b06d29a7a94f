/*
 * Turns the game's view and listener calls into the board's signals and keeps its notifications in
 * step. ShowMoveStarting saves the position before a move; MoveMade names the move from it and
 * emits gameOver from what Mate, StaleMate and the draw events stored in ending_. Every operation
 * ends in NotifyChanges, which rebuilds the move list when needed, tells a change in thinking, and
 * emits each watched value that differs from the one last told. EndEngine detaches the callbacks;
 * after it NotifyChanges tells nothing.
 */
#include "board/core/board_controller.h"

#include "board/core/game_text.h"
#include "game/chess_move.h"
#include "game/san.h"

namespace zarbel {

namespace {

QChar Letter(char piece) {
  return QChar::fromLatin1(piece);
}

// Only 'a' to 'z' change: 'q' becomes 'Q', while '\0' and capitals pass unchanged.
char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// The game is built before the engine that reads it, as the members are declared in that order.
BoardController::BoardController(BoardFrontEnd& frontEnd, TObject* sender)
    : frontEnd_(frontEnd), sender_(sender), game_(*this, *this, sender), engine_(game_, *this) {
  // By name too, for connections written as SIGNAL() and SLOT() texts.
  qRegisterMetaType<zarbel::Square>();
  game_.SetListener(this);
  // The end of a search is told by NotifyChanges, which compares Thinking with toldThinking_.
  engine_.OnThinkingChanged([this](bool started) {
    // A search may be over before this is told: its start is still news.
    if (started && !toldThinking_) {
      toldThinking_ = true;
      Q_EMIT thinkingChanged(true);
    }
    NotifyChanges();
  });
  // The watches are set up once here; NotifyChanges walks them in this order.
  WatchGameAndEngine();
}

// After an explicit EndEngine, the ended_ guard makes this call do nothing.
BoardController::~BoardController() {
  EndEngine();
}

void BoardController::StartEngine() {
  engine_.Start();
}

void BoardController::EndEngine() {
  if (ended_) return;
  // Set first, so NotifyChanges tells nothing from here on.
  ended_ = true;
  // A board being destroyed tells nobody anything more.
  engine_.OnThinkingChanged(nullptr);
  game_.SetListener(nullptr);
  // Nothing the engine reads may go before the engine itself.
  engine_.End();
}

// ---- Who may move.

bool BoardController::ComputersTurn() const {
  return game_.WhiteToMove() ? engine_.ComputerPlaysWhite() : engine_.ComputerPlaysBlack();
}

// Never during a search. WhileEngineIdle lets either side be moved, while OwnSideOnly also needs
// the side to move to be a person's.
bool BoardController::PersonMayMove() const {
  if (engine_.Thinking()) return false;
  return rule_ == MoveRule::WhileEngineIdle || !ComputersTurn();
}

bool BoardController::PersonMayMake(Square from, Square to) const {
  return PersonMayMove() && game_.IsLegalMove(from, to);
}

// A move with the same two squares as the front end's last move by hand does not glide.
bool BoardController::Glides(Square from, Square to) const {
  return animateMoves_ && std::make_pair(from, to) != frontEnd_.LastMoveByHand();
}

void BoardController::ShowMoveStarting(Square from, Square to) {
  // The move's name is written from the position it starts from.
  before_ = game_.CurrentPosition();
  if (Glides(from, to)) frontEnd_.Glide(from, to);
}

// ---- Play.

bool BoardController::MakeMove(Square from, Square to) {
  // A made move is told by MoveMade; a refused one changes nothing to tell.
  return game_.MakeMove(from, to);
}

void BoardController::NewGame() {
  game_.NewGame();
  NotifyChanges();
}

// Notifies even when nothing was taken back; NotifyChanges emits only values that differ.
bool BoardController::TakeBackMove() {
  const bool done = game_.TakeBackMove();
  NotifyChanges();
  return done;
}

// With the person on White at (5, White to move), it steps to (4, Black), then (4, White) and goes
// there: two half-moves. At (5, Black to move) the first step reaches (5, White): one half-move.
bool BoardController::TakeBackToPersonsTurn() {
  const bool personPlaysWhite = !engine_.ComputerPlaysWhite();
  const bool personPlaysBlack = !engine_.ComputerPlaysBlack();
  if (personPlaysWhite == personPlaysBlack) return TakeBackMove();
  // Step back through the positions (move number, side to move) until a
  // person is to move; the record decides whether the step is there.
  int number = game_.CurrentMove();
  bool white = game_.WhiteToMove();
  for (int steps = 0; steps < 2; ++steps) {
    if (white) --number;
    white = !white;
    if (white ? personPlaysWhite : personPlaysBlack) {
      const bool done = game_.GoToMove(number, white);
      NotifyChanges();
      return done;
    }
  }
  return false;
}

bool BoardController::GoToMove(int moveNumber, bool white) {
  const bool done = game_.GoToMove(moveNumber, white);
  NotifyChanges();
  return done;
}

// Notified on failure too, with nothing emitted when nothing changed.
bool BoardController::LoadFen(const QString& text, QString* error) {
  const bool done = LoadFenInto(game_, text, error);
  NotifyChanges();
  return done;
}

bool BoardController::LoadPgn(const QString& text, QString* error) {
  const bool done = LoadPgnInto(game_, text, error);
  NotifyChanges();
  return done;
}

bool BoardController::LoadPgnGame(const QString& text, int index, QString* error) {
  const bool done = LoadPgnGameInto(game_, text, index, error);
  NotifyChanges();
  return done;
}

bool BoardController::SetPgnTag(const QString& name, const QString& value) {
  const bool done = SetPgnTagOf(game_, name, value);
  NotifyChanges();
  return done;
}

bool BoardController::RemovePgnTag(const QString& name) {
  const bool done = RemovePgnTagOf(game_, name);
  NotifyChanges();
  return done;
}

// The game's handler, if one is set, gets the sender first; the square goes out from square_, the
// int-sized storage.
void BoardController::ReportIllegalMove(Square from) {
  if (game_.OnIllegalMove) game_.OnIllegalMove(sender_, from);
  Q_EMIT illegalMove(square_.square = from);
}

void BoardController::SetLastError(const QString& text) {
  lastError_ = text;
  NotifyChanges();
}

// ---- The game's events.

void BoardController::LegalMove(Square from, Square to) {
  // From and To store the squares in from_ and to_ and return those members, so the signal's
  // references point at int-sized storage.
  Q_EMIT legalMove(From(from), To(to));
}

void BoardController::Capture(Square from, Square to, char piece) {
  Q_EMIT captured(From(from), To(to), Letter(piece));
}

void BoardController::Promotion(Square from, Square to, char piece) {
  Q_EMIT promoted(From(from), To(to), Letter(piece));
}

void BoardController::Castle(Square from, Square to) {
  Q_EMIT castled(From(from), To(to));
}

// The move's squares are not used; the square reported is the king of the side now to move.
void BoardController::Check(Square, Square) {
  Q_EMIT check(square_.square = ToSquare(KingSquareOfSideToMove(game_)));
}

void BoardController::Mate(Square from, Square to) {
  // The result is stored in ending_ before the signal and is emitted as gameOver from MoveMade.
  ending_.Mate(game_);
  Q_EMIT mate(From(from), To(to));
}

void BoardController::StaleMate(Square from, Square to) {
  ending_.StaleMate();
  Q_EMIT stalemate(From(from), To(to));
}

void BoardController::NoMatingMaterial() {
  ending_.NoMatingMaterial();
  Q_EMIT insufficientMaterial();
}

void BoardController::ThreefoldPosition() {
  ending_.ThreefoldPosition();
  Q_EMIT threefoldRepetition();
}

void BoardController::Draw() {
  Q_EMIT draw();
}

// Painted first, then moveMade, then gameOver, then the property notifications.
void BoardController::MoveMade(Square from, Square to) {
  Q_EMIT painted();
  // A pawn that reached its last rank stands there as what it became.
  const char promotion = IsPromotion(before_, from, to) ? UpperAscii(game_.PieceAt(to)) : '\0';
  // A black pawn that became a queen stands as 'q' and is named with 'Q'; other moves pass '\0'.
  // before_ was set in ShowMoveStarting.
  const QString san = QString::fromLatin1(ToSan(before_, ChessMove{from, to, promotion}));
  Q_EMIT moveMade(From(from), To(to), san);
  QString result;
  QString reason;
  if (ending_.Take(result, reason)) Q_EMIT gameOver(result, reason);
  NotifyChanges();
}

// ---- The move list.

MoveListModel& BoardController::Moves() {
  // The first call turns updating on; until then UpdateMoves does nothing.
  movesShown_ = true;
  UpdateMoves();
  return moves_;
}

void BoardController::UpdateMoves() {
  if (!movesShown_) return;
  const MovesKey key{game_.SharedVersion(), game_.HistoryLastMove(), game_.HistoryLastWhite(),
                     game_.CurrentMove(), game_.WhiteToMove()};
  // Rebuilt only when the game's version, the end of the record or the shown position changed.
  if (key == movesKey_) return;
  movesKey_ = key;
  bool blackStarts = false;
  QStringList line = SanMovesOf(game_, &blackStarts);
  // The moves that led to the position shown: after a step back the later
  // ones of the record are left out.
  const qsizetype shown =
      2LL * (game_.CurrentMove() - 1) + (game_.WhiteToMove() ? 0 : 1) - (blackStarts ? 1 : 0);
  // Only shortened: a negative count or one past the list keeps every move.
  if (shown >= 0 && shown < line.size()) line.resize(shown);
  moves_.SetMoves(line, game_.FirstMoveNumber(), blackStarts);
}

// ---- Notifications.

void BoardController::WatchGameAndEngine() {
  Watch([this] { return FenOf(game_); }, [this](const QString& v) { Q_EMIT fenChanged(v); });
  Watch([this] { return game_.Position(); },
        [this](const std::string&) { Q_EMIT positionChanged(); });
  Watch([this] { return game_.WhiteToMove(); }, [this](bool v) { Q_EMIT whiteToMoveChanged(v); });
  Watch([this] { return game_.CurrentMove(); }, [this](int v) { Q_EMIT currentMoveChanged(v); });
  Watch([this] { return SquareNumber(game_.EnPassant()); },
        [this](int v) { Q_EMIT enPassantChanged(v); });
  Watch([this] { return game_.CastlingAllowed(); },
        [this](CastleSet) { Q_EMIT castlingAllowedChanged(); });
  Watch([this] { return engine_.ComputerPlaysWhite(); },
        [this](bool v) { Q_EMIT computerPlaysWhiteChanged(v); });
  Watch([this] { return engine_.ComputerPlaysBlack(); },
        [this](bool v) { Q_EMIT computerPlaysBlackChanged(v); });
  Watch([this] { return engine_.SearchDepth(); }, [this](int v) { Q_EMIT searchDepthChanged(v); });
  Watch([this] { return engine_.ThinkingPriority(); },
        [this](TThreadPriority) { Q_EMIT thinkingPriorityChanged(); });
  Watch([this] { return animateMoves_; }, [this](bool v) { Q_EMIT animateMovesChanged(v); });
  Watch([this] { return game_.TagsVersion(); }, [this](std::uint64_t) { Q_EMIT pgnTagsChanged(); });
  Watch([this] { return lastError_; }, [this](const QString&) { Q_EMIT lastErrorChanged(); });
}

// Thinking counts as told too, so a search already running is not announced.
void BoardController::TakeCurrentValuesAsTold() {
  toldThinking_ = engine_.Thinking();
  for (const auto& watched : watches_) watched->TakeAsTold();
}

void BoardController::NotifyChanges() {
  if (ended_) return;
  UpdateMoves();
  // Both are bools, so flipping the told value makes it equal to Thinking.
  if (engine_.Thinking() != toldThinking_) {
    toldThinking_ = !toldThinking_;
    Q_EMIT thinkingChanged(toldThinking_);
  }
  // By index: a receiver may ask again while this runs.
  for (std::size_t i = 0; i < watches_.size(); ++i) watches_[i]->TellIfChanged();
}

}  // namespace zarbel
