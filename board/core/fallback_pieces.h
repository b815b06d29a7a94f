#pragma once

#include <QImage>

namespace zarbel {

// A plain piece set drawn in code: a disc with the piece's letter for each
// piece, laid out as every piece-set picture is (six columns P N B R Q K;
// rows White images, White masks, Black images, Black masks; white mask
// pixels transparent). Used when a built-in set's picture cannot be loaded.
// `cell` is the side of one image; the picture is `width` x 4 * cell.
QImage MakeFallbackPieceSet(int cell, int width);

}  // namespace zarbel
