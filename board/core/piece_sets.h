#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <memory>

#include <zarbelschach/board_types.h>
#include "board/core/piece_image_list.h"
#include "board/core/scaled_pieces.h"

class QPainter;

namespace zarbel {

class SvgPieceSet;

/// The pictures the pieces come from and the twelve images cut from them:
/// the built-in set of the chosen standard size, or a custom picture of the
/// same layout that takes its place while it is valid.
///
/// Sizes are logical pixels. A picture whose device pixel ratio d is above 1
/// counts with its logical size, its pixel size divided by d; its images are
/// cut at full detail and scaled down for the logical image list. For screens
/// of more than one device pixel per logical pixel the sets also give images
/// at the screen's resolution, built on first use for that ratio.
class PieceSets {
 public:
  /// Loads the built-in set of the default size and cuts its images.
  PieceSets();

  /// Six cells across, four down: 2 * width == 3 * height, both above 0, in
  /// logical pixels.
  static bool IsValidPieceSet(const QImage& picture);
  /// Name of the embedded picture that holds a built-in set at twice its size.
  static QString HighResolutionResource(StandardSet set);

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

  // ---- Images at the screen's resolution, `ratio` device pixels per
  // logical pixel. At a ratio of 1 or below these are the logical images.
  /// The twelve images of round(PieceImageSize * ratio) device pixels, in the
  /// order of Images(). Built at the first call for a ratio; the last ratio's
  /// images are kept until the set changes.
  const PieceImageList& DeviceImages(double ratio) const;
  /// Draws the letter's device image with its top-left corner at device pixel
  /// `topLeft` of a painter that paints in device pixels.
  bool DrawDevice(QPainter& devicePainter, char letter, QPoint topLeft, double ratio) const;
  /// The letter's image for a floating piece on a screen of `ratio`: the
  /// device image with its device pixel ratio set, so that it covers
  /// PieceImageSize logical pixels at full detail.
  QImage FloatingImageOf(char letter, double ratio) const;
  /// True while device images for a ratio above 1 are held.
  bool HoldsDeviceImages() const { return deviceRatio_ > 1.0; }

  // ---- Pieces at the squares' size. A fitted board (one whose squares
  // follow the room a layout gives it) draws its pieces at the squares' size
  // while ScaleToSquares is on: from the SVG set when one is loaded; else a
  // valid custom picture's pieces, scaled smoothly from its most detailed
  // picture; else the chosen built-in set's design drawn from the outlines
  // (DesignOf). A board at its own size draws the sets' pictures as they
  // are (PieceImageSize), unless an SVG set is loaded: an SVG set has no
  // size of its own and is always drawn at the squares' size.
  bool ScaleToSquares() const { return scaleToSquares_; }
  void SetScaleToSquares(bool value);
  /// Tells the pieces the squares' side in logical pixels and whether the
  /// board is fitted; every full repaint does, before it draws.
  void SetSquares(int logicalSquare, bool fitted);
  /// True when pieces are now drawn at the squares' size.
  bool Scaled() const;
  /// The squares' side the pieces are drawn for (logical pixels); 0 while
  /// they are drawn at their own size.
  int ScaledSquare() const { return Scaled() ? square_ : 0; }
  /// The letter's image for squares of `deviceSide` device pixels, the piece
  /// centred; made on first use and kept (ScaledPieces).
  QImage ScaledImage(char letter, int deviceSide) const;
  /// The cache of images at the squares' size, for tests and benchmarks.
  const ScaledPieces& ScaledCache() const { return scaled_; }
  /// Bytes held in piece images of every kind: the logical images, those at
  /// the screen's resolution and those at the squares' size.
  qint64 ImageMemoryBytes() const;
  /// The side of FloatingImageOf's image in logical pixels: the square's
  /// while pieces are drawn at its size, else PieceImageSize.
  int FloatingSide() const { return Scaled() ? square_ : pieceImageSize_; }

  /// Loads the twelve SVG files of `folder` (SvgPieceSet). A fault leaves the
  /// set in force as it was and answers false with the reason in `error`; an
  /// empty folder drops the SVG set.
  bool SetSvgFolder(const QString& folder, QString* error);
  /// The folder of the SVG set in force; empty without one.
  QString SvgFolder() const;
  bool HasSvgSet() const { return svgSet_ != nullptr; }

 private:
  /// Chooses the artwork of the pieces at the squares' size for the sets in
  /// force, dropping the images made from the last one.
  void ChooseArtwork() const;
  /// The picture and its cell size in pixels that device images are cut
  /// from, when one with more detail than the logical images exists.
  QImage DetailedSource(int& cell) const;
  const QImage& ActivePicture() const;

  PieceImageList images_{40};
  QImage standardPieceBitmap_;
  StandardSet standardSize_ = StandardSet::Size40;
  std::array<std::array<int, 6>, 2> pieceImageTable_{};
  int pieceImageSize_ = 0;
  QImage customPieceSet_;
  mutable PieceImageList deviceImages_{0};
  mutable double deviceRatio_ = 0;
  std::shared_ptr<const SvgPieceSet> svgSet_;
  bool scaleToSquares_ = true;
  bool fitted_ = false;
  int square_ = 0;
  mutable ScaledPieces scaled_;
  /// The sets changed since the artwork was chosen.
  mutable bool artworkStale_ = true;
};

}  // namespace zarbel
