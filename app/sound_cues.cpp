#include "app/sound_cues.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zarbel {

namespace {
constexpr qsizetype kMaxFileNameLength = 255;
}

QString CueFileName(const QString& name) {
  return (name + QStringLiteral(".wav")).left(kMaxFileNameLength);
}

QString CueFileName(Cue cue) {
  const std::string_view name = CueName(cue);
  return CueFileName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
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

}  // namespace zarbel
