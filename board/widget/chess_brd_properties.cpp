// The board's published properties: readers and writers in the board's own
// types, and the same properties in the Qt types that forms and Qt's
// property system speak.
#include <zarbelschach/chess_brd.h>
#include <QByteArray>

#include "board/widget/chess_brd_p.h"

namespace zarbel {

// ---- Visual properties: the setters repaint the whole board at once.

bool TChessBrd::AnimateMoves() const {
  return d->controller.AnimateMoves();
}

// Neither animation setter repaints: the controller keeps AnimateMoves, and the delay lives in the
// animator, which Glide passes to each slide, so both take effect on the next move.
void TChessBrd::SetAnimateMoves(bool value) {
  d->controller.SetAnimateMoves(value);
  d->NotifyChanges();
}

int TChessBrd::AnimationDelay() const {
  return d->animator.AnimationDelay();
}

void TChessBrd::SetAnimationDelay(int value) {
  d->animator.SetAnimationDelay(value);
  d->NotifyChanges();
}

bool TChessBrd::BoardLines() const {
  return d->painter.BoardLines();
}

void TChessBrd::SetBoardLines(bool value) {
  // The painter keeps the value and PaintBoard then draws the whole surface with it; NotifyChanges
  // comes last, so a watcher sees the property only once it is painted.
  d->painter.SetBoardLines(value);
  PaintBoard();
  d->NotifyChanges();
}

const QImage& TChessBrd::BorderBitmap() const {
  return d->painter.BorderBitmap();
}

void TChessBrd::SetBorderBitmap(const QImage& picture) {
  d->painter.SetBorderBitmap(picture);
  PaintBoard();
  d->NotifyChanges();
}

TColor TChessBrd::BorderColor() const {
  return d->painter.BorderColor();
}

void TChessBrd::SetBorderColor(TColor color) {
  d->painter.SetBorderColor(color);
  PaintBoard();
  d->NotifyChanges();
}

const TFont& TChessBrd::CoordFont() const {
  return d->painter.CoordFont();
}

void TChessBrd::SetCoordFont(const TFont& font) {
  d->painter.SetCoordFont(font);
  PaintBoard();
  d->NotifyChanges();
}

const QImage& TChessBrd::CustomPieceSet() const {
  return d->pieces.CustomPieceSet();
}

void TChessBrd::SetCustomPieceSet(const QImage& picture) {
  // When the piece sets report false for the picture, the setter returns at once: nothing is
  // repainted and no change is reported.
  if (!d->pieces.SetCustomPieceSet(picture)) return;
  PaintBoard();
  d->NotifyChanges();
}

CoordSet TChessBrd::DisplayCoords() const {
  return d->painter.DisplayCoords();
}

void TChessBrd::SetDisplayCoords(CoordSet sides) {
  d->painter.SetDisplayCoords(sides);
  PaintBoard();
  d->NotifyChanges();
}

const TPen& TChessBrd::LineStyle() const {
  return d->painter.LineStyle();
}

void TChessBrd::SetLineStyle(const TPen& pen) {
  d->painter.SetLineStyle(pen);
  PaintBoard();
  d->NotifyChanges();
}

TColor TChessBrd::SquareColorDark() const {
  return d->painter.SquareColorDark();
}

void TChessBrd::SetSquareColorDark(TColor color) {
  d->painter.SetSquareColorDark(color);
  PaintBoard();
  d->NotifyChanges();
}

TColor TChessBrd::SquareColorLight() const {
  return d->painter.SquareColorLight();
}

void TChessBrd::SetSquareColorLight(TColor color) {
  d->painter.SetSquareColorLight(color);
  PaintBoard();
  d->NotifyChanges();
}

const QImage& TChessBrd::SquareDark() const {
  return d->painter.SquareDark();
}

void TChessBrd::SetSquareDark(const QImage& picture) {
  d->painter.SetSquareDark(picture);
  PaintBoard();
  d->NotifyChanges();
}

const QImage& TChessBrd::SquareLight() const {
  return d->painter.SquareLight();
}

void TChessBrd::SetSquareLight(const QImage& picture) {
  d->painter.SetSquareLight(picture);
  PaintBoard();
  d->NotifyChanges();
}

StandardSet TChessBrd::StandardSize() const {
  return d->pieces.StandardSize();
}

void TChessBrd::SetStandardSize(StandardSet set) {
  d->pieces.SetStandardSize(set);
  PaintBoard();
  d->NotifyChanges();
}

bool TChessBrd::WhiteOnTop() const {
  return d->geometry.WhiteOnTop();
}

void TChessBrd::SetWhiteOnTop(bool value) {
  // Only the geometry holds the orientation; the full repaint that follows draws the board with
  // the new side on top.
  d->geometry.SetWhiteOnTop(value);
  PaintBoard();
  d->NotifyChanges();
}

// ---- Size.

bool TChessBrd::Resizable() const {
  return d->geometry.Resizable();
}

void TChessBrd::SetResizable(bool value) {
  // Resizable is only stored and reported; unlike the other size properties it starts no refit and
  // sets no new size here.
  d->geometry.SetResizable(value);
  d->NotifyChanges();
}

int TChessBrd::ResizeMinSize() const {
  return d->geometry.ResizeMinSize();
}

void TChessBrd::SetResizeMinSize(int value) {
  // ResizeLimitsChanged acts only with FitToWidget, where the board refits through updateGeometry
  // and a scheduled repaint; without it the new limit is stored and the widget keeps its size.
  d->geometry.SetResizeMinSize(value);
  d->ResizeLimitsChanged();
  d->NotifyChanges();
}

int TChessBrd::ResizeMaxSize() const {
  return d->geometry.ResizeMaxSize();
}

void TChessBrd::SetResizeMaxSize(int value) {
  d->geometry.SetResizeMaxSize(value);
  d->ResizeLimitsChanged();
  d->NotifyChanges();
}

int TChessBrd::SizeOfBorder() const {
  return d->geometry.SizeOfBorder();
}

void TChessBrd::SetSizeOfBorder(int value) {
  // SizeOfBorder and SizeOfSquare share SizePropertyChanged, so both resize the board the same
  // way, and the notification follows the resize.
  d->geometry.SetSizeOfBorder(value);
  d->SizePropertyChanged();
  d->NotifyChanges();
}

int TChessBrd::SizeOfSquare() const {
  return d->geometry.SizeOfSquare();
}

void TChessBrd::SetSizeOfSquare(int value) {
  d->geometry.SetSizeOfSquare(value);
  d->SizePropertyChanged();
  d->NotifyChanges();
}

// ---- The game's properties.

CastleSet TChessBrd::CastlingAllowed() const {
  return d->game.CastlingAllowed();
}

void TChessBrd::SetCastlingAllowed(CastleSet set) {
  // Written without stopping the engine; a sleeping engine looks again.
  d->game.SetCastlingAllowed(set);
  d->engine.InputsWrittenWithoutStop();
  d->NotifyChanges();
}

int TChessBrd::CurrentMove() const {
  return d->game.CurrentMove();
}

void TChessBrd::SetCurrentMove(int value) {
  // Only the game is written here; unlike the castling rights, the engine link is not told that
  // its inputs changed.
  d->game.SetCurrentMove(value);
  d->NotifyChanges();
}

Square TChessBrd::EnPassant() const {
  return d->game.EnPassant();
}

void TChessBrd::SetEnPassant(Square sq) {
  d->game.SetEnPassant(sq);
  d->NotifyChanges();
}

QString TChessBrd::Position() const {
  // Position text crosses as Latin-1 both ways, fromLatin1 here and toLatin1 in the writer, so
  // Latin-1 text survives a round trip unchanged.
  return QString::fromLatin1(d->game.Position());
}

void TChessBrd::SetPosition(const QString& text) {
  // Characters outside Latin-1 are not kept by toLatin1. The view points into `bytes`, which lives
  // until the function returns and so outlasts the call to SetPosition; the size is cast because
  // QByteArray's size is signed.
  const QByteArray bytes = text.toLatin1();
  d->game.SetPosition(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  d->NotifyChanges();
}

// The text reaches the game as it is, with no conversion.
void TChessBrd::SetPosition(std::string_view text) {
  d->game.SetPosition(text);
  d->NotifyChanges();
}

bool TChessBrd::WhiteToMove() const {
  return d->game.WhiteToMove();
}

void TChessBrd::SetWhiteToMove(bool white) {
  d->game.SetWhiteToMove(white);
  d->NotifyChanges();
}

// ---- Dragging.

TCursor TChessBrd::DragCursor() const {
  // The drag cursor is kept by the mouse input, which DragCursorShape also reads when the drag
  // service asks for the pointer.
  return d->input.DragCursor();
}

void TChessBrd::SetDragCursor(TCursor cursor) {
  d->input.SetDragCursor(cursor);
  d->NotifyChanges();
}

TDragMode TChessBrd::DragMode() const {
  return d->input.DragMode();
}

void TChessBrd::SetDragMode(TDragMode mode) {
  d->input.SetDragMode(mode);
  d->NotifyChanges();
}

// ---- The engine's properties.

bool TChessBrd::ComputerPlaysWhite() const {
  return d->engine.ComputerPlaysWhite();
}

void TChessBrd::SetComputerPlaysWhite(bool value) {
  d->engine.SetComputerPlaysWhite(value);
  d->NotifyChanges();
}

bool TChessBrd::ComputerPlaysBlack() const {
  return d->engine.ComputerPlaysBlack();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
  d->engine.SetComputerPlaysBlack(value);
  d->NotifyChanges();
}

bool TChessBrd::Thinking() const {
  return d->engine.Thinking();
}

void TChessBrd::SetThinking(bool) {}

int TChessBrd::SearchDepth() const {
  return d->engine.SearchDepth();
}

void TChessBrd::SetSearchDepth(int depth) {
  d->engine.SetSearchDepth(depth);
  d->NotifyChanges();
}

TThreadPriority TChessBrd::ThinkingPriority() const {
  return d->engine.ThinkingPriority();
}

void TChessBrd::SetThinkingPriority(TThreadPriority priority) {
  d->engine.SetThinkingPriority(priority);
  d->NotifyChanges();
}

// ---- Filling the board's own objects as stored settings are loaded.

void TChessBrd::FillBorderBitmap(const QImage& picture) {
  // The Fill writers load stored settings into the same objects as the Set writers, but they call
  // no PaintBoard, so the picture changes only at the next full repaint.
  d->painter.SetBorderBitmap(picture);
  d->NotifyChanges();
}

void TChessBrd::FillSquareLight(const QImage& picture) {
  d->painter.SetSquareLight(picture);
  d->NotifyChanges();
}

void TChessBrd::FillSquareDark(const QImage& picture) {
  d->painter.SetSquareDark(picture);
  d->NotifyChanges();
}

void TChessBrd::FillCustomPieceSet(const QImage& picture) {
  // The piece sets' own fill call is used, and there is no result to check as in
  // SetCustomPieceSet.
  d->pieces.FillCustomPieceSet(picture);
  d->NotifyChanges();
}

void TChessBrd::FillCoordFont(const TFont& font) {
  d->painter.SetCoordFont(font);
  d->NotifyChanges();
}

void TChessBrd::FillLineStyle(const TPen& pen) {
  d->painter.SetLineStyle(pen);
  d->NotifyChanges();
}

}  // namespace zarbel
