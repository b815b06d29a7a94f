// Start-up of the game beside a minimal Qt window, in one run.
//
// Starts an X server of its own (Xvfb, no window manager) and there, one after
// the other and alternately, the game and a minimal Qt Widgets window of the
// same size, then the QML example and a minimal QML window of the same size,
// RUNS times each. For every start it notes
//   - the time from launch until the program's window first shows content:
//     the first time the window's pixels, read back from the X server after
//     it reported drawing there (DAMAGE extension), are not all of one colour;
//   - the processor time its threads used until then, a figure that other
//     load on the machine hardly changes, unlike the wall clock;
//   - the shared libraries the process maps at that moment (the process is
//     stopped while /proc/PID/maps is read);
//   - its resident memory (VmRSS, with its anonymous part RssAnon) when
//     RSS_AFTER seconds have passed since launch.
// It prints each run, then per program the median with the quartiles and the
// extremes, and per pair the run-by-run differences (the game's run less the
// minimal window's run next to it) with their median and spread.
// Not a test: nothing is asserted.
//
// Usage: first_frame_bench [--runs N] [--rss-after S] [--libs] [--only widgets|qml]
//   --libs   also print the libraries each program maps at its first frame
//            (from its first run), and those only the first of a pair maps.
// The environment passes through: with PULSE_SERVER naming a running sound
// server the programs may reach it; QT_SCALE_FACTOR sets the screen's scale.
//
// Needs Xvfb (scripts/packages/app.txt).

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Program {
  std::string label;
  std::string path;
  std::vector<std::string> args;
  std::vector<std::string> env;  // NAME=value added to the caller's environment
};

struct Run {
  bool shown = false;
  double firstContentMs = 0;
  double cpuMs = 0;  // processor time of all its threads until then
  long rssKiB = 0;
  long anonKiB = 0;
  std::set<std::string> libraries;
};

// ---------------------------------------------------------------------------
// The X server.

class XServer {
 public:
  bool Start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(pipeFds[0]);
      const std::string fd = std::to_string(pipeFds[1]);
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, 1);
      dup2(devNull, 2);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeFds[1]);
    char buffer[32] = {};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof buffer) - 1) {
      const ssize_t n = read(pipeFds[0], buffer + got, sizeof buffer - 1 - got);
      if (n <= 0) break;
      got += n;
      if (std::memchr(buffer, '\n', got) != nullptr) break;
    }
    close(pipeFds[0]);
    if (got <= 0) return false;
    display_ = ":" + std::string(buffer, std::strcspn(buffer, "\n"));
    return true;
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// ---------------------------------------------------------------------------
// Watching the screen for a program's first content.

class ScreenWatcher {
 public:
  bool Connect(const std::string& display) {
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) return false;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return false;
    damageEvent_ = damage->first_event;
    xcb_discard_reply(connection_, xcb_damage_query_version(connection_, 1, 1).sequence);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return true;
  }
  ~ScreenWatcher() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
  }

  // Handles the server's events until a window shows content or `limit` has
  // passed since `start`; then the time since `start` of that moment.
  std::optional<double> WaitForContent(Clock::time_point start, double limitMs) {
    const int fd = xcb_get_file_descriptor(connection_);
    while (MsSince(start) < limitMs) {
      xcb_generic_event_t* event = xcb_poll_for_event(connection_);
      if (event == nullptr) {
        if (xcb_connection_has_error(connection_)) return std::nullopt;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 20000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
        continue;
      }
      const double at = MsSince(start);
      const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        // Watched from its creation, so that no drawing before the map is missed.
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        damages_.push_back(damage);
        xcb_flush(connection_);
      } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
        const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        xcb_damage_subtract(connection_, notify->damage, XCB_NONE, XCB_NONE);
        if (HasContent(notify->drawable, notify->geometry.width, notify->geometry.height)) {
          return at;
        }
      } else if (type == XCB_MAP_NOTIFY) {
        // Drawn before the watch began (a race with the creation): look now.
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        auto* geometry = xcb_get_geometry_reply(
            connection_, xcb_get_geometry(connection_, mapped->window), nullptr);
        if (geometry != nullptr) {
          const bool content = HasContent(mapped->window, geometry->width, geometry->height);
          std::free(geometry);
          if (content) return at;
        }
      }
    }
    return std::nullopt;
  }

  // Forgets the windows of the last program.
  void Reset() {
    for (const xcb_damage_damage_t damage : damages_) xcb_damage_destroy(connection_, damage);
    damages_.clear();
    xcb_flush(connection_);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

 private:
  // Whether the viewable window shows more than one colour.
  bool HasContent(xcb_window_t window, int width, int height) {
    auto* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes == nullptr) return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable || width <= 0 || height <= 0) return false;
    auto* image = xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                      static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0U),
        nullptr);
    if (image == nullptr) return false;
    const int length = xcb_get_image_data_length(image);
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    bool mixed = false;
    for (int i = 1; i < length / 4 && !mixed; ++i)
      mixed = (pixels[i] & 0xffffff) != (pixels[0] & 0xffffff);
    std::free(image);
    return mixed;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint8_t damageEvent_ = 0;
  std::vector<xcb_damage_damage_t> damages_;
};

// ---------------------------------------------------------------------------
// The process.

std::set<std::string> MappedLibraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name.find(".so") != std::string::npos) libraries.insert(name);
  }
  return libraries;
}

// The processor time all threads of `pid` have used, in ms (schedstat's first
// field, in ns): unlike the wall clock, hardly changed by other load.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
      double running = 0;
      if (schedstat >> running) ns += running;
    }
    closedir(dir);
  }
  return ns / 1e6;
}

long StatusKiB(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  }
  return 0;
}

pid_t Launch(const Program& program, const std::string& display) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setenv("DISPLAY", display.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  for (const std::string& entry : program.env) putenv(strdup(entry.c_str()));
  const std::string folder = program.path.substr(0, program.path.rfind('/'));
  if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
  const int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  dup2(devNull, 1);
  dup2(devNull, 2);
  std::vector<char*> argv{const_cast<char*>(program.path.c_str())};
  for (const std::string& arg : program.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(program.path.c_str(), argv.data());
  _exit(127);
}

Run Measure(const Program& program, const std::string& display, ScreenWatcher& watcher,
            double rssAfterMs) {
  Run run;
  watcher.Reset();
  const Clock::time_point start = Clock::now();
  const pid_t pid = Launch(program, display);
  const std::optional<double> content = watcher.WaitForContent(start, 20000);
  if (content) {
    kill(pid, SIGSTOP);
    run.shown = true;
    run.firstContentMs = *content;
    run.libraries = MappedLibraries(pid);
    run.cpuMs = CpuMs(pid);
    kill(pid, SIGCONT);
  }
  const double left = rssAfterMs - MsSince(start);
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
  run.rssKiB = StatusKiB(pid, "VmRSS");
  run.anonKiB = StatusKiB(pid, "RssAnon");
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return run;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return run;
}

// ---------------------------------------------------------------------------
// Figures.

struct Spread {
  double median, q1, q3, min, max;
};

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * (values.size() - 1);
  const std::size_t below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - below) * (values[above] - values[below]);
}

Spread SpreadOf(const std::vector<double>& values) {
  return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75),
          *std::min_element(values.begin(), values.end()),
          *std::max_element(values.begin(), values.end())};
}

void PrintSpread(const char* what, const char* unit, const std::vector<double>& values) {
  if (values.empty()) {
    std::printf("  %-24s no runs\n", what);
    return;
  }
  const Spread s = SpreadOf(values);
  std::printf("  %-24s median %8.1f %-3s  quartiles %8.1f .. %8.1f  range %8.1f .. %8.1f\n", what,
              s.median, unit, s.q1, s.q3, s.min, s.max);
}

void ComparePair(const Program& first, const Program& second, int runs, double rssAfterMs,
                 bool printLibraries, const std::string& display, ScreenWatcher& watcher) {
  std::vector<Run> a, b;
  std::printf("\n%s  against  %s\n", first.label.c_str(), second.label.c_str());
  std::printf("%-4s %-22s %12s %8s %10s %10s %6s\n", "run", "program", "content ms", "CPU ms",
              "RSS KiB", "anon KiB", "libs");
  for (int i = 0; i < runs; ++i) {
    // Alternately first: neither always meets a warmer cache than the other.
    const bool firstFirst = i % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const bool isFirst = (k == 0) == firstFirst;
      const Program& program = isFirst ? first : second;
      const Run run = Measure(program, display, watcher, rssAfterMs);
      (isFirst ? a : b).push_back(run);
      if (run.shown) {
        std::printf("%-4d %-22s %12.1f %8.1f %10ld %10ld %6zu\n", i + 1, program.label.c_str(),
                    run.firstContentMs, run.cpuMs, run.rssKiB, run.anonKiB, run.libraries.size());
      } else {
        std::printf("%-4d %-22s %12s %10ld %10ld %6s\n", i + 1, program.label.c_str(), "no content",
                    run.rssKiB, run.anonKiB, "-");
      }
      std::fflush(stdout);
    }
  }

  std::vector<double> timeA, timeB, cpuA, cpuB, rssA, rssB, anonA, anonB, libsA, libsB;
  std::vector<double> timeDiff, cpuDiff, rssDiff;
  for (int i = 0; i < runs; ++i) {
    if (a[i].shown) {
      timeA.push_back(a[i].firstContentMs);
      cpuA.push_back(a[i].cpuMs);
      libsA.push_back(double(a[i].libraries.size()));
    }
    if (b[i].shown) {
      timeB.push_back(b[i].firstContentMs);
      cpuB.push_back(b[i].cpuMs);
      libsB.push_back(double(b[i].libraries.size()));
    }
    rssA.push_back(a[i].rssKiB / 1024.0);
    rssB.push_back(b[i].rssKiB / 1024.0);
    anonA.push_back(a[i].anonKiB / 1024.0);
    anonB.push_back(b[i].anonKiB / 1024.0);
    if (a[i].shown && b[i].shown) {
      timeDiff.push_back(a[i].firstContentMs - b[i].firstContentMs);
      cpuDiff.push_back(a[i].cpuMs - b[i].cpuMs);
    }
    rssDiff.push_back((a[i].rssKiB - b[i].rssKiB) / 1024.0);
  }
  const std::string rssLabel =
      "RSS at " + std::to_string(static_cast<int>(rssAfterMs / 1000)) + " s";
  for (const auto& [program, times, cpu, rss, anon, libs] :
       {std::tuple{&first, timeA, cpuA, rssA, anonA, libsA},
        std::tuple{&second, timeB, cpuB, rssB, anonB, libsB}}) {
    std::printf("%s (%zu of %d runs showed content)\n", program->label.c_str(), times.size(), runs);
    PrintSpread("window with content", "ms", times);
    PrintSpread("CPU until content", "ms", cpu);
    PrintSpread(rssLabel.c_str(), "MB", rss);
    PrintSpread("  of it anonymous", "MB", anon);
    PrintSpread("libraries at content", "", libs);
  }
  std::printf("%s less %s, run by run\n", first.label.c_str(), second.label.c_str());
  PrintSpread("window with content", "ms", timeDiff);
  PrintSpread("CPU until content", "ms", cpuDiff);
  PrintSpread(rssLabel.c_str(), "MB", rssDiff);
  if (!timeA.empty() && !timeB.empty()) {
    const double ma = SpreadOf(timeA).median, mb = SpreadOf(timeB).median;
    std::printf("  medians: %.1f ms against %.1f ms (%+.1f ms, %+.1f %%)\n", ma, mb, ma - mb,
                100.0 * (ma - mb) / mb);
    const double ra = SpreadOf(rssA).median, rb = SpreadOf(rssB).median;
    std::printf("  medians: %.1f MB against %.1f MB (%+.1f MB, %+.1f %%)\n", ra, rb, ra - rb,
                100.0 * (ra - rb) / rb);
  }

  if (printLibraries) {
    for (const auto& [program, list] : {std::pair{&first, a}, std::pair{&second, b}}) {
      const auto shown =
          std::find_if(list.begin(), list.end(), [](const Run& r) { return r.shown; });
      if (shown == list.end()) continue;
      std::printf("libraries of %s at its first content (%zu):\n", program->label.c_str(),
                  shown->libraries.size());
      for (const std::string& name : shown->libraries) std::printf("  %s\n", name.c_str());
    }
    const auto firstShown = std::find_if(a.begin(), a.end(), [](const Run& r) { return r.shown; });
    const auto secondShown = std::find_if(b.begin(), b.end(), [](const Run& r) { return r.shown; });
    if (firstShown != a.end() && secondShown != b.end()) {
      std::printf("only %s maps:", first.label.c_str());
      for (const std::string& name : firstShown->libraries) {
        if (!secondShown->libraries.count(name)) std::printf(" %s", name.c_str());
      }
      std::printf("\n");
    }
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  double rssAfterMs = 10000;
  bool printLibraries = false;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--rss-after" && i + 1 < argc) {
      rssAfterMs = std::max(0.0, std::atof(argv[++i]) * 1000);
    } else if (arg == "--libs") {
      printLibraries = true;
    } else if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: %s [--runs N] [--rss-after SECONDS] [--libs] [--only widgets|qml]\n",
                   argv[0]);
      return 2;
    }
  }
  signal(SIGPIPE, SIG_IGN);

  XServer server;
  if (!server.Start()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  ScreenWatcher watcher;
  if (!watcher.Connect(server.Display())) {
    std::fprintf(stderr, "no X connection with the DAMAGE extension at %s\n",
                 server.Display().c_str());
    return 1;
  }
  const char* pulse = std::getenv("PULSE_SERVER");
  const char* scale = std::getenv("QT_SCALE_FACTOR");
  std::printf("Xvfb %s, %d runs each, RSS after %.0f s, PULSE_SERVER=%s, QT_SCALE_FACTOR=%s\n",
              server.Display().c_str(), runs, rssAfterMs / 1000, pulse ? pulse : "(unset)",
              scale ? scale : "(unset)");

  if (only.empty() || only == "widgets") {
    const Program game{"zarbel-schach", ZARBEL_BENCH_GAME, {}, {}};
    const Program minimal{"minimal_window", ZARBEL_BENCH_MINIMAL_WINDOW, {}, {}};
    ComparePair(game, minimal, runs, rssAfterMs, printLibraries, server.Display(), watcher);
  }
#if defined(ZARBEL_BENCH_QML_GAME)
  if (only.empty() || only == "qml") {
    const std::string imports = std::string("QML_IMPORT_PATH=") + ZARBEL_BENCH_QML_IMPORT_DIR;
    const Program example{"qml_game", ZARBEL_BENCH_QML_GAME, {}, {imports}};
    const Program minimal{"minimal_qml_window", ZARBEL_BENCH_MINIMAL_QML_WINDOW, {}, {imports}};
    ComparePair(example, minimal, runs, rssAfterMs, printLibraries, server.Display(), watcher);
  }
#endif
  return 0;
}
