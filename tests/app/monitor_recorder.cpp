/*
 * Records a PulseAudio sink's monitor by spawning two children: pacat, which plays /dev/zero into
 * the sink, and parec, which writes the monitor into a pipe. A reader thread turns the pipe's
 * bytes into blocks of 16-bit samples and stamps each block with its arrival time, under the
 * mutex. Start waits until 300 ms of samples have come in, discards them and marks the start. Stop
 * ends parec so that the reader sees end of file and can be joined, then cuts the blocks into RMS
 * windows. Coverage reads the stop time, so it is meaningful only after Stop.
 */
#include "tests/app/monitor_recorder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QtEndian>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>

extern char** environ;

namespace zarbel::test {

namespace {

// Starts `argv` with its standard input from `inputFd` and its output into
// `outputFd` (-1: /dev/null); the child's id, or -1.
pid_t Spawn(const std::vector<std::string>& argv, int inputFd, int outputFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (inputFd >= 0) posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
  if (outputFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  // posix_spawnp takes non-const char pointers; the strings stay alive in the caller's vector
  // until the call returns.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp reports failure through its return value, so the pid it may have written is not
  // trusted.
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Sends SIGTERM and reaps the child, then resets the id, so a second call (the destructor after
// Stop) does nothing.
void End(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

struct Block {
  SteadyTime arrived;
  std::vector<int16_t> samples;
};

}  // namespace

struct MonitorRecorder::Impl {
  pid_t silence = -1;
  pid_t recorder = -1;
  int readFd = -1;
  std::thread reader;
  std::mutex mutex;
  std::vector<Block> blocks;
  SteadyTime started{};
  SteadyTime stopped{};

  void Read() {
    std::vector<char> buffer(512);
    std::vector<char> pending;
    for (;;) {
      const ssize_t n = read(readFd, buffer.data(), buffer.size());
      // End of file, once parec exits and the pipe's write end is closed, or a read error ends the
      // thread.
      if (n <= 0) break;
      const SteadyTime now = std::chrono::steady_clock::now();
      pending.insert(pending.end(), buffer.begin(), buffer.begin() + n);
      Block block{now, {}};
      // An odd trailing byte waits in pending for the next read: a read of 511 bytes yields 255
      // samples and keeps 1 byte.
      const std::size_t whole = pending.size() / 2;
      block.samples.reserve(whole);
      for (std::size_t i = 0; i < whole; ++i) {
        block.samples.push_back(qFromLittleEndian<qint16>(pending.data() + 2 * i));
      }
      pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(2 * whole));
      const std::lock_guard lock(mutex);
      blocks.push_back(std::move(block));
    }
  }
};

MonitorRecorder::MonitorRecorder() : impl_(std::make_unique<Impl>()) {}

MonitorRecorder::~MonitorRecorder() {
  // Runs only while a stream is still alive; the windows Stop returns are dropped here.
  if (impl_->recorder > 0 || impl_->silence > 0) Stop(10);
}

QString MonitorRecorder::Sink() {
  const QString sink = qEnvironmentVariable("ZARBEL_PULSE_SINK");
  return sink.isEmpty() ? QStringLiteral("zarbel_null") : sink;
}

bool MonitorRecorder::ServerAnswers() {
  if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) return false;
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"),
              {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
  if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) return false;
  return QString::fromUtf8(pactl.readAllStandardOutput()).contains(Sink());
}

bool MonitorRecorder::Start() {
  const std::string sink = Sink().toStdString();
  const std::string rate = "--rate=" + std::to_string(kRate);
  const int zero = open("/dev/zero", O_RDONLY | O_CLOEXEC);
  impl_->silence = Spawn({"pacat", "--playback", "-d", sink, "--raw", "--format=s16le", rate,
                          "--channels=1", "--latency-msec=10"},
                         zero, -1);
  // The child has its own copy as standard input, so the parent's copy can be closed.
  close(zero);
  int fds[2];
  // O_CLOEXEC keeps the pipe out of other children; dup2 onto fd 1 clears the flag there, so parec
  // keeps its output.
  if (impl_->silence <= 0 || pipe2(fds, O_CLOEXEC) != 0) return false;
  impl_->recorder = Spawn({"parec", "-d", sink + ".monitor", "--raw", "--format=s16le", rate,
                           "--channels=1", "--latency-msec=10"},
                          -1, fds[1]);
  // Closing the parent's write end is what lets read return 0 once parec exits.
  close(fds[1]);
  impl_->readFd = fds[0];
  if (impl_->recorder <= 0) return false;
  impl_->reader = std::thread([impl = impl_.get()] { impl->Read(); });
  // Until the recording flows, nothing counts: wait for 300 ms of it.
  const SteadyTime deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    std::size_t samples = 0;
    {
      const std::lock_guard lock(impl_->mutex);
      for (const Block& block : impl_->blocks) samples += block.samples.size();
      // At 8000 samples per second, kRate * 3 / 10 is 2400 samples, which is 300 ms.
      if (samples >= kRate * 3 / 10) {
        // The warm-up samples are dropped, so Stop and Coverage count only what follows started.
        impl_->blocks.clear();
        impl_->started = std::chrono::steady_clock::now();
        return true;
      }
    }
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<SoundWindow> MonitorRecorder::Stop(int windowMs) {
  impl_->stopped = std::chrono::steady_clock::now();
  // The recorder is ended before the join, because the reader blocks in read until parec's output
  // closes.
  End(impl_->recorder);
  if (impl_->reader.joinable()) impl_->reader.join();
  if (impl_->readFd >= 0) close(impl_->readFd);
  impl_->readFd = -1;
  End(impl_->silence);

  // 20 ms gives 160 samples; sum and count carry across blocks, and a final partial window is
  // dropped.
  const int perWindow = kRate * windowMs / 1000;
  std::vector<SoundWindow> windows;
  double sum = 0;
  int count = 0;
  for (const Block& block : impl_->blocks) {
    const std::size_t n = block.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double s = block.samples[i];
      sum += s * s;
      if (++count == perWindow) {
        // The block's last sample came out when it arrived; the ones before
        // it one sample time earlier each.
        const auto before = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(double(n - 1 - i) / kRate));
        windows.push_back({block.arrived - before, std::sqrt(sum / perWindow)});
        sum = 0;
        count = 0;
      }
    }
  }
  return windows;
}

double MonitorRecorder::Coverage() const {
  std::size_t samples = 0;
  for (const Block& block : impl_->blocks) samples += block.samples.size();
  const double ran = Ms(impl_->started, impl_->stopped) / 1000.0;
  // 7200 samples over 1 s of running gives 0.9; a zero or negative span gives 0.
  return ran > 0 ? samples / double(kRate) / ran : 0;
}

}  // namespace zarbel::test
