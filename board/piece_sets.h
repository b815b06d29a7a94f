#pragma once

#include <QImage>
#include <array>

#include "board/board_types.h"
#include "board/piece_image_list.h"

class QPainter;

namespace zarbel {

/// The pictures the pieces come from and the twelve images cut from them:
/// the built-in set of the chosen standard size, or a custom picture of the
/// same layout that takes its place while it is valid.
class PieceSets {
 public:
  /// Loads the built-in set of the default size and cuts its images.
  PieceSets();

  /// Six cells across, four down: 2 * width == 3 * height, both above 0.
  static bool IsValidPieceSet(const QImage& picture);

  StandardSet StandardSize() const { return standardSize_; }
  /// Stores the set (any ordinal), loads its picture and rebuilds the images.
  void SetStandardSize(StandardSet set);
  const QImage& CustomPieceSet() const { return customPieceSet_; }
  /// A present picture with the wrong proportions is refused (False, nothing
  /// changes); an empty one returns to the built-in set. Rebuilds the images.
  bool SetCustomPieceSet(const QImage& picture);
  /// Takes the picture as it is, valid or not; the next rebuild uses it.
  void FillCustomPieceSet(const QImage& picture) { customPieceSet_ = picture; }

  /// Replaces the built-in picture with the one of StandardSize; an ordinal
  /// outside the seven sets loads nothing.
  void LoadStandardSet();
  /// Rebuilds the twelve piece images from the active set.
  void BuildPieceImages();

  /// Index of the letter's image in Images(), or -1 for a character that is
  /// no piece letter.
  int PieceImageIndex(char letter) const;
  /// The letter's image; an empty image for a character that is no piece.
  QImage ImageOf(char letter) const { return images_.Image(PieceImageIndex(letter)); }
  int PieceImageSize() const { return pieceImageSize_; }
  const PieceImageList& Images() const { return images_; }
  const QImage& StandardPieceBitmap() const { return standardPieceBitmap_; }
  /// Image index by side (0 White, 1 Black) and kind (pawn, knight, bishop,
  /// rook, queen, king).
  const std::array<std::array<int, 6>, 2>& PieceImageTable() const { return pieceImageTable_; }

  /// Draws the letter's image with its top-left corner at (x, y): only the
  /// piece's own pixels change. False, drawing nothing, for a character that
  /// is no piece.
  bool Draw(QPainter& painter, char letter, int x, int y) const;

 private:
  PieceImageList images_{40};
  QImage standardPieceBitmap_;
  StandardSet standardSize_ = StandardSet::Size40;
  std::array<std::array<int, 6>, 2> pieceImageTable_{};
  int pieceImageSize_ = 0;
  QImage customPieceSet_;
};

}  // namespace zarbel
