// A picture for people to judge a piece set by: the twelve pieces drawn
// through their masks on the squares of both board colourings, enlarged.
#pragma once

#include <QImage>

namespace zarbel::art {

// `set` is a piece-set picture (six columns, four rows of cells of side
// height / 4). The result shows four lines of twelve squares: light and dark
// squares of the default board (silver, grey) and of the main window's board
// (yellow, blue), each square enlarged `scale` times without smoothing.
QImage MakeContactSheet(const QImage& set, int scale);

}  // namespace zarbel::art
