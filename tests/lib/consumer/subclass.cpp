// A board of a program's own, built against the installed headers only:
// it overrides one of the widget's virtual functions, plays a move and
// reads the board's state back through the library.
#include <QApplication>
#include <QResizeEvent>
#include <ZarbelSchach/TChessBrd>
#include <cstdio>

namespace {

class CountingBoard : public zarbel::TChessBrd {
 public:
  int resizes = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    ++resizes;
    TChessBrd::resizeEvent(event);
  }
};

int Fail(const char* what) {
  std::fprintf(stderr, "subclass: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CountingBoard board;
  int moves = 0;
  board.OnLegalMove = [&moves](zarbel::TObject*, zarbel::Square, zarbel::Square) { ++moves; };
  board.show();
  board.SetSizeOfSquare(30);
  board.SetSearchDepth(3);
  QApplication::processEvents();
  if (board.resizes == 0) return Fail("the override was not called");
  if (!board.MakeMove(zarbel::Square::E2, zarbel::Square::E4)) return Fail("e2-e4 refused");
  if (moves != 1 || board.WhiteToMove()) return Fail("the move was not reported");
  if (board.SearchDepth() != 3 || board.SizeOfSquare() <= 0) return Fail("properties differ");
  std::printf("subclass: %d resizes, %d move\n", board.resizes, moves);
  return 0;
}
