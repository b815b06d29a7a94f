#include "board/core/board_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace zarbel {

namespace {

QPoint Pt(long long x, long long y) {
  return BoardGeometry::Pt(x, y);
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
  const QPen& pen = painter.pen();
  if (pen.capStyle() != Qt::FlatCap || pen.width() > 1 ||
      (from.x() != to.x() && from.y() != to.y())) {
    painter.drawLine(from, end);
    return;
  }
  // A thin flat-capped line covers its lower end and leaves out its higher
  // one, whichever way it is drawn; so it runs from the lower of the two
  // pixels wanted to one past the higher.
  const QPoint low(std::min(from.x(), end.x()), std::min(from.y(), end.y()));
  QPoint high(std::max(from.x(), end.x()), std::max(from.y(), end.y()));
  if (from.x() == to.x()) {
    high.ry() += 1;
  } else {
    high.rx() += 1;
  }
  painter.drawLine(low, high);
}

}  // namespace

BoardPainter::BoardPainter(PaintTarget& target, const BoardGeometry& geometry,
                           const PieceSets& pieces, const ChessGame& game)
    : target_(target), geometry_(geometry), pieces_(pieces), game_(game) {
  coordFont_.Color = clWhite;
  coordFont_.Name = QStringLiteral("Arial");
  coordFont_.Size = 7;
  coordFont_.Pitch = TFontPitch::fpDefault;
}

void BoardPainter::PaintAll() {
  EnsureSurfaceSize();
  PaintBorder();
  PaintSquares();
  PaintPieces();
  target_.ShowAll();
}

void BoardPainter::EnsureSurfaceSize() {
  const DeviceGrid grid(target_.DevicePixelRatio());
  // The board's own square, which the target has or is about to get (or,
  // inside a layout, lies centred in).
  const int side = geometry_.Side();
  extent_ = QSize(side, side);
  if (side <= 0) {
    surface_ = QImage();
    grid_ = grid;
    return;
  }
  const QSize size = grid.SurfaceSize(extent_);
  if (surface_.size() == size && grid_.Ratio() == grid.Ratio()) return;
  grid_ = grid;
  surface_ = QImage(size, QImage::Format_RGB32);
  surface_.setDevicePixelRatio(grid_.Ratio());
  surface_.fill(Qt::black);
}

QImage BoardPainter::DeviceView() {
  return QImage(surface_.bits(), surface_.width(), surface_.height(), surface_.bytesPerLine(),
                surface_.format());
}

void BoardPainter::Show(const QRect& logical) {
  // At fractional ratios a device pixel may straddle the area's edge.
  const QRect area = grid_.IsIdentity() ? logical : logical.adjusted(-1, -1, 1, 1);
  target_.ShowArea(area.translated(geometry_.Origin()));
}

void BoardPainter::FillOrTile(QPainter& painter, const QImage& picture, TColor color,
                              TextureCache& cache) {
  // Textures are laid from the control's top-left corner, so each square
  // shows the part of the texture that lies under it.
  const QRect all(0, 0, surface_.width(), surface_.height());
  if (!IsPresentPicture(picture)) {
    painter.fillRect(all, ToQColor(color));
    return;
  }
  // One texture pixel covers 1 / PictureRatio logical pixels.
  const double scale = grid_.Ratio() / PictureRatio(picture);
  // A picture larger than the surface is kept only as far as it lies under
  // the surface (a pixel more for smooth scaling): the rest would never show.
  auto reach = [&](int surfaceSide, int pictureSide) {
    const double needed = std::ceil(surfaceSide / scale) + (scale == 1.0 ? 0 : 1);
    return needed >= pictureSide ? pictureSide : static_cast<int>(needed);
  };
  const QSize used(reach(surface_.width(), picture.width()),
                   reach(surface_.height(), picture.height()));
  // A kept part still serves while it covers the surface on each side where
  // it is not the whole picture.
  auto serves = [&](int kept, int wanted, int whole) { return kept == whole || kept >= wanted; };
  if (cache.key != picture.cacheKey() ||
      !serves(cache.size.width(), used.width(), picture.width()) ||
      !serves(cache.size.height(), used.height(), picture.height())) {
    const QImage part =
        used == picture.size() ? picture : picture.copy(0, 0, used.width(), used.height());
    QImage texture = part.convertToFormat(QImage::Format_RGB32);
    texture.setDevicePixelRatio(1.0);
    cache.brush = QBrush(texture);
    cache.key = picture.cacheKey();
    cache.size = used;
  }
  painter.setBrushOrigin(0, 0);
  if (scale == 1.0) {
    painter.fillRect(all, cache.brush);
    return;
  }
  QBrush scaled = cache.brush;
  scaled.setTransform(QTransform::fromScale(scale, scale));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.fillRect(all, scaled);
}

void BoardPainter::PaintBorder() {
  if (surface_.isNull()) return;
  const long long w = extent_.width();
  const long long h = extent_.height();
  const long long b = geometry_.Frame();
  const bool hasGrid = w - 2 * b > 0 && h - 2 * b > 0;
  const QRect inside = BoardGeometry::RectBetween(b, b, w - b, h - b);
  QRegion ring(0, 0, surface_.width(), surface_.height());
  if (hasGrid) ring -= QRegion(grid_.Map(inside));
  {
    QImage view = DeviceView();
    QPainter painter(&view);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(ring);
    FillOrTile(painter, borderBitmap_, borderColor_, borderTexture_);
  }
  if (geometry_.SizeOfSquare() > 0) DrawLabels();
  QImage view = DeviceView();
  QPainter painter(&view);
  painter.setClipRegion(ring);
  DrawFrames(painter);
}

void BoardPainter::DrawFrames(QPainter& painter) {
  const long long w = extent_.width();
  const long long b = geometry_.Frame();
  canvasPen_ = lineStyle_;
  if (FittedLook()) canvasPen_.Width = FittedLineWidth();
  ApplyPen(painter, canvasPen_);
  if (!grid_.IsIdentity() || FittedLook()) {
    DrawDeviceFrames(painter);
    return;
  }
  // Both frames are squares of the width's extent.
  const QPoint outer[] = {Pt(0, 0), Pt(w - 1, 0), Pt(w - 1, w - 1), Pt(0, w - 1), Pt(0, 0)};
  for (int i = 0; i < 4; ++i) Line(painter, outer[i], outer[i + 1]);
  const QPoint inner[] = {Pt(b - 1, b - 1), Pt(w - b, b - 1), Pt(w - b, w - b), Pt(b - 1, w - b),
                          Pt(b - 1, b - 1)};
  for (int i = 0; i < 4; ++i) Line(painter, inner[i], inner[i + 1]);
}

void BoardPainter::DrawDeviceFrames(QPainter& painter) {
  const QPen pen = painter.pen();
  if (pen.style() == Qt::NoPen) return;
  const long long w = extent_.width();
  const long long b = geometry_.Frame();
  // A logical pixel spans one or two device pixels at a fractional ratio,
  // while every line is drawn equally thick. Each frame side therefore keeps
  // its thickness and grows from the edge it guards into the frame's ring:
  // the outer frame from the surface's edge inwards, the inner one from the
  // grid's edge outwards. Anchored at the pixels' left or top edges instead,
  // the right and bottom sides would lose a device pixel past the surface or
  // to the grid. A wider pen keeps its width in logical pixels, centred as
  // Line() centres it, and mirrored on the far sides.
  const int one = grid_.LineWidth();
  const int thickness =
      canvasPen_.Width > 1
          ? std::max(1, static_cast<int>(std::lround(canvasPen_.Width * grid_.Ratio())))
          : one;
  const int off = (one - thickness) / 2;
  const int outerLow = grid_.Map(0) + off;
  const int outerHigh = grid_.Map(w) - off;
  FrameRing(painter, QRect(outerLow, outerLow, outerHigh - outerLow, outerHigh - outerLow),
            thickness);
  const int innerLow = grid_.Map(b) - off - thickness;
  const int innerHigh = grid_.Map(w - b) + off + thickness;
  FrameRing(painter, QRect(innerLow, innerLow, innerHigh - innerLow, innerHigh - innerLow),
            thickness);
}

void BoardPainter::FrameRing(QPainter& painter, const QRect& box, int thickness) {
  if (box.width() <= 0 || box.height() <= 0) return;
  const int t = std::min({thickness, (box.width() + 1) / 2, (box.height() + 1) / 2});
  const QPen pen = painter.pen();
  if (pen.style() == Qt::SolidLine) {
    // Four runs that do not overlap, so that a mixing pen mode (xor) touches
    // every pixel once, the corners too.
    const QRect runs[] = {
        QRect(box.left(), box.top(), box.width(), t),
        QRect(box.left(), box.top() + box.height() - t, box.width(), t),
        QRect(box.left(), box.top() + t, t, box.height() - 2 * t),
        QRect(box.left() + box.width() - t, box.top() + t, t, box.height() - 2 * t),
    };
    for (const QRect& run : runs)
      if (run.isValid()) painter.fillRect(run, pen.color());
    return;
  }
  // Dashes and dots: a pen as thick as the side through the side's middle.
  QPen devicePen = pen;
  devicePen.setWidth(t);
  devicePen.setCapStyle(Qt::FlatCap);
  painter.save();
  painter.setPen(devicePen);
  const double half = t / 2.0;
  const double left = box.left();
  const double top = box.top();
  const double right = box.left() + box.width();
  const double bottom = box.top() + box.height();
  painter.drawLine(QPointF(left, top + half), QPointF(right, top + half));
  painter.drawLine(QPointF(right - half, top + t), QPointF(right - half, bottom - t));
  painter.drawLine(QPointF(right, bottom - half), QPointF(left, bottom - half));
  painter.drawLine(QPointF(left + half, bottom - t), QPointF(left + half, top + t));
  painter.restore();
}

void BoardPainter::DrawLabels() {
  if (displayCoords_.Empty()) return;
  if (FittedLook()) {
    DrawFittedLabels();
    return;
  }
  const bool whiteOnTop = geometry_.WhiteOnTop();
  const long long w = extent_.width();
  const long long h = extent_.height();
  const long long s = geometry_.SizeOfSquare();
  const long long b = geometry_.Frame();
  // Text goes onto the surface in logical pixels: the painter renders it at
  // the surface's resolution.
  QPainter painter(&surface_);
  QRegion ring(0, 0, extent_.width(), extent_.height());
  if (w - 2 * b > 0 && h - 2 * b > 0)
    ring -= QRegion(BoardGeometry::RectBetween(b, b, w - b, h - b));
  painter.setClipRegion(ring);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QFont font = ToQFont(coordFont_);
  // Above one device pixel per logical pixel the letters are tall enough on
  // the device to be smoothed without blurring; unsmoothed they are jagged
  // at fractional ratios. At ratio 1 they stay crisp.
  if (!grid_.IsIdentity()) font.setStyleStrategy(QFont::PreferAntialias);
  painter.setFont(font);
  painter.setPen(ToQColor(coordFont_.Color));
  const QFontMetrics metrics = painter.fontMetrics();
  const int ascent = metrics.ascent();
  // The font's nominal size stands in for the text's extent when centring,
  // as the labels were always placed; the quarter height lifts the letters.
  const long long p = coordFont_.Size;
  const long long o = (s - p) / 2;
  const long long e = (b - p) / 2 + 1;
  const long long q = metrics.height() / 4;
  const char* letters = whiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
  auto textAt = [&](long long x, long long y, const QString& text) {
    painter.drawText(Pt(x, y + ascent), text);
  };
  for (int i = 0; i <= 7; ++i) {
    const QString digit = QString::number(whiteOnTop ? i + 1 : 8 - i);
    const QString letter(QChar::fromLatin1(letters[i]));
    if (displayCoords_.Contains(DisplayCoords::West)) textAt(e, b + i * s + o, digit);
    if (displayCoords_.Contains(DisplayCoords::East)) textAt(w - b + e, b + i * s + o, digit);
    if (displayCoords_.Contains(DisplayCoords::North)) textAt(b + i * s + o, e - q, letter);
    if (displayCoords_.Contains(DisplayCoords::South)) textAt(b + i * s + o, h - b + e - q, letter);
  }
}

void BoardPainter::PaintSquares() {
  if (surface_.isNull()) return;
  const long long b = geometry_.Frame();
  const long long s = geometry_.SizeOfSquare();
  const QRect area = BoardGeometry::RectBetween(b, b, extent_.width() - b, extent_.height() - b);
  if (s > 0 && area.isValid()) {
    QImage view = DeviceView();
    QPainter painter(&view);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // One fill per colour: the clip leaves only the 32 squares of that colour.
    for (int pass = 0; pass <= 1; ++pass) {
      QRegion clip(grid_.Map(area));
      for (int i = 0; i <= 3; ++i) {
        for (int k = 0; k <= 7; ++k) {
          const int col = 2 * i + ((k % 2) ^ pass);
          const long long x = geometry_.BoardLeft() + col * s;
          const long long y = geometry_.BoardTop() + k * s;
          clip -= QRegion(grid_.Map(BoardGeometry::RectBetween(x, y, x + s, y + s)));
        }
      }
      painter.setClipRegion(clip);
      if (pass == 0) {
        FillOrTile(painter, squareDark_, squareColorDark_, darkTexture_);
      } else {
        FillOrTile(painter, squareLight_, squareColorLight_, lightTexture_);
      }
    }
    if (MarksDrawn()) {
      // Square by square, as a single square is repainted, so that both
      // give the same pixels.
      for (int n = 1; n <= 64; ++n) {
        const Square sq = ToSquare(n);
        painter.setClipRect(DeviceSquare(sq));
        if (marks_->ChooserLetterAt(sq) != 0) {
          DrawChoiceSquare(painter, sq);
        } else {
          DrawSquareMarks(painter, sq);
        }
      }
    }
  }
  DrawGridLines();
}

void BoardPainter::Line(QPainter& painter, QPoint from, QPoint to) {
  if (grid_.IsIdentity() && !FittedLook()) {
    LineWithoutEnd(painter, from, to);
    return;
  }
  const QPen pen = painter.pen();
  if (from == to || pen.style() == Qt::NoPen) return;
  // The line covers logical pixels [lo, hi) along its run and one logical
  // pixel across it: that is max(1, round(r)) device pixels from D(x). A
  // wider pen keeps its width in logical pixels, centred on that run.
  const bool vertical = from.x() == to.x();
  const long long a = vertical ? from.y() : from.x();
  const long long z = vertical ? to.y() : to.x();
  const long long first = z > a ? a : a + 1;  // where the line starts, in its direction
  const long long last = z > a ? z : z + 1;   // where it stops, not drawn
  const int one = grid_.LineWidth();
  const int thickness =
      canvasPen_.Width > 1
          ? std::max(1, static_cast<int>(std::lround(canvasPen_.Width * grid_.Ratio())))
          : one;
  const int across = grid_.Map(vertical ? from.x() : from.y()) + (one - thickness) / 2;
  const int start = grid_.Map(first);
  const int stop = grid_.Map(last);
  if (pen.style() == Qt::SolidLine) {
    const int lo = std::min(start, stop);
    const int length = std::abs(stop - start);
    const QRect run =
        vertical ? QRect(across, lo, thickness, length) : QRect(lo, across, length, thickness);
    painter.fillRect(run, pen.color());
    return;
  }
  // Dashes and dots: a pen as thick as the run through its middle, so the
  // pattern scales with the line and keeps its direction.
  QPen devicePen = pen;
  devicePen.setWidth(thickness);
  devicePen.setCapStyle(Qt::FlatCap);
  painter.save();
  painter.setPen(devicePen);
  const double middle = across + thickness / 2.0;
  if (vertical) {
    painter.drawLine(QPointF(middle, start), QPointF(middle, stop));
  } else {
    painter.drawLine(QPointF(start, middle), QPointF(stop, middle));
  }
  painter.restore();
}

void BoardPainter::DrawLines(QPainter& painter) {
  const long long s = geometry_.SizeOfSquare();
  const long long w = extent_.width();
  const long long h = extent_.height();
  const long long left = geometry_.BoardLeft();
  const long long top = geometry_.BoardTop();
  for (int i = 1; i <= 7; ++i) {
    const long long x = left + i * s;
    const long long y = top + i * s;
    Line(painter, Pt(x, top), Pt(x, h - top));
    Line(painter, Pt(left, y), Pt(w - left, y));
  }
}

void BoardPainter::DrawGridLines() {
  if (!boardLines_ || !geometry_.SquaresDrawable() || surface_.isNull()) return;
  // The pen keeps the width, style and mode the last frame took from
  // LineStyle; only its colour is set here.
  canvasPen_.Color = lineStyle_.Color;
  QImage view = DeviceView();
  QPainter painter(&view);
  ApplyPen(painter, canvasPen_);
  DrawLines(painter);
  target_.ShowAll();
}

void BoardPainter::PaintSquare(Square sq) {
  if (!IsBoardSquare(sq) || !geometry_.SquaresDrawable() || surface_.isNull()) return;
  const QRect rect = geometry_.SquareRect(sq);
  QImage view = DeviceView();
  QPainter painter(&view);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setClipRect(grid_.Map(rect));
  if (IsLightSquare(sq)) {
    FillOrTile(painter, squareLight_, squareColorLight_, lightTexture_);
  } else {
    FillOrTile(painter, squareDark_, squareColorDark_, darkTexture_);
  }
  if (MarksDrawn()) {
    if (marks_->ChooserLetterAt(sq) != 0) {
      DrawChoiceSquare(painter, sq);
    } else {
      DrawSquareMarks(painter, sq);
    }
  }
  if (boardLines_) {
    // Black whatever LineStyle says: callers finish with DrawGridLines, which
    // gives the lines their colour back.
    canvasPen_.Color = clBlack;
    ApplyPen(painter, canvasPen_);
    DrawLines(painter);
  }
  Show(rect);
}

void BoardPainter::PaintPieces() {
  for (int n = 1; n <= 64; ++n) {
    const Square sq = ToSquare(n);
    const char letter = ShownLetter(sq);
    if (letter != kBlank) DrawPiece(sq, letter);
  }
}

void BoardPainter::DrawPiece(Square sq, char letter) {
  if (!IsBoardSquare(sq) || !geometry_.SquaresDrawable()) return;
  // The promotion choice stands over its squares.
  if (marks_ != nullptr && marks_->ChooserLetterAt(sq) != 0) letter = marks_->ChooserLetterAt(sq);
  const QRect rect = geometry_.SquareRect(sq);
  if (pieces_.Scaled()) {
    DrawScaledPiece(rect, letter);
    return;
  }
  // Division truncates towards zero, also for a set larger than the squares.
  const int d = (geometry_.SizeOfSquare() - pieces_.PieceImageSize()) / 2;
  DrawPieceImage(letter, rect.left() + d, rect.top() + d);
}

void BoardPainter::DrawPieceImage(char letter, int x, int y) {
  if (pieces_.PieceImageIndex(letter) < 0 || surface_.isNull()) return;
  if (grid_.IsIdentity()) {
    QPainter painter(&surface_);
    pieces_.Draw(painter, letter, x, y);
  } else {
    QImage view = DeviceView();
    QPainter painter(&view);
    pieces_.DrawDevice(painter, letter, grid_.Map(QPoint(x, y)), grid_.Ratio());
  }
  Show(QRect(x, y, pieces_.PieceImageSize(), pieces_.PieceImageSize()));
}

char BoardPainter::ShownLetter(Square sq) const {
  if (marks_ != nullptr) {
    const char choice = marks_->ChooserLetterAt(sq);
    if (choice != 0) return choice;
  }
  return game_.PieceAt(sq);
}

QRect BoardPainter::DeviceSquare(Square sq) const {
  return grid_.Map(geometry_.SquareRect(sq));
}

void BoardPainter::RepaintMarks(Square hidden) {
  if (marks_ == nullptr) return;
  // Changes are taken from the marks even where nothing can be drawn, so
  // that they do not pile up.
  BoardMarks::Changes changes = marks_->TakeChanges();
  if (changes.Empty() || surface_.isNull() || !geometry_.SquaresDrawable()) return;
  if (changes.all) {
    PaintSquares();
    for (int n = 1; n <= 64; ++n) {
      const Square sq = ToSquare(n);
      const char letter = ShownLetter(sq);
      if (sq != hidden && letter != kBlank) DrawPiece(sq, letter);
    }
    target_.ShowAll();
    return;
  }
  for (Square sq : changes.squares) {
    PaintSquare(sq);
    const char letter = ShownLetter(sq);
    if (sq != hidden && letter != kBlank) DrawPiece(sq, letter);
  }
  DrawGridLines();
}

}  // namespace zarbel
