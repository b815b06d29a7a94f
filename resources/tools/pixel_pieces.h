// The 16-pixel pieces, drawn pixel by pixel: at this size a scaled outline
// blurs into blobs, so every pixel is placed by hand.
#pragma once

#include "resources/tools/piece_sheet.h"

namespace zarbel::art {

CellPainter PixelPieces16();

}  // namespace zarbel::art
