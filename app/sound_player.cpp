#include "app/sound_player.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

#include "app/data_files.h"

namespace zarbel {

QtSoundPlayer::QtSoundPlayer(std::function<void()> fallback, QObject* parent)
    : QObject(parent), fallback_(std::move(fallback)) {
  if (!fallback_) fallback_ = [] { QApplication::beep(); };
}

QtSoundPlayer::~QtSoundPlayer() {
  // Stop before the effects go with this object, so that no audio stream is
  // left running into a destroyed effect.
  for (QSoundEffect* effect : std::as_const(effects_)) effect->stop();
}

void QtSoundPlayer::Play(const QString& fileName) {
  if (current_ != nullptr) current_->stop();
  current_ = nullptr;

  const QString path = FindDataFile(fileName);
  if (path.isEmpty()) {
    Fallback();
    return;
  }
  QSoundEffect* effect = EffectFor(path);
  if (effect->status() == QSoundEffect::Error) {
    Fallback();
    return;
  }
  current_ = effect;
  // While the file is still being decoded, play() only queues the start.
  effect->play();
}

QSoundEffect* QtSoundPlayer::EffectFor(const QString& path) {
  if (QSoundEffect* known = effects_.value(path)) return known;
  auto* effect = new QSoundEffect(this);
  connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { OnStatusChanged(effect); });
  effect->setSource(QUrl::fromLocalFile(path));
  effects_.insert(path, effect);
  return effect;
}

void QtSoundPlayer::OnStatusChanged(QSoundEffect* effect) {
  // A file that exists but cannot be decoded turns out only now; it still
  // deserves the fallback sound if it is the cue the window asked for last.
  if (effect->status() == QSoundEffect::Error && effect == current_) {
    current_ = nullptr;
    Fallback();
  }
}

void QtSoundPlayer::Fallback() {
  fallback_();
}

}  // namespace zarbel
