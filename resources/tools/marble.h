// The brown marble texture of the main window's board frame.
#pragma once

#include <QImage>

namespace zarbel::art {

// A brown marble texture in true colour (Format_RGB32). The pattern repeats
// with the picture's own width and height, so tiles meet without a seam.
// Both sizes must be positive; the same seed gives the same picture.
QImage MakeMarble(int width, int height, unsigned seed);

}  // namespace zarbel::art
