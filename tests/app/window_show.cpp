// Shows the main window as the program does and, after a second, opens its
// help as the button "Hilfe anzeigen" does: for screenshots of both windows
// where nothing can click, such as a compositor without input devices
// (scripts/wayland-check). Ends when the main window is closed.

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "app/main_form.h"
#include "tests/app/recording_player.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // As the program sets itself up: its names and its one style.
  QApplication::setApplicationName(QStringLiteral("zarbel-schach"));
  QApplication::setDesktopFileName(QStringLiteral("zarbel-schach"));
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(style);
  }
  RecordingPlayer silent;  // the cues are of no interest here
  zarbel::TForm1 window(&silent);
  zarbel::Form1 = &window;
  QApplication::setWindowIcon(window.windowIcon());
  window.show();
  QTimer::singleShot(1000, &window, [&window] { window.BitBtn2->click(); });
  const int result = QApplication::exec();
  zarbel::Form1 = nullptr;
  return result;
}
