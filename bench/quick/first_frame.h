// The start-up probes' common report: when ZARBEL_QUIT_AFTER_FIRST_FRAME is
// set, a probe prints one line once its first frame is on screen and quits,
//   zarbel-first-frame <CLOCK_REALTIME ns> <VmRSS KiB> <VmHWM KiB>
// so that a script that noted the wall clock before starting it can tell how
// long the program took to show itself and how much memory it held then.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace zarbel::bench {

inline bool QuitAfterFirstFrame() {
  return !qEnvironmentVariableIsEmpty("ZARBEL_QUIT_AFTER_FIRST_FRAME");
}

// The resident memory and its peak in KiB, from one reading of
// /proc/self/status (0 where there is none).
struct Memory {
  long rss = 0;
  long hwm = 0;
};
inline Memory MemoryNow() {
  std::ifstream status("/proc/self/status");
  Memory m;
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.rss = std::stol(line.substr(6));
    if (line.rfind("VmHWM:", 0) == 0) m.hwm = std::stol(line.substr(6));
  }
  return m;
}

// Prints the report line and ends the event loop.
inline void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  const Memory m = MemoryNow();
  std::printf("zarbel-first-frame %lld %ld %ld\n", ns, m.rss, m.hwm);
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace zarbel::bench
