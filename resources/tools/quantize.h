// Reduces true-colour pictures to the palettes of 16- and 256-colour files.
#pragma once

#include <QImage>
#include <QList>

namespace zarbel::art {

// Up to `maxColours` colours that represent `image` well (median cut: the
// colour box with the widest channel is split at its median until there are
// enough boxes; each box gives its mean). Fewer when the image has fewer.
QList<QRgb> MedianCutPalette(const QImage& image, int maxColours);

// `image` as Format_Indexed8 whose colour table is `palette`, each pixel
// taken to the nearest palette colour. With at most 16 palette entries, Qt
// writes such an image as a 4-bit BMP, otherwise as an 8-bit one.
QImage ToIndexed(const QImage& image, const QList<QRgb>& palette);

}  // namespace zarbel::art
