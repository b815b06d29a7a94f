// The board's Qt signals: the game's events as they happen, and the
// notifications of its properties, each sent once per real change.
#include <zarbelschach/chess_brd.h>
#include <QChar>

#include "board/core/game_ending.h"
#include "board/widget/chess_brd_p.h"

namespace zarbel {

namespace {

QChar Letter(char piece) {
  return QChar::fromLatin1(piece);
}

// Stores `now` and calls `tell` with it when it differs from `last`.
template <typename T, typename Tell>
void Announce(T& last, const T& now, Tell tell) {
  if (last == now) return;
  last = now;
  tell(now);
}

}  // namespace

// ---- The game's events.

void TChessBrdPrivate::LegalMove(Square from, Square to) {
  extras.LegalMove(from, to);
  Q_EMIT q.legalMove(SquareNumber(from), SquareNumber(to));
}

void TChessBrdPrivate::Capture(Square from, Square to, char piece) {
  extras.Capture(piece);
  Q_EMIT q.captured(SquareNumber(from), SquareNumber(to), Letter(piece));
}

void TChessBrdPrivate::Promotion(Square from, Square to, char piece) {
  extras.Promotion(piece);
  Q_EMIT q.promoted(SquareNumber(from), SquareNumber(to), Letter(piece));
}

void TChessBrdPrivate::Castle(Square from, Square to) {
  extras.Castle(to);
  Q_EMIT q.castled(SquareNumber(from), SquareNumber(to));
}

void TChessBrdPrivate::Check(Square, Square) {
  extras.Check();
  Q_EMIT q.check(KingSquareOfSideToMove(game));
}

void TChessBrdPrivate::Mate(Square from, Square to) {
  extras.Mate();
  ending.Mate(game);
  Q_EMIT q.mate(SquareNumber(from), SquareNumber(to));
}

void TChessBrdPrivate::StaleMate(Square from, Square to) {
  extras.StaleMate();
  ending.StaleMate();
  Q_EMIT q.stalemate(SquareNumber(from), SquareNumber(to));
}

void TChessBrdPrivate::NoMatingMaterial() {
  extras.NoMatingMaterial();
  ending.NoMatingMaterial();
  Q_EMIT q.insufficientMaterial();
}

void TChessBrdPrivate::ThreefoldPosition() {
  extras.ThreefoldPosition();
  ending.ThreefoldPosition();
  Q_EMIT q.threefoldRepetition();
}

void TChessBrdPrivate::Draw() {
  Q_EMIT q.draw();
}

void TChessBrdPrivate::MoveMade(Square, Square) {
  Q_EMIT q.painted();
  QString result;
  QString reason;
  if (ending.Take(result, reason)) Q_EMIT q.gameOver(result, reason);
  extras.MoveMade();
  NotifyChanges();
}

// ---- Property notifications.

TChessBrdPrivate::Announced TChessBrdPrivate::Current() const {
  Announced now;
  now.animateMoves = q.AnimateMoves();
  now.animationDelay = q.AnimationDelay();
  now.boardLines = q.BoardLines();
  // A picture counts as changed when another one was given; comparing their
  // pixels at every move would cost more than it tells.
  now.borderBitmap = q.BorderBitmap().cacheKey();
  now.borderColor = q.BorderColor();
  now.castlingAllowed = q.CastlingAllowed();
  now.computerPlaysBlack = q.ComputerPlaysBlack();
  now.computerPlaysWhite = q.ComputerPlaysWhite();
  now.thinking = q.Thinking();
  now.coordFont = q.CoordFont();
  now.currentMove = q.CurrentMove();
  now.customPieceSet = q.CustomPieceSet().cacheKey();
  now.displayCoords = q.DisplayCoords();
  now.enPassant = q.EnPassant();
  now.lineStyle = q.LineStyle();
  now.position = game.Position();
  now.resizable = q.Resizable();
  now.resizeMinSize = q.ResizeMinSize();
  now.resizeMaxSize = q.ResizeMaxSize();
  now.searchDepth = q.SearchDepth();
  now.sizeOfBorder = q.SizeOfBorder();
  now.sizeOfSquare = q.SizeOfSquare();
  now.squareColorDark = q.SquareColorDark();
  now.squareColorLight = q.SquareColorLight();
  now.squareDark = q.SquareDark().cacheKey();
  now.squareLight = q.SquareLight().cacheKey();
  now.standardSize = q.StandardSize();
  now.whiteOnTop = q.WhiteOnTop();
  now.whiteToMove = q.WhiteToMove();
  now.thinkingPriority = q.ThinkingPriority();
  now.dragCursor = q.DragCursor();
  now.enabled = q.isEnabled();
  now.visible = !q.isHidden() || !q.testAttribute(Qt::WA_WState_ExplicitShowHide);
  now.fen = q.fen();
  return now;
}

void TChessBrdPrivate::NotifyChanges() {
  extras.GameChanged();
  const Announced now = Current();
  Announced& a = announced;
  TChessBrd& b = q;
  Announce(a.animateMoves, now.animateMoves, [&b](bool v) { Q_EMIT b.animateMovesChanged(v); });
  Announce(a.animationDelay, now.animationDelay,
           [&b](int v) { Q_EMIT b.animationDelayChanged(v); });
  Announce(a.boardLines, now.boardLines, [&b](bool v) { Q_EMIT b.boardLinesChanged(v); });
  Announce(a.borderBitmap, now.borderBitmap, [&b](qint64) { Q_EMIT b.borderBitmapChanged(); });
  Announce(a.borderColor, now.borderColor, [&b](TColor) { Q_EMIT b.borderColorChanged(); });
  Announce(a.castlingAllowed, now.castlingAllowed,
           [&b](CastleSet) { Q_EMIT b.castlingAllowedChanged(); });
  Announce(a.computerPlaysBlack, now.computerPlaysBlack,
           [&b](bool v) { Q_EMIT b.computerPlaysBlackChanged(v); });
  Announce(a.computerPlaysWhite, now.computerPlaysWhite,
           [&b](bool v) { Q_EMIT b.computerPlaysWhiteChanged(v); });
  Announce(a.thinking, now.thinking, [&b](bool v) { Q_EMIT b.thinkingChanged(v); });
  Announce(a.coordFont, now.coordFont, [&b](const TFont&) { Q_EMIT b.coordFontChanged(); });
  Announce(a.currentMove, now.currentMove, [&b](int v) { Q_EMIT b.currentMoveChanged(v); });
  Announce(a.customPieceSet, now.customPieceSet,
           [&b](qint64) { Q_EMIT b.customPieceSetChanged(); });
  Announce(a.displayCoords, now.displayCoords, [&b](CoordSet) { Q_EMIT b.displayCoordsChanged(); });
  Announce(a.enPassant, now.enPassant,
           [&b](Square v) { Q_EMIT b.enPassantChanged(SquareNumber(v)); });
  Announce(a.lineStyle, now.lineStyle, [&b](const TPen&) { Q_EMIT b.lineStyleChanged(); });
  Announce(a.position, now.position, [&b](const std::string&) { Q_EMIT b.positionChanged(); });
  Announce(a.resizable, now.resizable, [&b](bool v) { Q_EMIT b.resizableChanged(v); });
  // The two limits share one notification, sent once when either changed.
  const bool limitsChanged =
      a.resizeMinSize != now.resizeMinSize || a.resizeMaxSize != now.resizeMaxSize;
  a.resizeMinSize = now.resizeMinSize;
  a.resizeMaxSize = now.resizeMaxSize;
  if (limitsChanged) Q_EMIT b.resizeLimitsChanged();
  Announce(a.searchDepth, now.searchDepth, [&b](int v) { Q_EMIT b.searchDepthChanged(v); });
  Announce(a.sizeOfBorder, now.sizeOfBorder, [&b](int v) { Q_EMIT b.sizeOfBorderChanged(v); });
  Announce(a.sizeOfSquare, now.sizeOfSquare, [&b](int v) { Q_EMIT b.sizeOfSquareChanged(v); });
  Announce(a.squareColorDark, now.squareColorDark,
           [&b](TColor) { Q_EMIT b.squareColorDarkChanged(); });
  Announce(a.squareColorLight, now.squareColorLight,
           [&b](TColor) { Q_EMIT b.squareColorLightChanged(); });
  Announce(a.squareDark, now.squareDark, [&b](qint64) { Q_EMIT b.squareDarkChanged(); });
  Announce(a.squareLight, now.squareLight, [&b](qint64) { Q_EMIT b.squareLightChanged(); });
  Announce(a.standardSize, now.standardSize, [&b](StandardSet) { Q_EMIT b.standardSizeChanged(); });
  Announce(a.whiteOnTop, now.whiteOnTop, [&b](bool v) { Q_EMIT b.whiteOnTopChanged(v); });
  Announce(a.whiteToMove, now.whiteToMove, [&b](bool v) { Q_EMIT b.whiteToMoveChanged(v); });
  Announce(a.thinkingPriority, now.thinkingPriority,
           [&b](TThreadPriority) { Q_EMIT b.thinkingPriorityChanged(); });
  Announce(a.dragCursor, now.dragCursor, [&b](TCursor) { Q_EMIT b.dragCursorChanged(); });
  Announce(a.enabled, now.enabled, [&b](bool v) { Q_EMIT b.enabledChanged(v); });
  Announce(a.visible, now.visible, [&b](bool v) { Q_EMIT b.visibleChanged(v); });
  Announce(a.fen, now.fen, [&b](const QString& v) { Q_EMIT b.fenChanged(v); });
}

}  // namespace zarbel
