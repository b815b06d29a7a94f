#include "resources/tools/piece_sets.h"

#include "resources/tools/piece_sheet.h"
#include "resources/tools/pixel_pieces.h"
#include "resources/tools/quantize.h"

namespace zarbel::art {
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kWhite = qRgb(255, 255, 255);

PieceStyle LineArt(double outlinePx) {
  PieceStyle style;
  style.look = Look::LineArt;
  style.white = {Qt::white, Qt::white, Qt::black, Qt::black};
  style.black = {Qt::black, Qt::black, Qt::white, Qt::black};
  style.outlinePx = outlinePx;
  return style;
}

// Carved wood: White's pieces cream and tan, Black's red-brown.
PieceStyle CarvedWood() {
  PieceStyle style;
  style.look = Look::Carved;
  style.white = {QColor(246, 232, 196), QColor(196, 156, 104), QColor(128, 86, 48),
                 QColor(82, 50, 24)};
  style.black = {QColor(178, 86, 52), QColor(98, 36, 20), QColor(58, 18, 8), QColor(40, 12, 4)};
  style.outlinePx = 1.4;
  return style;
}

// The same carving in golden brown and dark red.
PieceStyle CarvedGoldAndRed() {
  PieceStyle style = CarvedWood();
  style.white = {QColor(244, 204, 112), QColor(172, 116, 36), QColor(112, 68, 14),
                 QColor(66, 38, 6)};
  style.black = {QColor(170, 36, 36), QColor(86, 8, 12), QColor(48, 4, 6), QColor(34, 0, 2)};
  return style;
}

PieceStyle Polished() {
  PieceStyle style;
  style.look = Look::Shaded;
  style.white = {QColor(255, 255, 252), QColor(168, 168, 160), QColor(104, 104, 100), Qt::black};
  style.black = {QColor(104, 104, 112), QColor(4, 4, 6), QColor(160, 160, 166), Qt::black};
  style.outlinePx = 1.4;
  return style;
}

CellPainter Vector(PieceStyle style, int scale) {
  style.pixelScale = scale;
  return [style](Kind kind, Side side, int cell) { return RenderPiece(kind, side, cell, style); };
}

// The hand-placed 16-pixel pieces at twice the size, each pixel as a block of
// two by two: smoothing rules round the king's one-pixel cross into a knob,
// and the vector outlines are another drawing, whose king does not fit the
// narrow last column.
CellPainter Pixels16(int scale) {
  if (scale == 1) return PixelPieces16();
  return [scale](Kind kind, Side side, int) {
    return PixelPieces16()(kind, side, 16)
        .scaled(16 * scale, 16 * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
}

// A set's file name at a scale: "pieces/SET40.bmp" at 1, "pieces/SET40@2x.png"
// at 2.
QString FileName(const QString& stem, int scale) {
  return scale == 1 ? stem + QStringLiteral(".bmp") : stem + QStringLiteral("@%1x.png").arg(scale);
}

SheetLayout Scaled(SheetLayout layout, int scale) {
  layout.cell *= scale;
  layout.width *= scale;
  return layout;
}

PieceSetFile Fixed(const QString& stem, int scale, const SheetLayout& layout,
                   const QList<QRgb>& palette) {
  return {FileName(stem, scale), ToIndexed(BuildSheet(Scaled(layout, scale)), palette)};
}

// 256-colour sets keep pure black and white exact for the masks.
PieceSetFile Rich(const QString& stem, int scale, const SheetLayout& layout) {
  const QImage sheet = BuildSheet(Scaled(layout, scale));
  QList<QRgb> palette = MedianCutPalette(sheet, 254);
  palette.removeAll(kBlack);
  palette.removeAll(kWhite);
  palette.push_front(kWhite);
  palette.push_front(kBlack);
  return {FileName(stem, scale), ToIndexed(sheet, palette)};
}

}  // namespace

PieceStyle MainWindowSetStyle() {
  return CarvedGoldAndRed();
}

std::vector<PieceSetFile> MakePieceSets(int scale) {
  const int s = scale;
  std::vector<PieceSetFile> files;
  files.push_back(
      Fixed(QStringLiteral("pieces/SET16"), s, {16, 94, Pixels16(s)}, {kBlack, kWhite}));
  files.push_back(Fixed(QStringLiteral("pieces/SET32"), s, {32, 192, Vector(LineArt(1.3), s)},
                        {kBlack, kGrey, kWhite}));
  files.push_back(Fixed(QStringLiteral("pieces/SET40"), s, {40, 240, Vector(LineArt(1.6), s)},
                        {kBlack, kGrey, kSilver, kWhite}));
  files.push_back(Fixed(QStringLiteral("pieces/SET64"), s, {64, 384, Vector(LineArt(2.4), s)},
                        {kBlack, kWhite}));
  files.push_back(Fixed(QStringLiteral("pieces/SET80"), s, {80, 480, Vector(LineArt(3.0), s)},
                        {kBlack, kWhite}));
  files.push_back(Rich(QStringLiteral("pieces/SETKELT36"), s, {36, 216, Vector(CarvedWood(), s)}));

  SheetLayout orvan{40, 240, Vector(Polished(), s)};
  orvan.ground = [](Kind kind, Side) {
    const bool royal = kind == Kind::Queen || kind == Kind::King;
    return royal ? QColor(198, 228, 186) : QColor(150, 96, 52);
  };
  files.push_back(Rich(QStringLiteral("pieces/SETORVAN40"), s, orvan));

  files.push_back(
      Rich(QStringLiteral("form/custom_set"), s, {36, 216, Vector(CarvedGoldAndRed(), s)}));
  return files;
}

}  // namespace zarbel::art
