#include "board/move_animator.h"

#include <QElapsedTimer>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace zarbel {

void MoveAnimator::AnimateMove(Square from, Square to, int delay) {
  if (!floating_.IsActive() && IsBoardSquare(from) && IsBoardSquare(to)) {
    const char letter = game_.PieceAt(from);
    floating_.BeginDrag(pieces_.FloatingImageOf(letter, board_.devicePixelRatioF()));
    // The image is placed by its top-left corner on the squares' corners,
    // without the centring that drawing a piece adds.
    const QPoint offset = ContainerOffset(board_);
    const QPoint p1 = geometry_.SquareToPixel(from) + offset;
    const QPoint p2 = geometry_.SquareToPixel(to) + offset;
    floating_.DragEnter(FloatingContainer(board_), p1);
    floating_.DragShowNolock(true);
    if (letter == 'N' || letter == 'n') {
      // A knight runs along its row first, then along its target's column.
      SlideHorizontal(p1.x(), p2.x(), delay, p1.y());
      SlideVertical(p1.y(), p2.y(), delay, p2.x());
    } else {
      SlideStraight(p1.x(), p1.y(), p2.x(), p2.y(), delay);
    }
  }
  floating_.DragShowNolock(false);
  floating_.EndDrag();
  floating_.DragLeave();
}

void MoveAnimator::Step(int x, int y, int delay) {
  QElapsedTimer clock;
  clock.start();
  floating_.DragMove(QPoint(x, y));
  floating_.DragShowNolock(true);
  // No events are handled during a slide: the wait only watches the clock.
  if (delay > 0) {
    while (clock.elapsed() <= delay) std::this_thread::yield();
  }
}

void MoveAnimator::SlideHorizontal(int x1, int x2, int delay, int y) {
  const int step = x1 < x2 ? 1 : -1;
  for (int x = x1;; x += step) {
    Step(x, y, delay);
    if (x == x2) break;
  }
}

void MoveAnimator::SlideVertical(int y1, int y2, int delay, int x) {
  const int step = y1 < y2 ? 1 : -1;
  for (int y = y1;; y += step) {
    Step(x, y, delay);
    if (y == y2) break;
  }
}

void MoveAnimator::SlideStraight(int x1, int y1, int x2, int y2, int delay) {
  if (x1 == x2 && y1 == y2) return;
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const bool yMajor = std::llabs(dy) > std::llabs(dx);
  const int majorStart = yMajor ? y1 : x1;
  const int majorEnd = yMajor ? y2 : x2;
  const long long majorSteps = std::llabs(static_cast<long long>(majorEnd) - majorStart);
  const int step = majorEnd > majorStart ? 1 : -1;
  // The minor coordinate moves by a fraction of a pixel per step and is shown
  // truncated towards zero.
  double minor = yMajor ? x1 : y1;
  const double increment = static_cast<double>(yMajor ? dx : dy) / static_cast<double>(majorSteps);
  for (int major = majorStart;; major += step) {
    const int shownMinor = static_cast<int>(std::trunc(minor));
    if (yMajor) {
      Step(shownMinor, major, delay);
    } else {
      Step(major, shownMinor, delay);
    }
    if (major == majorEnd) break;
    minor += increment;
  }
}

}  // namespace zarbel
