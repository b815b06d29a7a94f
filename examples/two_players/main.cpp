// Two people at one board: the board, a button that turns it round, the
// list of the moves played in algebraic notation, and the game copied to and
// pasted from the clipboard as PGN. Clicking a move shows the position after
// it.
#include <QApplication>
#include <QClipboard>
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
  // the largest board that fits, centred, its pieces drawn at the squares'
  // size (ScalePieces). 48-pixel squares are what it asks for at first. A
  // folder of SVG pieces (wK.svg ... bP.svg) given on the command line takes
  // the built-in set's place.
  board->SetFitToWidget(true);
  if (argc > 1) {
    QString error;
    if (!board->loadPieceSetFolder(QString::fromLocal8Bit(argv[1]), &error))
      window.setWindowTitle(QStringLiteral("Zwei Spieler: %1").arg(error));
  }
  board->SetSizeOfSquare(48);
  board->SetDisplayCoords(CoordSet::All());
  board->SetBoardLines(true);

  auto* turn = new QPushButton(QStringLiteral("Brett drehen"));
  auto* newGame = new QPushButton(QStringLiteral("Neues Spiel"));
  auto* copy = new QPushButton(QStringLiteral("Partie kopieren (PGN)"));
  auto* paste = new QPushButton(QStringLiteral("Partie einfügen (PGN)"));
  auto* moves = new QListWidget;
  moves->setMinimumWidth(180);

  auto* side = new QVBoxLayout;
  side->addWidget(turn);
  side->addWidget(newGame);
  side->addWidget(copy);
  side->addWidget(paste);
  side->addWidget(moves, 1);
  auto* layout = new QHBoxLayout(&window);
  // All the room the buttons and the list do not need goes to the board.
  layout->addWidget(board, 1);
  layout->addLayout(side);

  // The list always shows every recorded half-move; the current one selected.
  auto refresh = [board, moves] {
    moves->clear();
    moves->addItems(board->sanMoves());
    moves->setCurrentRow(moves->count() - 1);
  };
  QObject::connect(board, &TChessBrd::legalMove, moves, refresh);
  QObject::connect(
      board, &TChessBrd::gameOver, &window,
      [&window](const QString& result, const QString& reason) {
        window.setWindowTitle(QStringLiteral("Zwei Spieler: %1 (%2)").arg(result, reason));
      });

  QObject::connect(turn, &QPushButton::clicked, board,
                   [board] { board->SetWhiteOnTop(!board->WhiteOnTop()); });
  QObject::connect(newGame, &QPushButton::clicked, board, [board, refresh, &window] {
    board->NewGame();
    refresh();
    window.setWindowTitle(QStringLiteral("Zwei Spieler"));
  });
  QObject::connect(copy, &QPushButton::clicked, board,
                   [board] { QGuiApplication::clipboard()->setText(board->pgn()); });
  // A loaded game comes without a move signal per move.
  QObject::connect(paste, &QPushButton::clicked, board, [board, refresh, &window] {
    QString error;
    if (board->loadPgn(QGuiApplication::clipboard()->text(), &error)) {
      refresh();
    } else {
      window.setWindowTitle(QStringLiteral("Zwei Spieler: %1").arg(error));
    }
  });
  // After line i, i + 1 half-moves are played: an even count leaves White to move.
  QObject::connect(moves, &QListWidget::itemClicked, board, [board, moves](QListWidgetItem* item) {
    const int played = moves->row(item) + 1;
    board->GoToMove(played / 2 + 1, played % 2 == 0);
  });

  window.show();
  return app.exec();
}
