// Zarbel Schach: start-up and exit. The window is created with its board (and
// so the engine thread), shown, and the event loop runs until it is closed;
// the window's destruction ends the engine thread before anything it reads.

#include <QApplication>
#include <QStyleFactory>

#include "app/main_form.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zarbel-schach"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setDesktopFileName(QStringLiteral("zarbel-schach"));
  // The window's controls sit at fixed pixel places; one style everywhere
  // keeps them from being clipped by a desktop theme with other metrics.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(style);
  }

  zarbel::TForm1 window;
  zarbel::Form1 = &window;
  // The help window and every other window of the program carry its icon too.
  QApplication::setWindowIcon(window.windowIcon());
  window.show();
  const int result = QApplication::exec();
  zarbel::Form1 = nullptr;
  return result;
}
