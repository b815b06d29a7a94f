// The piece-set pictures of the program: the seven built-in sets and the
// custom set stored with the main window.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "resources/tools/piece_render.h"

namespace zarbel::art {

struct PieceSetFile {
  QString path;  // relative to the resources folder, e.g. "pieces/SET40.bmp"
  QImage image;  // Format_Indexed8, ready to be written as a BMP or PNG
};

// Every set at `scale` 1 (BMP files, e.g. "pieces/SET40.bmp") or 2 (the same
// layout at twice the size for screens of twice the density, PNG files named
// "pieces/SET40@2x.png"), in the same colours.
std::vector<PieceSetFile> MakePieceSets(int scale);

// The look of the main window's own set: carved wood, White golden brown and
// Black dark red.
PieceStyle MainWindowSetStyle();

}  // namespace zarbel::art
