// Boards at any size as a program shows them: a fitted widget and the QML
// item, each filling a square window of 144 to 1400 pixels (squares of 12
// to 169 pixels), grabbed as the screen shows them (run at several
// QT_SCALE_FACTORs). In every square the
// pixels that are not the square's colour are its piece: each piece's box
// must take 70% to 95% of its square and stay inside it (the square's
// outermost ring of device pixels shows only its colour, and empty squares
// show nothing else), and the white king must fill at least 55% of its
// square's height. The grabs are saved under the build folder for people to
// look at.
#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <cmath>
#include <memory>

#include <zarbelschach/chess_brd.h>

using namespace zarbel;

namespace {

const QColor kLight(255, 255, 0);
const QColor kDark(0, 0, 255);
const QString kInitialFen =
    QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

// What a grab shows and where its squares lie.
struct Shown {
  QImage grab;  // device pixels
  double ratio = 1;
  QPoint origin;  // the board's top-left corner, logical pixels
  int frame = 0;
  int square = 0;
  QString position;  // 64 piece letters or blanks, a8 first
};

QString SaveGrab(const QImage& image, const QString& name) {
  const QString dir = QStringLiteral(ZARBEL_GRAB_DIR);
  QDir().mkpath(dir);
  const QString path = QStringLiteral("%1/%2.png").arg(dir, name);
  return image.save(path) ? path : QStringLiteral("(not saved)");
}

// The device pixels of the square at screen column `col`, row `row`.
QRect DeviceSquare(const Shown& s, int col, int row) {
  auto d = [&](int logical) { return static_cast<int>(std::lround(logical * s.ratio)); };
  const int x = s.origin.x() + s.frame + col * s.square;
  const int y = s.origin.y() + s.frame + row * s.square;
  return QRect(QPoint(d(x), d(y)), QPoint(d(x + s.square) - 1, d(y + s.square) - 1));
}

// Empty when every piece is inside its square at a sensible size; else the
// first fault.
QString CheckPieces(const Shown& s, double* kingHeight) {
  const QImage image = s.grab.convertToFormat(QImage::Format_RGB32);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const QRect cell = DeviceSquare(s, col, row);
      const QRgb colour = ((row + col) % 2 == 0 ? kLight : kDark).rgb();
      const char piece = s.position.at(row * 8 + col).toLatin1();
      QRect box;
      bool onEdge = false;
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
          if (image.pixel(x, y) == colour) continue;
          box |= QRect(x, y, 1, 1);
          if (x == cell.left() || x == cell.right() || y == cell.top() || y == cell.bottom())
            onEdge = true;
        }
      }
      const QString where = QStringLiteral("square at column %1, row %2").arg(col).arg(row);
      if (piece == ' ') {
        if (!box.isEmpty()) return where + QStringLiteral(" is empty but shows something");
        continue;
      }
      if (onEdge) return where + QStringLiteral(": the piece reaches the square's edge");
      const double side = cell.width();
      const double share = std::max(box.width(), box.height()) / side;
      if (share < 0.70 || share > 0.95) {
        return where + QStringLiteral(": piece %1's box is %2 x %3 in a square of %4")
                           .arg(QChar::fromLatin1(piece))
                           .arg(box.width())
                           .arg(box.height())
                           .arg(cell.width());
      }
      if (piece == 'K') *kingHeight = box.height() / static_cast<double>(cell.height());
    }
  }
  return {};
}

// The widget filling a window of `size` x `size`.
struct WidgetShot {
  static Shown Take(int size, StandardSet set) {
    TChessBrd board;
    board.SetFitToWidget(true);
    board.SetResizeMaxSize(4096);
    board.SetStandardSize(set);
    board.SetSquareColorLight(TColor::FromQColor(kLight));
    board.SetSquareColorDark(TColor::FromQColor(kDark));
    board.resize(size, size);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board)) return {};
    QTest::qWait(20);
    QCoreApplication::processEvents();
    Shown s;
    s.grab = board.grab().toImage();
    s.ratio = board.devicePixelRatioF();
    s.square = board.SizeOfSquare();
    s.frame = board.SizeOfBorder();
    s.origin = board.SquareToPixel(Square::A8) - QPoint(s.frame, s.frame);
    s.position = board.Position();
    return s;
  }
};

// The QML item filling a window of `size` x `size`.
struct ItemShot {
  static Shown Take(int size, int set) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(ZARBEL_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import ZarbelSchach\n"
                                        "ChessBoard { animateMoves: false }\n"),
                      QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (item == nullptr) return {};
    QQuickWindow window;
    // No coordinates: an empty set of sides.
    item->setProperty("displayCoords", 0);
    item->setProperty("pieceSet", set);
    item->setProperty("lightSquareColor", kLight);
    item->setProperty("darkSquareColor", kDark);
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(size, size));
    window.resize(size, size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return {};
    QTest::qWait(20);
    Shown s;
    s.grab = window.grabWindow();
    s.ratio = window.effectiveDevicePixelRatio();
    s.square = item->property("sizeOfSquare").toInt();
    s.frame = item->property("sizeOfBorder").toInt();
    QPointF centre;
    QMetaObject::invokeMethod(item.get(), "squareCenter", Q_RETURN_ARG(QPointF, centre),
                              Q_ARG(int, 1));
    s.origin = QPoint(static_cast<int>(std::lround(centre.x() - s.square / 2.0)) - s.frame,
                      static_cast<int>(std::lround(centre.y() - s.square / 2.0)) - s.frame);
    s.position = QStringLiteral("rnbqkbnrpppppppp") + QString(32, QLatin1Char(' ')) +
                 QStringLiteral("PPPPPPPPRNBQKBNR");
    return s;
  }
};

}  // namespace

class AnySizeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void piecesFillTheirSquares_data();
  void piecesFillTheirSquares();
};

void AnySizeTest::initTestCase() {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void AnySizeTest::piecesFillTheirSquares_data() {
  QTest::addColumn<bool>("widget");
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("set");
  for (const bool widget : {true, false})
    for (const int size : {144, 160, 200, 300, 480, 800, 1000, 1400})
      QTest::addRow("%s, %d", widget ? "widget" : "item", size)
          << widget << size << static_cast<int>(StandardSet::Size40);
  for (const bool widget : {true, false}) {
    QTest::addRow("%s, 480, carved", widget ? "widget" : "item")
        << widget << 480 << static_cast<int>(StandardSet::SizeKelt36);
    QTest::addRow("%s, 480, polished", widget ? "widget" : "item")
        << widget << 480 << static_cast<int>(StandardSet::SizeOrvan40);
  }
}

void AnySizeTest::piecesFillTheirSquares() {
  QFETCH(bool, widget);
  QFETCH(int, size);
  QFETCH(int, set);
  const Shown s =
      widget ? WidgetShot::Take(size, static_cast<StandardSet>(set)) : ItemShot::Take(size, set);
  QVERIFY(!s.grab.isNull());
  QVERIFY(s.square > 0);
  const QString name = QStringLiteral("any-size-%1-%2-set%3-ratio%4")
                           .arg(widget ? QStringLiteral("widget") : QStringLiteral("item"))
                           .arg(size)
                           .arg(set)
                           .arg(s.ratio);
  const QString saved = SaveGrab(s.grab, name);
  double king = 0;
  const QString fault = CheckPieces(s, &king);
  QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; grab: ") + saved));
  QVERIFY2(
      king >= 0.55,
      qPrintable(QStringLiteral("the white king fills %1 of its square; %2").arg(king).arg(saved)));
}

QTEST_MAIN(AnySizeTest)
#include "tst_any_size.moc"
