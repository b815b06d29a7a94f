// Looks at a screenshot of the two-player example's window and says whether
// it shows a whole board that fills the room its layout gives it:
//
//   example_window_check SHOT.png SCALE height|width
//
// The example's board has the default colours (silver and gray squares, a
// black frame SizeOfBorder = 24 logical pixels wide) and starts from the
// initial position. The squares are found as the columns rich in the two
// square colours, the frame's height along a column of it; then
// - the board is square (the frame as high as the squares are wide and two
//   frames) and has at least eight device pixels a square;
// - the 32 empty squares in the middle (ranks 6 to 3) show silver and gray
//   in turn, starting with silver at a6;
// - the black frame lies around the grid;
// - `height`: the window's height decides the board's size, so the frame
//   reaches the layout's margins at the top and the bottom;
//   `width`: the room beside the buttons and the list decides, so the frame
//   reaches the left margin and the board is centred between the top and
//   the bottom.
// Prints what it measured; exit code 0 when all holds, 1 otherwise.
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr QRgb kSilver = 0xC0C0C0;
constexpr QRgb kGray = 0x808080;
constexpr QRgb kBlack = 0x000000;

QRgb At(const QImage& image, int x, int y) {
  return image.pixel(x, y) & 0xFFFFFF;
}

bool IsSquareColour(QRgb p) {
  return p == kSilver || p == kGray;
}

// The first and last index whose count reaches half the largest count.
bool Span(const std::vector<int>& counts, int& first, int& last) {
  const int most = *std::max_element(counts.begin(), counts.end());
  if (most == 0) return false;
  first = -1;
  for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
    if (counts[i] * 2 >= most) {
      if (first < 0) first = i;
      last = i;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  if (argc != 4) {
    out << "usage: example_window_check SHOT.png SCALE height|width\n";
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const double scale = QString::fromLocal8Bit(argv[2]).toDouble();
  const QString mode = QString::fromLocal8Bit(argv[3]);
  if (image.isNull() || scale <= 0 || (mode != u"height" && mode != u"width")) {
    out << "cannot read " << argv[1] << " or the arguments\n";
    return 2;
  }
  bool ok = true;
  auto expect = [&](bool holds, const QString& what) {
    out << (holds ? "ok:   " : "FAIL: ") << what << '\n';
    ok = ok && holds;
  };

  // Columns first: other controls have no long runs of these colours
  // downwards. The grid's width is eight squares.
  std::vector<int> columns(image.width());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) columns[x] += IsSquareColour(At(image, x, y));
  int left = 0, right = 0;
  if (!Span(columns, left, right)) {
    out << "FAIL: no square colours in " << image.width() << "x" << image.height() << '\n';
    return 1;
  }
  const int width = right - left + 1;
  const int square = width / 8;
  const int border = static_cast<int>(24 * scale + 0.5);
  // The frame's height, along a column of the frame's black just left of
  // the squares (right of the labels): from its first black pixel to its
  // last (pieces larger than their squares may reach into the frame, but
  // not to its outer edge).
  const int probe = left - 3;
  int first = -1, last = -1;
  for (int y = 0; probe >= 0 && y < image.height(); ++y) {
    if (At(image, probe, y) == kBlack) {
      if (first < 0) first = y;
      last = y;
    }
  }
  if (first < 0) {
    out << "FAIL: no frame left of the squares\n";
    return 1;
  }
  const int height = last - first + 1;
  out << "window " << image.width() << "x" << image.height() << ", squares from x " << left
      << " to " << right << ", frame from y " << first << " to " << last << '\n';
  expect(std::abs(height - (width + 2 * border)) <= 1,
         QStringLiteral("the board is square: the frame is %1 high for squares %2 wide")
             .arg(height)
             .arg(width));
  expect(square >= 8, QStringLiteral("squares of at least eight pixels"));
  const QRect grid(left, first + border, width, width);
  const double cell = grid.width() / 8.0;
  int wrong = 0;
  for (int row = 2; row <= 5; ++row) {
    for (int col = 0; col < 8; ++col) {
      const int x = grid.x() + static_cast<int>((col + 0.5) * cell);
      const int y = grid.y() + static_cast<int>((row + 0.5) * cell);
      wrong += At(image, x, y) != ((row + col) % 2 == 0 ? kSilver : kGray);
    }
  }
  expect(wrong == 0, QStringLiteral("the 32 empty squares alternate silver and gray (%1 wrong)")
                         .arg(wrong));

  const QRect frame = grid.adjusted(-border, -border, border, border);
  out << "frame at " << frame.x() << "," << frame.y() << " size " << frame.width() << "x"
      << frame.height() << '\n';
  const bool inside = QRect(QPoint(0, 0), image.size()).contains(frame);
  expect(inside, QStringLiteral("the whole frame is in the window"));
  if (!inside) return 1;
  const int in = static_cast<int>(3 * scale);
  expect(At(image, frame.left() + in, frame.top() + in) == kBlack &&
             At(image, frame.right() - in, frame.top() + in) == kBlack &&
             At(image, frame.left() + in, frame.bottom() - in) == kBlack &&
             At(image, frame.right() - in, frame.bottom() - in) == kBlack,
         QStringLiteral("the black frame lies around the squares"));

  // A layout's margins are some 9 to 11 logical pixels; the board's side
  // is a multiple of 8 plus the frames, so up to 7 more may stay free.
  const int reach = static_cast<int>(20 * scale);
  const int above = frame.top();
  const int below = image.height() - 1 - frame.bottom();
  out << "free above " << above << ", below " << below << ", left " << frame.left() << '\n';
  if (mode == u"height") {
    expect(above <= reach && below <= reach,
           QStringLiteral("the board reaches the margins above and below"));
  } else {
    expect(frame.left() <= reach, QStringLiteral("the board reaches the left margin"));
    expect(above > reach && std::abs(above - below) <= 2 + static_cast<int>(scale),
           QStringLiteral("the board is centred between top and bottom"));
  }
  return ok ? 0 : 1;
}
