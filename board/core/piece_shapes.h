// Vector outlines of the six chess pieces, drawn by hand for this program.
// The picture generator (resources/tools) renders the built-in piece sets
// from them, and the board draws them at any size (piece_design.h).
#pragma once

#include <QPainterPath>
#include <vector>

namespace zarbel::art {

// The piece kinds in the column order of a piece-set picture.
enum class Kind { Pawn = 0, Knight, Bishop, Rook, Queen, King };
inline constexpr int kKindCount = 6;

// One piece in a 100 x 100 design box (x to the right, y downwards, the foot
// resting near y = 91). `parts` are closed areas listed from back to front:
// painting each one filled and outlined, in order, leaves the outline of a
// front part as a separating line over the parts behind it. `details` are open
// strokes inside the piece (an eye, a slit, a mane) drawn after all parts.
struct PieceShape {
  std::vector<QPainterPath> parts;
  QPainterPath details;

  // Union of all parts: the filled silhouette without its outline stroke.
  QPainterPath Body() const;
};

PieceShape MakePieceShape(Kind kind);

// The outline of `kind` and its body, made once and kept for the program's
// life. For the user-interface thread (and threads it waits for).
struct CachedOutline {
  PieceShape shape;
  QPainterPath body;
};
const CachedOutline& Outline(Kind kind);

}  // namespace zarbel::art
