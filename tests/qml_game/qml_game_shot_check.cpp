// Looks at a screenshot of the X screen with the QML game's window in its
// top-left corner (no window manager) and says whether the window shows
// what examples/qml_game/Main.qml lays out:
//
//   qml_game_shot_check SHOT.png SCALE start|end
//
// The window is 900 x 600 logical pixels with margins of 8; the controls
// take a column 260 wide on the right. The board item fills the rest, so
// the board is 584 high (600 less two margins), its frame 24 wide (the
// item's default) and a square (584 - 2 * 24) / 8 = 67. Everything is SCALE
// times that in device pixels. Checked:
// - the window covers exactly 900 x 600 times SCALE of the black screen;
// - the squares (default colours silver and gray) form one square grid of
//   8 x 8 squares of the expected size, a frame's width below the top margin;
// - the black frame's corners lie around the grid;
// - `start`: ranks 6 to 3 are empty and alternate silver and gray, starting
//   with silver at a6; ranks 8, 7, 2 and 1 carry a piece on every square;
//   `end`: every square's corner shows its colour;
// - the controls' column shows a light background and lines of dark text:
//   at least the two buttons, the strength, the two check boxes and the
//   status (six), and in `end` at least three lines of moves more; the
//   right margin shows nothing but the background.
// Prints what it measured; exit code 0 when all holds, 1 otherwise.
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr QRgb kSilver = 0xC0C0C0;
constexpr QRgb kGray = 0x808080;
constexpr QRgb kBlack = 0x000000;
// Main.qml's layout, in logical pixels.
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 600;
constexpr int kMargin = 8;
constexpr int kColumn = 260;
constexpr int kFrame = 24;
constexpr int kSquare = (kWindowHeight - 2 * kMargin - 2 * kFrame) / 8;

QTextStream out(stdout);
int failures = 0;

void Expect(bool ok, const QString& what) {
  out << (ok ? "ok   " : "FAIL ") << what << '\n';
  if (!ok) ++failures;
}

QRgb At(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

bool IsSquareColour(QRgb p) {
  return p == kSilver || p == kGray;
}

bool Near(int value, int wanted, int slack) {
  return std::abs(value - wanted) <= slack;
}

// First and last index whose count reaches a quarter of `total`.
bool Span(const std::vector<int>& counts, int total, int& first, int& last) {
  first = last = -1;
  for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
    if (counts[i] * 4 < total) continue;
    if (first < 0) first = i;
    last = i;
  }
  return first >= 0;
}

// Rows with at least one dark pixel in [x0, x1), grouped into bands
// separated by at least two rows without.
int TextBands(const QImage& image, int x0, int x1, int y0, int y1) {
  int bands = 0;
  int gap = 2;
  for (int y = y0; y < y1; ++y) {
    bool dark = false;
    for (int x = x0; x < x1 && !dark; ++x) dark = qGray(image.pixel(x, y)) < 90;
    if (dark && gap >= 2) ++bands;
    gap = dark ? 0 : gap + 1;
  }
  return bands;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SHOT.png SCALE start|end\n", argv[0]);
    return 2;
  }
  const QImage shot(QString::fromLocal8Bit(argv[1]));
  const int scale = std::atoi(argv[2]);
  const QString mode = QString::fromLatin1(argv[3]);
  const bool start = mode == QLatin1String("start");
  if (shot.isNull() || scale < 1 || (!start && mode != QLatin1String("end"))) {
    std::fprintf(stderr, "cannot read %s, or bad scale or mode\n", argv[1]);
    return 2;
  }
  const QImage image = shot.convertToFormat(QImage::Format_RGB32);
  const int width = kWindowWidth * scale;
  const int height = kWindowHeight * scale;
  out << "screen " << image.width() << 'x' << image.height() << ", scale " << scale << '\n';
  if (image.width() <= width || image.height() <= height) {
    Expect(false, QStringLiteral("the screen is larger than the window"));
    return 1;
  }

  // The window: light where it ends, black screen beyond.
  Expect(At(image, width - 1, height / 2) != kBlack && At(image, width, height / 2) == kBlack &&
             At(image, width / 2, height - 1) != kBlack && At(image, width / 2, height) == kBlack,
         QStringLiteral("the window is %1 x %2 device pixels").arg(width).arg(height));

  // The grid of squares.
  std::vector<int> columns(width, 0);
  std::vector<int> rows(height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (IsSquareColour(At(image, x, y))) {
        ++columns[x];
        ++rows[y];
      }
  int left, right, top, bottom;
  if (!Span(columns, height, left, right) || !Span(rows, width, top, bottom)) {
    Expect(false, QStringLiteral("the screenshot shows squares"));
    return 1;
  }
  const int side = 8 * kSquare * scale;
  out << "squares from (" << left << ", " << top << ") to (" << right << ", " << bottom << ")\n";
  Expect(Near(right - left + 1, side, 2) && Near(bottom - top + 1, side, 2),
         QStringLiteral("the grid is %1 device pixels square").arg(side));
  Expect(Near(top, (kMargin + kFrame) * scale, 2),
         QStringLiteral("the grid begins a frame below the top margin"));
  const int frame = kFrame * scale;
  Expect(left >= frame && At(image, left - frame / 2, top - frame / 2) == kBlack &&
             At(image, right + frame / 2, top - frame / 2) == kBlack &&
             At(image, left - frame / 2, bottom + frame / 2) == kBlack &&
             At(image, right + frame / 2, bottom + frame / 2) == kBlack,
         QStringLiteral("the black frame lies around the grid"));

  // Square by square; a8 is silver.
  const double square = (right - left + 1) / 8.0;
  int emptyRight = 0, occupied = 0, corners = 0;
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      const QRgb colour = (rank + file) % 2 == 0 ? kSilver : kGray;
      const int x0 = left + static_cast<int>(file * square);
      const int y0 = top + static_cast<int>(rank * square);
      const int inset = static_cast<int>(square * 0.15);
      const int end = static_cast<int>(square) - inset;
      if (At(image, x0 + 2, y0 + 2) == colour) ++corners;
      int own = 0, other = 0;
      for (int y = y0 + inset; y < y0 + end; ++y)
        for (int x = x0 + inset; x < x0 + end; ++x) (At(image, x, y) == colour ? own : other)++;
      const bool middle = rank >= 2 && rank <= 5;
      if (middle && other == 0) ++emptyRight;
      if (!middle && own > 0 && other > 0) ++occupied;
    }
  }
  out << "empty squares of the right colour " << emptyRight << ", occupied " << occupied
      << ", corners of the right colour " << corners << '\n';
  if (start) {
    Expect(emptyRight == 32, QStringLiteral("ranks 6 to 3 alternate silver and gray, empty"));
    Expect(occupied == 32, QStringLiteral("ranks 8, 7, 2 and 1 carry pieces"));
  } else {
    Expect(corners == 64, QStringLiteral("every square's corner shows its colour"));
  }

  // The controls' column.
  const int x0 = (kWindowWidth - kMargin - kColumn) * scale;
  const int x1 = (kWindowWidth - kMargin) * scale;
  const int y0 = kMargin * scale;
  const int y1 = (kWindowHeight - kMargin) * scale;
  std::map<QRgb, int> colours;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++colours[At(image, x, y)];
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, count] : colours)
    if (count > most) {
      background = colour;
      most = count;
    }
  const long area = static_cast<long>(x1 - x0) * (y1 - y0);
  Expect(qGray(background) > 200 && most * 2L > area,
         QStringLiteral("the controls' column has a light background (#%1, %2 %)")
             .arg(background, 6, 16, QLatin1Char('0'))
             .arg(most * 100 / area));
  // Nothing of the column reaches into the right margin.
  int intruders = 0;
  for (int y = 0; y < height; ++y)
    for (int x = x1; x < width; ++x) intruders += At(image, x, y) != background;
  Expect(intruders == 0,
         QStringLiteral("the right margin is free (%1 other pixels)").arg(intruders));
  const int lines = TextBands(image, x0, x1, y0, y1);
  const int wanted = start ? 6 : 9;
  Expect(lines >= wanted, QStringLiteral("%1 lines of text in the controls' column, at least %2")
                              .arg(lines)
                              .arg(wanted));
  return failures == 0 ? 0 : 1;
}
