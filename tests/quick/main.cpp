// Runs the QML test cases of this folder against the module built in this
// tree: its import path comes first, so no installed copy is picked up.
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject {
  Q_OBJECT

 public Q_SLOTS:
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral(ZARBEL_QML_DIR));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(chess_board, Setup)

#include "main.moc"
