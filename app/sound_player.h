#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSoundEffect;

namespace zarbel {

/// Starts sound cues. The main window plays every cue through one of these, so
/// that tests can put a recorder in place of the loudspeaker.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;

  /// Starts the wave file `fileName` (a plain file name such as "laser.wav")
  /// and returns at once. A cue still playing is cut off, so of several cues
  /// started back to back only the last is heard to its end. A file that cannot
  /// be found or played gives the platform's fallback sound instead; nothing is
  /// reported to the caller.
  virtual void Play(const QString& fileName) = 0;

  /// Gets ready for the first cue without delaying the caller, for a player
  /// that loads its sound system only when asked; the window asks a moment
  /// after its first frame. Does nothing by default.
  virtual void Prepare() {}
};

/// The player the program plays its cues through: DesktopSoundPlayer
/// (libcanberra) where the build found that library's header, else
/// QtSoundPlayer (Qt Multimedia).
std::unique_ptr<SoundPlayer> MakeProgramSoundPlayer();

/// A player through Qt Multimedia's QSoundEffect on the default audio output,
/// for builds without libcanberra. Linking it brings Qt Multimedia and the
/// sound server's client library into the process at its start.
/// Files are looked up with FindDataFile() at every call, so a file added or
/// removed while the program runs is noticed. Each file found gets one
/// QSoundEffect, kept for the player's life, so that a cue heard once starts
/// without decoding it again. Lives on the user-interface thread.
class QtSoundPlayer : public QObject, public SoundPlayer {
 public:
  /// `fallback` is called instead of a cue that cannot be played; the default
  /// is QApplication::beep(). A test may pass a counter.
  explicit QtSoundPlayer(std::function<void()> fallback = {}, QObject* parent = nullptr);
  ~QtSoundPlayer() override;

  void Play(const QString& fileName) override;

  /// The effect started last and not cut off or failed since, or nullptr.
  /// For tests: it tells which cue the player considers the current one.
  QSoundEffect* CurrentEffect() const { return current_; }

 private:
  QSoundEffect* EffectFor(const QString& path);
  void OnStatusChanged(QSoundEffect* effect);
  void Fallback();

  std::function<void()> fallback_;
  QHash<QString, QSoundEffect*> effects_;  // children of this object
  QSoundEffect* current_ = nullptr;
};

}  // namespace zarbel
