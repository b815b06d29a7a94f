// Pieces drawn from the program's own outlines (piece_shapes.h) at any size,
// in the looks of the built-in sets.
#pragma once

#include <QColor>
#include <QImage>

#include <zarbelschach/board_types.h>

namespace zarbel {

/// How pieces drawn from the outlines look. Every look draws the same
/// outlines; it decides the fill and the colour of the lines.
enum class PieceLook {
  LineArt,   ///< a flat fill: White outlined in black, Black filled black with white lines
  Carved,    ///< wood lit from the upper left, with engraved lines
  Polished,  ///< turned and polished, with a highlight at the upper left
};

/// The colours of one side's pieces.
struct PieceColours {
  QColor fillLight;  ///< the fill where the light falls
  QColor fillDark;   ///< the fill turned away from the light
  QColor line;       ///< lines between the parts of a piece
  QColor outline;    ///< the outer outline
};

/// A piece set's design: look and colours.
struct PieceDesign {
  PieceLook look = PieceLook::LineArt;
  PieceColours white;
  PieceColours black;
};

/// The design a built-in set's pictures were drawn in: the line art of the
/// sets of 16 to 80 pixels (the 16-pixel pictures are placed pixel by pixel;
/// the line art is the same drawing at any size), the carved wood of
/// SizeKelt36 and the polished pieces of SizeOrvan40. An ordinal outside the
/// seven sets answers the line art.
PieceDesign DesignOf(StandardSet set);

/// The share of an image's side that the outlines' design box and the outer
/// half of the outline take; the pieces themselves take 72% (pawn) to 86%
/// (king) of the box's height.
inline constexpr double kDesignBoxShare = 0.94;

/// The piece of `letter` ("PNBRQK" White, lower case Black) drawn in
/// `design` into a `size` x `size` image (ARGB32 premultiplied, transparent
/// around the piece), the design box centred. Lines never get thinner than
/// one pixel. A null image for a character that is no piece or a size
/// below 1.
QImage RenderDesignedPiece(const PieceDesign& design, char letter, int size);

}  // namespace zarbel
