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

CellPainter Vector(PieceStyle style) {
  return [style](Kind kind, Side side, int cell) { return RenderPiece(kind, side, cell, style); };
}

PieceSetFile Fixed(const QString& path, const SheetLayout& layout, const QList<QRgb>& palette) {
  return {path, ToIndexed(BuildSheet(layout), palette)};
}

// 256-colour sets keep pure black and white exact for the masks.
PieceSetFile Rich(const QString& path, const SheetLayout& layout) {
  const QImage sheet = BuildSheet(layout);
  QList<QRgb> palette = MedianCutPalette(sheet, 254);
  palette.removeAll(kBlack);
  palette.removeAll(kWhite);
  palette.push_front(kWhite);
  palette.push_front(kBlack);
  return {path, ToIndexed(sheet, palette)};
}

}  // namespace

PieceStyle MainWindowSetStyle() {
  return CarvedGoldAndRed();
}

std::vector<PieceSetFile> MakePieceSets() {
  std::vector<PieceSetFile> files;
  files.push_back(
      Fixed(QStringLiteral("pieces/SET16.bmp"), {16, 94, PixelPieces16()}, {kBlack, kWhite}));
  files.push_back(Fixed(QStringLiteral("pieces/SET32.bmp"), {32, 192, Vector(LineArt(1.3))},
                        {kBlack, kGrey, kWhite}));
  files.push_back(Fixed(QStringLiteral("pieces/SET40.bmp"), {40, 240, Vector(LineArt(1.6))},
                        {kBlack, kGrey, kSilver, kWhite}));
  files.push_back(
      Fixed(QStringLiteral("pieces/SET64.bmp"), {64, 384, Vector(LineArt(2.4))}, {kBlack, kWhite}));
  files.push_back(
      Fixed(QStringLiteral("pieces/SET80.bmp"), {80, 480, Vector(LineArt(3.0))}, {kBlack, kWhite}));
  files.push_back(Rich(QStringLiteral("pieces/SETKELT36.bmp"), {36, 216, Vector(CarvedWood())}));

  SheetLayout orvan{40, 240, Vector(Polished())};
  orvan.ground = [](Kind kind, Side) {
    const bool royal = kind == Kind::Queen || kind == Kind::King;
    return royal ? QColor(198, 228, 186) : QColor(150, 96, 52);
  };
  files.push_back(Rich(QStringLiteral("pieces/SETORVAN40.bmp"), orvan));

  files.push_back(
      Rich(QStringLiteral("form/custom_set.bmp"), {36, 216, Vector(CarvedGoldAndRed())}));
  return files;
}

}  // namespace zarbel::art
