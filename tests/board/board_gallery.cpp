// A window for looking at the board by hand (not a test): the main window's
// settings, with controls for the orientation, the piece sets, the frame and
// the corner resize, and a button that slides a move as the engine would.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <zarbelschach/chess_brd.h>

using namespace zarbel;

namespace {

// Takes the frame picture and the custom set from resources. If a resource is absent, the QImage
// passed in is null.
void ApplyStoredSettings(TChessBrd& board) {
  board.SetWidth(376);
  board.SetHeight(376);
  board.SetBoardLines(true);
  board.FillBorderBitmap(QImage(QStringLiteral(":/form/marble.bmp")));
  board.SetBorderColor(clYellow);
  TFont font;
  font.SetPixelHeight(9);
  font.Color = clWhite;
  board.FillCoordFont(font);
  board.FillCustomPieceSet(QImage(QStringLiteral(":/form/custom_set.bmp")));
  board.SetDisplayCoords(CoordSet::All());
  board.SetSizeOfBorder(24);
  board.SetSizeOfSquare(41);
  board.SetSquareColorDark(clBlue);
  board.SetSquareColorLight(clYellow);
  board.SetStandardSize(StandardSet::Size40);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Board gallery"));
  auto* area = new QWidget(&window);
  area->setMinimumSize(760, 760);
  auto* board = new TChessBrd(area);
  ApplyStoredSettings(*board);
  // Keeps the loaded custom set so the checkbox can restore it after clearing it with a null
  // QImage.
  const QImage customSet = board->CustomPieceSet();

  auto* panel = new QVBoxLayout;
  auto* sets = new QComboBox;
  for (const char* name : {"SET16", "SET32", "SET40", "SET64", "SET80", "SETKELT36", "SETORVAN40"})
    sets->addItem(QString::fromLatin1(name));
  // Set before the connect, so choosing index 2 sends nothing to the board. The combo index is
  // cast straight to StandardSet, so the item order decides which set each entry picks.
  sets->setCurrentIndex(2);
  QObject::connect(sets, &QComboBox::currentIndexChanged, board,
                   [board](int i) { board->SetStandardSize(static_cast<StandardSet>(i)); });
  auto* custom = new QCheckBox(QStringLiteral("Custom set"));
  // Checked before connecting, so the board keeps the set it already has.
  custom->setChecked(true);
  QObject::connect(custom, &QCheckBox::toggled, board, [board, customSet](bool on) {
    board->SetCustomPieceSet(on ? customSet : QImage());
  });
  auto* turned = new QCheckBox(QStringLiteral("White on top"));
  QObject::connect(turned, &QCheckBox::toggled, board, &TChessBrd::SetWhiteOnTop);
  auto* lines = new QCheckBox(QStringLiteral("Grid lines"));
  // Also checked before connecting, matching SetBoardLines(true) above.
  lines->setChecked(true);
  QObject::connect(lines, &QCheckBox::toggled, board, &TChessBrd::SetBoardLines);
  auto* resizable = new QCheckBox(QStringLiteral("Resizable by its corner"));
  QObject::connect(resizable, &QCheckBox::toggled, board, &TChessBrd::SetResizable);
  auto* square = new QSpinBox;
  // The range includes 0, so a zero square size can be tried by hand.
  square->setRange(0, 120);
  square->setValue(41);
  square->setPrefix(QStringLiteral("SizeOfSquare "));
  QObject::connect(square, &QSpinBox::valueChanged, board, &TChessBrd::SetSizeOfSquare);
  auto* delay = new QSpinBox;
  // Negative delays are allowed so the "no delay" behaviour for values below zero can be watched.
  delay->setRange(-5, 50);
  delay->setPrefix(QStringLiteral("AnimationDelay "));
  QObject::connect(delay, &QSpinBox::valueChanged, board, &TChessBrd::SetAnimationDelay);
  auto* slide = new QPushButton(QStringLiteral("Slide a knight (as the engine)"));
  QObject::connect(slide, &QPushButton::clicked, board, [board] {
    // Starting a new game first makes g1-f3 available on every click, even after earlier moves.
    board->NewGame();
    board->DoMove(Square::G1, Square::F3);
  });
  auto* newGame = new QPushButton(QStringLiteral("New game"));
  QObject::connect(newGame, &QPushButton::clicked, board, [board] { board->NewGame(); });
  // The explicit initializer_list type lets the different widget pointer types form one list.
  for (QWidget* w : std::initializer_list<QWidget*>{sets, custom, turned, lines, resizable, square,
                                                    delay, slide, newGame})
    panel->addWidget(w);
  panel->addStretch();

  // Parented to `window`, so this layout becomes the window's layout. The board area is on the
  // left and the controls column on the right.
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(area);
  layout->addLayout(panel);
  window.show();
  return app.exec();
}
