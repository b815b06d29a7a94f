// Checks the embedded pictures as the board and the main window will load
// them, through a static library in between, and writes contact sheets of the
// piece sets into the build tree for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "resources/resource_paths.h"
#include "resources/test/embedded_picture.h"
#include "resources/tools/contact_sheet.h"

namespace zarbel::resources {
namespace {

QString Path(const char* path) {
  return QString::fromLatin1(path);
}

// ---------------------------------------------------------------------------
// Every picture is embedded with its size and colour depth.

struct PictureRow {
  const char* path;
  int width;
  int height;
  int bitsPerPixel;  // of the BMP file; 0 for other formats
};

void PrintTo(const PictureRow& row, std::ostream* os) {
  *os << row.path;
}

const PictureRow kPictures[] = {
    {":/pieces/SET16.bmp", 94, 64, 4},
    {":/pieces/SET32.bmp", 192, 128, 4},
    {":/pieces/SET40.bmp", 240, 160, 4},
    {":/pieces/SET64.bmp", 384, 256, 4},
    {":/pieces/SET80.bmp", 480, 320, 4},
    {":/pieces/SETKELT36.bmp", 216, 144, 8},
    {":/pieces/SETORVAN40.bmp", 240, 160, 8},
    {kCustomPieceSet, 216, 144, 8},
    {kMarbleTexture, 640, 480, 8},
    {kAutoplayStartButton, 32, 16, 4},
    {kAutoplayStopButton, 32, 16, 4},
    {kTakeBackButton, 32, 16, 4},
    {kOkButton, 16, 16, 0},
    {kHelpButton, 16, 16, 0},
};

// Each picture above has a copy at twice the size for screens of twice the
// density: a PNG file, in a palette where the 1x picture has one.
class EmbeddedPicture2x : public testing::TestWithParam<PictureRow> {};

TEST_P(EmbeddedPicture2x, LoadsAtTwiceTheSize) {
  const PictureRow& row = GetParam();
  const QString path = Path2x(Path(row.path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  const QImage image = LoadEmbeddedPicture(path);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(2 * row.width, 2 * row.height));
  const bool pieceSetOrMarble =
      row.bitsPerPixel == 8 || QString::fromLatin1(row.path).contains(QStringLiteral("pieces/"));
  if (pieceSetOrMarble) {
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  } else {
    EXPECT_TRUE(image.hasAlphaChannel());
  }
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture2x, testing::ValuesIn(kPictures));

TEST(Path2x, PutsTheMarkBeforeThePngExtension) {
  const struct {
    const char* path;
    const char* expected;
  } rows[] = {{":/pieces/SET40.bmp", ":/pieces/SET40@2x.png"},
              {":/buttons/ok.png", ":/buttons/ok@2x.png"},
              {":/a.b/name", ":/a.b/name@2x.png"},
              {"", ""}};
  for (const auto& row : rows) EXPECT_EQ(Path2x(Path(row.path)), Path(row.expected)) << row.path;
}

class EmbeddedPicture : public testing::TestWithParam<PictureRow> {};

TEST_P(EmbeddedPicture, LoadsWithItsSizeAndColourDepth) {
  const PictureRow& row = GetParam();
  const QImage image = LoadEmbeddedPicture(Path(row.path));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), row.width);
  EXPECT_EQ(image.height(), row.height);
  if (row.bitsPerPixel == 0) return;
  QFile file(Path(row.path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray header = file.read(30);
  ASSERT_EQ(header.size(), 30);
  EXPECT_EQ(header.left(2), QByteArray("BM"));
  EXPECT_EQ(uchar(header[28]) | (uchar(header[29]) << 8), row.bitsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture, testing::ValuesIn(kPictures));

TEST(PieceSetPath, NamesTheSevenBuiltInSetsAndNothingElse) {
  const struct {
    int ordinal;
    const char* path;
  } rows[] = {{-1, ""},
              {0, ":/pieces/SET16.bmp"},
              {2, ":/pieces/SET40.bmp"},
              {5, ":/pieces/SETKELT36.bmp"},
              {6, ":/pieces/SETORVAN40.bmp"},
              {7, ""}};
  for (const auto& row : rows) {
    EXPECT_EQ(PieceSetPath(row.ordinal), Path(row.path)) << row.ordinal;
    if (*row.path) {
      EXPECT_FALSE(LoadEmbeddedPicture(PieceSetPath(row.ordinal)).isNull());
    }
  }
}

// ---------------------------------------------------------------------------
// Piece sets: layout, masks that match their images, and each set's look.

enum class Tint { Any, Cream, RedBrown, Golden, DarkRed, LightGrey, DarkGrey };

struct SetRow {
  const char* path;
  std::vector<QRgb> onlyColours;  // the exact colours of a line-drawn set; empty: any
  QRgb ground;                    // of the image cells of pawn to rook
  QRgb royalGround;               // of the image cells of queen and king
  Tint white;                     // the average colour of White's pieces
  Tint black;                     // and of Black's
  bool twice = false;             // the copy at twice the size (Path2x) instead
};

QString PathOf(const SetRow& row) {
  return row.twice ? Path2x(Path(row.path)) : Path(row.path);
}

void PrintTo(const SetRow& row, std::ostream* os) {
  *os << PathOf(row).toStdString();
}

const QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128), kSilver = qRgb(192, 192, 192);

const SetRow kSets[] = {
    {":/pieces/SET16.bmp", {kBlack, kWhite}, kWhite, kWhite, Tint::Any, Tint::Any},
    {":/pieces/SET32.bmp", {kBlack, kGrey, kWhite}, kWhite, kWhite, Tint::Any, Tint::Any},
    {":/pieces/SET40.bmp", {kBlack, kGrey, kSilver, kWhite}, kWhite, kWhite, Tint::Any, Tint::Any},
    {":/pieces/SET64.bmp", {kBlack, kWhite}, kWhite, kWhite, Tint::Any, Tint::Any},
    {":/pieces/SET80.bmp", {kBlack, kWhite}, kWhite, kWhite, Tint::Any, Tint::Any},
    {":/pieces/SETKELT36.bmp", {}, kWhite, kWhite, Tint::Cream, Tint::RedBrown},
    {":/pieces/SETORVAN40.bmp",
     {},
     qRgb(150, 96, 52),
     qRgb(198, 228, 186),
     Tint::LightGrey,
     Tint::DarkGrey},
    {kCustomPieceSet, {}, kWhite, kWhite, Tint::Golden, Tint::DarkRed},
};

class PieceSet : public testing::TestWithParam<SetRow> {
 protected:
  void SetUp() override {
    image_ = LoadEmbeddedPicture(PathOf(GetParam())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image_.isNull());
    cell_ = image_.height() / 4;
  }

  // Pixel (x, y) of cell (row, kind), or nothing when the cell is cut off by
  // the picture's right edge.
  bool Has(int kind, int x) const { return kind * cell_ + x < image_.width(); }
  QRgb At(int row, int kind, int x, int y) const {
    return image_.pixel(kind * cell_ + x, row * cell_ + y) & 0xffffffu;
  }
  bool Opaque(int side, int kind, int x, int y) const {
    if (x < 0 || y < 0 || x >= cell_ || y >= cell_ || !Has(kind, x)) return false;
    return At(2 * side + 1, kind, x, y) != (kWhite & 0xffffffu);
  }

  QImage image_;
  int cell_ = 0;
};

TEST_P(PieceSet, MasksArePureBlackOnWhite) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 0; kind < 6; ++kind)
      for (int y = 0; y < cell_; ++y)
        for (int x = 0; x < cell_ && Has(kind, x); ++x) {
          const QRgb m = At(2 * side + 1, kind, x, y);
          ASSERT_TRUE(m == (kBlack & 0xffffffu) || m == (kWhite & 0xffffffu))
              << "side " << side << " kind " << kind << " at " << x << "," << y;
        }
}

// One piece per cell, in one piece: no stray pixels, not a blot filling the cell.
TEST_P(PieceSet, EachMaskHoldsOneConnectedPiece) {
  for (int side = 0; side < 2; ++side)
    for (int kind = 0; kind < 6; ++kind) {
      std::vector<char> seen(size_t(cell_ * cell_), 0);
      int total = 0, components = 0;
      for (int y = 0; y < cell_; ++y)
        for (int x = 0; x < cell_; ++x) {
          if (!Opaque(side, kind, x, y)) continue;
          ++total;
          if (seen[size_t(y * cell_ + x)]) continue;
          ++components;
          std::vector<std::pair<int, int>> stack{{x, y}};
          seen[size_t(y * cell_ + x)] = 1;
          while (!stack.empty()) {
            const auto [cx, cy] = stack.back();
            stack.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx) {
                const int nx = cx + dx, ny = cy + dy;
                if (!Opaque(side, kind, nx, ny) || seen[size_t(ny * cell_ + nx)]) continue;
                seen[size_t(ny * cell_ + nx)] = 1;
                stack.push_back({nx, ny});
              }
          }
        }
      EXPECT_EQ(components, 1) << "side " << side << " kind " << kind;
      const double share = double(total) / (cell_ * cell_);
      EXPECT_GT(share, 0.15) << "side " << side << " kind " << kind;
      EXPECT_LT(share, 0.70) << "side " << side << " kind " << kind;
    }
}

// The image shows its ground exactly where the mask is transparent and a dark
// outline on every opaque pixel at the mask's edge: a mask shifted by one
// pixel against its image fails both.
TEST_P(PieceSet, ImagesFollowTheirMasks) {
  const SetRow& row = GetParam();
  for (int side = 0; side < 2; ++side)
    for (int kind = 0; kind < 6; ++kind) {
      const QRgb ground = (kind >= 4 ? row.royalGround : row.ground) & 0xffffffu;
      int mismatches = 0;
      for (int y = 0; y < cell_; ++y)
        for (int x = 0; x < cell_ && Has(kind, x); ++x) {
          const QRgb pixel = At(2 * side, kind, x, y);
          if (!Opaque(side, kind, x, y)) {
            mismatches += pixel != ground;
            continue;
          }
          const bool edge = !Opaque(side, kind, x - 1, y) || !Opaque(side, kind, x + 1, y) ||
                            !Opaque(side, kind, x, y - 1) || !Opaque(side, kind, x, y + 1);
          mismatches += edge && qGray(pixel) >= 100;
        }
      EXPECT_EQ(mismatches, 0) << "side " << side << " kind " << kind;
    }
}

TEST_P(PieceSet, BothSidesHaveTheSameShapes) {
  for (int kind = 0; kind < 6; ++kind)
    for (int y = 0; y < cell_; ++y)
      for (int x = 0; x < cell_; ++x)
        ASSERT_EQ(Opaque(0, kind, x, y), Opaque(1, kind, x, y)) << kind << " " << x << "," << y;
}

TEST_P(PieceSet, LineDrawingsUseExactlyTheirFewColours) {
  const SetRow& row = GetParam();
  if (row.onlyColours.empty()) GTEST_SKIP() << "a painted set";
  QSet<QRgb> used;
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x) used.insert(image_.pixel(x, y) | 0xff000000u);
  QSet<QRgb> expected;
  for (QRgb c : row.onlyColours) expected.insert(c | 0xff000000u);
  EXPECT_EQ(used, expected);
}

bool Matches(Tint tint, double r, double g, double b) {
  const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
  switch (tint) {
    case Tint::Any:
      return true;
    case Tint::Cream:
      return r > g && g > b && b > 80 && grey > 120;
    case Tint::RedBrown:
      return r > 1.5 * g && g >= b && grey < 120 && grey > 40;
    case Tint::Golden:
      return r > g && g > b && r - b > 90 && grey > 110;
    case Tint::DarkRed:
      return r > 2.5 * g && r > 2.5 * b && grey < 80;
    case Tint::LightGrey:
      return std::abs(r - g) < 12 && std::abs(g - b) < 12 && grey > 120;
    case Tint::DarkGrey:
      return std::abs(r - g) < 12 && std::abs(g - b) < 12 && grey < 90;
  }
  return false;
}

TEST_P(PieceSet, PaintedSetsHaveTheirColours) {
  const SetRow& row = GetParam();
  for (int side = 0; side < 2; ++side) {
    double r = 0, g = 0, b = 0, n = 0;
    for (int kind = 0; kind < 6; ++kind)
      for (int y = 0; y < cell_; ++y)
        for (int x = 0; x < cell_; ++x)
          if (Opaque(side, kind, x, y)) {
            const QRgb c = At(2 * side, kind, x, y);
            r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
          }
    ASSERT_GT(n, 0);
    EXPECT_TRUE(Matches(side == 0 ? row.white : row.black, r / n, g / n, b / n))
        << "side " << side << " mean " << r / n << "," << g / n << "," << b / n;
  }
}

TEST_P(PieceSet, ContactSheetIsWrittenForPeopleToLookAt) {
  const QString name = QFileInfo(PathOf(GetParam())).completeBaseName();
  const QString file = QDir(QString::fromUtf8(ZARBEL_CONTACT_SHEET_DIR))
                           .filePath(QStringLiteral("contact_") + name + QStringLiteral(".png"));
  const int scale = std::max(1, 96 / cell_);
  ASSERT_TRUE(art::MakeContactSheet(image_, scale).save(file));
  const QImage back(file);
  const int square = cell_ + cell_ / 4;
  EXPECT_EQ(back.size(), QSize(12 * square * scale, 4 * square * scale));
}

std::vector<SetRow> Twice(const SetRow* begin, const SetRow* end) {
  std::vector<SetRow> rows(begin, end);
  for (SetRow& row : rows) row.twice = true;
  return rows;
}

INSTANTIATE_TEST_SUITE_P(All, PieceSet, testing::ValuesIn(kSets));
INSTANTIATE_TEST_SUITE_P(Twice, PieceSet,
                         testing::ValuesIn(Twice(std::begin(kSets), std::end(kSets))));

// ---------------------------------------------------------------------------
// The copies at twice the size show the same drawings as the 1x pictures.

// A set's twelve pieces as one picture of two rows (White's, Black's), in
// Format_ARGB32 with the mask as alpha.
QImage PiecesWithAlpha(const QImage& set) {
  const QImage src = set.convertToFormat(QImage::Format_RGB32);
  const int cell = src.height() / 4;
  QImage out(src.width(), 2 * cell, QImage::Format_ARGB32);
  for (int side = 0; side < 2; ++side)
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < src.width(); ++x) {
        const QRgb colour = src.pixel(x, 2 * side * cell + y);
        const int mask = qGray(src.pixel(x, (2 * side + 1) * cell + y));
        out.setPixel(x, side * cell + y,
                     qRgba(qRed(colour), qGreen(colour), qBlue(colour), 255 - mask));
      }
  return out;
}

// Mean difference per channel of two pictures of one size, over the pixels
// both cover, and the share of pixels where one is covered and the other not.
struct Difference {
  double colour = 0;
  double coverage = 0;
};
Difference Compare(const QImage& a, const QImage& b);

// `picture` at half its size, averaged smoothly as a screen between the
// densities would show it. A picture with a palette is taken to true colour
// first: Qt scales one as it is into a coarse fixed palette.
QImage Halved(const QImage& picture) {
  return picture.convertToFormat(QImage::Format_ARGB32)
      .scaled(picture.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32);
}

class PieceSet2x : public testing::TestWithParam<SetRow> {};

TEST_P(PieceSet2x, HalvedMatchesThe1xSet) {
  const QImage one = PiecesWithAlpha(LoadEmbeddedPicture(Path(GetParam().path)));
  const QImage two = PiecesWithAlpha(LoadEmbeddedPicture(Path2x(Path(GetParam().path))));
  ASSERT_EQ(two.size(), 2 * one.size());
  const Difference d = Compare(Halved(two), one);
  EXPECT_LT(d.coverage, 0.025);
  EXPECT_LT(d.colour, 15.0);
  // The measure tells drawings apart: the same 1x set with White's and
  // Black's rows swapped differs far more.
  const int cell = one.height() / 2;
  QImage swapped(one.size(), one.format());
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x)
      swapped.setPixel(x, y, one.pixel(x, (y + cell) % one.height()));
  EXPECT_GT(Compare(Halved(two), swapped).colour, 3 * d.colour + 20.0);
}

INSTANTIATE_TEST_SUITE_P(All, PieceSet2x, testing::ValuesIn(kSets));

// ---------------------------------------------------------------------------
// Buttons and the frame texture.

struct ToolButtonRow {
  const char* path;
  QRgb mark;  // a colour that only the normal picture shows
};

void PrintTo(const ToolButtonRow& row, std::ostream* os) {
  *os << row.path;
}

class ToolButton : public testing::TestWithParam<ToolButtonRow> {};

TEST_P(ToolButton, NormalAndDisabledHalvesOnOliveGround) {
  const QImage image =
      LoadEmbeddedPicture(Path(GetParam().path)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(32, 16));
  const QRgb olive = qRgb(128, 128, 0);
  for (QPoint corner : {QPoint(0, 0), QPoint(0, 15), QPoint(15, 0), QPoint(15, 15), QPoint(16, 0),
                        QPoint(16, 15), QPoint(31, 0), QPoint(31, 15)})
    EXPECT_EQ(image.pixel(corner), olive) << corner.x() << "," << corner.y();
  int normalMarks = 0, normalDrawn = 0, disabledDrawn = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const QRgb normal = image.pixel(x, y), disabled = image.pixel(16 + x, y);
      normalMarks += normal == GetParam().mark;
      normalDrawn += normal != olive;
      disabledDrawn += disabled != olive;
      // The disabled look is etched in grey and white only.
      EXPECT_TRUE(disabled == olive || disabled == qRgb(128, 128, 128) ||
                  disabled == qRgb(255, 255, 255))
          << x << "," << y;
    }
  EXPECT_GT(normalMarks, 4);
  EXPECT_GT(normalDrawn, 40);
  EXPECT_GT(disabledDrawn, 20);
}

// At twice the size: 64 x 32 with an alpha channel in place of the olive
// ground, the same halves, and the same figures as the 1x picture.
TEST_P(ToolButton, TwiceTheSizeWithAlphaShowsTheSameHalves) {
  const QImage one =
      LoadEmbeddedPicture(Path(GetParam().path)).convertToFormat(QImage::Format_RGB32);
  const QImage two =
      LoadEmbeddedPicture(Path2x(Path(GetParam().path))).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(two.size(), QSize(64, 32));
  for (QPoint corner : {QPoint(0, 0), QPoint(0, 31), QPoint(31, 0), QPoint(31, 31), QPoint(32, 0),
                        QPoint(32, 31), QPoint(63, 0), QPoint(63, 31)})
    EXPECT_EQ(qAlpha(two.pixel(corner)), 0) << corner.x() << "," << corner.y();
  int normalMarks = 0, normalDrawn = 0, disabledDrawn = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb normal = two.pixel(x, y), disabled = two.pixel(32 + x, y);
      normalMarks += qAlpha(normal) == 255 && (normal & 0xffffffu) == (GetParam().mark & 0xffffffu);
      normalDrawn += qAlpha(normal) > 0;
      disabledDrawn += qAlpha(disabled) > 0;
      // Grey and white only, also where an edge is half covered.
      if (qAlpha(disabled) == 0) continue;
      EXPECT_TRUE(qRed(disabled) == qGreen(disabled) && qGreen(disabled) == qBlue(disabled) &&
                  qRed(disabled) >= 127)
          << x << "," << y;
    }
  EXPECT_GT(normalMarks, 4 * 4);
  EXPECT_GT(normalDrawn, 4 * 40);
  EXPECT_GT(disabledDrawn, 4 * 20);
  // Covered where the 1x picture is drawn: halved, each half differs from the
  // 1x one's olive ground in at most one pixel in sixteen.
  const QImage halved = Halved(two);
  int differ = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x)
      differ += (qAlpha(halved.pixel(x, y)) >= 128) != (one.pixel(x, y) != qRgb(128, 128, 0));
  EXPECT_LT(differ, 2 * 16 * 16 / 16);
}

INSTANTIATE_TEST_SUITE_P(All, ToolButton,
                         testing::Values(ToolButtonRow{kAutoplayStartButton, qRgb(0, 0, 255)},
                                         ToolButtonRow{kAutoplayStopButton, qRgb(255, 0, 0)},
                                         ToolButtonRow{kTakeBackButton, qRgb(0, 0, 255)}));

TEST(PushButton, TickIsGreenAndQuestionMarkBlueOnTransparentGround) {
  const struct {
    QString path;
    int channel;  // 1 green, 2 blue: the colour that dominates
    int size;
  } rows[] = {{Path(kOkButton), 1, 16},
              {Path(kHelpButton), 2, 16},
              {Path2x(Path(kOkButton)), 1, 32},
              {Path2x(Path(kHelpButton)), 2, 32}};
  for (const auto& row : rows) {
    const std::string name = row.path.toStdString();
    const QImage image = LoadEmbeddedPicture(row.path);
    ASSERT_TRUE(image.hasAlphaChannel()) << name;
    ASSERT_EQ(image.size(), QSize(row.size, row.size)) << name;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int last = row.size - 1;
    EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0) << name;
    EXPECT_EQ(qAlpha(argb.pixel(last, 0)), 0) << name;
    double sum[3] = {0, 0, 0};
    int opaque = 0;
    for (int y = 0; y < row.size; ++y)
      for (int x = 0; x < row.size; ++x) {
        const QRgb c = argb.pixel(x, y);
        if (qAlpha(c) < 255) continue;
        ++opaque, sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c);
      }
    EXPECT_GT(opaque, 20 * (row.size / 16) * (row.size / 16)) << name;
    for (int ch = 0; ch < 3; ++ch)
      if (ch != row.channel) {
        EXPECT_GT(sum[row.channel], 2 * sum[ch]) << name;
      }
  }
}

TEST(PushButton, TwiceTheSizeHalvedMatchesThe1xPicture) {
  for (const char* path : {kOkButton, kHelpButton}) {
    const QImage one = LoadEmbeddedPicture(Path(path)).convertToFormat(QImage::Format_ARGB32);
    const QImage two = LoadEmbeddedPicture(Path2x(Path(path)));
    const Difference d = Compare(Halved(two), one);
    EXPECT_LT(d.colour, 6.0) << path;
    EXPECT_LT(d.coverage, 0.02) << path;
  }
}

class MarbleTexture : public testing::TestWithParam<int> {};

// At 1x (640 x 480) and at 2x (1280 x 960).
TEST_P(MarbleTexture, IsBrownVariedAndTilesWithoutSeam) {
  const int scale = GetParam();
  const QString path = scale == 1 ? Path(kMarbleTexture) : Path2x(Path(kMarbleTexture));
  const QImage image = LoadEmbeddedPicture(path).convertToFormat(QImage::Format_RGB32);
  const int w = 640 * scale, h = 480 * scale;
  ASSERT_EQ(image.size(), QSize(w, h));
  double r = 0, g = 0, b = 0, grey = 0, grey2 = 0;
  const double n = double(w) * h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      r += qRed(c), g += qGreen(c), b += qBlue(c);
      grey += qGray(c), grey2 += double(qGray(c)) * qGray(c);
    }
  EXPECT_GT(r / n, g / n + 20);
  EXPECT_GT(g / n, b / n + 15);
  EXPECT_GT(std::sqrt(grey2 / n - (grey / n) * (grey / n)), 10.0);

  // Where two tiles meet, neighbouring pixels differ no more than they do
  // anywhere else in the picture.
  auto diff = [&](QPoint a, QPoint c) {
    return std::abs(qGray(image.pixel(a)) - qGray(image.pixel(c)));
  };
  double across = 0, seamX = 0, down = 0, seamY = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x + 1 < w; ++x) across += diff({x, y}, {x + 1, y});
    seamX += diff({w - 1, y}, {0, y});
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y + 1 < h; ++y) down += diff({x, y}, {x, y + 1});
    seamY += diff({x, h - 1}, {x, 0});
  }
  EXPECT_LT(seamX / h, 2.0 * across / ((w - 1.0) * h) + 1.0);
  EXPECT_LT(seamY / w, 2.0 * down / ((h - 1.0) * w) + 1.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, MarbleTexture, testing::Values(1, 2));

// The same marble in finer detail: halved, it is the 1x picture but for the
// fine grain and the palette; against the 1x picture turned upside down it
// is not.
TEST(MarbleTexture2x, HalvedMatchesThe1xPicture) {
  const QImage one =
      LoadEmbeddedPicture(Path(kMarbleTexture)).convertToFormat(QImage::Format_ARGB32);
  const QImage halved = Halved(LoadEmbeddedPicture(Path2x(Path(kMarbleTexture))));
  const Difference same = Compare(halved, one);
  EXPECT_LT(same.colour, 3.0);
  EXPECT_GT(Compare(halved, one.mirrored(false, true)).colour, 3 * same.colour);
}

// ---------------------------------------------------------------------------
// The program's icon: a rounded tile with a golden knight, at every size the
// desktops ask for, and a scalable version of the same drawing.

// Share of the pixels whose colour is the knight's gold: reddish yellow, much
// more red than blue, and light.
double GoldShare(const QImage& icon) {
  int gold = 0;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) {
      const QRgb c = icon.pixel(x, y);
      gold += qAlpha(c) == 255 && qRed(c) > 150 && qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) + 40;
    }
  return double(gold) / (icon.width() * icon.height());
}

Difference Compare(const QImage& a, const QImage& b) {
  Difference d;
  int both = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const bool pIn = qAlpha(p) >= 128, qIn = qAlpha(q) >= 128;
      if (pIn != qIn) d.coverage += 1;
      if (!pIn || !qIn) continue;
      ++both;
      d.colour += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q))) /
                  3.0;
    }
  d.colour /= std::max(both, 1);
  d.coverage /= a.width() * a.height();
  return d;
}

QImage Icon(int size) {
  return LoadEmbeddedPicture(AppIconPath(size)).convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIcon, EverySizeIsARoundedTileWithTheGoldenKnight) {
  for (const int size : kAppIconSizes) {
    const QImage icon = Icon(size);
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    // Transparent outside the rounded corners, opaque across the middle.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << size;
    }
    for (int x = size / 8; x < size - size / 8; ++x) {
      EXPECT_EQ(qAlpha(icon.pixel(x, size / 2)), 255) << size << " x " << x;
    }
    EXPECT_GT(GoldShare(icon), 0.15) << size;
  }
  EXPECT_EQ(AppIconPath(20), QString());
  EXPECT_EQ(AppIconPath(48), QStringLiteral(":/icons/zarbel-schach-48.png"));
}

TEST(AppIcon, SmallSizesShowTheDrawingOfTheLargest) {
  const QImage largest = Icon(256);
  for (const int size : kAppIconSizes) {
    const QImage shrunk =
        largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Difference d = Compare(Icon(size), shrunk);
    EXPECT_LT(d.colour, 24.0) << size;
    EXPECT_LT(d.coverage, 0.05) << size;
  }
}

TEST(AppIcon, ScalableVersionIsTheSameDrawing) {
  QFile file(QStringLiteral(ZARBEL_ICON_DIR "/zarbel-schach.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  QXmlStreamReader xml(svg);
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("svg"));
  EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 100 100"));
  int paths = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("path"))
      ++paths;
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GE(paths, 4);  // the knight's parts, its lines and its outline

  // Drawn by an SVG renderer of its own, it matches the largest picture.
  const QString renderer = QStringLiteral(ZARBEL_SVG_RENDERER);
  if (renderer.isEmpty()) GTEST_SKIP() << "rsvg-convert is missing (scripts/packages/res.txt)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath(QStringLiteral("icon.png"));
  QProcess process;
  process.start(renderer, {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                           QStringLiteral("256"), QStringLiteral("-o"), out, file.fileName()});
  ASSERT_TRUE(process.waitForFinished(30000));
  ASSERT_EQ(process.exitCode(), 0);
  const QImage drawn(out);
  ASSERT_EQ(drawn.size(), QSize(256, 256));
  const Difference d = Compare(drawn.convertToFormat(QImage::Format_ARGB32), Icon(256));
  EXPECT_LT(d.colour, 10.0);
  EXPECT_LT(d.coverage, 0.01);
}

}  // namespace
}  // namespace zarbel::resources
