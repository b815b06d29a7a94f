// The board inside Qt's layouts and containers: the central widget of a main
// window, beside a list in a row, in a grid, in a splitter and in a scroll
// area. With FitToWidget it shows the largest square that fits the space it
// is given, centred, and leaves its size to the layout; on its own it keeps
// its own size rule. Either way a resize of the window settles in one pass.
// Run at the scales 1 and 2 (QT_SCALE_FACTOR).
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "board_fixture.h"

using namespace zarbel;

namespace {

enum class Host { MainWindow, Row, Grid, Splitter, ScrollArea };

// Counts the resize events a widget receives.
class ResizeCounter : public QObject {
 public:
  explicit ResizeCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++count;
    return false;
  }
};

// A window holding one board the way a program would place it.
struct Scene {
  std::unique_ptr<QWidget> window;
  TChessBrd* board = nullptr;
  QMainWindow* mainWindow = nullptr;
  QHBoxLayout* row = nullptr;
  QGridLayout* grid = nullptr;
  QSplitter* splitter = nullptr;
  QScrollArea* scrollArea = nullptr;
  QWidget* list = nullptr;
};

Scene Build(Host host, bool fit) {
  Scene s;
  s.board = new TChessBrd;
  s.board->SetFitToWidget(fit);
  // No pieces: every square shows its colour in the middle.
  s.board->SetPosition(QString());
  auto* list = new QListWidget;
  list->addItems({QStringLiteral("1. E2-E4"), QStringLiteral("              E7-E5")});
  // A list of moves beside a board takes the width it asks for; the board
  // takes the rest.
  list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  switch (host) {
    case Host::MainWindow: {
      auto* main = new QMainWindow;
      main->setCentralWidget(s.board);
      main->statusBar()->showMessage(QStringLiteral("Weiss am Zug"));
      delete list;
      list = nullptr;
      s.mainWindow = main;
      s.window.reset(main);
      break;
    }
    case Host::Row: {
      s.window = std::make_unique<QWidget>();
      s.row = new QHBoxLayout(s.window.get());
      s.row->addWidget(s.board);
      s.row->addWidget(list);
      break;
    }
    case Host::Grid: {
      s.window = std::make_unique<QWidget>();
      s.grid = new QGridLayout(s.window.get());
      s.grid->addWidget(new QLabel(QStringLiteral("Brett")), 0, 0);
      s.grid->addWidget(new QLabel(QStringLiteral("Züge")), 0, 1);
      s.grid->addWidget(s.board, 1, 0);
      s.grid->addWidget(list, 1, 1);
      break;
    }
    case Host::Splitter: {
      s.splitter = new QSplitter(Qt::Horizontal);
      s.splitter->addWidget(s.board);
      s.splitter->addWidget(list);
      s.splitter->setStretchFactor(0, 1);
      s.window.reset(s.splitter);
      break;
    }
    case Host::ScrollArea: {
      s.scrollArea = new QScrollArea;
      s.scrollArea->setWidgetResizable(true);
      s.scrollArea->setWidget(s.board);
      delete list;
      list = nullptr;
      s.window.reset(s.scrollArea);
      break;
    }
  }
  s.list = list;
  return s;
}

// The space the container gives the board, found from the container and the
// board's neighbours, not from the board.
QRect CellOf(const Scene& s) {
  if (s.mainWindow != nullptr)
    return QRect(0, 0, s.mainWindow->width(), s.mainWindow->statusBar()->y());
  if (s.row != nullptr) {
    const QRect inside = s.row->contentsRect();
    return QRect(inside.left(), inside.top(), s.list->x() - s.row->spacing() - inside.left(),
                 inside.height());
  }
  if (s.grid != nullptr) return s.grid->cellRect(1, 0);
  if (s.splitter != nullptr) return QRect(0, 0, s.splitter->sizes().at(0), s.splitter->height());
  // A scroll area gives its whole width and, the board being square, as much
  // height as width (at least the visible height).
  const QSize view = s.scrollArea->viewport()->size();
  return QRect(0, 0, view.width(), std::max(view.height(), s.board->heightForWidth(view.width())));
}

// Lets every pending layout, resize and repaint run.
void SettleLayouts() {
  Settle();
  QTest::qWait(30);
  Settle();
}

QRgb Rgb(TColor c) {
  return ToQColor(c).rgb() & 0xFFFFFF;
}

// The colour of the window's picture at a logical point of `widget`.
QRgb WindowPixel(const QImage& shot, const QWidget& window, const QWidget& widget, QPoint p) {
  const QPoint w = widget.mapTo(&window, p);
  const double r = shot.devicePixelRatio();
  return shot.pixel(static_cast<int>(w.x() * r), static_cast<int>(w.y() * r)) & 0xFFFFFF;
}

// No colour of a picture (the alpha byte is masked off everywhere else).
constexpr QRgb kUnseen = 0xFF000000;

QString HostName(Host host) {
  switch (host) {
    case Host::MainWindow:
      return QStringLiteral("main window");
    case Host::Row:
      return QStringLiteral("row");
    case Host::Grid:
      return QStringLiteral("grid");
    case Host::Splitter:
      return QStringLiteral("splitter");
    case Host::ScrollArea:
      return QStringLiteral("scroll area");
  }
  return {};
}

constexpr Host kHosts[] = {Host::MainWindow, Host::Row, Host::Grid, Host::Splitter,
                           Host::ScrollArea};

}  // namespace

Q_DECLARE_METATYPE(Host)

class LayoutsTest : public QObject {
  Q_OBJECT

 private slots:
  void sizeHints_data();
  void sizeHints();
  void fitToWidgetIsAPropertyThatNotifies();
  void sizePropertiesWithFitToWidgetLeaveTheWidgetsSize();
  void boardFillsItsCellSquareAndCentred_data();
  void boardFillsItsCellSquareAndCentred();
  void ownSizeRuleSettlesInEveryContainer_data();
  void ownSizeRuleSettlesInEveryContainer();
  void scrollAreaDoesNotLoop_data();
  void scrollAreaDoesNotLoop();
  void dragLandsOnTheCentredSquares();
  void cornerResizeIsOffWhileFitting();
  void ownSizeKeepsClearOfItsNeighbours_data();
  void ownSizeKeepsClearOfItsNeighbours();
  void ownSizeFollowsItsSizeProperties();
  void fittedBoardInScrollAreaScrollsOnlyWhenItMust_data();
  void fittedBoardInScrollAreaScrollsOnlyWhenItMust();
};

void LayoutsTest::sizeHints_data() {
  QTest::addColumn<bool>("fit");
  QTest::addColumn<int>("square");  // set through SizeOfSquare; 0: not set
  QTest::addColumn<int>("border");
  QTest::addColumn<int>("minSize");
  QTest::addColumn<int>("maxSize");
  QTest::addColumn<int>("hint");
  QTest::addColumn<int>("minimum");
  // heightForWidth for the widths 30, 400 and 1500
  QTest::addColumn<QList<int>>("heights");
  QTest::newRow("defaults") << false << 0 << 24 << 100 << 1000 << 368 << 100
                            << QList<int>{30, 400, 1500};
  QTest::newRow("defaults, fitting")
      << true << 0 << 24 << 100 << 1000 << 368 << 100 << QList<int>{100, 400, 1000};
  QTest::newRow("squares of 50, fitting")
      << true << 50 << 24 << 100 << 1000 << 448 << 100 << QList<int>{100, 400, 1000};
  // One pixel per square is the least, whatever ResizeMinSize says.
  QTest::newRow("tiny minimum, fitting")
      << true << 0 << 24 << 10 << 1000 << 368 << 56 << QList<int>{56, 400, 1000};
  QTest::newRow("wide frame, narrow limits, fitting")
      << true << 0 << 40 << 300 << 500 << 400 << 300 << QList<int>{300, 400, 500};
}

void LayoutsTest::sizeHints() {
  QFETCH(bool, fit);
  QFETCH(int, square);
  QFETCH(int, border);
  QFETCH(int, minSize);
  QFETCH(int, maxSize);
  QFETCH(int, hint);
  QFETCH(int, minimum);
  QFETCH(QList<int>, heights);
  TChessBrd board;
  board.SetFitToWidget(fit);
  board.SetResizeMaxSize(maxSize);
  board.SetResizeMinSize(minSize);
  board.SetSizeOfBorder(border);
  if (square > 0) board.SetSizeOfSquare(square);
  Settle();
  QCOMPARE(board.sizeHint(), QSize(hint, hint));
  QCOMPARE(board.minimumSizeHint(), QSize(minimum, minimum));
  QVERIFY(board.hasHeightForWidth());
  QVERIFY(board.sizePolicy().hasHeightForWidth());
  QCOMPARE(board.sizePolicy().horizontalPolicy(),
           fit ? QSizePolicy::Expanding : QSizePolicy::Preferred);
  const int widths[] = {30, 400, 1500};
  for (int i = 0; i < 3; ++i) QCOMPARE(board.heightForWidth(widths[i]), heights[i]);
}

void LayoutsTest::fitToWidgetIsAPropertyThatNotifies() {
  TChessBrd board;
  QVERIFY(!board.FitToWidget());
  const QMetaProperty property =
      board.metaObject()->property(board.metaObject()->indexOfProperty("FitToWidget"));
  QVERIFY(property.isValid() && property.hasNotifySignal());
  QSignalSpy spy(&board, &TChessBrd::fitToWidgetChanged);
  QVERIFY(board.setProperty("FitToWidget", true));
  board.SetFitToWidget(true);
  board.setFitToWidget(true);
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toBool(), true);
  QVERIFY(board.property("FitToWidget").toBool());
  board.SetFitToWidget(false);
  QCOMPARE(spy.count(), 2);
  QCOMPARE(spy.at(1).at(0).toBool(), false);
  // Back on its own, the board is the square of its size rule again.
  QCOMPARE(Inside(board).geometry.Origin(), QPoint(0, 0));
}

void LayoutsTest::sizePropertiesWithFitToWidgetLeaveTheWidgetsSize() {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* board = new TChessBrd;
  board->SetFitToWidget(true);
  row->addWidget(board);
  window.resize(500, 400);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  SettleLayouts();
  const QSize cell = board->size();
  ResizeCounter resizes(*board);
  board->SetSizeOfSquare(60);
  board->SetSizeOfBorder(30);
  SettleLayouts();
  // The layout asks again (the hint changed) and keeps the cell it had.
  QCOMPARE(board->sizeHint(), QSize(540, 540));
  QCOMPARE(board->size(), cell);
  QCOMPARE(resizes.count, 0);
  // The squares follow the space, with the new frame.
  const int side = std::min(cell.width(), cell.height());
  QCOMPARE(board->SizeOfBorder(), 30);
  QCOMPARE(board->SizeOfSquare(), (side - 60) / 8);
}

void LayoutsTest::boardFillsItsCellSquareAndCentred_data() {
  QTest::addColumn<Host>("host");
  QTest::addColumn<QSize>("windowSize");
  for (const Host host : kHosts) {
    for (const QSize size : {QSize(640, 480), QSize(900, 430), QSize(430, 720)}) {
      QTest::addRow("%s, %dx%d", qPrintable(HostName(host)), size.width(), size.height())
          << host << size;
    }
  }
}

void LayoutsTest::boardFillsItsCellSquareAndCentred() {
  QFETCH(Host, host);
  QFETCH(QSize, windowSize);
  Scene s = Build(host, true);
  s.window->resize(600, 450);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  TChessBrd& board = *s.board;
  ResizeCounter resizes(board);

  s.window->resize(windowSize);
  SettleLayouts();
  // One pass: the layout sets the board's size (a scroll area may do so
  // once more when its scroll bar comes or goes), and nothing follows.
  const int afterResize = resizes.count;
  qInfo("resize events in the pass: %d", afterResize);
  QVERIFY2(afterResize >= 1 && afterResize <= 2, qPrintable(QString::number(afterResize)));
  QTest::qWait(200);
  QCOMPARE(resizes.count, afterResize);

  // The widget is the cell its container gives; the board did not resize
  // itself away from it.
  const QRect cell = CellOf(s);
  QCOMPARE(board.geometry(), cell);

  // The largest square that fits, within the resize limits, centred.
  const int room = std::clamp(std::min(cell.width(), cell.height()), board.ResizeMinSize(),
                              board.ResizeMaxSize());
  const int b = board.SizeOfBorder();
  const int s8 = board.SizeOfSquare();
  QCOMPARE(s8, (room - 2 * b) / 8);
  const int side = 8 * s8 + 2 * b;
  QVERIFY(side <= room && side > room - 8);
  const QPoint origin((cell.width() - side) / 2, (cell.height() - side) / 2);
  QCOMPARE(Inside(board).geometry.Origin(), origin);
  QCOMPARE(board.BoardLeft(), origin.x() + b);
  QCOMPARE(board.BoardTop(), origin.y() + b);
  QCOMPARE(board.SquareToPixel(Square::A8), origin + QPoint(b, b));
  QCOMPARE(board.PixelToSquare(origin.x() + b, origin.y() + b), Square::A8);
  QCOMPARE(board.PixelToSquare(origin.x() + side - b - 1, origin.y() + side - b - 1), Square::H1);
  QCOMPARE(board.PixelToSquare(origin.x() + b - 1, origin.y() + b), Square::None);
  const double ratio = board.devicePixelRatioF();
  QCOMPARE(board.Surface().size(), QSize(static_cast<int>(std::ceil(side * ratio)),
                                         static_cast<int>(std::ceil(side * ratio))));

  // What the window shows: the frame at the board's corners, light and dark
  // squares where they belong, and the window's own background around a
  // board that does not fill the whole cell.
  const QImage shot = s.window->grab().toImage();
  QCOMPARE(shot.devicePixelRatio(), ratio);
  const QWidget& window = *s.window;
  // In a scroll area only what lies in the view is on the window.
  const QWidget& view = s.scrollArea != nullptr ? *s.scrollArea->viewport() : window;
  const QRect visible(view.mapTo(&window, QPoint(0, 0)), view.size());
  auto at = [&](int x, int y) -> QRgb {
    const QPoint p = origin + QPoint(x, y);
    if (!visible.contains(board.mapTo(&window, p))) return kUnseen;
    return WindowPixel(shot, window, board, p);
  };
  auto shows = [&](int x, int y, QRgb colour) {
    const QRgb seen = at(x, y);
    return seen == kUnseen || seen == colour;
  };
  const int h = s8 / 2;
  QCOMPARE(at(2, 2), Rgb(clBlack));
  QCOMPARE(at(b + h, b + h), Rgb(clSilver));           // a8
  QCOMPARE(at(b + s8 + h, b + h), Rgb(clGray));        // b8
  QCOMPARE(at(b + h, b + 2 * s8 + h), Rgb(clSilver));  // a6
  QVERIFY(shows(side - 3, side - 3, Rgb(clBlack)));
  QVERIFY(shows(b + 7 * s8 + h, b + 7 * s8 + h, Rgb(clSilver)));  // h1
  QVERIFY(shows(b + h, b + 7 * s8 + h, Rgb(clGray)));             // a1
  const QRgb around = board.palette().color(QPalette::Window).rgb() & 0xFFFFFF;
  if (origin.x() >= 4) QCOMPARE(at(-3, side / 2), around);
  if (origin.y() >= 4) QCOMPARE(at(side / 2, -3), around);
  if (cell.width() - origin.x() - side >= 4) QCOMPARE(at(side + 2, side / 2), around);
  if (cell.height() - origin.y() - side >= 4) QVERIFY(shows(side / 2, side + 2, around));
  SaveScreenshot(shot, QStringLiteral("layout-%1-%2x%3-scale%4")
                           .arg(HostName(host).replace(QLatin1Char(' '), QLatin1Char('-')))
                           .arg(windowSize.width())
                           .arg(windowSize.height())
                           .arg(ratio));
}

void LayoutsTest::ownSizeRuleSettlesInEveryContainer_data() {
  QTest::addColumn<Host>("host");
  for (const Host host : kHosts) QTest::newRow(qPrintable(HostName(host))) << host;
}

void LayoutsTest::ownSizeRuleSettlesInEveryContainer() {
  // Without FitToWidget the board sizes itself by its own rule; in a layout
  // that may overlap its neighbours, but it never starts a loop of resizes.
  QFETCH(Host, host);
  Scene s = Build(host, false);
  s.window->resize(600, 450);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  ResizeCounter resizes(*s.board);
  for (const QSize size : {QSize(640, 480), QSize(900, 430), QSize(430, 720)}) {
    const int before = resizes.count;
    s.window->resize(size);
    SettleLayouts();
    const int pass = resizes.count - before;
    qInfo("resize events in the pass: %d", pass);
    // The layout's resize, the board's own one, and a container putting its
    // size back: never more.
    QVERIFY2(pass <= 3, qPrintable(QString::number(pass)));
    QTest::qWait(150);
    QCOMPARE(resizes.count - before, pass);
    // The squares follow the mean of width and height at every full repaint.
    const TChessBrd& board = *s.board;
    const int mean = (board.width() + board.height()) / 2;
    QCOMPARE(board.SizeOfSquare(), std::max(0, (mean - 2 * board.SizeOfBorder()) / 8));
  }
}

void LayoutsTest::scrollAreaDoesNotLoop_data() {
  QTest::addColumn<bool>("fit");
  QTest::addColumn<QSize>("windowSize");
  QTest::newRow("own size rule, wide") << false << QSize(500, 400);
  QTest::newRow("own size rule, tall") << false << QSize(400, 600);
  QTest::newRow("fitting, wide") << true << QSize(500, 400);
  QTest::newRow("fitting, tall") << true << QSize(400, 600);
}

void LayoutsTest::scrollAreaDoesNotLoop() {
  // A scroll area with a resizable widget puts its size back at once when
  // the widget resizes itself; a board that asked again each time drew tens
  // of thousands of resizes a second.
  QFETCH(bool, fit);
  QFETCH(QSize, windowSize);
  Scene s = Build(Host::ScrollArea, fit);
  ResizeCounter resizes(*s.board);
  s.window->resize(windowSize);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  QTest::qWait(700);
  qInfo("resize events after showing: %d", resizes.count);
  QVERIFY2(resizes.count <= 6, qPrintable(QString::number(resizes.count)));
  const int settled = resizes.count;
  QTest::qWait(300);
  QCOMPARE(resizes.count, settled);
  // The scroll area keeps its widget as wide as the view.
  QCOMPARE(s.board->width(), s.scrollArea->viewport()->width());
  QVERIFY(s.board->FirstPaintDone());
}

void LayoutsTest::dragLandsOnTheCentredSquares() {
  Scene s = Build(Host::Row, true);
  s.board->NewGame();
  s.window->resize(900, 430);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  TChessBrd& board = *s.board;
  QVERIFY(Inside(board).geometry.Origin().x() > 20);
  QWindow* handle = s.window->windowHandle();
  auto toWindow = [&](Square sq) { return board.mapTo(s.window.get(), SquareCentre(board, sq)); };
  const QPoint from = toWindow(Square::E2);
  const QPoint to = toWindow(Square::E4);
  QTest::mousePress(handle, Qt::LeftButton, {}, from);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(handle, from + (to - from) * i / 4);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
  SettleLayouts();
  QCOMPARE(board.DragFromSquare(), Square::E2);
  QCOMPARE(board.DropSquare(), Square::E4);
  QCOMPARE(board.Position().at(SquareNumber(Square::E4) - 1), QLatin1Char('P'));
  QVERIFY(!board.WhiteToMove());
}

void LayoutsTest::cornerResizeIsOffWhileFitting() {
  Scene s = Build(Host::Row, true);
  s.board->SetResizable(true);
  s.window->resize(640, 480);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  TChessBrd& board = *s.board;
  const QSize before = board.size();
  const QPoint corner(board.width() - 3, board.height() - 3);
  Inside(board).HandleMouseMove(ssLeft, corner.x(), corner.y());
  Inside(board).HandleMouseMove(ssLeft, corner.x() + 40, corner.y() + 40);
  SettleLayouts();
  QVERIFY(!board.Resizing());
  QCOMPARE(board.Cursor(), crDefault);
  QCOMPARE(board.size(), before);
}

void LayoutsTest::ownSizeKeepsClearOfItsNeighbours_data() {
  QTest::addColumn<Host>("host");
  QTest::addColumn<QSize>("windowSize");
  QTest::newRow("row, 640x480") << Host::Row << QSize(640, 480);
  QTest::newRow("row, 300x300") << Host::Row << QSize(300, 300);
  QTest::newRow("grid, 640x480") << Host::Grid << QSize(640, 480);
  QTest::newRow("splitter, 300x300") << Host::Splitter << QSize(300, 300);
  QTest::newRow("splitter, 900x500") << Host::Splitter << QSize(900, 500);
  QTest::newRow("main window, 300x300") << Host::MainWindow << QSize(300, 300);
}

void LayoutsTest::ownSizeKeepsClearOfItsNeighbours() {
  // Without FitToWidget the board keeps its own size and tells its layout
  // so: it is never drawn under a neighbour, nor a neighbour over it.
  QFETCH(Host, host);
  QFETCH(QSize, windowSize);
  Scene s = Build(host, false);
  s.window->resize(windowSize);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  const TChessBrd& board = *s.board;
  SaveScreenshot(s.window->grab().toImage(),
                 QStringLiteral("own-size-%1-%2x%3")
                     .arg(HostName(host).replace(QLatin1Char(' '), QLatin1Char('-')))
                     .arg(windowSize.width())
                     .arg(windowSize.height()));
  QCOMPARE(board.size(), QSize(368, 368));
  QCOMPARE(board.SizeOfSquare(), 40);
  QCOMPARE(board.sizeHint(), QSize(368, 368));
  if (s.list != nullptr) {
    QVERIFY2(!board.geometry().intersects(s.list->geometry()),
             qPrintable(QStringLiteral("board %1,%2 %3x%4, list at x %5")
                            .arg(board.x())
                            .arg(board.y())
                            .arg(board.width())
                            .arg(board.height())
                            .arg(s.list->x())));
  }
  if (s.mainWindow != nullptr) {
    const QWidget* bar = s.mainWindow->statusBar();
    QVERIFY(!board.geometry().intersects(bar->geometry()));
  }
  // A layout makes room: the window is at least as large as the board needs
  // (a splitter has no layout and may show less of its panes).
  if (s.row != nullptr || s.grid != nullptr || s.mainWindow != nullptr) {
    QVERIFY(s.window->width() >= board.x() + board.width());
    QVERIFY(s.window->height() >= board.y() + board.height());
  }
}

void LayoutsTest::ownSizeFollowsItsSizeProperties() {
  // The board's own size rule holds inside a layout too: SizeOfSquare 50 on
  // a 368 x 368 board ends, after two repaints, with 45-pixel squares on a
  // 408 x 408 board, and the layout keeps the list beside it.
  Scene s = Build(Host::Row, false);
  s.window->resize(640, 480);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  TChessBrd& board = *s.board;
  board.SetSizeOfSquare(50);
  SettleLayouts();
  QCOMPARE(board.SizeOfSquare(), 45);
  QCOMPARE(board.size(), QSize(408, 408));
  QVERIFY(!board.geometry().intersects(s.list->geometry()));
  // Set free of its layout, the board takes any size it is given again.
  board.SetFitToWidget(true);
  SettleLayouts();
  QVERIFY(board.maximumWidth() > 4096);
}

void LayoutsTest::fittedBoardInScrollAreaScrollsOnlyWhenItMust_data() {
  QTest::addColumn<QSize>("areaSize");
  QTest::newRow("roomy, 1200x500") << QSize(1200, 500);
  QTest::newRow("tall, 300x900") << QSize(300, 900);
  QTest::newRow("lower than the least board, 400x80") << QSize(400, 80);
  QTest::newRow("smaller than the least board, 80x80") << QSize(80, 80);
}

void LayoutsTest::fittedBoardInScrollAreaScrollsOnlyWhenItMust() {
  QFETCH(QSize, areaSize);
  Scene s = Build(Host::ScrollArea, true);
  s.window->resize(areaSize);
  s.window->show();
  QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
  SettleLayouts();
  const TChessBrd& board = *s.board;
  const QScrollArea& area = *s.scrollArea;
  const QSize view = area.viewport()->size();
  const int least = board.minimumSizeHint().width();
  // The board takes the view's size, and no less than its least side.
  QCOMPARE(board.width(), std::max(view.width(), least));
  QCOMPARE(board.height(), std::max(view.height(), least));
  // A scroll bar only where the least board does not fit, and then it
  // scrolls by no more than the difference.
  const bool wide = area.maximumViewportSize().width() >= least;
  const bool high = area.maximumViewportSize().height() >= least;
  QCOMPARE(area.horizontalScrollBar()->isVisible(), !wide);
  QCOMPARE(area.verticalScrollBar()->isVisible(), !high);
  QCOMPARE(area.horizontalScrollBar()->maximum(), std::max(0, board.width() - view.width()));
  QCOMPARE(area.verticalScrollBar()->maximum(), std::max(0, board.height() - view.height()));
  if (wide && high) {
    // The whole board lies in the view.
    const QPoint origin =
        board.SquareToPixel(Square::A8) - QPoint(board.SizeOfBorder(), board.SizeOfBorder());
    const int side = 8 * board.SizeOfSquare() + 2 * board.SizeOfBorder();
    QVERIFY(QRect(QPoint(0, 0), view)
                .contains(QRect(board.mapTo(area.viewport(), origin), QSize(side, side))));
  }
}

QTEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
