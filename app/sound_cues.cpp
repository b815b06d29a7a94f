#include "app/sound_cues.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {
constexpr qsizetype kMaxFileNameLength = 255;
}

QString CueFileName(const QString& name) {
  return (name + QStringLiteral(".wav")).left(kMaxFileNameLength);
}

void ResponsiveDelay(std::int32_t waitMs) {
  if (waitMs <= 0) return;
  // A nested event loop that a precise single-shot timer ends: it blocks in the
  // event dispatcher between events instead of spinning. A handler that runs
  // inside may start a wait of its own; this one then ends when control comes
  // back to it, no earlier than its time.
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(waitMs);
  loop.exec(QEventLoop::AllEvents);
}
