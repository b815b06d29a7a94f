/*
 * Turns fixed 16 x 16 character drawings into piece images for the sheet builder. PixelPieces16
 * hands out a painter that looks up the drawing for a kind and maps each character to black, white
 * or nothing, depending on the side. Outline pixels come out black for both sides, so White's and
 * Black's pieces differ only in body and inner lines.
 */
#include "resources/tools/pixel_pieces.h"

#include <array>

namespace zarbel::art {
namespace {

// One character per pixel: '.' outside the piece, '#' outline (black on both
// sides), 'o' the body (white or black), '+' an inner line (black on White's
// pieces, white on Black's). The king keeps to the left 14 columns because the
// 16-pixel picture is two pixels short of its last cell.
using Drawing = std::array<const char*, 16>;

// There is one drawing per Kind, looked up by size_t(kind) in Paint, so their order here decides
// which picture each piece gets.
constexpr std::array<Drawing, kKindCount> kDrawings = {{
    {{
        "................",
        "................",
        "......####......",
        ".....#oooo#.....",
        ".....#oooo#.....",
        ".....#oooo#.....",
        "......#oo#......",
        "....##++++##....",
        ".....#oooo#.....",
        ".....#oooo#.....",
        "....#oooooo#....",
        "...#oooooooo#...",
        "..##++++++++##..",
        "..#oooooooooo#..",
        "..############..",
        "................",
    }},
    {{
        "................",
        "......#.#.......",
        ".....#o#o#......",
        "....#ooooo#.....",
        "...#oo+oooo#....",
        "..#ooooooooo#...",
        ".#oooooooooo#...",
        ".#oo###ooooo#...",
        "..##..#oooooo#..",
        ".....#ooooooo#..",
        "....#oooooooo#..",
        "...#ooooooooo#..",
        "..##+++++++++#..",
        "..#oooooooooo#..",
        "..############..",
        "................",
    }},
    {{
        ".......##.......",
        ".......##.......",
        "......#oo#......",
        ".....#oooo#.....",
        "....#oooo+o#....",
        "....#ooo+oo#....",
        "....#oo+ooo#....",
        ".....#oooo#.....",
        "......#oo#......",
        "....##++++##....",
        ".....#oooo#.....",
        "....#oooooo#....",
        "..##++++++++##..",
        "..#oooooooooo#..",
        "..############..",
        "................",
    }},
    {{
        "................",
        "..###.####.###..",
        "..#o#.#oo#.#o#..",
        "..#o###oo###o#..",
        "..#oooooooooo#..",
        "..##++++++++##..",
        "....#oooooo#....",
        "....#oooooo#....",
        "....#oooooo#....",
        "....#oooooo#....",
        "....#oooooo#....",
        "...##++++++##...",
        "..#oooooooooo#..",
        "..#oooooooooo#..",
        "..############..",
        "................",
    }},
    {{
        ".......##.......",
        "..#..#.##.#..#..",
        "..#..#.##.#..#..",
        "..##.##oo##.##..",
        "..#o#oooooo#o#..",
        "..#oooooooooo#..",
        "...#oooooooo#...",
        "...#oooooooo#...",
        "....#oooooo#....",
        "....##++++##....",
        ".....#oooo#.....",
        "....#oooooo#....",
        "..##++++++++##..",
        "..#oooooooooo#..",
        "..############..",
        "................",
    }},
    {{
        "......##........",
        ".....####.......",
        "......##........",
        ".####.##.####...",
        "#oooo#oo#oooo#..",
        "#ooooo##ooooo#..",
        "#ooooo++ooooo#..",
        ".#oooo++oooo#...",
        ".#oooo++oooo#...",
        "..#ooo++ooo#....",
        "..##++++++##....",
        "..#oooooooo#....",
        ".##++++++++##...",
        ".#oooooooooo#...",
        ".############...",
        "................",
    }},
}};

QImage Paint(Kind kind, Side side) {
  const Drawing& drawing = kDrawings[size_t(kind)];
  const bool white = side == Side::White;
  // Starting fully transparent leaves every '.' pixel at alpha 0, while qRgb gives drawn pixels
  // alpha 255, as a CellPainter promises.
  QImage out(16, 16, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Every row is read at x 0 to 15, so each string needs 16 characters; any character besides
      // '#', 'o' and '+' stays transparent.
      switch (drawing[size_t(y)][x]) {
        case '#':
          out.setPixel(x, y, qRgb(0, 0, 0));
          break;
        case 'o':
          out.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
          break;
        case '+':
          // Inner lines take the opposite of the body colour, so they show on both sides: black
          // inside White's white body, white inside Black's black one.
          out.setPixel(x, y, white ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
          break;
        default:
          break;
      }
    }
  return out;
}

}  // namespace

CellPainter PixelPieces16() {
  // The requested cell size is ignored: every piece comes out 16 pixels square. The lambda holds
  // no state, so each call stands alone.
  return [](Kind kind, Side side, int) { return Paint(kind, side); };
}

}  // namespace zarbel::art
