// Types of the board met from a program outside the library: enum and flag
// values made here and read back there, and a board subclass of the
// program's own, whose vtable is built here on the library's functions,
// thunks and type information.
#include <QResizeEvent>
#include <QTest>
#include <QVariant>
#include <cstddef>
#include <memory>

#include <zarbelschach/chess_brd.h>

using namespace zarbel;

namespace {

class CountingBoard : public TChessBrd {
 public:
  using TChessBrd::TChessBrd;
  int resizes = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    ++resizes;
    TChessBrd::resizeEvent(event);
  }
};

}  // namespace

class LibraryBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  void enumPropertiesRoundTrip_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("enum PieceSet")
        << QByteArray("StandardSize") << QVariant::fromValue(TChessBrd::SizeOrvan40);
    QTest::newRow("enum PenStyle")
        << QByteArray("LineStyleStyle") << QVariant::fromValue(TChessBrd::psDashDot);
    QTest::newRow("enum PenMode") << QByteArray("LineStyleMode")
                                  << QVariant::fromValue(TChessBrd::pmXor);
    QTest::newRow("enum Priority")
        << QByteArray("ThinkingPriority") << QVariant::fromValue(TChessBrd::tpLowest);
    QTest::newRow("flags CoordSides")
        << QByteArray("DisplayCoords")
        << QVariant::fromValue(TChessBrd::CoordSides(TChessBrd::North | TChessBrd::East));
    QTest::newRow("flags Castlings")
        << QByteArray("CastlingAllowed")
        << QVariant::fromValue(TChessBrd::Castlings(TChessBrd::BlackQueenSide));
  }

  // The metatype made here and the one the library registered are one type.
  void enumPropertiesRoundTrip() {
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    TChessBrd board;
    const QVariant before = board.property(name.constData());
    QCOMPARE(before.metaType(), value.metaType());
    QVERIFY2(before != value, "the value to write is the default already");

    QVERIFY(board.setProperty(name.constData(), value));
    QCOMPARE(board.property(name.constData()), value);
  }

  // What a program compiled against the headers lays out: the widget, the
  // events' sender base, one pointer to the private side and one reference
  // per event. Nothing of the game, the engine or the board's parts, so
  // their fields can change within one major version.
  void layoutIsTheWidgetAPointerAndTheEvents() {
    constexpr std::size_t kEvents = 21;
    QCOMPARE(sizeof(TChessBrd), sizeof(QWidget) + sizeof(TObject) + (1 + kEvents) * sizeof(void*));
  }

  void derivedBoardIsABoard() {
    auto owned = std::make_unique<CountingBoard>();
    CountingBoard& board = *owned;
    QObject* object = &board;
    QCOMPARE(qobject_cast<TChessBrd*>(object), &board);
    QVERIFY(board.inherits("zarbel::TChessBrd"));
    QCOMPARE(board.metaObject(), &TChessBrd::staticMetaObject);

    // The events' sender is the board; the game's internal roles are not
    // bases of the widget. Its calls reach the library's code.
    auto* sender = dynamic_cast<TObject*>(object);
    QVERIFY(sender != nullptr);
    QCOMPARE(dynamic_cast<TChessBrd*>(sender), &board);
    board.SetAnimationDelay(7);
    QCOMPARE(board.AnimationDelay(), 7);
    board.PaintBoard();

    // Qt calls the override made here.
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const int before = board.resizes;
    board.resize(board.width() + 40, board.height() + 40);
    QTRY_VERIFY(board.resizes > before);

    // Destroyed through the library's class, as a parent would.
    std::unique_ptr<QWidget> asWidget(owned.release());
    asWidget.reset();
  }
};

QTEST_MAIN(LibraryBoundaryTest)
#include "tst_library_boundary.moc"
