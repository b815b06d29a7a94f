// The least a QML program shows: a window with one text, the size of the QML
// example's window. first_frame_bench measures the example against it. Given
// a QML file, it shows that instead (to weigh a part of the example alone).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  if (argc > 1) {
    engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  } else {
    engine.loadData(
        "import QtQuick\n"
        "Window {\n"
        "    width: 900; height: 600; visible: true\n"
        "    Text { anchors.centerIn: parent; text: \"Zarbel Schach\" }\n"
        "}\n");
  }
  if (engine.rootObjects().isEmpty()) return 1;
  return QGuiApplication::exec();
}
