#include "board/widget/move_animator.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace zarbel {

namespace {

using StepClock = std::chrono::steady_clock;
using Tick = std::chrono::milliseconds;

// The millisecond tick a slide is paced by: the steady clock, counted in whole
// milliseconds.
StepClock::time_point TickNow() {
  return std::chrono::floor<Tick>(StepClock::now());
}

// A step that began at tick `start` lasts until the tick counter has advanced
// by more than `delay`, so it takes more than `delay` milliseconds. A wake-up
// that comes a little late shortens the next step instead of lengthening the
// glide: a slide keeps to (delay + 1) ms per step.
StepClock::time_point StepDeadline(StepClock::time_point start, int delay) {
  return start + Tick(static_cast<std::int64_t>(delay) + 1);
}

// Sleeps until `deadline` without handling any event. The thread gives its
// core away meanwhile; the loop guards against a wake-up that comes early.
void SleepUntil(StepClock::time_point deadline) {
  while (StepClock::now() < deadline) std::this_thread::sleep_until(deadline);
}

}  // namespace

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
  const StepClock::time_point start = TickNow();
  floating_.DragMove(QPoint(x, y));
  floating_.DragShowNolock(true);
  // No events are handled during a slide: the UI thread sleeps until the
  // step's time is up (the image is already on screen: DragMove repaints
  // before it returns).
  if (delay > 0) SleepUntil(StepDeadline(start, delay));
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
