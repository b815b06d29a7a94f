/*
 * Cuts the twelve piece images out of a picture laid out as six columns (pawn, knight, bishop,
 * rook, queen, king) by four rows, where rows 0 and 1 hold White's images and masks and rows 2 and
 * 3 hold Black's. The active picture is the custom one while it has 3:2 proportions; otherwise it
 * is the built-in picture of the chosen standard size, read from the resources or drawn by
 * MakeFallbackPieceSet. Every change of either picture is followed by BuildPieceImages, which
 * refills the image list and the side-by-kind table that PieceImageIndex and Draw read.
 */
#include "board/piece_sets.h"

#include <QPainter>
#include <string_view>

#include "board/fallback_pieces.h"

namespace zarbel {

namespace {

// The resource name, and the two sizes handed to MakeFallbackPieceSet when that resource has no
// picture.
struct BuiltInSet {
  const char* resource;
  int imageSize;
  int pictureWidth;
};

// By StandardSet ordinal.
constexpr BuiltInSet kBuiltInSets[] = {
    {"SET16", 16, 94},  {"SET32", 32, 192},     {"SET40", 40, 240},      {"SET64", 64, 384},
    {"SET80", 80, 480}, {"SETKELT36", 36, 216}, {"SETORVAN40", 40, 240},
};

// Piece letters in the order of the picture's columns, White then Black.
constexpr std::string_view kPieceOrder = "PNBRQKpnbrqk";

// One cell of side n at (column, row) of `picture`; parts of the cell beyond
// the picture stay white, which a mask reads as transparent.
QImage Cell(const QImage& picture, int column, int row, int n) {
  QImage cell(n, n, QImage::Format_RGB32);
  cell.fill(Qt::white);
  QPainter painter(&cell);
  // Source mode copies the picture's pixels as they are, instead of blending them over the white
  // ground.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture, column * n, row * n, n, n);
  return cell;
}

bool IsPresent(const QImage& picture) {
  return picture.width() > 0 && picture.height() > 0;
}

}  // namespace

PieceSets::PieceSets() {
  LoadStandardSet();
  BuildPieceImages();
}

bool PieceSets::IsValidPieceSet(const QImage& picture) {
  // The sides are widened so that 2 * w cannot overflow. For example, 240 x 160 passes (480 ==
  // 480), while 240 x 240 fails.
  const long long w = picture.width();
  const long long h = picture.height();
  return w > 0 && h > 0 && 2 * w == 3 * h;
}

void PieceSets::SetStandardSize(StandardSet set) {
  standardSize_ = set;
  LoadStandardSet();
  BuildPieceImages();
}

bool PieceSets::SetCustomPieceSet(const QImage& picture) {
  // An empty picture is never valid, but it is still accepted here as the way back to the built-in
  // set.
  if (IsPresent(picture) && !IsValidPieceSet(picture)) return false;
  customPieceSet_ = IsPresent(picture) ? picture : QImage();
  BuildPieceImages();
  return true;
}

void PieceSets::LoadStandardSet() {
  const auto ordinal = static_cast<std::size_t>(standardSize_);
  // The previous built-in picture stays in place.
  if (ordinal >= std::size(kBuiltInSets)) return;
  const BuiltInSet& set = kBuiltInSets[ordinal];
  QImage picture(QStringLiteral(":/pieces/") + QString::fromLatin1(set.resource) +
                 QStringLiteral(".bmp"));
  // A program built without its pictures still shows playable pieces.
  if (picture.isNull()) picture = MakeFallbackPieceSet(set.imageSize, set.pictureWidth);
  standardPieceBitmap_ = picture;
}

void PieceSets::BuildPieceImages() {
  const QImage& active = IsValidPieceSet(customPieceSet_) ? customPieceSet_ : standardPieceBitmap_;
  // For example, a 240 x 160 picture gives 40-pixel cells.
  const int n = active.height() / 4;
  pieceImageSize_ = n;
  images_.Reset(n);
  // With no usable picture every table entry becomes -1, so PieceImageIndex answers -1 and Draw
  // draws nothing.
  if (n <= 0) {
    for (auto& side : pieceImageTable_) side.fill(-1);
    return;
  }
  const QImage picture = active.convertToFormat(QImage::Format_RGB32);
  for (int side = 0; side <= 1; ++side) {
    for (int kind = 0; kind <= 5; ++kind) {
      const QImage image = Cell(picture, kind, 2 * side, n);
      const QImage mask = Cell(picture, kind, 2 * side + 1, n);
      pieceImageTable_[side][kind] = images_.Add(image, mask);
    }
  }
}

int PieceSets::PieceImageIndex(char letter) const {
  const std::size_t i = kPieceOrder.find(letter);
  if (i == std::string_view::npos) return -1;
  // Index 0 to 5 are White's letters and 6 to 11 Black's; for example, 'q' at 10 gives side 1,
  // kind 4.
  return pieceImageTable_[i / 6][i % 6];
}

bool PieceSets::Draw(QPainter& painter, char letter, int x, int y) const {
  const int index = PieceImageIndex(letter);
  if (index < 0) return false;
  images_.Draw(painter, index, x, y);
  return true;
}

}  // namespace zarbel
