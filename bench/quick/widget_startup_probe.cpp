// The widget counterpart of quick_startup_probe: a window of 480 x 480
// holding one TChessBrd that fits itself into it, as the QML board fills its
// item. With ZARBEL_QUIT_AFTER_FIRST_FRAME set it reports once the board's
// first paint has reached the screen and quits (first_frame.h).
//
// Run: build/bench/quick/widget_startup_probe
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <zarbelschach/chess_brd.h>

#include "bench/quick/first_frame.h"

namespace {

// Reports after the board's first paint event: the queued call runs once the
// repaint that painted it has been flushed to the window.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &zarbel::bench::ReportFirstFrame);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* board = new zarbel::TChessBrd;
  board->SetFitToWidget(true);
  layout->addWidget(board);
  window.resize(480, 480);
  FirstPaint watcher;
  if (zarbel::bench::QuitAfterFirstFrame()) board->installEventFilter(&watcher);
  window.show();
  return app.exec();
}
