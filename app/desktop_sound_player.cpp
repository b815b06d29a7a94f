#include "app/desktop_sound_player.h"

#include <canberra.h>
#include <dlfcn.h>

#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "app/data_files.h"

namespace zarbel {

namespace {

// Every cue plays under this one id, so that cancelling it stops whichever
// cue is still playing.
constexpr std::uint32_t kCueId = 1;
// After a failed attempt to reach a sound server, the next cue tries again
// only once this much time has passed: a server started later is found, and a
// missing one costs no time at every cue.
constexpr auto kRetryConnectAfter = std::chrono::seconds(3);
// How long the destructor waits for the player's thread.
constexpr auto kJoinWait = std::chrono::milliseconds(1000);

// The few functions of libcanberra the player calls, looked up when the
// library is first needed.
struct Canberra {
  decltype(&ca_context_create) contextCreate = nullptr;
  decltype(&ca_context_destroy) contextDestroy = nullptr;
  decltype(&ca_context_open) contextOpen = nullptr;
  decltype(&ca_context_change_props_full) contextChangeProps = nullptr;
  decltype(&ca_context_play_full) contextPlay = nullptr;
  decltype(&ca_context_cancel) contextCancel = nullptr;
  decltype(&ca_proplist_create) proplistCreate = nullptr;
  decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
  decltype(&ca_proplist_sets) proplistSets = nullptr;

  bool Load() {
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    // Kept loaded for the process's life: the server connection's own
    // thread may run its code until the very end.
    return Find(library, "ca_context_create", contextCreate) &&
           Find(library, "ca_context_destroy", contextDestroy) &&
           Find(library, "ca_context_open", contextOpen) &&
           Find(library, "ca_context_change_props_full", contextChangeProps) &&
           Find(library, "ca_context_play_full", contextPlay) &&
           Find(library, "ca_context_cancel", contextCancel) &&
           Find(library, "ca_proplist_create", proplistCreate) &&
           Find(library, "ca_proplist_destroy", proplistDestroy) &&
           Find(library, "ca_proplist_sets", proplistSets);
  }

 private:
  template <typename F>
  static bool Find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
  }
};

// A property list that frees itself.
class Properties {
 public:
  explicit Properties(const Canberra& ca) : ca_(ca) {
    if (ca_.proplistCreate(&list_) != CA_SUCCESS) list_ = nullptr;
  }
  ~Properties() {
    if (list_ != nullptr) ca_.proplistDestroy(list_);
  }
  Properties(const Properties&) = delete;
  Properties& operator=(const Properties&) = delete;

  Properties& Set(const char* key, const std::string& value) {
    if (list_ != nullptr) ca_.proplistSets(list_, key, value.c_str());
    return *this;
  }
  ca_proplist* get() const { return list_; }

 private:
  const Canberra& ca_;
  ca_proplist* list_ = nullptr;
};

// Errors of ca_context_play that say the sound itself cannot be played, as
// opposed to there being no server to play it on.
bool IsSoundError(int error) {
  switch (error) {
    case CA_ERROR_NOTFOUND:
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_TOOBIG:
    case CA_ERROR_ACCESS:
    case CA_ERROR_SYSTEM:
    case CA_ERROR_INVALID:
      return true;
    default:
      return false;
  }
}

}  // namespace

// What the user-interface thread and the player's thread share. The thread
// holds it too, so that it may outlive the player.
struct DesktopSoundPlayer::Shared {
  enum class Kind : std::uint8_t { Prepare, Cue, Bell };
  struct Request {
    Kind kind;
    std::string path;  // for a cue
  };

  std::mutex mutex;
  std::condition_variable wake;          // a request came, or stop
  mutable std::condition_variable idle;  // the queue ran empty
  std::deque<Request> queue;
  bool busy = false;
  bool stop = false;
  bool finished = false;  // the thread has left its loop
  // Receives the calls back onto the user-interface thread; cleared when the
  // player goes. Guarded by `mutex`.
  DesktopSoundPlayer* owner = nullptr;

  std::atomic<bool> connected{false};
  std::atomic<int> started{0};
  std::atomic<int> refused{0};

  // Only the player's thread touches these.
  Canberra ca;
  bool loadTried = false;
  bool loaded = false;
  ca_context* context = nullptr;
  std::chrono::steady_clock::time_point lastAttempt{};
  bool attempted = false;

  void Post(Request request) {
    {
      const std::lock_guard lock(mutex);
      if (stop) return;
      if (request.kind != Kind::Prepare) {
        // A sound still waiting for its turn would be cut off by this one at
        // once: it is dropped instead.
        std::erase_if(queue, [](const Request& r) { return r.kind != Kind::Prepare; });
      }
      queue.push_back(std::move(request));
    }
    wake.notify_one();
  }

  void Run() {
    for (;;) {
      Request request;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stop || !queue.empty(); });
        if (stop) break;
        request = std::move(queue.front());
        queue.pop_front();
        busy = true;
      }
      Handle(request);
      {
        const std::lock_guard lock(mutex);
        busy = false;
      }
      idle.notify_all();
    }
    if (context != nullptr) ca.contextDestroy(context);
    context = nullptr;
    {
      const std::lock_guard lock(mutex);
      finished = true;
      busy = false;
    }
    idle.notify_all();
  }

  void Handle(const Request& request) {
    if (!Open()) {
      // Nothing can sound; a file that could not be played anyway still
      // tells so, as it would with a server.
      if (request.kind == Kind::Cue && !IsPlayableWave(QString::fromStdString(request.path))) {
        refused.fetch_add(1);
        CallOwner(&DesktopSoundPlayer::Fallback);
      } else if (request.kind == Kind::Bell) {
        CallOwner(&DesktopSoundPlayer::DisplayBell);
      }
      return;
    }
    switch (request.kind) {
      case Kind::Prepare:
        return;
      case Kind::Cue:
        PlayCue(request.path);
        return;
      case Kind::Bell:
        PlayBell();
        return;
    }
  }

  void PlayCue(const std::string& path) {
    ca.contextCancel(context, kCueId);
    if (!IsPlayableWave(QString::fromStdString(path))) {
      refused.fetch_add(1);
      CallOwner(&DesktopSoundPlayer::Fallback);
      return;
    }
    Properties properties(ca);
    properties.Set(CA_PROP_MEDIA_FILENAME, path).Set(CA_PROP_MEDIA_ROLE, "event");
    const int result = ca.contextPlay(context, kCueId, properties.get(), nullptr, nullptr);
    if (result == CA_SUCCESS) {
      started.fetch_add(1);
    } else if (IsSoundError(result)) {
      refused.fetch_add(1);
      CallOwner(&DesktopSoundPlayer::Fallback);
    } else {
      // The server went away: the next cue connects anew.
      Close();
    }
  }

  void PlayBell() {
    ca.contextCancel(context, kCueId);
    Properties properties(ca);
    properties.Set(CA_PROP_EVENT_ID, "bell").Set(CA_PROP_MEDIA_ROLE, "event");
    const int result = ca.contextPlay(context, kCueId, properties.get(), nullptr, nullptr);
    if (result != CA_SUCCESS) CallOwner(&DesktopSoundPlayer::DisplayBell);
  }

  // Loads the library and opens a connection, unless that is done or failed
  // just before.
  bool Open() {
    if (!loadTried) {
      loadTried = true;
      loaded = ca.Load();
    }
    if (!loaded) return false;
    if (context != nullptr) return true;
    const auto now = std::chrono::steady_clock::now();
    if (attempted && now - lastAttempt < kRetryConnectAfter) return false;
    attempted = true;
    lastAttempt = now;
    if (ca.contextCreate(&context) != CA_SUCCESS) {
      context = nullptr;
      return false;
    }
    Properties properties(ca);
    properties.Set(CA_PROP_APPLICATION_NAME, "Zarbel Schach")
        .Set(CA_PROP_APPLICATION_ID, "de.zarbel.schach")
        .Set(CA_PROP_APPLICATION_ICON_NAME, "zarbel-schach");
    ca.contextChangeProps(context, properties.get());
    if (ca.contextOpen(context) != CA_SUCCESS) {
      Close();
      return false;
    }
    connected = true;
    return true;
  }

  void Close() {
    if (context != nullptr) ca.contextDestroy(context);
    context = nullptr;
    connected = false;
  }

  void CallOwner(void (DesktopSoundPlayer::*method)()) {
    const std::lock_guard lock(mutex);
    if (DesktopSoundPlayer* player = owner) {
      QMetaObject::invokeMethod(
          player, [player, method] { (player->*method)(); }, Qt::QueuedConnection);
    }
  }
};

DesktopSoundPlayer::DesktopSoundPlayer(std::function<void()> fallback, QObject* parent)
    : QObject(parent), fallback_(std::move(fallback)), shared_(std::make_shared<Shared>()) {
  if (!fallback_) fallback_ = [this] { PlayFallbackSound(); };
  shared_->owner = this;
  std::thread([shared = shared_] { shared->Run(); }).detach();
}

DesktopSoundPlayer::~DesktopSoundPlayer() {
  std::unique_lock lock(shared_->mutex);
  shared_->owner = nullptr;
  shared_->stop = true;
  shared_->queue.clear();
  shared_->wake.notify_all();
  // The thread ends the connection, which stops the cue still playing. A
  // thread that does not come back in time keeps the shared state alive and
  // ends on its own.
  shared_->idle.wait_for(lock, kJoinWait, [this] { return shared_->finished; });
}

void DesktopSoundPlayer::Play(const QString& fileName) {
  const QString path = FindDataFile(fileName);
  if (path.isEmpty()) {
    // The cue still playing stops for the fallback, as for a new cue.
    Fallback();
    return;
  }
  shared_->Post({Shared::Kind::Cue, path.toStdString()});
}

void DesktopSoundPlayer::Prepare() {
  shared_->Post({Shared::Kind::Prepare, {}});
}

void DesktopSoundPlayer::PlayFallbackSound() {
  shared_->Post({Shared::Kind::Bell, {}});
}

void DesktopSoundPlayer::DisplayBell() {
  QApplication::beep();
}

bool DesktopSoundPlayer::WaitUntilIdle(int timeoutMs) const {
  std::unique_lock lock(shared_->mutex);
  return shared_->idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this] { return shared_->queue.empty() && !shared_->busy; });
}

bool DesktopSoundPlayer::Connected() const {
  return shared_->connected;
}

int DesktopSoundPlayer::CuesStarted() const {
  return shared_->started;
}

int DesktopSoundPlayer::CuesRefused() const {
  return shared_->refused;
}

void DesktopSoundPlayer::Fallback() {
  fallback_();
}

bool IsPlayableWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray riff = file.read(12);
  if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return false;
  bool formatOk = false;
  quint32 sampleBytes = 1;
  // Chunk by chunk: the format chunk must come before the data chunk.
  for (int chunks = 0; chunks < 64; ++chunks) {
    const QByteArray header = file.read(8);
    if (header.size() != 8) return false;
    const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
    if (size == 0 || size >= 64U * 1024U * 1024U) return false;
    const QByteArray id = header.left(4);
    if (id == "fmt ") {
      if (size != 16) return false;
      const QByteArray format = file.read(16);
      if (format.size() != 16) return false;
      const quint16 tag = qFromLittleEndian<quint16>(format.constData());
      const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
      const quint32 rate = qFromLittleEndian<quint32>(format.constData() + 4);
      const quint16 bits = qFromLittleEndian<quint16>(format.constData() + 14);
      formatOk =
          tag == 1 && channels >= 1 && channels <= 8 && rate > 0 && (bits == 8 || bits == 16);
      if (!formatOk) return false;
      sampleBytes = bits / 8;
    } else if (id == "data") {
      return formatOk && size % sampleBytes == 0;
    } else if (!file.seek(file.pos() + size)) {
      return false;
    }
  }
  return false;
}

}  // namespace zarbel
