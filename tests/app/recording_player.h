#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/sound_player.h"

/// A SoundPlayer that only notes which cue was started and when, in
/// milliseconds since its creation.
class RecordingPlayer : public zarbel::SoundPlayer {
 public:
  RecordingPlayer() { clock_.start(); }

  void Play(const QString& fileName) override {
    files << fileName;
    times << clock_.elapsed();
  }
  void Clear() {
    files.clear();
    times.clear();
  }
  qint64 Now() const { return clock_.elapsed(); }

  QStringList files;
  QList<qint64> times;

 private:
  QElapsedTimer clock_;
};
