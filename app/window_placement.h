#pragma once

#include <QRect>
#include <QSize>

namespace zarbel {

/// Where a second window of `size` (its frame) goes beside the window whose
/// frame is `owner`, within `room` (the screen's available area): right of
/// the owner with `gap` pixels between them, else left of it, else over it,
/// at the owner's top. The result always lies wholly in `room`: it is moved
/// up or left where it would reach past the bottom or the right edge, and
/// made smaller where it is larger than `room`. An empty `room` leaves
/// `owner`'s top-left and `size` as they are.
QRect PlaceBeside(const QRect& owner, QSize size, const QRect& room, int gap);

/// How wide a second window beside `owner` may be within `room`, `gap`
/// pixels away from it: `wanted` where that fits right or left of the owner;
/// else the width of the strip right of the owner, where that is at least
/// `least`, else that of the strip left of it, where that is; else `wanted`
/// (there is no room beside the owner, and PlaceBeside puts the window over
/// it). Widths are those of the frames.
int WidthBeside(const QRect& owner, int wanted, int least, const QRect& room, int gap);

}  // namespace zarbel
