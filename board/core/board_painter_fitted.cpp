// The look of a fitted board: lines and labels that follow the squares, and
// pieces drawn at the squares' size.
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "board/core/board_painter.h"

namespace zarbel {

namespace {

// Below this height in logical pixels a label is not worth drawing.
constexpr int kLeastLabelPixels = 7;

// The union of the ink of every text, relative to a baseline origin at (0, 0).
QRectF InkOf(const QFontMetricsF& metrics, const char* texts) {
  QRectF ink;
  for (const char* c = texts; *c != '\0'; ++c)
    ink = ink.united(metrics.tightBoundingRect(QString(QChar::fromLatin1(*c))));
  return ink;
}

}  // namespace

int BoardPainter::FittedLineWidth() const {
  const int set = lineStyle_.Width;
  const long long s = geometry_.SizeOfSquare();
  const long long n = geometry_.NaturalSquare() > 0 ? geometry_.NaturalSquare() : s;
  if (set < 1 || s <= 0 || n <= 0) return set;
  const long long scaled = (2LL * set * s + n) / (2 * n);
  return static_cast<int>(std::clamp<long long>(scaled, 1, std::max<long long>(set, s / 10)));
}

void BoardPainter::DrawFittedLabels() {
  const long long s = geometry_.SizeOfSquare();
  const long long b = geometry_.Frame();
  const long long w = extent_.width();
  const long long h = extent_.height();
  if (s <= 0 || b <= 0 || w - 2 * b <= 0) return;
  const bool digits =
      displayCoords_.Contains(DisplayCoords::West) || displayCoords_.Contains(DisplayCoords::East);
  const bool letters = displayCoords_.Contains(DisplayCoords::North) ||
                       displayCoords_.Contains(DisplayCoords::South);
  if (!digits && !letters) return;

  // The face of CoordFont at a height that keeps its proportion to the
  // squares, shrunk until every label fits its square's stretch of the
  // frame with a pixel to spare on each side.
  QFont font = ToQFont(coordFont_);
  font.setStyleStrategy(QFont::PreferAntialias);
  const double natural = geometry_.NaturalSquare() > 0 ? geometry_.NaturalSquare() : s;
  const int wanted = static_cast<int>(
      std::lround(std::max(1, coordFont_.PixelHeight()) * static_cast<double>(s) / natural));
  const char* digitTexts = "12345678";
  const char* letterTexts = "ABCDEFGH";
  // Room across the frame and along a square, with a fifth of it and a
  // pixel on each side to spare.
  const double across = b - 2 - b / 5.0;
  const double along = s - 2 - s / 5.0;
  // The ink grows with the font's height: measured once per face at a
  // reference height, it tells the largest height that may fit, which is
  // then checked (and lowered, rarely more than a pixel) at its own size.
  constexpr int kReference = 64;
  font.setPixelSize(kReference);
  if (labelInk_.key != font.key()) {
    const QFontMetricsF reference(font);
    labelInk_ = {font.key(), InkOf(reference, digitTexts).size(),
                 InkOf(reference, letterTexts).size()};
  }
  const int most = std::max(wanted, kLeastLabelPixels);
  double fits = most;
  auto limit = [&](double room, double inkAtReference) {
    if (inkAtReference > 0) fits = std::min(fits, room * kReference / inkAtReference);
  };
  if (digits) {
    limit(across, labelInk_.digits.width());
    limit(along, labelInk_.digits.height());
  }
  if (letters) {
    limit(along, labelInk_.letters.width());
    limit(across, labelInk_.letters.height());
  }
  int pixels = std::min(most, static_cast<int>(std::floor(fits)) + 1);
  QRectF digitInk;
  QRectF letterInk;
  for (;; --pixels) {
    if (pixels < kLeastLabelPixels) return;  // no legible label fits: none
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    digitInk = InkOf(metrics, digitTexts);
    letterInk = InkOf(metrics, letterTexts);
    const bool digitsFit = !digits || (digitInk.width() <= across && digitInk.height() <= along);
    const bool lettersFit =
        !letters || (letterInk.width() <= along && letterInk.height() <= across);
    if (digitsFit && lettersFit) break;
  }

  QPainter painter(&surface_);
  QRegion ring(0, 0, extent_.width(), extent_.height());
  ring -= QRegion(BoardGeometry::RectBetween(b, b, w - b, h - b));
  painter.setClipRegion(ring);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(ToQColor(coordFont_.Color));
  const QFontMetricsF metrics(font);
  // Each label's ink centred on a point, the middle of its square's stretch
  // of the frame: across by its own ink, upright by the ink of all letters
  // or all digits, so that they share a baseline.
  auto centred = [&](double x, double y, const QString& text, const QRectF& all) {
    const QRectF ink = metrics.tightBoundingRect(text);
    painter.drawText(QPointF(x - ink.center().x(), y - all.center().y()), text);
  };
  const bool whiteOnTop = geometry_.WhiteOnTop();
  const char* files = whiteOnTop ? "HGFEDCBA" : "ABCDEFGH";
  const double half = b / 2.0;
  for (int i = 0; i <= 7; ++i) {
    const QString digit = QString::number(whiteOnTop ? i + 1 : 8 - i);
    const QString letter(QChar::fromLatin1(files[i]));
    const double middle = b + i * s + s / 2.0;
    if (displayCoords_.Contains(DisplayCoords::West)) centred(half, middle, digit, digitInk);
    if (displayCoords_.Contains(DisplayCoords::East)) centred(w - half, middle, digit, digitInk);
    if (displayCoords_.Contains(DisplayCoords::North)) centred(middle, half, letter, letterInk);
    if (displayCoords_.Contains(DisplayCoords::South)) centred(middle, h - half, letter, letterInk);
  }
}

void BoardPainter::DrawScaledPiece(const QRect& square, char letter) {
  if (surface_.isNull()) return;
  const int side = grid_.Length(geometry_.SizeOfSquare());
  const QImage image = pieces_.ScaledImage(letter, side);
  if (image.isNull()) return;
  const QRect device = grid_.Map(square);
  QImage view = DeviceView();
  QPainter painter(&view);
  painter.drawImage(
      QPoint(device.x() + (device.width() - side) / 2, device.y() + (device.height() - side) / 2),
      image);
  Show(square);
}

}  // namespace zarbel
