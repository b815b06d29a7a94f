// A minimal QML program with one ChessBoard: loads a QML file (board.qml
// beside this source unless one is named) in a QQuickView and shows it. With
// ZARBEL_QUIT_AFTER_FIRST_FRAME set it reports its first frame and quits
// (first_frame.h); bench/quick/startup_compare.sh starts it that way.
//
// Run: build/bench/quick/quick_startup_probe [file.qml]
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <atomic>

#include "bench/quick/first_frame.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQuickView view;
  // The build tree's modules; QML_IMPORT_PATH may name others first.
  view.engine()->addImportPath(QStringLiteral(ZARBEL_QML_IMPORT_DIR));
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  const QString file =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZARBEL_BENCH_BOARD_QML);
  view.setSource(QUrl::fromLocalFile(file));
  if (view.status() != QQuickView::Ready) return 1;
  if (zarbel::bench::QuitAfterFirstFrame()) {
    // frameSwapped may come from the render thread: told once, on this one.
    static std::atomic<bool> told{false};
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &app,
        [] {
          if (!told.exchange(true)) zarbel::bench::ReportFirstFrame();
        },
        Qt::QueuedConnection);
  }
  view.show();
  return app.exec();
}
