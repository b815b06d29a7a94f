#include "board/core/piece_sets.h"

#include <QPainter>
#include <string_view>

#include "board/core/device_grid.h"
#include "board/core/fallback_pieces.h"
#include "resources/resource_paths.h"

namespace zarbel {

namespace {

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
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, picture, column * n, row * n, n, n);
  return cell;
}

// Cuts the twelve masked images of cells of `n` pixels from `picture` into
// `list`, White's pawn first; `table`, when given, learns their indices.
void CutPieceImages(const QImage& picture, int n, PieceImageList& list,
                    std::array<std::array<int, 6>, 2>* table) {
  QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  // Cells are cut in pixels, whatever size the picture claims on screen.
  pixels.setDevicePixelRatio(1.0);
  for (int side = 0; side <= 1; ++side) {
    for (int kind = 0; kind <= 5; ++kind) {
      const QImage image = Cell(pixels, kind, 2 * side, n);
      const QImage mask = Cell(pixels, kind, 2 * side + 1, n);
      const int index = list.Add(image, mask);
      if (table != nullptr) (*table)[side][kind] = index;
    }
  }
}

}  // namespace

PieceSets::PieceSets() {
  LoadStandardSet();
  BuildPieceImages();
}

bool PieceSets::IsValidPieceSet(const QImage& picture) {
  const QSize size = LogicalSize(picture);
  const long long w = size.width();
  const long long h = size.height();
  return w > 0 && h > 0 && 2 * w == 3 * h;
}

QString PieceSets::HighResolutionResource(StandardSet set) {
  return resources::Path2x(resources::PieceSetPath(static_cast<int>(set)));
}

void PieceSets::SetStandardSize(StandardSet set) {
  standardSize_ = set;
  LoadStandardSet();
  BuildPieceImages();
}

bool PieceSets::SetCustomPieceSet(const QImage& picture) {
  if (IsPresentPicture(picture) && !IsValidPieceSet(picture)) return false;
  customPieceSet_ = IsPresentPicture(picture) ? picture : QImage();
  BuildPieceImages();
  return true;
}

void PieceSets::LoadStandardSet() {
  const auto ordinal = static_cast<std::size_t>(standardSize_);
  if (ordinal >= std::size(kBuiltInSets)) return;
  const BuiltInSet& set = kBuiltInSets[ordinal];
  QImage picture = resources::ReadPicture(
      QStringLiteral(":/pieces/") + QString::fromLatin1(set.resource) + QStringLiteral(".bmp"));
  // A program built without its pictures still shows playable pieces.
  if (picture.isNull()) picture = MakeFallbackPieceSet(set.imageSize, set.pictureWidth);
  standardPieceBitmap_ = picture;
}

const QImage& PieceSets::ActivePicture() const {
  return IsValidPieceSet(customPieceSet_) ? customPieceSet_ : standardPieceBitmap_;
}

void PieceSets::BuildPieceImages() {
  const QImage& active = ActivePicture();
  const int n = LogicalSize(active).height() / 4;
  pieceImageSize_ = n;
  images_.Reset(n);
  deviceImages_.Reset(0);
  deviceRatio_ = 0;
  if (n <= 0) {
    for (auto& side : pieceImageTable_) side.fill(-1);
    return;
  }
  if (PictureRatio(active) == 1.0) {
    CutPieceImages(active, n, images_, &pieceImageTable_);
    return;
  }
  // A picture with more pixels than logical pixels: cut at its own detail,
  // then scale each image down to the logical size.
  const int cell = active.height() / 4;
  PieceImageList detailed(cell);
  CutPieceImages(active, cell, detailed, &pieceImageTable_);
  for (int i = 0; i < detailed.Count(); ++i) images_.AddMasked(detailed.Image(i));
}

int PieceSets::PieceImageIndex(char letter) const {
  const std::size_t i = kPieceOrder.find(letter);
  if (i == std::string_view::npos) return -1;
  return pieceImageTable_[i / 6][i % 6];
}

bool PieceSets::Draw(QPainter& painter, char letter, int x, int y) const {
  const int index = PieceImageIndex(letter);
  if (index < 0) return false;
  images_.Draw(painter, index, x, y);
  return true;
}

QImage PieceSets::DetailedSource(int& cell) const {
  const QImage& active = ActivePicture();
  if (PictureRatio(active) > 1.0) {
    cell = active.height() / 4;
    return active;
  }
  if (&active == &customPieceSet_) return QImage();
  // The built-in sets may come with a picture of twice their size, loaded
  // only when a screen needs it.
  const QImage detailed = resources::ReadPicture(HighResolutionResource(standardSize_));
  if (detailed.isNull() || detailed.height() / 4 <= pieceImageSize_) return QImage();
  cell = detailed.height() / 4;
  return detailed;
}

const PieceImageList& PieceSets::DeviceImages(double ratio) const {
  const DeviceGrid grid(ratio);
  if (grid.IsIdentity() || pieceImageSize_ <= 0) return images_;
  if (deviceRatio_ == grid.Ratio()) return deviceImages_;
  const int size = grid.Length(pieceImageSize_);
  deviceImages_.Reset(size);
  int cell = 0;
  const QImage source = DetailedSource(cell);
  if (!source.isNull()) {
    PieceImageList detailed(cell);
    CutPieceImages(source, cell, detailed, nullptr);
    for (int i = 0; i < detailed.Count(); ++i) deviceImages_.AddMasked(detailed.Image(i));
  } else {
    for (int i = 0; i < images_.Count(); ++i) deviceImages_.AddMasked(images_.Image(i));
  }
  deviceRatio_ = grid.Ratio();
  return deviceImages_;
}

bool PieceSets::DrawDevice(QPainter& devicePainter, char letter, QPoint topLeft,
                           double ratio) const {
  const int index = PieceImageIndex(letter);
  if (index < 0) return false;
  DeviceImages(ratio).Draw(devicePainter, index, topLeft.x(), topLeft.y());
  return true;
}

QImage PieceSets::FloatingImageOf(char letter, double ratio) const {
  const DeviceGrid grid(ratio);
  QImage image = DeviceImages(grid.Ratio()).Image(PieceImageIndex(letter));
  if (!image.isNull()) image.setDevicePixelRatio(grid.Ratio());
  return image;
}

}  // namespace zarbel
