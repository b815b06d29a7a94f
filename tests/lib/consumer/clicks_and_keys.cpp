// A program of someone else's that plays on the installed board without
// dragging: it switches on click and keyboard moves and plays one game by
// clicks alone and one by keys alone, each to mate, through Qt's own input
// events.
#include <QApplication>
#include <QTest>
#include <ZarbelSchach/TChessBrd>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using zarbel::Square;
using zarbel::TChessBrd;

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "clicks_and_keys: %s\n", what);
  return 1;
}

QPoint Centre(const TChessBrd& board, Square sq) {
  const int h = board.SizeOfSquare() / 2;
  return board.SquareToPixel(sq) + QPoint(h, h);
}

Square At(const char* name) {
  return zarbel::ParseSquareName(name);
}

void Click(TChessBrd& board, Square sq) {
  QWindow* window = board.windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, Centre(board, sq));
  QTest::mouseRelease(window, Qt::LeftButton, {}, Centre(board, sq));
  QApplication::processEvents();
}

// Walks the cursor to `sq` with the arrow keys (the board the right way
// round: up is towards rank 8) and presses Space there.
void KeyTo(TChessBrd& board, Square sq) {
  Square at = board.KeyboardCursor();
  while (zarbel::FileOf(at) < zarbel::FileOf(sq)) {
    QTest::keyClick(&board, Qt::Key_Right);
    at = board.KeyboardCursor();
  }
  while (zarbel::FileOf(at) > zarbel::FileOf(sq)) {
    QTest::keyClick(&board, Qt::Key_Left);
    at = board.KeyboardCursor();
  }
  while (zarbel::RankOf(at) < zarbel::RankOf(sq)) {
    QTest::keyClick(&board, Qt::Key_Up);
    at = board.KeyboardCursor();
  }
  while (zarbel::RankOf(at) > zarbel::RankOf(sq)) {
    QTest::keyClick(&board, Qt::Key_Down);
    at = board.KeyboardCursor();
  }
  QTest::keyClick(&board, Qt::Key_Space);
}

using Game = std::vector<std::pair<const char*, const char*>>;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TChessBrd board;
  board.SetAnimateMoves(false);
  board.SetClickMoves(true);
  board.SetKeyboardMoves(true);
  int mates = 0;
  QObject::connect(&board, &TChessBrd::mate,
                   [&mates](const zarbel::Square&, const zarbel::Square&) { ++mates; });
  board.show();
  if (!QTest::qWaitForWindowExposed(&board)) return Fail("the board was not shown");

  // Fool's mate, by clicks: a click on the piece, a click on its square.
  const Game fools = {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};
  for (const auto& [from, to] : fools) {
    Click(board, At(from));
    Click(board, At(to));
  }
  if (mates != 1) return Fail("the game by clicks did not end in mate");
  if (board.sanMoves().join(QLatin1Char(' ')) != QLatin1String("f3 e5 g4 Qh4#"))
    return Fail("the clicks played other moves");

  // The scholar's mate, by keys: the cursor to the piece, Space, the cursor
  // to its square, Space.
  board.NewGame();
  board.setFocus();
  if (!QTest::qWaitFor([&] { return board.hasFocus(); })) return Fail("no focus");
  const Game scholars = {{"e2", "e4"}, {"e7", "e5"}, {"d1", "h5"}, {"b8", "c6"},
                         {"f1", "c4"}, {"g8", "f6"}, {"h5", "f7"}};
  for (const auto& [from, to] : scholars) {
    KeyTo(board, At(from));
    KeyTo(board, At(to));
  }
  if (mates != 2) return Fail("the game by keys did not end in mate");
  if (board.sanMoves().join(QLatin1Char(' ')) != QLatin1String("e4 e5 Qh5 Nc6 Bc4 Nf6 Qxf7#"))
    return Fail("the keys played other moves");
  std::printf("clicks_and_keys: two games to mate, by clicks and by keys\n");
  return 0;
}
