// The marks under the pieces and the promotion choice, drawn square by
// square in device pixels: a square repainted alone gets the same pixels as
// in a full repaint, and every shape is as sharp as the screen allows.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "board/core/board_painter.h"

namespace zarbel {

namespace {

/// An arrow from the centre of one square towards the centre of another, as
/// one outline (shaft and head together), so that a translucent colour is
/// laid once everywhere.
QPainterPath ArrowPath(QPointF from, QPointF to, double side) {
  QPainterPath path;
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length <= 0) return path;
  const QPointF unit = d / length;
  const QPointF normal(-unit.y(), unit.x());
  const double shaft = side * 0.16 / 2;
  const double head = side * 0.5 / 2;
  const double headLength = std::min(side * 0.42, length * 0.6);
  // The tip stops a little short of the target's centre.
  const QPointF tip = to - unit * (side * 0.12);
  const QPointF base = tip - unit * headLength;
  QPolygonF outline;
  outline << from + normal * shaft << base + normal * shaft << base + normal * head << tip
          << base - normal * head << base - normal * shaft << from - normal * shaft;
  path.addPolygon(outline);
  path.closeSubpath();
  return path;
}

}  // namespace

bool BoardPainter::DrawSquareMarks(QPainter& painter, Square sq) {
  if (marks_ == nullptr || !IsBoardSquare(sq)) return false;
  const BoardMarks& marks = *marks_;
  const QRect box = DeviceSquare(sq);
  if (box.isEmpty()) return false;
  const QRectF area(box);
  const double side = area.width();
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  bool drew = false;
  auto fill = [&](BoardMarks::Kind kind) {
    painter.fillRect(box, marks.Color(kind));
    drew = true;
  };
  // Whole-square marks first: the last move, then the selection.
  if (marks.Shown(BoardMarks::kLastMove) &&
      (sq == marks.LastMoveFrom() || sq == marks.LastMoveTo()))
    fill(BoardMarks::kLastMove);
  if (marks.Shown(BoardMarks::kSelection) && sq == marks.Selected()) fill(BoardMarks::kSelection);
  // The king in check: a glow from the square's centre.
  if (marks.Shown(BoardMarks::kCheck) && sq == marks.CheckSquare()) {
    const QColor color = marks.Color(BoardMarks::kCheck);
    QColor mid = color;
    mid.setAlphaF(color.alphaF() * 0.6);
    QColor clear = color;
    clear.setAlpha(0);
    QRadialGradient glow(area.center(), side * 0.62);
    glow.setColorAt(0.0, color);
    glow.setColorAt(0.45, mid);
    glow.setColorAt(1.0, clear);
    painter.fillRect(box, glow);
    drew = true;
  }
  // Where the selected piece may go: a dot on an empty square, a ring
  // around a piece it would take.
  if (marks.Shown(BoardMarks::kTargets)) {
    const auto& targets = marks.Targets();
    if (std::find(targets.begin(), targets.end(), sq) != targets.end()) {
      painter.setBrush(marks.Color(BoardMarks::kTargets));
      if (game_.PieceAt(sq) == kBlank) {
        const double r = side * 0.14;
        painter.drawEllipse(area.center(), r, r);
      } else {
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        const double outer = side * 0.5;
        const double inner = side * 0.41;
        ring.addEllipse(area.center(), outer, outer);
        ring.addEllipse(area.center(), inner, inner);
        painter.drawPath(ring);
      }
      drew = true;
    }
  }
  // Arrows and circles, in the order they were drawn.
  if (marks.ArrowsShown() && !marks.Arrows().empty()) {
    for (const BoardArrow& arrow : marks.Arrows()) {
      const QRectF fromBox(DeviceSquare(arrow.from));
      if (arrow.IsCircle()) {
        if (arrow.from != sq) continue;
        const double width = std::max(1.0, side * 0.075);
        QPen pen(arrow.color, width);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double r = side / 2 - width / 2;
        painter.drawEllipse(area.center(), r, r);
        painter.setPen(Qt::NoPen);
        drew = true;
        continue;
      }
      const QRectF toBox(DeviceSquare(arrow.to));
      // One size for the whole arrow, whichever square is being drawn: at
      // fractional ratios squares differ by a device pixel.
      const double unit = geometry_.SizeOfSquare() * grid_.Ratio();
      const QPainterPath path = ArrowPath(fromBox.center(), toBox.center(), unit);
      if (!path.intersects(area)) continue;
      painter.fillPath(path, arrow.color);
      drew = true;
    }
  }
  // The keyboard cursor: a frame inside the square.
  if (marks.Shown(BoardMarks::kCursor) && marks.CursorVisible() && sq == marks.Cursor()) {
    const int t = std::max(2, static_cast<int>(std::lround(side * 0.07)));
    const QColor color = marks.Color(BoardMarks::kCursor);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), t), color);
    painter.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), color);
    painter.fillRect(QRect(box.left(), box.top() + t, t, box.height() - 2 * t), color);
    painter.fillRect(QRect(box.right() - t + 1, box.top() + t, t, box.height() - 2 * t), color);
    // A light line inside it, so that the frame shows on squares of its
    // own colour too.
    const int w = std::max(1, t / 3);
    const QRect inner = box.adjusted(t, t, -t, -t);
    const QColor light(255, 255, 255, 220);
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), w), light);
    painter.fillRect(QRect(inner.left(), inner.bottom() - w + 1, inner.width(), w), light);
    painter.fillRect(QRect(inner.left(), inner.top() + w, w, inner.height() - 2 * w), light);
    painter.fillRect(QRect(inner.right() - w + 1, inner.top() + w, w, inner.height() - 2 * w),
                     light);
    drew = true;
  }
  painter.restore();
  return drew;
}

void BoardPainter::DrawChoiceSquare(QPainter& painter, Square sq) {
  const QRect box = DeviceSquare(sq);
  if (box.isEmpty() || marks_ == nullptr) return;
  const double side = box.width();
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // A light tile under each piece of the choice, with a darker rim, so that
  // the four stand out from the board whatever its colours.
  painter.fillRect(box, QColor(110, 110, 110));
  const int rim = std::max(1, static_cast<int>(std::lround(side * 0.04)));
  painter.fillRect(box.adjusted(rim, rim, -rim, -rim), QColor(240, 240, 236));
  const int index = marks_->ChooserIndexOf(sq);
  if (index == marks_->ChooserHighlight()) {
    const int t = std::max(2, static_cast<int>(std::lround(side * 0.07)));
    const QColor color = marks_->Color(BoardMarks::kCursor);
    const QRect inner = box.adjusted(rim, rim, -rim, -rim);
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), t), color);
    painter.fillRect(QRect(inner.left(), inner.bottom() - t + 1, inner.width(), t), color);
    painter.fillRect(QRect(inner.left(), inner.top() + t, t, inner.height() - 2 * t), color);
    painter.fillRect(QRect(inner.right() - t + 1, inner.top() + t, t, inner.height() - 2 * t),
                     color);
  }
  painter.restore();
}

}  // namespace zarbel
