#include "board/chess_brd.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "board/drag_service.h"

namespace {
bool IsPresent(const QImage& picture) {
  return picture.width() > 0 && picture.height() > 0;
}
}  // namespace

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
      OnThreefoldPosition(game_.OnThreefoldPosition) {
  // The pointer shape at the corner must follow the mouse without a button.
  setMouseTracking(true);
  // The piece images, pen, font and empty pictures are members, made above in
  // the order the board needs them; the built-in set is loaded here, then the
  // images are cut from it.
  LoadStandardSet();
  BuildPieceImages();
  coordFont_.Color = clWhite;
  coordFont_.Name = QStringLiteral("Arial");
  coordFont_.Size = 7;
  coordFont_.Pitch = TFontPitch::fpDefault;
  // Stored directly: the first paint comes with the first show or setter.
  resize(8 * sizeOfSquare_ + 2 * sizeOfBorder_, 8 * sizeOfSquare_ + 2 * sizeOfBorder_);
  game_.ResetGame();
  if (!designMode_) CreateEngine();
}

TChessBrd::~TChessBrd() {
  // Nothing the engine reads may go before the engine itself.
  EndEngine();
  if (DragService* drags = DragService::Existing()) drags->Forget(this);
}

void TChessBrd::SetBoardLines(bool value) {
  boardLines_ = value;
  PaintBoard();
}

void TChessBrd::SetBorderBitmap(const QImage& picture) {
  borderBitmap_ = picture;
  PaintBoard();
}

void TChessBrd::SetBorderColor(TColor color) {
  borderColor_ = color;
  PaintBoard();
}

void TChessBrd::SetCoordFont(const TFont& font) {
  coordFont_ = font;
  PaintBoard();
}

void TChessBrd::SetCustomPieceSet(const QImage& picture) {
  if (IsPresent(picture) && !IsValidPieceSet(picture)) return;
  customPieceSet_ = IsPresent(picture) ? picture : QImage();
  BuildPieceImages();
  PaintBoard();
}

void TChessBrd::SetDisplayCoords(CoordSet sides) {
  displayCoords_ = sides;
  PaintBoard();
}

void TChessBrd::SetLineStyle(const TPen& pen) {
  lineStyle_ = pen;
  PaintBoard();
}

void TChessBrd::FillCoordFont(const QFont& font, TColor color) {
  TFont filled;
  filled.Name = font.family();
  if (font.pixelSize() > 0) {
    filled.SetPixelHeight(font.pixelSize());
  } else {
    filled.Size = static_cast<int>(font.pointSizeF() + 0.5);
  }
  filled.Color = color;
  filled.Pitch = font.fixedPitch() ? TFontPitch::fpFixed : TFontPitch::fpDefault;
  filled.Style = static_cast<std::uint8_t>(
      (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
      (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
  coordFont_ = filled;
}

QString TChessBrd::Position() const {
  return QString::fromLatin1(game_.Position());
}

void TChessBrd::SetPosition(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  game_.SetPosition(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TChessBrd::SetResizeMinSize(int value) {
  resizeMinSize_ = value < resizeMaxSize_ ? value : resizeMaxSize_;
}

void TChessBrd::SetResizeMaxSize(int value) {
  resizeMaxSize_ = value > resizeMinSize_ ? value : resizeMinSize_;
}

void TChessBrd::SetSizeOfBorder(int value) {
  sizeOfBorder_ = value;
  boardLeft_ = value;
  boardTop_ = value;
  SetWidth(
      static_cast<int>(std::clamp<long long>(8LL * sizeOfSquare_ + 2LL * value, 0, kMaxExtent)));
}

void TChessBrd::SetSizeOfSquare(int value) {
  sizeOfSquare_ = value;
  SetWidth(
      static_cast<int>(std::clamp<long long>(8LL * value + 2LL * sizeOfBorder_, 0, kMaxExtent)));
}

void TChessBrd::SetSquareColorDark(TColor color) {
  squareColorDark_ = color;
  PaintBoard();
}

void TChessBrd::SetSquareColorLight(TColor color) {
  squareColorLight_ = color;
  PaintBoard();
}

void TChessBrd::SetSquareDark(const QImage& picture) {
  squareDark_ = picture;
  PaintBoard();
}

void TChessBrd::SetSquareLight(const QImage& picture) {
  squareLight_ = picture;
  PaintBoard();
}

void TChessBrd::SetStandardSize(StandardSet set) {
  standardSize_ = set;
  LoadStandardSet();
  BuildPieceImages();
  PaintBoard();
}

void TChessBrd::SetWhiteOnTop(bool value) {
  whiteOnTop_ = value;
  PaintBoard();
}

void TChessBrd::GetMoveList(QStringList& list) const {
  std::vector<std::string> lines;
  game_.GetMoveList(lines);
  for (const std::string& line : lines) list.append(QString::fromLatin1(line));
}

void TChessBrd::SetWidth(int value) {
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

void TChessBrd::paintEvent(QPaintEvent*) {
  if (surface_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

void TChessBrd::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size() != event->oldSize()) ScheduleFullPaint();
}

void TChessBrd::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    ScheduleFullPaint();
  }
}

void TChessBrd::ScheduleFullPaint() {
  // Like the platform's paint request: it comes later, once, however many
  // size changes happened meanwhile.
  if (paintScheduled_) return;
  paintScheduled_ = true;
  QTimer::singleShot(0, this, &TChessBrd::RunScheduledPaint);
}

void TChessBrd::RunScheduledPaint() {
  paintScheduled_ = false;
  PaintBoard();
}
