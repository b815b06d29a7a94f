// The least a QML program shows: a window with one text, the size of the QML
// example's window. first_frame_bench measures the example against it.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(
      "import QtQuick\n"
      "Window {\n"
      "    width: 900; height: 600; visible: true\n"
      "    Text { anchors.centerIn: parent; text: \"Zarbel Schach\" }\n"
      "}\n");
  if (engine.rootObjects().isEmpty()) return 1;
  return QGuiApplication::exec();
}
