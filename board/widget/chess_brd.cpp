/*
 * A board widget whose work is done by a private part holding the game, the engine controller, the
 * geometry, the painter, the piece sets, the input handler and the floating image; most public
 * calls forward to one of these. Painting is deferred: a size change, the first show and a new
 * screen ratio call ScheduleFullPaint, which folds any number of requests into one PaintBoard on a
 * later turn of the event loop. PaintBoard paints the whole board into an off-screen surface, and
 * paintEvent only copies that surface onto the widget. Outside design mode the constructor starts
 * the engine, and the destructor ends it before anything else.
 */
#include <zarbelschach/chess_brd.h>

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "board/widget/chess_brd_p.h"
#include "toolkit/drag_service.h"
#include "toolkit/screen_watch.h"

namespace zarbel {

// The width and height setters clamp to the widget's limit, and the geometry must accept the same
// range.
static_assert(TChessBrd::kMaxExtent == BoardGeometry::kMaxExtent);

// The last argument lets the input handler change the width through SetWidth, so that setter's
// clamping and repaint apply.
TChessBrdPrivate::TChessBrdPrivate(TChessBrd& board, bool designMode)
    : q(board),
      designMode(designMode),
      input(board, *this, board,
            BoardInputEvents{board, onClick, onDblClick, onDragDrop, onDragOver, onEndDrag,
                             onStartDrag, onMouseDown, onMouseMove, onMouseUp},
            geometry, painter, pieces, controller, floating,
            [](QWidget& widget, int width) { static_cast<TChessBrd&>(widget).SetWidth(width); }) {}

void TChessBrdPrivate::ScheduleFullPaint() {
  // Requests made before the timer fires add nothing; for example, a resize followed by a first
  // show gives a single PaintBoard. The flag is cleared before painting, so a request made during
  // the paint schedules a new one.
  if (paintScheduled) return;
  paintScheduled = true;
  // With the widget as context, the timer's functor is not run once the widget is destroyed.
  QTimer::singleShot(0, &q, [this] {
    paintScheduled = false;
    q.PaintBoard();
  });
}

TChessBrd::TChessBrd(QWidget* parent, bool designMode)
    : QWidget(parent),
      d(std::make_unique<TChessBrdPrivate>(*this, designMode)),
      OnCapture(d->game.OnCapture),
      OnCastle(d->game.OnCastle),
      OnCheck(d->game.OnCheck),
      OnDraw(d->game.OnDraw),
      OnIllegalMove(d->game.OnIllegalMove),
      OnLegalMove(d->game.OnLegalMove),
      OnMate(d->game.OnMate),
      OnNoMatingMaterial(d->game.OnNoMatingMaterial),
      OnPaint(d->game.OnPaint),
      OnPromotion(d->game.OnPromotion),
      OnStaleMate(d->game.OnStaleMate),
      OnThreefoldPosition(d->game.OnThreefoldPosition),
      OnClick(d->onClick),
      OnDblClick(d->onDblClick),
      OnDragDrop(d->onDragDrop),
      OnDragOver(d->onDragOver),
      OnEndDrag(d->onEndDrag),
      OnStartDrag(d->onStartDrag),
      OnMouseDown(d->onMouseDown),
      OnMouseMove(d->onMouseMove),
      OnMouseUp(d->onMouseUp) {
  // The drag service finds the board's client role through the widget.
  DragService::Attach(this, d.get());
  d->ConnectSignals();
  d->input.SetExtras(&d->extras);
  // The pointer shape at the corner must follow the mouse without a button.
  setMouseTracking(true);
  // Stored directly: the first paint comes with the first show or setter.
  resize(d->geometry.Side(), d->geometry.Side());
  d->AdoptSizePolicy();
  // On a screen of another ratio everything is redrawn.
  new ScreenWatch(*this, [this] { d->ScheduleFullPaint(); });
  d->game.ResetGame();
  if (!d->designMode) d->controller.StartEngine();
  // Notifications tell of changes from here on.
  d->controller.TakeCurrentValuesAsTold();
}

TChessBrd::~TChessBrd() {
  // Nothing the engine reads may go before the engine itself.
  d->controller.EndEngine();
  // Removes the drag service's link to this board's client role, which the constructor attached.
  if (DragService* drags = DragService::Existing()) drags->Forget(d.get());
}

bool TChessBrd::DesignMode() const {
  return d->designMode;
}

// ---- Painting.

void TChessBrd::PaintBoard() {
  // In design mode neither the OnPaint handler nor the painted signal is called.
  if (!d->designMode) {
    if (OnPaint) OnPaint(this);
    Q_EMIT painted();
  }
  // The engine's thinking is resumed by the first paint only.
  if (!d->firstPaintDone) {
    d->firstPaintDone = true;
    ResumeThinking();
  }
  // The size is settled before the squares are measured, and the squares are sized before anything
  // is painted; the extras and the change notifications come after the surface is complete.
  d->NormaliseSize();
  d->pieces.SetSquares(d->geometry.SizeOfSquare(), d->geometry.FitToWidget());
  d->painter.PaintAll();
  d->extras.Painted();
  d->ApplyChosenSize();
  d->NotifyChanges();
}

void TChessBrd::PaintBorder() {
  d->painter.PaintBorder();
}

void TChessBrd::PaintSquares() {
  d->painter.PaintSquares();
}

void TChessBrd::PaintPieces() {
  d->painter.PaintPieces();
}

void TChessBrd::PaintSquare(Square sq) {
  d->painter.PaintSquare(sq);
}

void TChessBrd::DrawPiece(Square sq, char letter) {
  d->painter.DrawPiece(sq, letter);
}

void TChessBrd::DrawGridLines() {
  d->painter.DrawGridLines();
}

const QImage& TChessBrd::Surface() const {
  return d->painter.Surface();
}

bool TChessBrd::FirstPaintDone() const {
  return d->firstPaintDone;
}

// ---- Geometry.

int TChessBrd::BoardLeft() const {
  return d->geometry.Origin().x() + d->geometry.BoardLeft();
}

int TChessBrd::BoardTop() const {
  return d->geometry.Origin().y() + d->geometry.BoardTop();
}

void TChessBrd::SetWidth(int value) {
  // For example, -5 becomes 0; a value equal to the current width returns without clearing the
  // held size or repainting.
  value = std::clamp(value, 0, kMaxExtent);
  if (value == width()) return;
  d->heldSize = QSize();
  // A layout keeps the size the board holds: the new one, for this repaint.
  if (d->holdingOwnSize) d->HoldOwnSize(QSize(value, height()));
  resize(value, height());
  d->ScheduleFullPaint();
}

void TChessBrd::SetHeight(int value) {
  value = std::clamp(value, 0, kMaxExtent);
  if (value == height()) return;
  d->heldSize = QSize();
  if (d->holdingOwnSize) d->HoldOwnSize(QSize(width(), value));
  resize(width(), value);
  d->ScheduleFullPaint();
}

Square TChessBrd::PixelToSquare(int x, int y) const {
  return d->geometry.PixelToSquare(x, y);
}

QPoint TChessBrd::SquareToPixel(Square sq) const {
  return d->geometry.SquareToPixel(sq);
}

// ---- Piece sets.

bool TChessBrd::IsValidPieceSet(const QImage& picture) {
  return PieceSets::IsValidPieceSet(picture);
}

int TChessBrd::PieceImageIndex(char letter) const {
  return d->pieces.PieceImageIndex(letter);
}

int TChessBrd::PieceImageSize() const {
  return d->pieces.PieceImageSize();
}

void TChessBrd::DrawPieceImage(char letter, int x, int y) {
  d->painter.DrawPieceImage(letter, x, y);
}

// ---- Mouse input.

Square TChessBrd::DragFromSquare() const {
  return d->input.DragFromSquare();
}

Square TChessBrd::DropSquare() const {
  return d->input.DropSquare();
}

bool TChessBrd::Resizing() const {
  return d->input.Resizing();
}

TCursor TChessBrd::Cursor() const {
  return d->input.Cursor();
}

void TChessBrd::SetCursor(TCursor cursor) {
  d->input.SetCursor(cursor);
}

// ---- Game operations.

void TChessBrd::NewGame() {
  d->controller.NewGame();
}

// Unlike NewGame, this resets the game directly, without the controller, and then announces the
// changes.
void TChessBrd::ResetGame() {
  d->game.ResetGame();
  d->NotifyChanges();
}

bool TChessBrd::IsLegalMove(Square from, Square to) const {
  return d->game.IsLegalMove(from, to);
}

bool TChessBrd::DoMove(Square from, Square to) {
  return d->game.DoMove(from, to);
}

bool TChessBrd::MakeMove(Square from, Square to) {
  return d->controller.MakeMove(from, to);
}

void TChessBrd::GetMoveList(QStringList& list) const {
  std::vector<std::string> lines;
  d->game.GetMoveList(lines);
  // Lines are appended as Latin-1 text, and whatever `list` already holds stays.
  for (const std::string& line : lines) list.append(QString::fromLatin1(line));
}

void TChessBrd::GetMoveList(std::vector<std::string>& list) const {
  d->game.GetMoveList(list);
}

bool TChessBrd::TakeBackMove() {
  return d->controller.TakeBackMove();
}

bool TChessBrd::GoToMove(int moveNumber, bool white) {
  return d->controller.GoToMove(moveNumber, white);
}

bool TChessBrd::GameOver() const {
  return d->game.GameOver();
}

char TChessBrd::PromotionPiece() const {
  return d->game.PromotionPiece();
}

void TChessBrd::SetPromotionPiece(char letter) {
  d->game.SetPromotionPiece(letter);
}

// ---- Engine.

void TChessBrd::StopThinking() {
  d->engine.StopThinking();
}

void TChessBrd::ResumeThinking() {
  d->engine.ResumeThinking();
}

// ---- Qt's events.

void TChessBrd::paintEvent(QPaintEvent*) {
  const QImage& surface = d->painter.Surface();
  // A surface painted for another screen is shown until it is painted anew.
  if (d->painter.Grid().Ratio() != DeviceGrid(devicePixelRatioF()).Ratio()) {
    d->ScheduleFullPaint();
  }
  // Before the first full paint there is no surface, and nothing is drawn.
  if (surface.isNull()) return;
  QPainter painter(this);
  // Device pixels of the surface are the widget's device pixels; the board
  // lies at its origin (centred when a layout gives it more room).
  painter.drawImage(d->geometry.Origin(), surface);
}

bool TChessBrd::event(QEvent* event) {
  // The base class handles the event first; changes of the enabled or shown state are announced
  // after it.
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      d->NotifyChanges();
      break;
    default:
      break;
  }
  return handled;
}

void TChessBrd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize event that keeps the size causes no repaint.
  if (event->size() != event->oldSize()) d->ScheduleFullPaint();
}

void TChessBrd::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show schedules a paint; later shows display the surface that is kept.
  if (!d->shownOnce) {
    d->shownOnce = true;
    d->ScheduleFullPaint();
  }
}

void TChessBrd::mousePressEvent(QMouseEvent* event) {
  d->input.Press(*event);
}

void TChessBrd::mouseDoubleClickEvent(QMouseEvent* event) {
  d->input.DoubleClick(*event);
}

void TChessBrd::mouseMoveEvent(QMouseEvent* event) {
  d->input.Move(*event);
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* event) {
  d->input.Release(*event);
}

}  // namespace zarbel
