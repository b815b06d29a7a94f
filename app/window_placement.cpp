#include "app/window_placement.h"

#include <algorithm>

namespace zarbel {

QRect PlaceBeside(const QRect& owner, QSize size, const QRect& room, int gap) {
  if (room.isEmpty()) return {owner.topLeft(), size};
  size = size.boundedTo(room.size());
  const int rightOf = owner.left() + owner.width() + gap;
  const int leftOf = owner.left() - gap - size.width();
  int x = owner.left();
  if (rightOf + size.width() <= room.left() + room.width()) {
    x = rightOf;
  } else if (leftOf >= room.left()) {
    x = leftOf;
  }
  // Over the owner, or beside it at its top: kept inside the room either way.
  x = std::clamp(x, room.left(), room.left() + room.width() - size.width());
  const int y = std::clamp(owner.top(), room.top(), room.top() + room.height() - size.height());
  return {QPoint(x, y), size};
}

int WidthBeside(const QRect& owner, int wanted, int least, const QRect& room, int gap) {
  if (room.isEmpty()) return wanted;
  const int right = room.left() + room.width() - (owner.left() + owner.width() + gap);
  const int left = owner.left() - gap - room.left();
  if (wanted <= std::max(right, left)) return wanted;
  // Narrower, on the right where that strip is wide enough, else on the left.
  if (right >= least) return right;
  return left >= least ? left : wanted;
}

}  // namespace zarbel
