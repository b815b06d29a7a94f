// The Designer plugin as Qt Designer meets it: loaded with QPluginLoader,
// asked for its widget-box entry and made to create a board.
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "board/chess_brd.h"

using namespace zarbel;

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
    QCOMPARE(plugin_->includeFile(), QStringLiteral("board/chess_brd.h"));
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
    QCOMPARE(board->Engine(), nullptr);
    int paints = 0;
    board->OnPaint = [&paints](TObject*) { ++paints; };
    QVERIFY(widget->setProperty("ComputerPlaysWhite", true));
    board->PaintBoard();
    QCOMPARE(board->Engine(), nullptr);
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
        {"DisplayCoords", 0x0F, 0x0F},
        {"StandardSize", 0, 0},
        {"BorderColor", QVariant::fromValue(quint32{0x00FF00}),
         QVariant::fromValue(quint32{0x00FF00})},
        {"Position", QStringLiteral("init"),
         QStringLiteral("rnbqkbnrpppppppp%1PPPPPPPPRNBQKBNR").arg(QString(32, QLatin1Char(' ')))},
    };
    for (const Case& c : cases) {
      QVERIFY2(widget->setProperty(c.name, c.value), c.name);
      QCOMPARE(widget->property(c.name), c.stored);
    }
    QCOMPARE(board->StandardSize(), StandardSet::Size16);
  }

 private:
  QPluginLoader loader_;
  QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

QTEST_MAIN(TstDesignerPlugin)
#include "tst_designer_plugin.moc"
