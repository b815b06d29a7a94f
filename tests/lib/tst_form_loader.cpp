// A form with a board, loaded at run time with Qt's form loader (QUiLoader)
// through the Designer plugin, as a program does: the loader never hands the
// plugin a form editor, so the board it gets plays. Once a form editor has
// initialised the plugin, as Qt Designer does, its boards are for editing.
// A process of its own: the plugin's instance is shared by every loader in it.
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QTest>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include <zarbelschach/chess_brd.h>

#include "board/widget/chess_brd_p.h"

using namespace zarbel;

class TstFormLoader : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QFileInfo plugin(QStringLiteral(ZARBEL_DESIGNER_PLUGIN_FILE));
    loader_.clearPluginPaths();
    loader_.addPluginPath(plugin.absolutePath());
    QVERIFY(loader_.availableWidgets().contains(QStringLiteral("zarbel::TChessBrd")));
    // The loader's plugin: one instance per library in a process.
    QPluginLoader library(plugin.absoluteFilePath());
    plugin_ = qobject_cast<QDesignerCustomWidgetInterface*>(library.instance());
    QVERIFY(plugin_ != nullptr);
  }

  // The board of a loaded form is a program's own: it has its engine, raises
  // OnPaint, and the computer answers a move.
  void boardOfALoadedFormPlays() {
    std::unique_ptr<QWidget> form = Load();
    QVERIFY(form != nullptr);
    QVERIFY2(!plugin_->isInitialized(), "the form loader initialised the plugin");
    auto* board = form->findChild<TChessBrd*>(QStringLiteral("ChessBrd1"));
    QVERIFY(board != nullptr);
    QVERIFY(!board->DesignMode());
    QVERIFY(Inside(*board).Engine() != nullptr);
    QVERIFY(board->ComputerPlaysBlack());
    int paints = 0;
    board->OnPaint = [&paints](TObject*) { ++paints; };
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(paints > 0);
    QVERIFY(board->MakeMove(Square::E2, Square::E4));
    QTRY_VERIFY_WITH_TIMEOUT(board->WhiteToMove(), 10000);
    QStringList moves;
    board->GetMoveList(moves);
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves.front(), QStringLiteral("1. E2-E4"));
    board->OnPaint = nullptr;
  }

  // Last: it initialises the plugin for good, as a form editor does.
  void boardsAreForEditingOnceAFormEditorInitialisedThePlugin() {
    plugin_->initialize(nullptr);
    QVERIFY(plugin_->isInitialized());
    std::unique_ptr<QWidget> form = Load();
    QVERIFY(form != nullptr);
    auto* board = form->findChild<TChessBrd*>(QStringLiteral("ChessBrd1"));
    QVERIFY(board != nullptr);
    QVERIFY(board->DesignMode());
    QCOMPARE(Inside(*board).Engine(), nullptr);
    // The form's values still arrive; they only start nothing.
    QVERIFY(board->ComputerPlaysBlack());
    QVERIFY(!board->Thinking());
  }

 private:
  std::unique_ptr<QWidget> Load() {
    QFile file(QStringLiteral(ZARBEL_LIVE_FORM_FILE));
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    std::unique_ptr<QWidget> form(loader_.load(&file));
    if (form == nullptr) qWarning("%s", qPrintable(loader_.errorString()));
    return form;
  }

  QUiLoader loader_;
  QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

QTEST_MAIN(TstFormLoader)
#include "tst_form_loader.moc"
