#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "board/chess_brd.h"

namespace {

bool IsPresent(const QImage& picture) {
  return picture.width() > 0 && picture.height() > 0;
}

// Board arithmetic runs in 64 bits, so that no stored value can overflow it;
// coordinates go to the painter limited to a range well beyond the surface,
// which keeps everything that lies outside the surface outside it.
int ClampToInt(long long v) {
  return static_cast<int>(
      std::clamp<long long>(v, -TChessBrd::kMaxExtent * 4LL, TChessBrd::kMaxExtent * 4LL));
}

QPoint Pt(long long x, long long y) {
  return QPoint(ClampToInt(x), ClampToInt(y));
}

// The rectangle from (left, top) up to, not including, (right, bottom).
QRect RectBetween(long long left, long long top, long long right, long long bottom) {
  const int l = ClampToInt(left);
  const int t = ClampToInt(top);
  return QRect(l, t, ClampToInt(right) - l, ClampToInt(bottom) - t);
}

// A line from `from` towards `to` without `to` itself, so that the corner of
// a closed frame is drawn once and lines end where the grid ends.
void LineWithoutEnd(QPainter& painter, QPoint from, QPoint to) {
  if (from == to) return;
  QPoint end = to;
  if (from.x() == to.x()) {
    end.ry() += to.y() > from.y() ? -1 : 1;
  } else if (from.y() == to.y()) {
    end.rx() += to.x() > from.x() ? -1 : 1;
  }
  painter.drawLine(from, end);
}

}  // namespace

QPoint TChessBrd::ScreenCell(Square sq) const {
  const int c = EngineIndex(sq) % 8;
  const int r = EngineIndex(sq) / 8;
  return whiteOnTop_ ? QPoint(7 - c, 7 - r) : QPoint(c, r);
}

QRect TChessBrd::SquareRect(Square sq) const {
  const QPoint cell = ScreenCell(sq);
  return QRect(ClampToInt(boardLeft_ + static_cast<long long>(cell.x()) * sizeOfSquare_),
               ClampToInt(boardTop_ + static_cast<long long>(cell.y()) * sizeOfSquare_),
               sizeOfSquare_, sizeOfSquare_);
}

Square TChessBrd::PixelToSquare(int x, int y) const {
  // Without room for squares no pixel belongs to one; this check also keeps
  // the divisions below away from zero.
  if (sizeOfSquare_ <= 0) return Square::None;
  const long long span = 8LL * sizeOfSquare_;
  const long long dx = static_cast<long long>(x) - boardLeft_;
  const long long dy = static_cast<long long>(y) - boardTop_;
  if (dx < 0 || dx >= span || dy < 0 || dy >= span) return Square::None;
  long long col = std::min(dx / sizeOfSquare_, 7LL);
  long long row = std::min(dy / sizeOfSquare_, 7LL);
  if (whiteOnTop_) {
    col = 7 - col;
    row = 7 - row;
  }
  return SquareOfEngineIndex(static_cast<int>(row * 8 + col));
}

QPoint TChessBrd::SquareToPixel(Square sq) const {
  if (!IsBoardSquare(sq)) return QPoint(boardLeft_, boardTop_);
  const QPoint cell = ScreenCell(sq);
  return QPoint(ClampToInt(boardLeft_ + static_cast<long long>(cell.x()) * sizeOfSquare_),
                ClampToInt(boardTop_ + static_cast<long long>(cell.y()) * sizeOfSquare_));
}

void TChessBrd::PaintBoard() {
  if (!designMode_ && OnPaint) OnPaint(this);
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    ResumeThinking();
  }
  NormaliseSize();
  EnsureSurfaceSize();
  PaintBorder();
  PaintSquares();
  PaintPieces();
  update();
}

void TChessBrd::NormaliseSize() {
  // The square size follows the mean of width and height; a size without room
  // for squares keeps squares of size 0 and paints the frame only.
  const long long mean = (static_cast<long long>(width()) + height()) / 2;
  const long long room = mean - 2LL * sizeOfBorder_;
  sizeOfSquare_ = static_cast<int>(std::max(0LL, room / 8));
  const int side = static_cast<int>(
      std::clamp<long long>(8LL * sizeOfSquare_ + 2LL * sizeOfBorder_, 0, kMaxExtent));
  if (side != width() || side != height()) {
    resize(side, side);
    ScheduleFullPaint();
  }
}

void TChessBrd::EnsureSurfaceSize() {
  if (surface_.size() == size()) return;
  if (width() <= 0 || height() <= 0) {
    surface_ = QImage();
    return;
  }
  surface_ = QImage(size(), QImage::Format_RGB32);
  surface_.fill(Qt::black);
}

void TChessBrd::FillOrTile(QPainter& painter, const QImage& picture, TColor color,
                           TextureCache& cache) {
  // Textures are laid from the control's top-left corner, so each square
  // shows the part of the texture that lies under it.
  const QRect all(0, 0, surface_.width(), surface_.height());
  if (IsPresent(picture)) {
    if (cache.key != picture.cacheKey()) {
      cache.brush = QBrush(picture.convertToFormat(QImage::Format_RGB32));
      cache.key = picture.cacheKey();
    }
    painter.setBrushOrigin(0, 0);
    painter.fillRect(all, cache.brush);
  } else {
    painter.fillRect(all, ToQColor(color));
  }
}

void TChessBrd::PaintBorder() {
  if (surface_.isNull()) return;
  const long long w = width();
  const long long h = height();
  const long long b = sizeOfBorder_;
  QPainter painter(&surface_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  QRegion ring(0, 0, width(), height());
  if (w - 2 * b > 0 && h - 2 * b > 0) ring -= QRegion(RectBetween(b, b, w - b, h - b));
  painter.setClipRegion(ring);
  FillOrTile(painter, borderBitmap_, borderColor_, borderTexture_);
  if (sizeOfSquare_ > 0) DrawLabels(painter);

  canvasPen_ = lineStyle_;
  ApplyPen(painter, canvasPen_);
  // Both frames are squares of the width's extent.
  const QPoint outer[] = {Pt(0, 0), Pt(w - 1, 0), Pt(w - 1, w - 1), Pt(0, w - 1), Pt(0, 0)};
  for (int i = 0; i < 4; ++i) LineWithoutEnd(painter, outer[i], outer[i + 1]);
  const QPoint inner[] = {Pt(b - 1, b - 1), Pt(w - b, b - 1), Pt(w - b, w - b), Pt(b - 1, w - b),
                          Pt(b - 1, b - 1)};
  for (int i = 0; i < 4; ++i) LineWithoutEnd(painter, inner[i], inner[i + 1]);
}

void TChessBrd::DrawLabels(QPainter& painter) {
  if (displayCoords_.Empty()) return;
  const long long w = width();
  const long long h = height();
  const long long s = sizeOfSquare_;
  const long long b = sizeOfBorder_;
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setFont(ToQFont(coordFont_));
  painter.setPen(ToQColor(coordFont_.Color));
  const QFontMetrics metrics = painter.fontMetrics();
  const int ascent = metrics.ascent();
  // The font's nominal size stands in for the text's extent when centring,
  // as the labels were always placed; the quarter height lifts the letters.
  const long long p = coordFont_.Size;
  const long long o = (s - p) / 2;
  const long long e = (b - p) / 2 + 1;
  const long long q = metrics.height() / 4;
  const char* letters = whiteOnTop_ ? "HGFEDCBA" : "ABCDEFGH";
  auto textAt = [&](long long x, long long y, const QString& text) {
    painter.drawText(Pt(x, y + ascent), text);
  };
  for (int i = 0; i <= 7; ++i) {
    const QString digit = QString::number(whiteOnTop_ ? i + 1 : 8 - i);
    const QString letter(QChar::fromLatin1(letters[i]));
    if (displayCoords_.Contains(DisplayCoords::West)) textAt(e, b + i * s + o, digit);
    if (displayCoords_.Contains(DisplayCoords::East)) textAt(w - b + e, b + i * s + o, digit);
    if (displayCoords_.Contains(DisplayCoords::North)) textAt(b + i * s + o, e - q, letter);
    if (displayCoords_.Contains(DisplayCoords::South)) textAt(b + i * s + o, h - b + e - q, letter);
  }
  painter.restore();
}

void TChessBrd::PaintSquares() {
  if (surface_.isNull()) return;
  const long long b = sizeOfBorder_;
  const long long s = sizeOfSquare_;
  const QRect grid = RectBetween(b, b, width() - b, height() - b);
  if (s > 0 && grid.isValid()) {
    QPainter painter(&surface_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // One fill per colour: the clip leaves only the 32 squares of that colour.
    for (int pass = 0; pass <= 1; ++pass) {
      QRegion clip(grid);
      for (int i = 0; i <= 3; ++i) {
        for (int k = 0; k <= 7; ++k) {
          const int col = 2 * i + ((k % 2) ^ pass);
          const long long x = boardLeft_ + col * s;
          const long long y = boardTop_ + k * s;
          clip -= QRegion(RectBetween(x, y, x + s, y + s));
        }
      }
      painter.setClipRegion(clip);
      if (pass == 0) {
        FillOrTile(painter, squareDark_, squareColorDark_, darkTexture_);
      } else {
        FillOrTile(painter, squareLight_, squareColorLight_, lightTexture_);
      }
    }
  }
  DrawGridLines();
}

void TChessBrd::DrawLines(QPainter& painter) {
  const long long s = sizeOfSquare_;
  const long long w = width();
  const long long h = height();
  const long long left = boardLeft_;
  const long long top = boardTop_;
  for (int i = 1; i <= 7; ++i) {
    const long long x = left + i * s;
    const long long y = top + i * s;
    LineWithoutEnd(painter, Pt(x, top), Pt(x, h - top));
    LineWithoutEnd(painter, Pt(left, y), Pt(w - left, y));
  }
}

void TChessBrd::DrawGridLines() {
  if (!boardLines_ || sizeOfSquare_ <= 0 || sizeOfSquare_ > kMaxExtent || surface_.isNull()) return;
  // The pen keeps the width, style and mode the last frame took from
  // LineStyle; only its colour is set here.
  canvasPen_.Color = lineStyle_.Color;
  QPainter painter(&surface_);
  ApplyPen(painter, canvasPen_);
  DrawLines(painter);
  update();
}

void TChessBrd::PaintSquare(Square sq) {
  if (!IsBoardSquare(sq) || sizeOfSquare_ <= 0 || sizeOfSquare_ > kMaxExtent || surface_.isNull())
    return;
  const QRect rect = SquareRect(sq);
  QPainter painter(&surface_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setClipRect(rect);
  if (IsLightSquare(sq)) {
    FillOrTile(painter, squareLight_, squareColorLight_, lightTexture_);
  } else {
    FillOrTile(painter, squareDark_, squareColorDark_, darkTexture_);
  }
  if (boardLines_) {
    // Black whatever LineStyle says: callers finish with DrawGridLines, which
    // gives the lines their colour back.
    canvasPen_.Color = clBlack;
    ApplyPen(painter, canvasPen_);
    DrawLines(painter);
  }
  update(rect);
}

void TChessBrd::PaintPieces() {
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    const char letter = PieceOn(sq);
    if (letter != kBlank) DrawPiece(sq, letter);
  }
}

void TChessBrd::DrawPiece(Square sq, char letter) {
  if (!IsBoardSquare(sq) || sizeOfSquare_ <= 0 || sizeOfSquare_ > kMaxExtent) return;
  const QRect rect = SquareRect(sq);
  // Division truncates towards zero, also for a set larger than the squares.
  const int d = (sizeOfSquare_ - pieceImageSize_) / 2;
  DrawPieceImage(letter, rect.left() + d, rect.top() + d);
}

QWidget* TChessBrd::Container() {
  return parentWidget() != nullptr ? parentWidget() : this;
}

QPoint TChessBrd::ContainerOffset() const {
  return parentWidget() != nullptr ? pos() : QPoint(0, 0);
}
