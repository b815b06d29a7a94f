/*
 * A QWidget chess board that ties together the game model, geometry, painter, piece images, engine
 * thread and mouse input held as members. Appearance setters hand the value to one component and
 * repaint at once through PaintBoard; size, show and screen changes go through ScheduleFullPaint
 * instead, which merges every request of one event loop turn into a single later PaintBoard.
 * PaintBoard runs the OnPaint hook, lets the engine resume after the first paint, squares the
 * widget and paints everything into the painter's off-screen surface, which paintEvent only copies
 * to the window. The engine runs from construction (outside design mode) until the destructor ends
 * it first.
 */
#include "board/chess_brd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/drag_service.h"
#include "toolkit/screen_watch.h"

namespace zarbel {

// The public OnX events bind to the game model's own event fields, so assigning a handler here
// sets it where the game raises it; input_ receives the mouse events and shares the same
// components.
TChessBrd::TChessBrd(QWidget* parent, bool designMode)
    : QWidget(parent),
      designMode_(designMode),
      game_(*this, *this, this),
      OnCapture(game_.OnCapture),
      OnCastle(game_.OnCastle),
      OnCheck(game_.OnCheck),
      OnDraw(game_.OnDraw),
      OnIllegalMove(game_.OnIllegalMove),
      OnLegalMove(game_.OnLegalMove),
      OnMate(game_.OnMate),
      OnNoMatingMaterial(game_.OnNoMatingMaterial),
      OnPaint(game_.OnPaint),
      OnPromotion(game_.OnPromotion),
      OnStaleMate(game_.OnStaleMate),
      OnThreefoldPosition(game_.OnThreefoldPosition),
      input_(*this, *this, *this,
             BoardInputEvents{OnClick, OnDblClick, OnDragDrop, OnDragOver, OnEndDrag, OnStartDrag,
                              OnMouseDown, OnMouseMove, OnMouseUp},
             geometry_, painter_, pieces_, game_, engine_, floating_,
             [](QWidget& board, int width) { static_cast<TChessBrd&>(board).SetWidth(width); }) {
  // The pointer shape at the corner must follow the mouse without a button.
  setMouseTracking(true);
  // Stored directly: the first paint comes with the first show or setter.
  resize(geometry_.Side(), geometry_.Side());
  // On a screen of another ratio everything is redrawn.
  new ScreenWatch(*this, [this] { ScheduleFullPaint(); });
  // The game starts in a fresh position before the engine thread exists; in design mode no engine
  // thread is started at all.
  game_.ResetGame();
  if (!designMode_) engine_.Start();
}

TChessBrd::~TChessBrd() {
  // Nothing the engine reads may go before the engine itself.
  engine_.End();
  // The drag service is only asked to forget the board when one already exists; none is created
  // here.
  if (DragService* drags = DragService::Existing()) drags->Forget(this);
}

void TChessBrd::SetBoardLines(bool value) {
  painter_.SetBoardLines(value);
  PaintBoard();
}

void TChessBrd::SetBorderBitmap(const QImage& picture) {
  painter_.SetBorderBitmap(picture);
  PaintBoard();
}

void TChessBrd::SetBorderColor(TColor color) {
  painter_.SetBorderColor(color);
  PaintBoard();
}

void TChessBrd::SetCoordFont(const TFont& font) {
  painter_.SetCoordFont(font);
  PaintBoard();
}

void TChessBrd::SetCustomPieceSet(const QImage& picture) {
  // A picture the piece store rejects leaves the board as it was, without a repaint.
  if (!pieces_.SetCustomPieceSet(picture)) return;
  PaintBoard();
}

void TChessBrd::SetDisplayCoords(CoordSet sides) {
  painter_.SetDisplayCoords(sides);
  PaintBoard();
}

void TChessBrd::SetLineStyle(const TPen& pen) {
  painter_.SetLineStyle(pen);
  PaintBoard();
}

namespace {

// The property types mirror the board's own, value for value.
static_assert(TChessBrd::SizeOrvan40 == static_cast<int>(StandardSet::SizeOrvan40));
static_assert(TChessBrd::tpTimeCritical == static_cast<int>(TThreadPriority::tpTimeCritical));
static_assert(TChessBrd::psInsideFrame == static_cast<int>(TPenStyle::psInsideFrame));
static_assert(TChessBrd::pmNotXor == static_cast<int>(TPenMode::pmNotXor));
static_assert(TChessBrd::CoordSides(TChessBrd::West | TChessBrd::North | TChessBrd::East |
                                    TChessBrd::South)
                  .toInt() == CoordSet::All().Bits());
static_assert(CoordSet({DisplayCoords::South}).Bits() == TChessBrd::South);
static_assert(CastleSet({CanStillCastle::BlackQueenSide}).Bits() == TChessBrd::BlackQueenSide);
static_assert(CastleSet({CanStillCastle::WhiteQueenSide}).Bits() == TChessBrd::WhiteQueenSide);

// What a QFont says of a TFont's fields: family, size (pixels where the font
// has them, else points), style bits and fixed pitch. A font without fixed
// pitch leaves a variable pitch as it is and turns a fixed one into the default.
TFont ToTFont(const QFont& font, const TFont& base) {
  // Fields the QFont has no say in, such as the colour, come from base unchanged.
  TFont result = base;
  result.Name = font.family();
  if (font.pixelSize() > 0) {
    result.SetPixelHeight(font.pixelSize());
  } else {
    // A QFont set in points reports pixelSize -1, so the point size is used, rounded: 10.6 points
    // gives 11.
    result.Size = static_cast<int>(font.pointSizeF() + 0.5);
  }
  if (font.fixedPitch()) {
    result.Pitch = TFontPitch::fpFixed;
  } else if (result.Pitch == TFontPitch::fpFixed) {
    result.Pitch = TFontPitch::fpDefault;
  }
  result.Style = static_cast<std::uint8_t>(
      (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
      (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
  return result;
}

}  // namespace

void TChessBrd::FillCoordFont(const QFont& font, TColor color) {
  // A fresh TFont, so everything but the colour comes from the QFont.
  TFont filled;
  filled.Color = color;
  painter_.SetCoordFont(ToTFont(font, filled));
}

QFont TChessBrd::CoordFontQt() const {
  const TFont& font = CoordFont();
  QFont result(font.Name);
  // A stored size of 0 or less becomes 1 point, since QFont needs a positive size.
  result.setPointSize(std::max(font.Size, 1));
  // Only a fixed pitch is asked for; otherwise the font matcher is left free.
  if (font.Pitch == TFontPitch::fpFixed) result.setFixedPitch(true);
  result.setBold((font.Style & fsBold) != 0);
  result.setItalic((font.Style & fsItalic) != 0);
  result.setUnderline((font.Style & fsUnderline) != 0);
  result.setStrikeOut((font.Style & fsStrikeOut) != 0);
  return result;
}

void TChessBrd::setCoordFont(const QFont& font) {
  // Built on the current font, so its colour and other fields survive.
  SetCoordFont(ToTFont(font, CoordFont()));
}

void TChessBrd::setCoordFontColor(const QColor& color) {
  TFont font = CoordFont();
  font.Color = TColor::FromQColor(color);
  SetCoordFont(font);
}

void TChessBrd::setLineStyleColor(const QColor& color) {
  TPen pen = LineStyle();
  pen.Color = TColor::FromQColor(color);
  SetLineStyle(pen);
}

void TChessBrd::setLineStyleWidth(int width) {
  TPen pen = LineStyle();
  pen.Width = width;
  SetLineStyle(pen);
}

void TChessBrd::setLineStyleStyle(PenStyle style) {
  TPen pen = LineStyle();
  pen.Style = static_cast<TPenStyle>(static_cast<std::uint8_t>(style));
  SetLineStyle(pen);
}

void TChessBrd::setLineStyleMode(PenMode mode) {
  TPen pen = LineStyle();
  pen.Mode = static_cast<TPenMode>(static_cast<std::uint8_t>(mode));
  SetLineStyle(pen);
}

QString TChessBrd::Position() const {
  return QString::fromLatin1(game_.Position());
}

void TChessBrd::SetPosition(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  game_.SetPosition(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TChessBrd::SetSizeOfBorder(int value) {
  geometry_.SetSizeOfBorder(value);
  // The new side reaches the widget through SetWidth, which clamps it and schedules the full
  // paint.
  SetWidth(geometry_.Side());
}

void TChessBrd::SetSizeOfSquare(int value) {
  geometry_.SetSizeOfSquare(value);
  SetWidth(geometry_.Side());
}

void TChessBrd::SetSquareColorDark(TColor color) {
  painter_.SetSquareColorDark(color);
  PaintBoard();
}

void TChessBrd::SetSquareColorLight(TColor color) {
  painter_.SetSquareColorLight(color);
  PaintBoard();
}

void TChessBrd::SetSquareDark(const QImage& picture) {
  painter_.SetSquareDark(picture);
  PaintBoard();
}

void TChessBrd::SetSquareLight(const QImage& picture) {
  painter_.SetSquareLight(picture);
  PaintBoard();
}

void TChessBrd::SetStandardSize(StandardSet set) {
  pieces_.SetStandardSize(set);
  PaintBoard();
}

void TChessBrd::SetWhiteOnTop(bool value) {
  geometry_.SetWhiteOnTop(value);
  PaintBoard();
}

void TChessBrd::GetMoveList(QStringList& list) const {
  std::vector<std::string> lines;
  game_.GetMoveList(lines);
  for (const std::string& line : lines) list.append(QString::fromLatin1(line));
}

void TChessBrd::SetWidth(int value) {
  // Clamped to 0..kMaxExtent; an unchanged width returns without scheduling a paint. Only the
  // width changes here: NormaliseSize squares the widget on the next paint.
  value = std::clamp(value, 0, kMaxExtent);
  if (value == width()) return;
  resize(value, height());
  ScheduleFullPaint();
}

void TChessBrd::SetHeight(int value) {
  value = std::clamp(value, 0, kMaxExtent);
  if (value == height()) return;
  resize(width(), value);
  ScheduleFullPaint();
}

void TChessBrd::PaintBoard() {
  // OnPaint is raised only outside design mode and before the board is drawn.
  if (!designMode_ && OnPaint) OnPaint(this);
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    // The engine's thinking waits for the first paint, so its first move never comes before the
    // board is on screen.
    ResumeThinking();
  }
  // Squared first, so the surface is painted for the widget's final size.
  NormaliseSize();
  painter_.PaintAll();
}

void TChessBrd::NormaliseSize() {
  // When the fitted side differs from either extent, the widget is resized and another pass is
  // queued; that pass finds it square and stops.
  const int side = geometry_.FitSquares(width(), height());
  if (side != width() || side != height()) {
    resize(side, side);
    ScheduleFullPaint();
  }
}

void TChessBrd::paintEvent(QPaintEvent*) {
  const QImage& surface = painter_.Surface();
  // A surface painted for another screen is shown until it is painted anew.
  if (painter_.Grid().Ratio() != DeviceGrid(devicePixelRatioF()).Ratio()) ScheduleFullPaint();
  // Before the first paint the surface is null and nothing is drawn.
  if (surface.isNull()) return;
  QPainter painter(this);
  // Device pixels of the surface are the widget's device pixels.
  painter.drawImage(0, 0, surface);
}

void TChessBrd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Resizes that keep the size queue nothing.
  if (event->size() != event->oldSize()) ScheduleFullPaint();
}

void TChessBrd::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show paints, which is the first paint the constructor relies on.
  if (!shownOnce_) {
    shownOnce_ = true;
    ScheduleFullPaint();
  }
}

void TChessBrd::mousePressEvent(QMouseEvent* event) {
  input_.Press(*event);
}

void TChessBrd::mouseDoubleClickEvent(QMouseEvent* event) {
  input_.DoubleClick(*event);
}

void TChessBrd::mouseMoveEvent(QMouseEvent* event) {
  input_.Move(*event);
}

void TChessBrd::mouseReleaseEvent(QMouseEvent* event) {
  input_.Release(*event);
}

void TChessBrd::ScheduleFullPaint() {
  // Requests made while a paint is pending are merged into it.
  if (paintScheduled_) return;
  paintScheduled_ = true;
  // The zero timer runs after the events in hand, and is dropped if the board is destroyed first
  // because the board is its receiver.
  QTimer::singleShot(0, this, &TChessBrd::RunScheduledPaint);
}

void TChessBrd::RunScheduledPaint() {
  // Cleared before painting, so a resize made by NormaliseSize during this pass can queue the next
  // one.
  paintScheduled_ = false;
  PaintBoard();
}

}  // namespace zarbel
