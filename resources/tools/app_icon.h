// The program's own icon: a carved knight of the main window's piece set
// standing on a corner of a board, in a rounded brown tile.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace zarbel::art {

// The pixel sizes desktops look for in the icon theme.
inline const std::vector<int> kAppIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The icon at `size` x `size` pixels, Format_ARGB32 with an alpha channel:
// transparent outside the tile's rounded corners.
QImage MakeAppIcon(int size);

// The same drawing as a scalable SVG document (a 256-pixel canvas). The
// knight's carving becomes a gradient; outlines and lines are the same paths.
QByteArray MakeAppIconSvg();

}  // namespace zarbel::art
