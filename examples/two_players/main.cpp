// Two people at one board: the board, a button that turns it round and the
// list of the moves played. Clicking a move shows the position after it.
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

#include <ZarbelSchach/TChessBrd>

using namespace zarbel;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Zwei Spieler"));

  auto* board = new TChessBrd(&window);
  // The board follows its window: the layout decides its size, and it shows
  // the largest board that fits, centred. 48-pixel squares are what it asks
  // for at first.
  board->SetFitToWidget(true);
  board->SetSizeOfSquare(48);
  board->SetDisplayCoords(CoordSet::All());
  board->SetBoardLines(true);

  auto* turn = new QPushButton(QStringLiteral("Brett drehen"));
  auto* newGame = new QPushButton(QStringLiteral("Neues Spiel"));
  auto* moves = new QListWidget;
  moves->setMinimumWidth(180);

  auto* side = new QVBoxLayout;
  side->addWidget(turn);
  side->addWidget(newGame);
  side->addWidget(moves, 1);
  auto* layout = new QHBoxLayout(&window);
  // All the room the buttons and the list do not need goes to the board.
  layout->addWidget(board, 1);
  layout->addLayout(side);

  // The list always shows every recorded half-move; the current one selected.
  auto refresh = [board, moves] {
    QStringList lines;
    board->GetMoveList(lines);
    moves->clear();
    moves->addItems(lines);
    moves->setCurrentRow(moves->count() - 1);
  };
  board->OnLegalMove = [refresh](TObject*, Square, Square) { refresh(); };
  board->OnMate = [&window](TObject*, Square, Square) {
    window.setWindowTitle(QStringLiteral("Zwei Spieler: matt"));
  };

  QObject::connect(turn, &QPushButton::clicked, board,
                   [board] { board->SetWhiteOnTop(!board->WhiteOnTop()); });
  QObject::connect(newGame, &QPushButton::clicked, board, [board, moves, &window] {
    board->NewGame();
    moves->clear();
    window.setWindowTitle(QStringLiteral("Zwei Spieler"));
  });
  // After line i, i + 1 half-moves are played: an even count leaves White to move.
  QObject::connect(moves, &QListWidget::itemClicked, board, [board, moves](QListWidgetItem* item) {
    const int played = moves->row(item) + 1;
    board->GoToMove(played / 2 + 1, played % 2 == 0);
  });

  window.show();
  return app.exec();
}
