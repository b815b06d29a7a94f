#pragma once

#include <QImage>
#include <vector>

class QPainter;

namespace zarbel {

/// A list of equally sized masked images: the piece images the board draws
/// with. Each entry is kept as one image with an alpha channel (opaque where
/// the mask was not white, fully transparent where it was), so drawing it
/// copies exactly the opaque pixels and leaves the rest of the surface alone.
class PieceImageList {
 public:
  /// An empty list of `size` x `size` images.
  explicit PieceImageList(int size = 40);

  /// Removes every entry and makes later entries `size` x `size` pixels.
  /// Negative sizes count as 0.
  void Reset(int size);

  /// The side of every entry in pixels.
  int ImageSize() const { return size_; }
  /// The number of entries.
  int Count() const { return static_cast<int>(images_.size()); }

  /// Adds `image` under `mask` and answers the new entry's index. Both are
  /// read from their top-left corner; pixels beyond either picture count as
  /// transparent. A mask pixel of pure white (255, 255, 255) is transparent,
  /// any other colour opaque.
  int Add(const QImage& image, const QImage& mask);
  /// Adds an image that already carries its transparency, scaled smoothly to
  /// the list's size when it has another; answers the new entry's index.
  int AddMasked(const QImage& masked);

  /// Entry `index` (ARGB32 premultiplied); an empty image for an index that
  /// is not in the list.
  QImage Image(int index) const;

  /// Draws entry `index` with its top-left corner at (x, y). An index that is
  /// not in the list draws nothing.
  void Draw(QPainter& painter, int index, int x, int y) const;

 private:
  int size_ = 0;
  std::vector<QImage> images_;
};

}  // namespace zarbel
