// The Designer plugin as Qt Designer meets it: loaded with QPluginLoader,
// asked for its widget-box entry and made to create a board.
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPixmap>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>
#include <memory>

#include <zarbelschach/chess_brd.h>
#include "board/widget/chess_brd_p.h"
#include "form_expectations.h"

using namespace zarbel;

namespace {

using Reader = std::function<QVariant(const TChessBrd&)>;
using Setter = std::function<void(TChessBrd&)>;

// A picture of two colours, so that a copy shows whether it kept its pixels.
QImage TwoColourPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  for (int x = 0; x < width; ++x) picture.setPixel(x, 0, qRgb(200, 30, 40));
  return picture;
}

// A variant in a form that compares by content: pictures as 32-bit images.
QVariant Comparable(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<QPixmap>())
    return value.value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
  return value;
}

}  // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Setter)

class TstDesignerPlugin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    loader_.setFileName(QStringLiteral(ZARBEL_DESIGNER_PLUGIN_FILE));
    QVERIFY2(loader_.load(), qPrintable(loader_.errorString()));
    plugin_ = qobject_cast<QDesignerCustomWidgetInterface*>(loader_.instance());
    QVERIFY(plugin_ != nullptr);
    plugin_->initialize(nullptr);
    QVERIFY(plugin_->isInitialized());
  }

  void widgetBoxEntry() {
    QCOMPARE(plugin_->name(), QStringLiteral("zarbel::TChessBrd"));
    QCOMPARE(plugin_->group(), QStringLiteral("Zarbel Schach"));
    QCOMPARE(plugin_->includeFile(), QStringLiteral("zarbelschach/chess_brd.h"));
    QVERIFY(!plugin_->isContainer());
    QVERIFY(!plugin_->icon().isNull());
    QVERIFY(!plugin_->toolTip().isEmpty());
    // The entry's form snippet names the same class, at the board's default size.
    const QString xml = plugin_->domXml();
    QVERIFY(xml.contains(QStringLiteral("class=\"zarbel::TChessBrd\"")));
    QVERIFY(xml.contains(QStringLiteral("<width>368</width>")));
  }

  // A board on a form being edited has no engine thread, even when a setter
  // that would start it is used, and its repaints raise no OnPaint.
  void createsBoardInDesignMode() {
    QWidget form;
    QWidget* widget = plugin_->createWidget(&form);
    auto* board = dynamic_cast<TChessBrd*>(widget);
    QVERIFY(board != nullptr);
    QCOMPARE(board->parentWidget(), &form);
    QVERIFY(board->DesignMode());
    QCOMPARE(Inside(*board).Engine(), nullptr);
    int paints = 0;
    board->OnPaint = [&paints](TObject*) { ++paints; };
    QVERIFY(widget->setProperty("ComputerPlaysWhite", true));
    board->PaintBoard();
    QCOMPARE(Inside(*board).Engine(), nullptr);
    QVERIFY(!board->Thinking());
    QCOMPARE(paints, 0);
  }

  // What the property editor does: write through the meta-object by name.
  void propertiesEditable() {
    QWidget form;
    std::unique_ptr<QWidget> widget(plugin_->createWidget(&form));
    auto* board = dynamic_cast<TChessBrd*>(widget.get());
    QVERIFY(board != nullptr);
    struct Case {
      const char* name;
      QVariant value;
      QVariant stored;
    } const cases[] = {
        {"SizeOfSquare", 30, 30},
        {"SearchDepth", 12, 8},  // limited
        {"DisplayCoords", 0x0F, QVariant::fromValue(TChessBrd::CoordSides::fromInt(0x0F))},
        {"StandardSize", 0, QVariant::fromValue(TChessBrd::PieceSet(0))},
        {"BorderColor", TColor(0x00FF00).ToQColor(), TColor(0x00FF00).ToQColor()},
        {"Position", QStringLiteral("init"),
         QStringLiteral("rnbqkbnrpppppppp%1PPPPPPPPRNBQKBNR").arg(QString(32, QLatin1Char(' ')))},
    };
    for (const Case& c : cases) {
      QVERIFY2(widget->setProperty(c.name, c.value), c.name);
      QCOMPARE(widget->property(c.name), c.stored);
    }
    QCOMPARE(board->StandardSize(), StandardSet::Size16);
  }

  // Designer picks each property's editor from its type in the meta-object:
  // a choice for an enumeration, check boxes for a flag set, and colour,
  // font, picture and text editors. Keys are in the board's scope, which is
  // how a form file names them and how uic's code then spells them.
  void propertyEditorTypes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");      // the value type, for properties without keys
    QTest::addColumn<bool>("flags");    // a flag set rather than an enumeration
    QTest::addColumn<QString>("keys");  // "key=value ..."; empty: no enumeration
    auto keyed = [](const char* name, bool flags, const char* keys) {
      QTest::newRow(name) << QString::fromLatin1(name) << 0 << flags << QString::fromLatin1(keys);
    };
    auto typed = [](const char* name, int type) {
      QTest::newRow(name) << QString::fromLatin1(name) << type << false << QString();
    };
    keyed("StandardSize", false,
          "Size16=0 Size32=1 Size40=2 Size64=3 Size80=4 SizeKelt36=5 SizeOrvan40=6");
    keyed("ThinkingPriority", false,
          "tpIdle=0 tpLowest=1 tpLower=2 tpNormal=3 tpHigher=4 tpHighest=5 tpTimeCritical=6");
    keyed("LineStyleStyle", false,
          "psSolid=0 psDash=1 psDot=2 psDashDot=3 psDashDotDot=4 psClear=5 psInsideFrame=6");
    keyed("LineStyleMode", false,
          "pmBlack=0 pmWhite=1 pmNop=2 pmNot=3 pmCopy=4 pmNotCopy=5 pmMergePenNot=6 "
          "pmMaskPenNot=7 pmMergeNotPen=8 pmMaskNotPen=9 pmMerge=10 pmNotMerge=11 pmMask=12 "
          "pmNotMask=13 pmXor=14 pmNotXor=15");
    keyed("DisplayCoords", true, "West=1 North=2 East=4 South=8");
    keyed("CastlingAllowed", true,
          "WhiteKingSide=1 WhiteQueenSide=2 BlackKingSide=4 BlackQueenSide=8");
    for (const char* name :
         {"BorderColor", "SquareColorLight", "SquareColorDark", "CoordFontColor", "LineStyleColor"})
      typed(name, QMetaType::QColor);
    typed("CoordFont", QMetaType::QFont);
    for (const char* name : {"BorderBitmap", "SquareLight", "SquareDark", "CustomPieceSet"})
      typed(name, QMetaType::QPixmap);
    typed("Position", QMetaType::QString);
    typed("LineStyleWidth", QMetaType::Int);
  }

  void propertyEditorTypes() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, flags);
    QFETCH(QString, keys);
    std::unique_ptr<QWidget> widget(plugin_->createWidget(nullptr));
    const QMetaObject* meta = widget->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    QVERIFY(index >= 0);
    const QMetaProperty property = meta->property(index);
    QVERIFY(property.isReadable() && property.isWritable() && property.isDesignable());
    if (keys.isEmpty()) {
      QVERIFY(!property.isEnumType());
      QCOMPARE(property.metaType().id(), type);
      return;
    }
    QVERIFY(property.isEnumType());
    QCOMPARE(property.isFlagType(), flags);
    const QMetaEnum enumerator = property.enumerator();
    QCOMPARE(QByteArray(enumerator.scope()), QByteArray("zarbel::TChessBrd"));
    QStringList listed;
    for (int i = 0; i < enumerator.keyCount(); ++i)
      listed
          << QStringLiteral("%1=%2").arg(QLatin1String(enumerator.key(i))).arg(enumerator.value(i));
    QCOMPARE(listed.join(QLatin1Char(' ')), keys);
    // A key as a form file holds it, qualified by the scope.
    const int last = enumerator.keyCount() - 1;
    const QByteArray qualified = QByteArray(enumerator.scope()) + "::" + enumerator.key(last);
    bool ok = false;
    QCOMPARE(flags ? enumerator.keysToValue(qualified, &ok) : enumerator.keyToValue(qualified, &ok),
             enumerator.value(last));
    QVERIFY(ok);
  }

  // A value written through the property is what the board's C++ getter
  // then gives, in the board's own types; reading the property gives the
  // value back where nothing was limited or refused.
  void roundTrips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("readsBack");
    auto row = [](const char* tag, const char* name, const QVariant& value, Reader read,
                  const QVariant& expected, bool readsBack = true) {
      QTest::newRow(tag) << QString::fromLatin1(name) << value << read << expected << readsBack;
    };
    const Reader standardSize = [](const TChessBrd& b) { return int(b.StandardSize()); };
    row("StandardSize", "StandardSize", QVariant::fromValue(TChessBrd::SizeKelt36), standardSize,
        int(StandardSet::SizeKelt36));
    // Loaders of form files at run time write the key as text.
    row("StandardSize by key", "StandardSize", QStringLiteral("Size80"), standardSize,
        int(StandardSet::Size80), false);
    row(
        "ThinkingPriority", "ThinkingPriority", QVariant::fromValue(TChessBrd::tpHighest),
        [](const TChessBrd& b) { return int(b.ThinkingPriority()); },
        int(TThreadPriority::tpHighest));
    row(
        "DisplayCoords", "DisplayCoords",
        QVariant::fromValue(TChessBrd::CoordSides(TChessBrd::West | TChessBrd::South)),
        [](const TChessBrd& b) { return int(b.DisplayCoords().Bits()); },
        int(CoordSet({DisplayCoords::West, DisplayCoords::South}).Bits()));
    row(
        "CastlingAllowed", "CastlingAllowed",
        QVariant::fromValue(TChessBrd::WhiteQueenSide | TChessBrd::BlackKingSide),
        [](const TChessBrd& b) { return int(b.CastlingAllowed().Bits()); },
        int(CastleSet({CanStillCastle::WhiteQueenSide, CanStillCastle::BlackKingSide}).Bits()));
    // Colours arrive with red in the lowest byte.
    row(
        "BorderColor", "BorderColor", QColor(10, 20, 30),
        [](const TChessBrd& b) { return b.BorderColor().Value(); }, 0x1E140Au);
    row(
        "SquareColorLight", "SquareColorLight", QColor(1, 2, 3),
        [](const TChessBrd& b) { return b.SquareColorLight().Value(); }, 0x030201u);
    row(
        "SquareColorDark", "SquareColorDark", QColor(200, 100, 0),
        [](const TChessBrd& b) { return b.SquareColorDark().Value(); }, 0x0064C8u);
    // The font's colour is a property of its own; each leaves the other alone.
    const Reader font = [](const TChessBrd& b) {
      const TFont& f = b.CoordFont();
      return QStringLiteral("%1 %2pt style %3 pitch %4 colour %5")
          .arg(f.Name)
          .arg(f.Size)
          .arg(f.Style)
          .arg(int(f.Pitch))
          .arg(f.Color.Value(), 6, 16, QLatin1Char('0'));
    };
    QFont serif(QStringLiteral("DejaVu Serif"), 12);
    serif.setBold(true);
    row("CoordFont", "CoordFont", serif, font,
        QStringLiteral("DejaVu Serif 12pt style 1 pitch 0 colour ffffff"));
    QFont pixels(QStringLiteral("DejaVu Sans Mono"));
    pixels.setPixelSize(16);
    pixels.setItalic(true);
    pixels.setFixedPitch(true);
    row("CoordFont in pixels", "CoordFont", pixels, font,
        QStringLiteral("DejaVu Sans Mono 12pt style 2 pitch 2 colour ffffff"), false);
    row("CoordFontColor", "CoordFontColor", QColor(255, 0, 0), font,
        QStringLiteral("Arial 7pt style 0 pitch 0 colour 0000ff"));
    // Each part of the pen leaves the others as they were.
    const Reader pen = [](const TChessBrd& b) {
      const TPen& p = b.LineStyle();
      return QStringLiteral("%1 width %2 style %3 mode %4")
          .arg(p.Color.Value(), 6, 16, QLatin1Char('0'))
          .arg(p.Width)
          .arg(int(p.Style))
          .arg(int(p.Mode));
    };
    row("LineStyleColor", "LineStyleColor", QColor(0, 0, 255), pen,
        QStringLiteral("ff0000 width 1 style 0 mode 4"));
    row("LineStyleWidth", "LineStyleWidth", 4, pen,
        QStringLiteral("000000 width 4 style 0 mode 4"));
    row("LineStyleStyle", "LineStyleStyle", QVariant::fromValue(TChessBrd::psDashDot), pen,
        QStringLiteral("000000 width 1 style 3 mode 4"));
    row("LineStyleMode", "LineStyleMode", QVariant::fromValue(TChessBrd::pmNotXor), pen,
        QStringLiteral("000000 width 1 style 0 mode 15"));
    // Pictures keep their size and pixels.
    const QPixmap picture = QPixmap::fromImage(TwoColourPicture(5, 3));
    const Reader firstPixels = [](const TChessBrd& b) {
      const QImage& p = b.BorderBitmap();
      return QStringLiteral("%1x%2 %3 %4")
          .arg(p.width())
          .arg(p.height())
          .arg(p.pixel(0, 0), 0, 16)
          .arg(p.pixel(0, 1), 0, 16);
    };
    row("BorderBitmap", "BorderBitmap", picture, firstPixels,
        QStringLiteral("5x3 ffc81e28 ff008000"));
    row(
        "SquareLight", "SquareLight", picture,
        [](const TChessBrd& b) { return b.SquareLight().size(); }, QSize(5, 3));
    row(
        "SquareDark", "SquareDark", picture,
        [](const TChessBrd& b) { return b.SquareDark().size(); }, QSize(5, 3));
    const Reader customSet = [](const TChessBrd& b) {
      return QStringLiteral("%1x%2 pieces %3")
          .arg(b.CustomPieceSet().width())
          .arg(b.CustomPieceSet().height())
          .arg(b.PieceImageSize());
    };
    row("CustomPieceSet", "CustomPieceSet", QPixmap::fromImage(TwoColourPicture(24, 16)), customSet,
        QStringLiteral("24x16 pieces 4"));
    // Wrong proportions: refused, the built-in 40-pixel set stays.
    row("CustomPieceSet refused", "CustomPieceSet", picture, customSet,
        QStringLiteral("0x0 pieces 40"), false);
  }

  void roundTrips() {
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(Reader, read);
    QFETCH(QVariant, expected);
    QFETCH(bool, readsBack);
    QWidget form;
    std::unique_ptr<QWidget> widget(plugin_->createWidget(&form));
    auto* board = dynamic_cast<TChessBrd*>(widget.get());
    QVERIFY(board != nullptr);
    const QByteArray property = name.toLatin1();
    QVERIFY(widget->setProperty(property.constData(), value));
    QCOMPARE(read(*board), expected);
    if (readsBack) QCOMPARE(Comparable(widget->property(property.constData())), Comparable(value));
  }

  // A write through a property paints at once exactly what the board's own
  // setter with the same value paints.
  void writesPaintAsTheBoardsSetters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Setter>("set");
    auto row = [](const char* name, const QVariant& value, Setter set) {
      QTest::newRow(name) << QString::fromLatin1(name) << value << set;
    };
    const QImage picture = TwoColourPicture(8, 8);
    row("BorderBitmap", QPixmap::fromImage(picture),
        [picture](TChessBrd& b) { b.SetBorderBitmap(picture); });
    row("BorderColor", QColor(255, 0, 0), [](TChessBrd& b) { b.SetBorderColor(clRed); });
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setBold(true);
    row("CoordFont", font, [](TChessBrd& b) {
      TFont f = b.CoordFont();
      f.Name = QStringLiteral("DejaVu Sans");
      f.Size = 10;
      f.Style = fsBold;
      b.SetCoordFont(f);
    });
    row("CoordFontColor", QColor(255, 0, 0), [](TChessBrd& b) {
      TFont f = b.CoordFont();
      f.Color = clRed;
      b.SetCoordFont(f);
    });
    row("DisplayCoords", QVariant::fromValue(TChessBrd::CoordSides(TChessBrd::North)),
        [](TChessBrd& b) { b.SetDisplayCoords({DisplayCoords::North}); });
    const auto withPen = [](std::function<void(TPen&)> change) {
      return [change](TChessBrd& b) {
        TPen pen = b.LineStyle();
        change(pen);
        b.SetLineStyle(pen);
      };
    };
    row("LineStyleColor", QColor(255, 0, 0), withPen([](TPen& p) { p.Color = clRed; }));
    row("LineStyleWidth", 3, withPen([](TPen& p) { p.Width = 3; }));
    row("LineStyleStyle", QVariant::fromValue(TChessBrd::psDot),
        withPen([](TPen& p) { p.Style = TPenStyle::psDot; }));
    row("LineStyleMode", QVariant::fromValue(TChessBrd::pmNot),
        withPen([](TPen& p) { p.Mode = TPenMode::pmNot; }));
    row("SquareColorDark", QColor(0, 0, 255), [](TChessBrd& b) { b.SetSquareColorDark(clBlue); });
    row("SquareLight", QPixmap::fromImage(picture),
        [picture](TChessBrd& b) { b.SetSquareLight(picture); });
    row("StandardSize", QVariant::fromValue(TChessBrd::Size64),
        [](TChessBrd& b) { b.SetStandardSize(StandardSet::Size64); });
    const QImage pieces = TwoColourPicture(36, 24);
    row("CustomPieceSet", QPixmap::fromImage(pieces),
        [pieces](TChessBrd& b) { b.SetCustomPieceSet(pieces); });
  }

  void writesPaintAsTheBoardsSetters() {
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(Setter, set);
    QWidget form;
    std::unique_ptr<QWidget> byProperty(plugin_->createWidget(&form));
    std::unique_ptr<QWidget> bySetter(plugin_->createWidget(&form));
    auto* a = dynamic_cast<TChessBrd*>(byProperty.get());
    auto* b = dynamic_cast<TChessBrd*>(bySetter.get());
    QVERIFY(a != nullptr && b != nullptr);
    for (TChessBrd* board : {a, b}) {
      board->SetDisplayCoords(CoordSet::All());
      board->SetBoardLines(true);
    }
    const QImage before = a->Surface().copy();
    QCOMPARE(b->Surface(), before);
    QVERIFY(byProperty->setProperty(name.toLatin1().constData(), value));
    set(*b);
    QVERIFY(a->Surface() != before);
    QCOMPARE(a->Surface(), b->Surface());
  }

  // Designer reads a form file as text and writes each value through the
  // property system, keys as text; Qt's form loader does the same. The
  // checked-in form, loaded so through the plugin, gives the values that
  // uic's code gives.
  void formLoadsThroughThePlugin() {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(ZARBEL_DESIGNER_PLUGIN_FILE)).absolutePath());
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("zarbel::TChessBrd")));
    QFile file(QStringLiteral(ZARBEL_FORM_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form != nullptr, qPrintable(loader.errorString()));
    auto* first = form->findChild<TChessBrd*>(QStringLiteral("ChessBrd1"));
    auto* second = form->findChild<TChessBrd*>(QStringLiteral("ChessBrd2"));
    QVERIFY(first != nullptr && second != nullptr);
    QVERIFY(second->DesignMode());
    QCOMPARE(first->DisplayCoords(), CoordSet({DisplayCoords::West, DisplayCoords::East}));
    QCOMPARE(first->SearchDepth(), 8);
    QCOMPARE(second->StandardSize(), StandardSet::Size16);
    QCOMPARE(second->BorderColor().Value(), 65535u);
    VerifyEditorValuesOfSecondBoard(*second);
  }

 private:
  QPluginLoader loader_;
  QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

QTEST_MAIN(TstDesignerPlugin)
#include "tst_designer_plugin.moc"
