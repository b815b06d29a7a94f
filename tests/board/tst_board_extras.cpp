// The widget beyond the drag: every feature off on a new board; each mark,
// arrow and circle changes exactly its squares, in its colour, at every
// device pixel ratio; clicks, keys and the promotion choice through real
// input events; arrows by the right button; the board as Qt's accessibility
// layer shows it to a screen reader.
#include <zarbelschach/chess_brd.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "board/core/device_grid.h"
#include "board_fixture.h"

using namespace zarbel;

namespace {

// The squares (None for the frame) holding a device pixel that differs.
std::set<Square> DifferingSquares(const TChessBrd& a, const TChessBrd& b) {
  std::set<Square> squares;
  const QImage& x = a.Surface();
  const QImage& y = b.Surface();
  if (x.size() != y.size()) return {Square::None};
  const double r = x.devicePixelRatio();
  for (int py = 0; py < x.height(); ++py) {
    const auto* lx = reinterpret_cast<const QRgb*>(x.constScanLine(py));
    const auto* ly = reinterpret_cast<const QRgb*>(y.constScanLine(py));
    for (int px = 0; px < x.width(); ++px) {
      if (lx[px] == ly[px]) continue;
      squares.insert(a.PixelToSquare(static_cast<int>(px / r), static_cast<int>(py / r)));
    }
  }
  return squares;
}

QString Names(const std::set<Square>& squares) {
  QStringList names;
  for (Square sq : squares)
    names << (IsBoardSquare(sq) ? QString::fromStdString(SquareName(sq)) : QStringLiteral("frame"));
  names.sort();
  return names.join(QLatin1Char(' '));
}

// The device rectangle of a square on the surface.
QRect DeviceSquare(const TChessBrd& board, Square sq) {
  const DeviceGrid grid(board.Surface().devicePixelRatio());
  const int s = board.SizeOfSquare();
  return grid.Map(QRect(board.SquareToPixel(sq), QSize(s, s)));
}

QColor Blend(const QColor& under, const QColor& over) {
  QImage one(1, 1, QImage::Format_RGB32);
  one.fill(under);
  QPainter painter(&one);
  painter.fillRect(0, 0, 1, 1, over);
  painter.end();
  return QColor(one.pixel(0, 0));
}

bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
         std::abs(a.blue() - b.blue()) <= 2;
}

QColor SquareColour(const TChessBrd& board, Square sq) {
  return IsLightSquare(sq) ? board.SquareColorLight().ToQColor()
                           : board.SquareColorDark().ToQColor();
}

QColor PixelAt(const TChessBrd& board, QPoint device) {
  return QColor(board.Surface().pixel(device));
}

// Two boards in one window: `marked` gets the features, `plain` none; both
// play the same game.
struct Pair {
  BoardWindow window;
  TChessBrd* marked;
  TChessBrd* plain;

  Pair() {
    marked = window.board;
    plain = new TChessBrd(window.window.get());
    plain->move(BoardWindow::kBoardOffset + QPoint(0, 0));
    plain->hide();
    for (TChessBrd* b : {marked, plain}) b->SetAnimateMoves(false);
  }
  // Shows the window; the plain board, hidden, is painted as it would be.
  bool Show() {
    if (!window.ShowAndSettle()) return false;
    plain->PaintBoard();
    return true;
  }
  void Moves(std::initializer_list<std::pair<Square, Square>> moves) {
    for (auto [from, to] : moves) {
      QVERIFY(marked->MakeMove(from, to));
      QVERIFY(plain->MakeMove(from, to));
    }
  }
  void Fen(const char* fen) {
    QVERIFY(marked->loadFen(QString::fromLatin1(fen)));
    QVERIFY(plain->loadFen(QString::fromLatin1(fen)));
  }
};

const char* const kExtrasProperties[] = {
    "ClickMoves",    "KeyboardMoves",  "PromotionChoice", "ShowLastMove", "ShowCheck",
    "ShowSelection", "ShowLegalMoves", "ShowCursor",      "DrawArrows",   "KeepArrows"};

}  // namespace

class TestBoardExtras : public QObject {
  Q_OBJECT

 private slots:
  void everyFeatureIsOffOnANewBoard() {
    TChessBrd board;
    for (const char* name : kExtrasProperties) {
      const int index = board.metaObject()->indexOfProperty(name);
      QVERIFY2(index >= 0, name);
      const QMetaProperty property = board.metaObject()->property(index);
      QVERIFY2(property.isDesignable(), name);
      QVERIFY2(property.hasNotifySignal(), name);
      QCOMPARE(board.property(name).toBool(), false);
    }
    QCOMPARE(board.SpeechLanguage(), QString());
    QCOMPARE(board.focusPolicy(), Qt::NoFocus);
    QCOMPARE(board.KeyboardCursor(), Square::A1);
    QVERIFY(board.Arrows().isEmpty());
    QCOMPARE(board.LastMoveColor(), QColor(155, 199, 0, 105));
  }

  // Everything switched on, with nothing to mark yet: not a pixel changes.
  void featuresOnWithNothingToMarkChangeNoPixel() {
    Pair pair;
    QVERIFY(pair.Show());
    for (const char* name : kExtrasProperties) pair.marked->setProperty(name, true);
    pair.marked->PaintBoard();
    pair.plain->PaintBoard();
    QCOMPARE(Names(DifferingSquares(*pair.marked, *pair.plain)), QString());
    // Switched off again after a move: none either.
    pair.Moves({{Square::E2, Square::E4}});
    for (const char* name : kExtrasProperties) pair.marked->setProperty(name, false);
    QCOMPARE(Names(DifferingSquares(*pair.marked, *pair.plain)), QString());
  }

  // Each mark changes its squares and nothing else, in its colour.
  void marks_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("squares");
    QTest::newRow("last move") << 0 << "e2 e4";
    QTest::newRow("check") << 1 << "d8 e1 h4";  // the queen's move, and the king
    QTest::newRow("selection") << 2 << "g1";
    QTest::newRow("legal moves, dots") << 3 << "f3 h3";
    QTest::newRow("legal moves, a ring") << 4 << "d5 e5";
    QTest::newRow("cursor") << 5 << "a1";
    QTest::newRow("arrow") << 6 << "e2 e3 e4";
    // From g1's centre to f3's it crosses g2 and f2.
    QTest::newRow("knight's arrow") << 7 << "f2 f3 g1 g2";
    QTest::newRow("circle") << 8 << "d4";
    QTest::newRow("promotion choice") << 9 << "a5 a6 a7 a8";
  }
  void marks() {
    QFETCH(int, mark);
    Pair pair;
    QVERIFY(pair.Show());
    TChessBrd& m = *pair.marked;
    Mouse mouse(pair.window);
    QColor expected;
    QPoint probe;  // a device pixel whose colour is known
    switch (mark) {
      case 0:
        pair.Moves({{Square::E2, Square::E4}});
        m.SetShowLastMove(true);
        probe = DeviceSquare(m, Square::E2).topLeft() + QPoint(1, 1);
        expected = Blend(SquareColour(m, Square::E2), m.LastMoveColor());
        break;
      case 1:
        pair.Moves({{Square::F2, Square::F3},
                    {Square::E7, Square::E5},
                    {Square::G2, Square::G4},
                    {Square::D8, Square::H4}});
        m.SetShowCheck(true);
        m.SetShowLastMove(true);
        break;
      case 2:
        m.SetClickMoves(true);
        m.SetShowSelection(true);
        mouse.Press(Qt::LeftButton, SquareCentre(m, Square::G1));
        mouse.Release(Qt::LeftButton, SquareCentre(m, Square::G1));
        probe = DeviceSquare(m, Square::G1).topLeft() + QPoint(1, 1);
        expected = Blend(SquareColour(m, Square::G1), m.SelectionColor());
        break;
      case 3:
        m.SetClickMoves(true);
        m.SetShowLegalMoves(true);
        mouse.Press(Qt::LeftButton, SquareCentre(m, Square::G1));
        mouse.Release(Qt::LeftButton, SquareCentre(m, Square::G1));
        probe = DeviceSquare(m, Square::F3).center();
        expected = Blend(SquareColour(m, Square::F3), m.LegalMoveColor());
        break;
      case 4: {
        pair.Moves({{Square::E2, Square::E4}, {Square::D7, Square::D5}});
        m.SetClickMoves(true);
        m.SetShowLegalMoves(true);
        mouse.Press(Qt::LeftButton, SquareCentre(m, Square::E4));
        mouse.Release(Qt::LeftButton, SquareCentre(m, Square::E4));
        const QRect d5 = DeviceSquare(m, Square::D5);
        // Inside the ring, at the middle of the square's left edge.
        probe = QPoint(d5.left() + 2, d5.center().y());
        expected = Blend(SquareColour(m, Square::D5), m.LegalMoveColor());
        break;
      }
      case 5:
        m.SetKeyboardMoves(true);
        m.SetShowCursor(true);
        m.setFocus();
        QTRY_VERIFY(m.hasFocus());
        probe = DeviceSquare(m, Square::A1).topLeft();
        expected = Blend(SquareColour(m, Square::A1), m.CursorColor());
        break;
      case 6: {
        m.SetDrawArrows(true);
        QVERIFY(m.AddArrow(Square::E2, Square::E4, QColor(0, 0, 255, 200)));
        const QRect e3 = DeviceSquare(m, Square::E3);
        probe = e3.center();
        expected = Blend(SquareColour(m, Square::E3), QColor(0, 0, 255, 200));
        break;
      }
      case 7:
        m.SetDrawArrows(true);
        QVERIFY(m.AddArrow(Square::G1, Square::F3));
        break;
      case 8: {
        m.SetDrawArrows(true);
        QVERIFY(m.AddArrow(Square::D4, Square::D4, QColor(255, 0, 0)));
        const QRect d4 = DeviceSquare(m, Square::D4);
        // On the circle's line, halfway up its left side.
        probe = QPoint(d4.left() + d4.width() * 3 / 100 + 1, d4.center().y());
        expected = QColor(255, 0, 0);
        break;
      }
      case 9: {
        pair.Fen("1n2k3/P7/8/8/8/8/7p/4K3 w - - 0 1");
        m.SetClickMoves(true);
        m.SetPromotionChoice(true);
        mouse.Press(Qt::LeftButton, SquareCentre(m, Square::A7));
        mouse.Release(Qt::LeftButton, SquareCentre(m, Square::A7));
        mouse.Press(Qt::LeftButton, SquareCentre(m, Square::A8));
        mouse.Release(Qt::LeftButton, SquareCentre(m, Square::A8));
        probe = DeviceSquare(m, Square::A6).topLeft();
        expected = QColor(110, 110, 110);  // the choice's rim
        break;
      }
    }
    Settle();
    QTEST(Names(DifferingSquares(m, *pair.plain)), "squares");
    if (expected.isValid()) {
      QVERIFY2(Near(PixelAt(m, probe), expected),
               qPrintable(PixelAt(m, probe).name() + QStringLiteral(" != ") + expected.name()));
    }
    // A full repaint gives the same pixels as the repaints of single squares.
    const QImage piecewise = m.Surface().copy();
    m.PaintBoard();
    QCOMPARE(m.Surface(), piecewise);
    const QString ratio = QString::number(m.Surface().devicePixelRatio());
    SaveScreenshot(m.Surface(), QStringLiteral("extras-%1-ratio%2")
                                    .arg(QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('_'))
                                             .remove(QLatin1Char(','))
                                             .remove(QLatin1Char('\'')),
                                         ratio));
  }

  // A move clears the marks of the selection and moves the last move's.
  void marksFollowTheGame() {
    Pair pair;
    QVERIFY(pair.Show());
    TChessBrd& m = *pair.marked;
    m.SetClickMoves(true);
    m.SetShowSelection(true);
    m.SetShowLegalMoves(true);
    m.SetShowLastMove(true);
    m.SetDrawArrows(true);
    m.AddArrow(Square::D2, Square::D4);
    Mouse mouse(pair.window);
    mouse.Press(Qt::LeftButton, SquareCentre(m, Square::E2));
    mouse.Release(Qt::LeftButton, SquareCentre(m, Square::E2));
    mouse.Press(Qt::LeftButton, SquareCentre(m, Square::E4));
    mouse.Release(Qt::LeftButton, SquareCentre(m, Square::E4));
    Settle();
    QVERIFY(pair.plain->MakeMove(Square::E2, Square::E4));
    QVERIFY(m.Arrows().isEmpty());
    QCOMPARE(Names(DifferingSquares(m, *pair.plain)), QStringLiteral("e2 e4"));
    // Taken back: no last move.
    QVERIFY(m.TakeBackMove());
    QVERIFY(pair.plain->TakeBackMove());
    QCOMPARE(Names(DifferingSquares(m, *pair.plain)), QString());
  }

  // Clicks through real mouse events.
  void clicks_data() {
    QTest::addColumn<bool>("clickMoves");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("position");  // what stands on e2, e4
    QTest::addColumn<int>("illegalMoves");
    QTest::addColumn<int>("legalMoves");
    QTest::newRow("piece, then target") << true << "e2 e4"
                                        << ". P" << 0 << 1;
    QTest::newRow("piece twice") << true << "e2 e2"
                                 << "P ." << 0 << 0;
    QTest::newRow("piece, unreachable square") << true << "e2 e5"
                                               << "P ." << 0 << 0;
    QTest::newRow("off: a click is a refused drag") << false << "e2 e4"
                                                    << "P ." << 1 << 0;
  }
  void clicks() {
    QFETCH(bool, clickMoves);
    QFETCH(QString, clicks);
    BoardWindow bw;
    TChessBrd& board = *bw.board;
    board.SetAnimateMoves(false);
    board.SetClickMoves(clickMoves);
    QVERIFY(bw.ShowAndSettle());
    QSignalSpy illegal(&board, &TChessBrd::illegalMove);
    QSignalSpy legal(&board, &TChessBrd::legalMove);
    Mouse mouse(bw);
    for (const QString& name : clicks.split(QLatin1Char(' '))) {
      const QPoint p = SquareCentre(board, ParseSquareName(name.toStdString()));
      mouse.Press(Qt::LeftButton, p);
      mouse.Release(Qt::LeftButton, p);
      Settle();
    }
    auto shown = [&](Square sq) {
      const char c = Inside(board).Game().PieceAt(sq);
      return c == kBlank ? QStringLiteral(".") : QString(QChar::fromLatin1(c));
    };
    QTEST(shown(Square::E2) + QLatin1Char(' ') + shown(Square::E4), "position");
    QTEST(static_cast<int>(illegal.count()), "illegalMoves");
    QTEST(static_cast<int>(legal.count()), "legalMoves");
  }

  // Keys: the board takes the focus, the cursor moves, Space and Enter take
  // up and put down, Escape puts back; on a turned board the keys follow
  // the screen.
  void keys_data() {
    QTest::addColumn<bool>("whiteOnTop");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<int>("legalMoves");
    QTest::newRow("e2-e4") << false << "Right Right Right Right Up Space Up Up Return"
                           << "e4" << 1;
    QTest::newRow("turned e2-e4") << true << "Left Left Left Left Down Space Down Down Enter"
                                  << "e4" << 1;
    QTest::newRow("Escape puts back") << false << "Up Space Up Up Escape Space"
                                      << "a4" << 0;
  }
  void keys() {
    QFETCH(bool, whiteOnTop);
    QFETCH(QString, keys);
    BoardWindow bw;
    TChessBrd& board = *bw.board;
    board.SetAnimateMoves(false);
    board.SetWhiteOnTop(whiteOnTop);
    board.SetKeyboardMoves(true);
    QCOMPARE(board.focusPolicy(), Qt::StrongFocus);
    QVERIFY(bw.ShowAndSettle());
    board.setFocus();
    QTRY_VERIFY(board.hasFocus());
    QSignalSpy legal(&board, &TChessBrd::legalMove);
    static const QHash<QString, Qt::Key> kKeys = {
        {QStringLiteral("Left"), Qt::Key_Left},   {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},       {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Enter"), Qt::Key_Enter}, {QStringLiteral("Escape"), Qt::Key_Escape}};
    for (const QString& key : keys.split(QLatin1Char(' '))) QTest::keyClick(&board, kKeys[key]);
    QTEST(QString::fromStdString(SquareName(board.KeyboardCursor())), "cursor");
    QTEST(static_cast<int>(legal.count()), "legalMoves");
    // Off again: no focus, keys do nothing.
    board.SetKeyboardMoves(false);
    QCOMPARE(board.focusPolicy(), Qt::NoFocus);
  }

  // The promotion choice after a drag, by click and by key; OnPromotion and
  // promoted() report the piece chosen; PromotionPiece stays for the engine.
  void promotion_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QChar>("piece");
    QTest::newRow("click on the knight") << "click a7" << QChar(u'N');
    QTest::newRow("key R") << "key R" << QChar(u'R');
    QTest::newRow("keys Down Down Return") << "keys" << QChar(u'R');
    QTest::newRow("Escape takes it back") << "key Escape" << QChar(u'P');
    QTest::newRow("a click elsewhere takes it back") << "click e4" << QChar(u'P');
  }
  void promotion() {
    QFETCH(QString, how);
    BoardWindow bw;
    TChessBrd& board = *bw.board;
    board.SetAnimateMoves(false);
    board.SetPromotionChoice(true);
    board.SetKeyboardMoves(true);
    QVERIFY(board.loadFen(QStringLiteral("4k3/P7/8/8/8/8/8/4K3 w - - 0 1")));
    QVERIFY(bw.ShowAndSettle());
    board.setFocus();
    QTRY_VERIFY(board.hasFocus());
    char reported = 0;
    board.OnPromotion = [&](TObject*, Square, Square, char& piece) { reported = piece; };
    QSignalSpy promoted(&board, &TChessBrd::promoted);
    QSignalSpy illegal(&board, &TChessBrd::illegalMove);
    Mouse mouse(bw);
    mouse.Drag(Square::A7, Square::A8);
    Settle();
    // The pawn waits, the choice is open, nothing was reported.
    QCOMPARE(Inside(board).Game().PieceAt(Square::A7), 'P');
    QCOMPARE(illegal.count(), 0);
    QCOMPARE(promoted.count(), 0);
    if (how.startsWith(QLatin1String("click "))) {
      const QPoint p = SquareCentre(board, ParseSquareName(how.mid(6).toStdString()));
      mouse.Press(Qt::LeftButton, p);
      mouse.Release(Qt::LeftButton, p);
    } else if (how == QLatin1String("keys")) {
      QTest::keyClick(&board, Qt::Key_Down);
      QTest::keyClick(&board, Qt::Key_Down);
      QTest::keyClick(&board, Qt::Key_Return);
    } else if (how == QLatin1String("key R")) {
      QTest::keyClick(&board, Qt::Key_R);
    } else {
      QTest::keyClick(&board, Qt::Key_Escape);
    }
    Settle();
    QFETCH(QChar, piece);
    if (piece == QLatin1Char('P')) {
      QCOMPARE(Inside(board).Game().PieceAt(Square::A7), 'P');
      QCOMPARE(promoted.count(), 0);
    } else {
      QCOMPARE(QChar::fromLatin1(Inside(board).Game().PieceAt(Square::A8)), piece);
      QCOMPARE(QChar::fromLatin1(reported).toUpper(), piece);
      QCOMPARE(promoted.count(), 1);
      QCOMPARE(promoted.at(0).at(2).value<QChar>(), piece);
    }
    QCOMPARE(board.PromotionPiece(), 'q');
  }

  // The right button: an arrow by dragging, a circle by clicking, the same
  // again takes it away; modifiers give other colours; a move clears them
  // unless they are kept.
  void arrowsByTheRightButton() {
    BoardWindow bw;
    TChessBrd& board = *bw.board;
    board.SetAnimateMoves(false);
    board.SetDrawArrows(true);
    QVERIFY(bw.ShowAndSettle());
    QSignalSpy changed(&board, &TChessBrd::arrowsChanged);
    QSignalSpy illegal(&board, &TChessBrd::illegalMove);
    QWindow* window = bw.window->windowHandle();
    auto rightDrag = [&](Square from, Square to, Qt::KeyboardModifiers mods) {
      QTest::mousePress(window, Qt::RightButton, mods, bw.ToWindow(SquareCentre(board, from)));
      QTest::mouseMove(window, bw.ToWindow(SquareCentre(board, to)));
      QTest::mouseRelease(window, Qt::RightButton, mods, bw.ToWindow(SquareCentre(board, to)));
      Settle();
    };
    rightDrag(Square::E2, Square::E4, {});
    rightDrag(Square::D5, Square::D5, Qt::ShiftModifier);
    rightDrag(Square::G1, Square::F3, Qt::AltModifier);
    QCOMPARE(changed.count(), 3);
    QList<TChessBrd::Arrow> arrows = board.Arrows();
    QCOMPARE(arrows.size(), 3);
    QCOMPARE(arrows[0].from, Square::E2);
    QCOMPARE(arrows[0].to, Square::E4);
    QCOMPARE(arrows[1].from, Square::D5);
    QCOMPARE(arrows[1].to, Square::D5);
    QCOMPARE(arrows[1].color.red() > arrows[1].color.blue(), true);  // Shift: red
    QCOMPARE(arrows[2].color.blue() > arrows[2].color.red(), true);  // Alt: blue
    SaveScreenshot(
        board.Surface(),
        QStringLiteral("extras-right-button-ratio%1").arg(board.Surface().devicePixelRatio()));
    rightDrag(Square::E2, Square::E4, {});
    QCOMPARE(board.Arrows().size(), 2);
    QCOMPARE(illegal.count(), 0);  // no drag began
    board.SetKeepArrows(true);
    QVERIFY(board.MakeMove(Square::E2, Square::E4));
    QCOMPARE(board.Arrows().size(), 2);
    board.SetKeepArrows(false);
    QVERIFY(board.MakeMove(Square::E7, Square::E5));
    QVERIFY(board.Arrows().isEmpty());
    QCOMPARE(changed.count(), 5);
    QCOMPARE(board.AddArrowsOfComment(QStringLiteral("[%cal Gd2d4,Rb8c6] [%csl Yd5]")), 3);
    QCOMPARE(board.Arrows().size(), 3);
  }

  // Qt's accessibility layer: a table of 64 cells named by square and piece
  // in the order seen, a description of the position, the cursor as focus,
  // and each move as a change of the board's name.
  void accessibleBoard() {
    BoardWindow bw;
    TChessBrd& board = *bw.board;
    board.SetAnimateMoves(false);
    board.SetSpeechLanguage(QStringLiteral("en"));
    QVERIFY(bw.ShowAndSettle());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->childCount(), 64);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Chess board"));
    QVERIFY(iface->text(QAccessible::Description).endsWith(QLatin1String("White to move.")));
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("a8, black rook"));
    QCOMPARE(table->cellAt(6, 4)->text(QAccessible::Name), QStringLiteral("e2, white pawn"));
    QCOMPARE(table->cellAt(4, 4)->text(QAccessible::Name), QStringLiteral("e4, empty"));
    QCOMPARE(iface->child(63)->text(QAccessible::Name), QStringLiteral("h1, white rook"));
    QCOMPARE(iface->child(63)->role(), QAccessible::Cell);
    QCOMPARE(iface->child(63)->parent(), iface);
    QCOMPARE(iface->indexOfChild(iface->child(10)), 10);
    // The parent is the window, which lists the board among its children.
    QAccessibleInterface* parent = iface->parent();
    QVERIFY(parent != nullptr);
    QVERIFY(parent->indexOfChild(iface) >= 0);
    // Cells lie on their squares; the point of a square finds its cell.
    const QRect e2 = iface->child(52)->rect();
    QCOMPARE(e2.topLeft(), board.mapToGlobal(board.SquareToPixel(Square::E2)));
    QCOMPARE(iface->childAt(e2.center().x(), e2.center().y()), iface->child(52));

    // Each move's sentence becomes the board's name (the events that tell a
    // screen reader so need a platform with accessibility: the AT-SPI test).
    QVERIFY(board.MakeMove(Square::G1, Square::F3));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("White: knight g1 to f3"));
    QCOMPARE(iface->child(45)->text(QAccessible::Name), QStringLiteral("f3, white knight"));
    QVERIFY(board.MakeMove(Square::G8, Square::F6));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Black: knight g8 to f6"));
    QCOMPARE(board.MoveAnnouncement(), QStringLiteral("Black: knight g8 to f6"));
    // The turned board lists h1 first.
    board.SetWhiteOnTop(true);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("h1, white rook"));
    board.SetSpeechLanguage(QStringLiteral("de"));
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("h1, weißer Turm"));
  }

  void cursorIsTheAccessibleFocus() {
    BoardWindow bw;
    TChessBrd& board = *bw.board;
    board.SetKeyboardMoves(true);
    board.SetSpeechLanguage(QStringLiteral("en"));
    QVERIFY(bw.ShowAndSettle());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
    QVERIFY(iface->state().focusable);
    // The only widget that takes the focus had it at once; without it no
    // cell is focused.
    board.clearFocus();
    QTRY_VERIFY(!board.hasFocus());
    QVERIFY(iface->focusChild() == nullptr);
    QVERIFY(!iface->child(56)->state().focused);
    board.setFocus();
    QTRY_VERIFY(board.hasFocus());
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), QStringLiteral("a1, white rook"));
    QTest::keyClick(&board, Qt::Key_Up);
    QTest::keyClick(&board, Qt::Key_Right);
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), QStringLiteral("b2, white pawn"));
    QVERIFY(iface->focusChild()->state().focused);
    QVERIFY(!iface->child(0)->state().focused);
  }
};

QTEST_MAIN(TestBoardExtras)
#include "tst_board_extras.moc"
