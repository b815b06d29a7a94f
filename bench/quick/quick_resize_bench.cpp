// How long the QML board takes to follow its window: a ChessBoard filling a
// window is resized through 200 sizes from 120 to 1600 pixels, and each step
// is timed from the resize until the window has shown a frame of the new
// size (the board repainted for it, pieces drawn for the new size included,
// and the picture handed to the scene graph). Prints the median, 95th
// percentile and largest step for the pieces drawn at the squares' size and
// for the built-in set's pictures (scalePieces false), with the process's
// resident memory after each. The piece images' own memory is the widget's
// (resize_bench): both boards hold the same cache. Not a test: nothing is
// asserted.
//
// Run: build/bench/quick/quick_resize_bench [ratio=1]   (offscreen and the
// software scene graph unless QT_QPA_PLATFORM / QT_QUICK_BACKEND say
// otherwise; the ratio becomes QT_SCALE_FACTOR)
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/quick/first_frame.h"

namespace {

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::min<double>(v.size() - 1, p * (v.size() - 1) + 0.5));
  return v[i];
}

// Waits for the window's next frame; false after a second without one.
bool NextFrame(QQuickWindow& window) {
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(1000, &loop, [&loop] { loop.exit(1); });
  return loop.exec() == 0;
}

void Sweep(const char* what, QQuickWindow& window, const std::vector<int>& sizes) {
  std::vector<double> wall;
  std::vector<double> cpu;
  int missed = 0;
  for (int round = 0; round < 2; ++round) {
    for (const int size : sizes) {
      QElapsedTimer clock;
      clock.start();
      const double start = ThreadMs();
      window.resize(size, size);
      if (!NextFrame(window)) ++missed;
      cpu.push_back(ThreadMs() - start);
      wall.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
  }
  const zarbel::bench::Memory memory = zarbel::bench::MemoryNow();
  std::printf(
      "%s:\n  %zu steps (%d without a frame); GUI thread's processor time per step: "
      "median %.2f ms, p95 %.2f ms, max %.2f ms; wall clock: median %.2f ms, p95 %.2f "
      "ms\n  resident memory %.1f MiB (peak %.1f MiB)\n",
      what, wall.size(), missed, Percentile(cpu, 0.5), Percentile(cpu, 0.95), Percentile(cpu, 1.0),
      Percentile(wall, 0.5), Percentile(wall, 0.95), memory.rss / 1024.0, memory.hwm / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", argc > 1 ? argv[1] : "1");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  // The render loop on the GUI thread: its processor time is the whole step.
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral(ZARBEL_QML_IMPORT_DIR));
  QQmlComponent component(&engine);
  component.setData(QByteArrayLiteral("import ZarbelSchach\n"
                                      "ChessBoard { animateMoves: false; boardLines: true;"
                                      " displayCoords: ChessBoard.AllSides }\n"),
                    QUrl());
  std::unique_ptr<QQuickItem> board(qobject_cast<QQuickItem*>(component.create()));
  if (board == nullptr) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  QQuickWindow window;
  board->setParentItem(window.contentItem());
  QObject::connect(&window, &QQuickWindow::widthChanged, board.get(),
                   [&] { board->setSize(window.size()); });
  QObject::connect(&window, &QQuickWindow::heightChanged, board.get(),
                   [&] { board->setSize(window.size()); });
  window.resize(400, 400);
  window.show();
  NextFrame(window);
  std::printf("QML item, device pixel ratio %.2f, 200 sizes from 120 to 1600 (twice over)\n",
              window.effectiveDevicePixelRatio());

  std::vector<int> sizes;
  for (int i = 0; i < 200; ++i) sizes.push_back(120 + (1600 - 120) * i / 199);
  // A first pass, not counted: the window's buffers and the allocator's
  // memory grow to the largest size once.
  for (const bool scale : {false, true}) {
    board->setProperty("scalePieces", scale);
    for (const int size : sizes) {
      window.resize(size, size);
      NextFrame(window);
    }
  }
  board->setProperty("scalePieces", true);
  Sweep("pieces at the squares' size, line art", window, sizes);
  board->setProperty("scalePieces", false);
  Sweep("the set's pictures (Size40)", window, sizes);
  return 0;
}
