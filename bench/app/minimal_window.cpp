// The least a Qt Widgets program shows: a main window with one label, the
// size of the game's window. first_frame_bench measures the game against it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Zarbel Schach Version 1.0")));
  window.resize(532, 395);
  window.show();
  return QApplication::exec();
}
