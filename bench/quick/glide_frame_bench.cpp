// Frame times of the QML board while the computer's moves glide: a QQuickView
// with one ChessBoard, the computer playing both sides at a low depth, and
// the time of every frame the window swaps. Prints, over the frames shown
// while a glide runs, the count and the median, 95th percentile and largest
// interval between consecutive frames, and how many exceeded 16.7 ms (one
// frame at 60 Hz), plus how long the glides really lasted. Not a test:
// nothing is asserted.
//
// Run: build/bench/quick/glide_frame_bench [glides=30] [depth=2] [slide ms=300] [both]
// The computer plays Black; White's moves are made from here (a legal move
// picked at random, with a fixed seed, by makeMove) once the computer's
// glide is over. Such a move glides too; the computer's answer waits until
// it has landed. With `both` the computer plays both sides; the figures also
// show how long the glides really ran (none should end early).
// On the offscreen platform (the default unless QT_QPA_PLATFORM says
// otherwise) or under Xvfb (QT_QPA_PLATFORM=xcb with DISPLAY set). Neither
// has a display's vertical sync: the frames are paced by the render loop's
// timer, so the figures show the work per frame, not a screen's rhythm.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <random>
#include <vector>

namespace {

struct Span {
  qint64 begin = 0;
  qint64 end = 0;  // 0 while the glide runs
};

// Notes when glides begin and end, and starts a new game when one is over.
class GlideWatcher : public QObject {
  Q_OBJECT

 public:
  GlideWatcher(QObject& board, const QElapsedTimer& clock) : board_(board), clock_(clock) {}
  std::vector<Span> glides;
  int moves = 0;
  int games = 1;

 public Q_SLOTS:
  void slidingChanged(bool sliding) {
    if (sliding) {
      glides.push_back({clock_.nsecsElapsed(), 0});
    } else if (!glides.empty() && glides.back().end == 0) {
      glides.back().end = clock_.nsecsElapsed();
    }
  }
  void moveMade() { ++moves; }
  void gameOver() {
    ++games;
    // After the signal: the board finishes the move first.
    QTimer::singleShot(0, &board_, [this] { QMetaObject::invokeMethod(&board_, "newGame"); });
  }

 private:
  QObject& board_;
  const QElapsedTimer& clock_;
};

// Connects the board's signal of that signature to the watcher's slot.
bool Connect(QObject& board, const char* signal, GlideWatcher& watcher, const char* slot) {
  const QMetaObject* from = board.metaObject();
  const QMetaObject* to = watcher.metaObject();
  const int s = from->indexOfSignal(signal);
  const int r = to->indexOfSlot(slot);
  if (s < 0 || r < 0) return false;
  return QObject::connect(&board, from->method(s), &watcher, to->method(r));
}

// Plays a legal move for White, picked at random among all; false when
// there is none.
bool PlayWhite(QObject& board, std::mt19937& random) {
  std::vector<std::pair<int, int>> legal;
  for (int from = 1; from <= 64; ++from) {
    for (int to = 1; to <= 64; ++to) {
      bool ok = false;
      QMetaObject::invokeMethod(&board, "isLegalMove", Q_RETURN_ARG(bool, ok), Q_ARG(int, from),
                                Q_ARG(int, to));
      if (ok) legal.emplace_back(from, to);
    }
  }
  if (legal.empty()) return false;
  const auto [from, to] = legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)];
  bool made = false;
  QMetaObject::invokeMethod(&board, "makeMove", Q_RETURN_ARG(bool, made), Q_ARG(int, from),
                            Q_ARG(int, to));
  return made;
}

double Ms(qint64 ns) {
  return static_cast<double>(ns) / 1e6;
}

const char* ApiName(QSGRendererInterface::GraphicsApi api) {
  switch (api) {
    case QSGRendererInterface::Software:
      return "software";
    case QSGRendererInterface::OpenGL:
      return "OpenGL";
    default:
      return "other";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int wanted = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  const int depth = argc > 2 ? std::max(1, atoi(argv[2])) : 2;
  const int slideMs = argc > 3 ? std::max(1, atoi(argv[3])) : 300;
  const bool computerBoth = argc > 4 && qstrcmp(argv[4], "both") == 0;

  QQuickView view;
  view.engine()->addImportPath(QStringLiteral(ZARBEL_QML_IMPORT_DIR));
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setSource(QUrl::fromLocalFile(QStringLiteral(ZARBEL_BENCH_BOARD_QML)));
  QQuickItem* board = view.rootObject();
  if (board == nullptr) {
    std::fprintf(stderr, "the board could not be made from %s\n", ZARBEL_BENCH_BOARD_QML);
    return 1;
  }

  QElapsedTimer clock;
  clock.start();
  std::mutex framesLock;
  std::vector<qint64> frames;
  // Swapped on the render thread where the loop has one: noted there.
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &view,
      [&] {
        const std::lock_guard<std::mutex> hold(framesLock);
        frames.push_back(clock.nsecsElapsed());
      },
      Qt::DirectConnection);

  GlideWatcher watcher(*board, clock);
  if (!Connect(*board, "slidingChanged(bool)", watcher, "slidingChanged(bool)") ||
      !Connect(*board, "moveMade(int,int,QString)", watcher, "moveMade()") ||
      !Connect(*board, "gameOver(QString,QString)", watcher, "gameOver()")) {
    std::fprintf(stderr, "the board lacks the signals this bench watches\n");
    return 1;
  }
  board->setProperty("slideDuration", slideMs);
  board->setProperty("animateMoves", true);
  board->setProperty("searchDepth", depth);
  view.resize(480, 480);
  view.show();
  board->setProperty("computerPlaysWhite", computerBoth);
  board->setProperty("computerPlaysBlack", true);
  // White's hand: a move whenever it is White's turn and nothing glides.
  std::mt19937 random(20240601);
  QTimer hand;
  if (!computerBoth) {
    QObject::connect(&hand, &QTimer::timeout, board, [&] {
      if (board->property("sliding").toBool() || board->property("thinking").toBool() ||
          !board->property("whiteToMove").toBool())
        return;
      if (!PlayWhite(*board, random)) QMetaObject::invokeMethod(board, "newGame");
    });
    hand.start(20);
  }

  auto finished = [&] {
    return watcher.glides.size() >= static_cast<size_t>(wanted) && watcher.glides.back().end != 0;
  };
  QElapsedTimer limit;
  limit.start();
  while (!finished() && limit.elapsed() < 600000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  hand.stop();
  board->setProperty("computerPlaysWhite", false);
  board->setProperty("computerPlaysBlack", false);

  // The intervals between two frames of the same glide.
  std::vector<double> intervals;
  double glideTotal = 0;
  int glidesDone = 0;
  int cut = 0;
  {
    const std::lock_guard<std::mutex> hold(framesLock);
    for (const Span& g : watcher.glides) {
      if (g.end == 0) continue;
      ++glidesDone;
      glideTotal += Ms(g.end - g.begin);
      cut += Ms(g.end - g.begin) < 0.9 * slideMs;
      qint64 last = -1;
      for (qint64 t : frames) {
        if (t < g.begin || t > g.end) continue;
        if (last >= 0) intervals.push_back(Ms(t - last));
        last = t;
      }
    }
  }
  std::sort(intervals.begin(), intervals.end());

  std::printf("platform %s, scene graph %s, device pixel ratio %.2f%s\n",
              qPrintable(QGuiApplication::platformName()),
              ApiName(view.rendererInterface()->graphicsApi()), view.effectiveDevicePixelRatio(),
              QGuiApplication::platformName() == QLatin1String("offscreen")
                  ? " (frames paced by a timer, no vertical sync)"
                  : "");
  std::printf(
      "computer plays %s, search depth %d, slideDuration %d ms: %d glides in %d moves, "
      "%d game(s)\n",
      computerBoth ? "both sides" : "Black", depth, slideMs, glidesDone, watcher.moves,
      watcher.games);
  if (glidesDone > 0)
    std::printf(
        "glides lasted %.1f ms on average (sliding true to false); %d of them ended "
        "before 90%% of slideDuration\n",
        glideTotal / glidesDone, cut);
  if (intervals.empty()) {
    std::printf("no frames during the glides\n");
    return 1;
  }
  const auto at = [&](double q) {
    return intervals[std::min(intervals.size() - 1, static_cast<size_t>(q * intervals.size()))];
  };
  const auto late =
      std::count_if(intervals.begin(), intervals.end(), [](double v) { return v > 16.7; });
  std::printf(
      "frame intervals while gliding: %zu, median %.2f ms, 95th percentile %.2f ms, "
      "max %.2f ms, %lld above 16.7 ms\n",
      intervals.size(), at(0.5), at(0.95), intervals.back(), static_cast<long long>(late));
  return 0;
}

#include "glide_frame_bench.moc"
