// Piece images at the size of the squares, for boards whose squares follow
// the room they are given: drawn once per size and kept.
#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <vector>

namespace zarbel {

/// Draws the piece of a letter into a square image of a given side, the
/// piece placed as it stands in a square of that side.
using PieceArtwork = std::function<QImage(char letter, int side)>;

/// The twelve piece images for squares of some side in device pixels, made
/// from an artwork on first use and kept for the last few sides, so that a
/// window's resize draws each piece once for its new size and painting
/// never draws one.
///
/// Sides up to kDirectSide are drawn by the artwork itself, where thin lines
/// still fall on whole pixels. Larger sides are scaled down from a picture of
/// the next power of two (a level), drawn once and kept while sides of that
/// level are asked for: a resize through many sizes then costs one smooth
/// scaling per piece and size, not a drawing of every outline.
class ScaledPieces {
 public:
  /// Drawn by the artwork itself up to this side.
  static constexpr int kDirectSide = 32;
  /// Images of this many sides are kept.
  static constexpr int kKeptSides = 2;

  /// Drops every image; the next ones come from `artwork` (none: empty images).
  void SetArtwork(PieceArtwork artwork);
  bool HasArtwork() const { return static_cast<bool>(artwork_); }

  /// The image of `letter` ("PNBRQKpnbrqk") for squares of `side` device
  /// pixels: `side` x `side`, ARGB32 premultiplied. Empty for a character
  /// that is no piece, a side below 1, or no artwork.
  const QImage& ImageOf(char letter, int side);

  /// Bytes held in images (the kept sides and the levels they came from).
  qint64 MemoryBytes() const;
  /// How many images of sides were made (drawn or scaled from a level) since
  /// the artwork was set, and how many of levels; tests and benchmarks read them.
  int ImagesMade() const { return imagesMade_; }
  int LevelImagesMade() const { return levelImagesMade_; }

  /// The side an image of `side` is made at: `side` itself up to
  /// kDirectSide, else the least power of two at or above it.
  static int LevelFor(int side);

 private:
  struct Side {
    int side = 0;
    std::array<QImage, 12> images;
    unsigned lastUse = 0;
  };
  Side& SideEntry(std::vector<Side>& entries, int side, int keep);

  PieceArtwork artwork_;
  std::vector<Side> sides_;
  std::vector<Side> levels_;
  unsigned clock_ = 0;
  int imagesMade_ = 0;
  int levelImagesMade_ = 0;
};

}  // namespace zarbel
