/*
 * Makes and keeps the twelve piece images for square sides given in device pixels. ImageOf finds
 * or adds the entry for a side in a short list ordered by last use. A small side is drawn by the
 * artwork itself; a larger one is scaled from a level image, kept in a second list of the same
 * kind. A counter stamps each use, so SideEntry can drop the entry used longest ago. SetArtwork
 * empties both lists and resets the counters.
 */
#include "board/core/scaled_pieces.h"

#include <algorithm>
#include <string_view>

namespace zarbel {

namespace {

// A letter's position here is its slot in each Side's images array, white pieces first.
constexpr std::string_view kLetters = "PNBRQKpnbrqk";

const QImage& NoImage() {
  static const QImage none;
  return none;
}

qint64 BytesOf(const QImage& image) {
  return image.isNull() ? 0 : static_cast<qint64>(image.sizeInBytes());
}

}  // namespace

void ScaledPieces::SetArtwork(PieceArtwork artwork) {
  artwork_ = std::move(artwork);
  sides_.clear();
  levels_.clear();
  imagesMade_ = 0;
  levelImagesMade_ = 0;
}

// Side 50 doubles 32 to 64, so its image is scaled down from a 64 image. Side 64 gives 64 and is
// drawn directly. The 1 << 20 bound stops the doubling before it can overflow.
int ScaledPieces::LevelFor(int side) {
  if (side <= kDirectSide) return side;
  int level = kDirectSide;
  while (level < side && level < (1 << 20)) level *= 2;
  return level;
}

ScaledPieces::Side& ScaledPieces::SideEntry(std::vector<Side>& entries, int side, int keep) {
  ++clock_;
  for (Side& entry : entries) {
    if (entry.side == side) {
      entry.lastUse = clock_;
      return entry;
    }
  }
  if (static_cast<int>(entries.size()) >= keep) {
    // The side used longest ago makes room.
    auto oldest =
        std::min_element(entries.begin(), entries.end(),
                         [](const Side& a, const Side& b) { return a.lastUse < b.lastUse; });
    entries.erase(oldest);
  }
  entries.push_back(Side{side, {}, clock_});
  return entries.back();
}

const QImage& ScaledPieces::ImageOf(char letter, int side) {
  const std::size_t index = kLetters.find(letter);
  if (index == std::string_view::npos || side < 1 || !artwork_) return NoImage();
  // This reference points into sides_, so it stays valid while SideEntry changes levels_ below.
  Side& entry = SideEntry(sides_, side, kKeptSides);
  QImage& image = entry.images[index];
  if (!image.isNull()) return image;
  const int level = LevelFor(side);
  if (level == side) {
    image = artwork_(letter, side);
  } else {
    // Levels stay while their sides are asked for; an image of the side is
    // taken from its level before the level could make room for another.
    Side& source = SideEntry(levels_, level, kKeptSides);
    QImage& master = source.images[index];
    if (master.isNull()) {
      master = artwork_(letter, level);
      ++levelImagesMade_;
    }
    image = master.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // Drawn and scaled images are converted to one format, so every image returned is ARGB32
  // premultiplied.
  if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ++imagesMade_;
  return image;
}

qint64 ScaledPieces::MemoryBytes() const {
  qint64 bytes = 0;
  for (const std::vector<Side>* entries : {&sides_, &levels_})
    for (const Side& entry : *entries)
      for (const QImage& image : entry.images) bytes += BytesOf(image);
  return bytes;
}

}  // namespace zarbel
