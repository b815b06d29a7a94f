// The QML board (ChessBoard) and the widget (TChessBrd) with the same
// settings show the same pixels: both hand the painter's surface to the
// screen, one as a scene-graph texture and one through paintEvent. Each case
// builds one of each at the same size, grabs both as the screen would show
// them (QQuickWindow::grabWindow, QWidget::grab) and compares every device
// pixel. A failure saves both grabs under the test's build folder and names
// the first pixel that differs.
#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <cctype>
#include <memory>

#include <zarbelschach/chess_brd.h>

using namespace zarbel;

namespace {

const QString kInitialFen =
    QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
// Both sides castled, pieces of every kind on both colours of square.
const QString kMiddleGameFen =
    QStringLiteral("r2q1rk1/pp2bppp/2n1bn2/3p4/3P4/2NBPN2/PP3PPP/R1BQ1RK1 w - - 4 10");

// What both boards are given.
struct Looks {
  QString fen = kInitialFen;
  int square = 40;
  int border = 24;
  int pieceSet = 2;  // Size40, the same ordinal in both enums
  int coords = 0;    // West 1, North 2, East 4, South 8 in both
  bool lines = false;
  bool whiteOnTop = false;
  QColor light{255, 255, 0};
  QColor dark{0, 0, 255};
  QColor frame{0, 0, 0};
  int Side() const { return 8 * square + 2 * border; }
};

// Rows of a data table carry the looks through QVariant.
struct LooksRow {
  Looks looks;
};

// The board widget as a window of its own, exactly the board's size.
struct WidgetBoard {
  explicit WidgetBoard(const Looks& l) {
    board.SetComputerPlaysWhite(false);
    board.SetComputerPlaysBlack(false);
    board.SetAnimateMoves(false);
    board.SetStandardSize(static_cast<StandardSet>(l.pieceSet));
    board.SetSizeOfBorder(l.border);
    board.SetSizeOfSquare(l.square);
    board.resize(l.Side(), l.Side());
    board.SetSquareColorLight(TColor::FromQColor(l.light));
    board.SetSquareColorDark(TColor::FromQColor(l.dark));
    board.SetBorderColor(TColor::FromQColor(l.frame));
    board.SetDisplayCoords(CoordSet(static_cast<std::uint8_t>(l.coords)));
    board.SetBoardLines(l.lines);
    board.SetWhiteOnTop(l.whiteOnTop);
    board.setFen(l.fen);
  }
  bool Show() {
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) return false;
    return QTest::qWaitFor([this] { return board.FirstPaintDone(); });
  }
  QImage Grab() { return board.grab().toImage(); }

  TChessBrd board;
};

// A ChessBoard made from QML in a window exactly the board's size, with the
// board at the item's top-left corner (fitToItem off, so that the square
// size is the one set, as in the widget).
struct QuickBoard {
  QuickBoard() { engine.addImportPath(QStringLiteral(ZARBEL_QML_IMPORT_DIR)); }

  bool Create(const Looks& l) {
    QQmlComponent component(&engine);
    // Everything beyond the drag is on in a new item and off in a new
    // widget: off here, as the widget has it, unless a case switches it on
    // in both.
    component.setData(QByteArrayLiteral("import ZarbelSchach\n"
                                        "ChessBoard { fitToItem: false; animateMoves: false;\n"
                                        "  clickMoves: false; keyboardMoves: false;\n"
                                        "  promotionChoice: false; showLastMove: false;\n"
                                        "  showCheck: false; showSelection: false;\n"
                                        "  showLegalMoves: false; showCursor: false;\n"
                                        "  drawArrows: false }\n"),
                      QUrl());
    item.reset(qobject_cast<QQuickItem*>(component.create()));
    if (item == nullptr) {
      qWarning() << component.errors();
      return false;
    }
    item->setProperty("computerPlaysWhite", false);
    item->setProperty("computerPlaysBlack", false);
    item->setProperty("pieceSet", l.pieceSet);
    item->setProperty("sizeOfBorder", l.border);
    item->setProperty("sizeOfSquare", l.square);
    item->setProperty("lightSquareColor", l.light);
    item->setProperty("darkSquareColor", l.dark);
    item->setProperty("borderColor", l.frame);
    item->setProperty("displayCoords", l.coords);
    item->setProperty("boardLines", l.lines);
    item->setProperty("whiteOnTop", l.whiteOnTop);
    item->setProperty("fen", l.fen);
    item->setSize(QSizeF(l.Side(), l.Side()));
    item->setParentItem(window.contentItem());
    window.resize(l.Side(), l.Side());
    return true;
  }
  bool Show() {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
  }
  QImage Grab() { return window.grabWindow(); }
  QString Fen() const { return item->property("fen").toString(); }

  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> item;
};

// Drags a piece through `window` from one point to another, in a few steps
// as a hand does.
void Drag(QWindow* window, QPoint from, QPoint to) {
  QTest::mousePress(window, Qt::LeftButton, {}, from);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, from + (to - from) * i / 4);
  QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

QPoint Centre(const TChessBrd& board, Square sq) {
  const int h = board.SizeOfSquare() / 2;
  return board.SquareToPixel(sq) + QPoint(h, h);
}

QString SaveGrab(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(ZARBEL_GRAB_DIR);
  QDir().mkpath(dir);
  QString file = name;
  for (QChar& c : file)
    if (!c.isLetterOrNumber()) c = QLatin1Char('_');
  const QString path =
      QStringLiteral("%1/%2-ratio%3.png").arg(dir, file, QString::number(image.devicePixelRatio()));
  return image.save(path) ? path : QStringLiteral("(not saved)");
}

// Empty when the two grabs are equal; otherwise what differs.
QString Difference(const QImage& itemGrab, const QImage& widgetGrab) {
  QString found;
  if (itemGrab.size() != widgetGrab.size()) {
    found = QStringLiteral("sizes differ: item %1 x %2, widget %3 x %4")
                .arg(itemGrab.width())
                .arg(itemGrab.height())
                .arg(widgetGrab.width())
                .arg(widgetGrab.height());
  } else if (itemGrab.devicePixelRatio() != widgetGrab.devicePixelRatio()) {
    found = QStringLiteral("device pixel ratios differ: item %1, widget %2")
                .arg(itemGrab.devicePixelRatio())
                .arg(widgetGrab.devicePixelRatio());
  } else {
    const QImage a = itemGrab.convertToFormat(QImage::Format_RGB32);
    const QImage b = widgetGrab.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        if (count++ == 0)
          found = QStringLiteral("first differing device pixel (%1, %2): item %3, widget %4")
                      .arg(x)
                      .arg(y)
                      .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
      }
    }
    if (count > 0) found += QStringLiteral("; %1 pixels differ").arg(count);
  }
  return found;
}

// Empty when `grab` shows the board with the looks given; otherwise what is
// wrong. A grab that is not the board at all (a blank window, a board of
// default looks) is caught here, before it is compared with another such.
QString NotTheBoard(const QImage& grab, const Looks& l, qreal ratio) {
  if (grab.size() != QSize(l.Side(), l.Side()) * ratio)
    return QStringLiteral("the grab is %1 x %2 device pixels").arg(grab.width()).arg(grab.height());
  // The middle of the frame's top edge (its outline aside, and the labels
  // are on other sides or none).
  const QPoint frame = QPoint(l.Side() / 2 + l.square / 4, l.border / 2) * ratio;
  if (l.border > 4 && (l.coords & 2) == 0 && QColor(grab.pixel(frame)).rgb() != l.frame.rgb())
    return QStringLiteral("the frame is %1").arg(QColor(grab.pixel(frame)).name());
  // Somewhere in the top rows of the light square a8 (top left, or bottom
  // right when turned) its colour shows: the piece there leaves some of it.
  const int s = qRound(l.square * ratio);
  const int a8 = l.whiteOnTop ? l.border + 7 * l.square : l.border;
  const int top = qRound(a8 * ratio) + 2;
  for (int x = qRound(a8 * ratio); x < qRound(a8 * ratio) + s; ++x)
    if (QColor(grab.pixel(x, top)).rgb() == l.light.rgb()) return {};
  return QStringLiteral("the light square a8 shows nowhere in its top rows");
}

// Compares the item's grab with the widget's after checking that the
// widget's shows the board; empty when all is well, else the first fault.
QString Compare(QImage itemGrab, const QImage& widgetGrab, const Looks& l, qreal ratio) {
  const QString name = QString::fromLatin1(QTest::currentDataTag());
  // The software scene graph's grab holds device pixels but says 1 as its
  // ratio; its size is checked against the window's ratio instead.
  itemGrab.setDevicePixelRatio(ratio);
  QString fault = NotTheBoard(widgetGrab, l, ratio);
  if (!fault.isEmpty()) {
    fault = QStringLiteral("widget: ") + fault;
  } else if (widgetGrab.devicePixelRatio() != ratio) {
    fault = QStringLiteral("the widget's grab has device pixel ratio %1, the window %2")
                .arg(widgetGrab.devicePixelRatio())
                .arg(ratio);
  } else {
    fault = Difference(itemGrab, widgetGrab);
  }
  if (fault.isEmpty()) return fault;
  return fault + QStringLiteral("; grabs saved as ") +
         SaveGrab(itemGrab, name + QStringLiteral("-item")) + QStringLiteral(" and ") +
         SaveGrab(widgetGrab, name + QStringLiteral("-widget"));
}

}  // namespace

Q_DECLARE_METATYPE(LooksRow)

class QuickPixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void sameLooksSamePixels_data();
  void sameLooksSamePixels();
  void sameAfterADrag_data();
  void sameAfterADrag();
  void sameMarksSamePixels_data();
  void sameMarksSamePixels();
};

void QuickPixelsTest::initTestCase() {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQuickWindow probe;
  probe.resize(10, 10);
  probe.show();
  QVERIFY(QTest::qWaitForWindowExposed(&probe));
  QCOMPARE(probe.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
  // The module must come from this build tree.
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral(ZARBEL_QML_IMPORT_DIR));
  QQmlComponent component(&engine);
  component.setData(QByteArrayLiteral("import ZarbelSchach\nChessBoard {}\n"), QUrl());
  std::unique_ptr<QObject> board(component.create());
  QVERIFY2(board != nullptr, qPrintable(component.errorString()));
  QCOMPARE(board->metaObject()->className(), "zarbel::ChessBoardItem");
}

void QuickPixelsTest::sameLooksSamePixels_data() {
  QTest::addColumn<LooksRow>("row");
  const int allSides = 1 | 2 | 4 | 8;
  Looks initial;
  QTest::newRow("initial position") << LooksRow{initial};

  Looks middle;
  middle.fen = kMiddleGameFen;
  middle.square = 44;  // pieces of 40 centred in larger squares
  middle.border = 20;
  middle.light = QColor(240, 217, 181);
  middle.dark = QColor(181, 136, 99);
  middle.frame = QColor(90, 60, 30);
  QTest::newRow("middle game") << LooksRow{middle};

  Looks turned = middle;
  turned.whiteOnTop = true;
  turned.coords = 1 | 8;
  QTest::newRow("middle game, white on top, coordinates west and south") << LooksRow{turned};

  Looks lined;
  lined.fen = kMiddleGameFen;
  lined.square = 64;
  lined.pieceSet = 3;  // Size64
  lined.border = 30;
  lined.coords = allSides;
  lined.lines = true;
  lined.frame = QColor(20, 80, 20);
  QTest::newRow("board lines and coordinates on all sides") << LooksRow{lined};

  Looks linedTurned = lined;
  linedTurned.whiteOnTop = true;
  QTest::newRow("board lines and coordinates, white on top") << LooksRow{linedTurned};

  Looks bare;
  bare.square = 32;
  bare.pieceSet = 1;  // Size32
  bare.border = 0;
  bare.lines = true;
  QTest::newRow("no frame, 32-pixel pieces") << LooksRow{bare};
}

namespace {

// Both boards as the screen shows them, compared device pixel by device
// pixel; empty when they agree.
QString CompareGrabs(QuickBoard& quick, WidgetBoard& widget, const Looks& l) {
  return Compare(quick.Grab(), widget.Grab(), l, quick.window.effectiveDevicePixelRatio());
}

}  // namespace

void QuickPixelsTest::sameLooksSamePixels() {
  QFETCH(LooksRow, row);
  const Looks& l = row.looks;
  WidgetBoard widget(l);
  QuickBoard quick;
  QVERIFY(quick.Create(l));
  QVERIFY(widget.Show());
  QVERIFY(quick.Show());
  QCOMPARE(widget.board.SizeOfSquare(), l.square);
  QCOMPARE(quick.item->property("sizeOfSquare").toInt(), l.square);
  QCOMPARE(quick.Fen(), widget.board.fen());

  const QString fault = CompareGrabs(quick, widget, l);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void QuickPixelsTest::sameAfterADrag_data() {
  QTest::addColumn<LooksRow>("row");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  Looks normal;
  normal.coords = 1 | 8;
  normal.lines = true;
  QTest::newRow("e2-e4") << LooksRow{normal} << int(Square::E2) << int(Square::E4);
  Looks turned = normal;
  turned.whiteOnTop = true;
  QTest::newRow("e2-e4, white on top") << LooksRow{turned} << int(Square::E2) << int(Square::E4);
  Looks middle = normal;
  middle.fen = kMiddleGameFen;
  middle.square = 44;
  QTest::newRow("middle game, Bd3xh7+") << LooksRow{middle} << int(Square::D3) << int(Square::H7);
}

void QuickPixelsTest::sameAfterADrag() {
  QFETCH(LooksRow, row);
  QFETCH(int, from);
  QFETCH(int, to);
  const Looks& l = row.looks;
  WidgetBoard widget(l);
  QuickBoard quick;
  QVERIFY(quick.Create(l));
  QVERIFY(widget.Show());
  QVERIFY(quick.Show());
  const QString before = widget.board.fen();

  // The same logical points for both: the squares lie at the same places.
  const QPoint a = Centre(widget.board, static_cast<Square>(from));
  const QPoint b = Centre(widget.board, static_cast<Square>(to));
  Drag(widget.board.windowHandle(), a, b);
  Drag(&quick.window, a, b);
  QTRY_VERIFY(!quick.item->property("sliding").toBool());
  QVERIFY(widget.board.fen() != before);
  QCOMPARE(quick.Fen(), widget.board.fen());

  const QString fault = CompareGrabs(quick, widget, l);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Each mark, arrow and circle, and the promotion choice, switched on in
// both and brought about by the same input: the same pixels.
void QuickPixelsTest::sameMarksSamePixels_data() {
  QTest::addColumn<QString>("features");  // properties switched on, QML names
  QTest::addColumn<QString>("fen");
  QTest::addColumn<QString>("input");  // "drag e2 e4", "click g1", "arrow e2 e4", "focus"
  const QString start = kInitialFen;
  QTest::newRow("last move") << "showLastMove" << start << "drag e2 e4";
  QTest::newRow("check") << "showCheck showLastMove"
                         << "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 2"
                         << "drag d8 h4";
  QTest::newRow("selection and legal moves")
      << "clickMoves showSelection showLegalMoves" << start << "click g1";
  QTest::newRow("a capture's ring")
      << "clickMoves showLegalMoves showSelection"
      << "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2"
      << "click e4";
  QTest::newRow("keyboard cursor") << "keyboardMoves showCursor" << start << "focus";
  QTest::newRow("arrow") << "drawArrows" << start << "arrow e2 e4";
  QTest::newRow("knight's arrow") << "drawArrows" << start << "arrow g1 f3";
  QTest::newRow("circle") << "drawArrows" << start << "arrow d4 d4";
  // Black's choice, on h1 to h4: a8 stays to be seen.
  QTest::newRow("promotion choice") << "promotionChoice"
                                    << "4k3/8/8/8/8/8/7p/4K3 b - - 0 1"
                                    << "drag h2 h1";
}

void QuickPixelsTest::sameMarksSamePixels() {
  QFETCH(QString, features);
  QFETCH(QString, fen);
  QFETCH(QString, input);
  Looks l;
  l.fen = fen;
  l.coords = 1 | 8;
  WidgetBoard widget(l);
  QuickBoard quick;
  QVERIFY(quick.Create(l));
  for (const QString& feature : features.split(QLatin1Char(' '))) {
    // The widget's property of the same name, capitalised.
    const QByteArray qml = feature.toLatin1();
    QByteArray widgetName = qml;
    widgetName[0] = static_cast<char>(std::toupper(widgetName[0]));
    QVERIFY2(quick.item->setProperty(qml.constData(), true), qml.constData());
    QVERIFY2(widget.board.setProperty(widgetName.constData(), true), widgetName.constData());
  }
  QVERIFY(widget.Show());
  QVERIFY(quick.Show());
  const QStringList words = input.split(QLatin1Char(' '));
  auto square = [&](int i) { return ParseSquareName(words.at(i).toStdString()); };
  if (words[0] == QLatin1String("drag")) {
    const QPoint a = Centre(widget.board, square(1));
    const QPoint b = Centre(widget.board, square(2));
    Drag(widget.board.windowHandle(), a, b);
    Drag(&quick.window, a, b);
  } else if (words[0] == QLatin1String("click")) {
    const QPoint a = Centre(widget.board, square(1));
    for (QWindow* window : {widget.board.windowHandle(), static_cast<QWindow*>(&quick.window)}) {
      QTest::mousePress(window, Qt::LeftButton, {}, a);
      QTest::mouseRelease(window, Qt::LeftButton, {}, a);
    }
  } else if (words[0] == QLatin1String("arrow")) {
    QVERIFY(widget.board.AddArrow(square(1), square(2)));
    QVERIFY(
        QMetaObject::invokeMethod(quick.item.get(), "addArrow", Q_ARG(int, SquareNumber(square(1))),
                                  Q_ARG(int, SquareNumber(square(2))), Q_ARG(QColor, QColor())));
  }
  QTRY_VERIFY(!quick.item->property("sliding").toBool());
  QCOMPARE(quick.Fen(), widget.board.fen());
  // The cursor shows while its board has the focus, and one window at a
  // time is active: each is grabbed while it has it.
  QImage widgetGrab;
  QImage quickGrab;
  if (words[0] == QLatin1String("focus")) {
    widget.board.activateWindow();
    widget.board.setFocus();
    QTRY_VERIFY(widget.board.hasFocus());
    widgetGrab = widget.Grab();
    quick.window.requestActivate();
    QTRY_VERIFY(quick.window.isActive());
    quick.item->forceActiveFocus();
    QTRY_VERIFY(quick.item->hasActiveFocus());
    quickGrab = quick.Grab();
  } else {
    widgetGrab = widget.Grab();
    quickGrab = quick.Grab();
  }
  const QString fault = Compare(quickGrab, widgetGrab, l, quick.window.effectiveDevicePixelRatio());
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  // Something is marked: the grab differs from a board without the feature.
  WidgetBoard plain(l);
  QVERIFY(plain.Show());
  if (words[0] == QLatin1String("drag")) {
    // (A promotion waits for its choice: no move there.)
    QVERIFY(plain.board.MakeMove(square(1), square(2)) || words[1] == QLatin1String("h2"));
  }
  QVERIFY(plain.Grab() != widgetGrab);
  SaveGrab(quickGrab, QStringLiteral("marks-") + QString::fromLatin1(QTest::currentDataTag()) +
                          QStringLiteral("-item"));
}

QTEST_MAIN(QuickPixelsTest)
#include "tst_quick_pixels.moc"
