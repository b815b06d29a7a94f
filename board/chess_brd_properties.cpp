// The board's published properties: readers and writers in the board's own
// types, and the same properties in the Qt types that forms and Qt's
// property system speak.
#include <zarbelschach/chess_brd.h>
#include <QByteArray>

#include "board/chess_brd_p.h"

namespace zarbel {

// ---- Visual properties: the setters repaint the whole board at once.

bool TChessBrd::AnimateMoves() const {
  return d->animator.AnimateMoves();
}

// The animation settings are stored without a repaint, unlike the visual setters below.
void TChessBrd::SetAnimateMoves(bool value) {
  d->animator.SetAnimateMoves(value);
}

int TChessBrd::AnimationDelay() const {
  return d->animator.AnimationDelay();
}

void TChessBrd::SetAnimationDelay(int value) {
  d->animator.SetAnimationDelay(value);
}

bool TChessBrd::BoardLines() const {
  return d->painter.BoardLines();
}

// Each visual setter stores the value first, so that the full PaintBoard after it (size, border,
// squares and pieces) draws with the new value.
void TChessBrd::SetBoardLines(bool value) {
  d->painter.SetBoardLines(value);
  PaintBoard();
}

const QImage& TChessBrd::BorderBitmap() const {
  return d->painter.BorderBitmap();
}

void TChessBrd::SetBorderBitmap(const QImage& picture) {
  d->painter.SetBorderBitmap(picture);
  PaintBoard();
}

TColor TChessBrd::BorderColor() const {
  return d->painter.BorderColor();
}

void TChessBrd::SetBorderColor(TColor color) {
  d->painter.SetBorderColor(color);
  PaintBoard();
}

const TFont& TChessBrd::CoordFont() const {
  return d->painter.CoordFont();
}

void TChessBrd::SetCoordFont(const TFont& font) {
  d->painter.SetCoordFont(font);
  PaintBoard();
}

const QImage& TChessBrd::CustomPieceSet() const {
  return d->pieces.CustomPieceSet();
}

void TChessBrd::SetCustomPieceSet(const QImage& picture) {
  // When the piece store reports false, the board is not repainted.
  if (!d->pieces.SetCustomPieceSet(picture)) return;
  PaintBoard();
}

CoordSet TChessBrd::DisplayCoords() const {
  return d->painter.DisplayCoords();
}

// Each side in the set gets its labels; an empty set draws none.
void TChessBrd::SetDisplayCoords(CoordSet sides) {
  d->painter.SetDisplayCoords(sides);
  PaintBoard();
}

const TPen& TChessBrd::LineStyle() const {
  return d->painter.LineStyle();
}

void TChessBrd::SetLineStyle(const TPen& pen) {
  // The new pen reaches the canvas pen when PaintBorder copies it during PaintBoard.
  d->painter.SetLineStyle(pen);
  PaintBoard();
}

TColor TChessBrd::SquareColorDark() const {
  return d->painter.SquareColorDark();
}

void TChessBrd::SetSquareColorDark(TColor color) {
  d->painter.SetSquareColorDark(color);
  PaintBoard();
}

TColor TChessBrd::SquareColorLight() const {
  return d->painter.SquareColorLight();
}

void TChessBrd::SetSquareColorLight(TColor color) {
  d->painter.SetSquareColorLight(color);
  PaintBoard();
}

const QImage& TChessBrd::SquareDark() const {
  return d->painter.SquareDark();
}

void TChessBrd::SetSquareDark(const QImage& picture) {
  d->painter.SetSquareDark(picture);
  PaintBoard();
}

const QImage& TChessBrd::SquareLight() const {
  return d->painter.SquareLight();
}

void TChessBrd::SetSquareLight(const QImage& picture) {
  d->painter.SetSquareLight(picture);
  PaintBoard();
}

StandardSet TChessBrd::StandardSize() const {
  return d->pieces.StandardSize();
}

void TChessBrd::SetStandardSize(StandardSet set) {
  d->pieces.SetStandardSize(set);
  PaintBoard();
}

bool TChessBrd::WhiteOnTop() const {
  return d->geometry.WhiteOnTop();
}

// Flipping changes which cell each square maps to and the order of the labels, so everything is
// redrawn.
void TChessBrd::SetWhiteOnTop(bool value) {
  d->geometry.SetWhiteOnTop(value);
  PaintBoard();
}

// ---- Size.

bool TChessBrd::Resizable() const {
  return d->geometry.Resizable();
}

void TChessBrd::SetResizable(bool value) {
  // No repaint: the grip follows the flag at the next mouse move.
  d->geometry.SetResizable(value);
}

int TChessBrd::ResizeMinSize() const {
  return d->geometry.ResizeMinSize();
}

// Stored before ResizeLimitsChanged runs, so that the hook reads the new limit.
void TChessBrd::SetResizeMinSize(int value) {
  d->geometry.SetResizeMinSize(value);
  d->ResizeLimitsChanged();
}

int TChessBrd::ResizeMaxSize() const {
  return d->geometry.ResizeMaxSize();
}

void TChessBrd::SetResizeMaxSize(int value) {
  d->geometry.SetResizeMaxSize(value);
  d->ResizeLimitsChanged();
}

int TChessBrd::SizeOfBorder() const {
  return d->geometry.SizeOfBorder();
}

void TChessBrd::SetSizeOfBorder(int value) {
  d->geometry.SetSizeOfBorder(value);
  // Called after the geometry holds the new value, the same order as for the limits.
  d->SizePropertyChanged();
}

int TChessBrd::SizeOfSquare() const {
  return d->geometry.SizeOfSquare();
}

void TChessBrd::SetSizeOfSquare(int value) {
  d->geometry.SetSizeOfSquare(value);
  d->SizePropertyChanged();
}

// ---- The game's properties.

CastleSet TChessBrd::CastlingAllowed() const {
  return d->game.CastlingAllowed();
}

void TChessBrd::SetCastlingAllowed(CastleSet set) {
  // Written without stopping the engine; a sleeping engine looks again.
  d->game.SetCastlingAllowed(set);
  d->engine.InputsWrittenWithoutStop();
}

int TChessBrd::CurrentMove() const {
  return d->game.CurrentMove();
}

void TChessBrd::SetCurrentMove(int value) {
  // The move number, the en passant square and the side to move are written without the engine
  // notice that the castling rights get.
  d->game.SetCurrentMove(value);
}

Square TChessBrd::EnPassant() const {
  return d->game.EnPassant();
}

void TChessBrd::SetEnPassant(Square sq) {
  d->game.SetEnPassant(sq);
}

QString TChessBrd::Position() const {
  return QString::fromLatin1(d->game.Position());
}

void TChessBrd::SetPosition(const QString& text) {
  // toLatin1 turns characters outside Latin-1 into '?'; the byte count keeps embedded zero bytes.
  const QByteArray bytes = text.toLatin1();
  d->game.SetPosition(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TChessBrd::SetPosition(std::string_view text) {
  d->game.SetPosition(text);
}

bool TChessBrd::WhiteToMove() const {
  return d->game.WhiteToMove();
}

void TChessBrd::SetWhiteToMove(bool white) {
  d->game.SetWhiteToMove(white);
}

// ---- Dragging.

TCursor TChessBrd::DragCursor() const {
  return d->input.DragCursor();
}

void TChessBrd::SetDragCursor(TCursor cursor) {
  d->input.SetDragCursor(cursor);
}

TDragMode TChessBrd::DragMode() const {
  return d->input.DragMode();
}

void TChessBrd::SetDragMode(TDragMode mode) {
  d->input.SetDragMode(mode);
}

// ---- The engine's properties.

bool TChessBrd::ComputerPlaysWhite() const {
  return d->engine.ComputerPlaysWhite();
}

void TChessBrd::SetComputerPlaysWhite(bool value) {
  d->engine.SetComputerPlaysWhite(value);
}

bool TChessBrd::ComputerPlaysBlack() const {
  return d->engine.ComputerPlaysBlack();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
  d->engine.SetComputerPlaysBlack(value);
}

bool TChessBrd::Thinking() const {
  return d->engine.Thinking();
}

// The argument is ignored: the value Thinking returns comes only from the engine.
void TChessBrd::SetThinking(bool) {}

int TChessBrd::SearchDepth() const {
  return d->engine.SearchDepth();
}

void TChessBrd::SetSearchDepth(int depth) {
  d->engine.SetSearchDepth(depth);
}

TThreadPriority TChessBrd::ThinkingPriority() const {
  return d->engine.ThinkingPriority();
}

void TChessBrd::SetThinkingPriority(TThreadPriority priority) {
  d->engine.SetThinkingPriority(priority);
}

// ---- Filling the board's own objects as stored settings are loaded.

void TChessBrd::FillBorderBitmap(const QImage& picture) {
  // The Fill methods store values without any repaint, so loading many settings paints nothing
  // until a later PaintBoard.
  d->painter.SetBorderBitmap(picture);
}

void TChessBrd::FillSquareLight(const QImage& picture) {
  d->painter.SetSquareLight(picture);
}

void TChessBrd::FillSquareDark(const QImage& picture) {
  d->painter.SetSquareDark(picture);
}

void TChessBrd::FillCustomPieceSet(const QImage& picture) {
  // Unlike SetCustomPieceSet, nothing here checks for a result or repaints.
  d->pieces.FillCustomPieceSet(picture);
}

void TChessBrd::FillCoordFont(const TFont& font) {
  d->painter.SetCoordFont(font);
}

// The stored pen reaches the canvas at the next PaintBorder, as with SetLineStyle.
void TChessBrd::FillLineStyle(const TPen& pen) {
  d->painter.SetLineStyle(pen);
}

}  // namespace zarbel
