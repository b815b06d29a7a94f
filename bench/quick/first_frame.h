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

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 where there is none.
inline long StatusKib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ':', 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// Prints the report line and ends the event loop.
inline void ReportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  std::printf("zarbel-first-frame %lld %ld %ld\n", ns, StatusKib("VmRSS"), StatusKib("VmHWM"));
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace zarbel::bench
