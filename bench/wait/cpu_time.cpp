/*
 * Reads CPU time from two sources: Windows' own process times for this process, and Linux's /proc,
 * reached through drive Z:, for the wineserver. The search for that server runs once, on the first
 * call, and its stat path is kept for the life of the process; later calls only read the file
 * again. Both figures are running totals, so a caller takes one before and one after the work and
 * subtracts.
 */
#include "bench/wait/cpu_time.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace bench {

namespace {

std::string ReadWhole(const std::string& path) {
  std::string data;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.append(buf, n);
    std::fclose(f);
  }
  return data;
}

}  // namespace

double WineserverCpuSeconds() {
  static std::string statPath = [] {
    char prefix[MAX_PATH] = {};
    GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH);
    // Entries in environ end in a NUL; including it here keeps a prefix such as /a/wine from
    // matching /a/wine2.
    const std::string ours = std::string("WINEPREFIX=") + prefix + '\0';
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA("Z:\\proc\\*", &found);
    std::string path;
    if (h == INVALID_HANDLE_VALUE) return path;
    do {
      const std::string dir = std::string("Z:\\proc\\") + found.cFileName;
      if (ReadWhole(dir + "\\comm").rfind("wineserver", 0) == 0 &&
          ReadWhole(dir + "\\environ").find(ours) != std::string::npos)
        path = dir + "\\stat";
    } while (path.empty() && FindNextFileA(h, &found));
    FindClose(h);
    return path;
  }();
  if (statPath.empty()) return 0;
  const std::string line = ReadWhole(statPath);
  // Fields 14 and 15 (user and system time in clock ticks) follow the ")" of the name.
  const char* p = std::strrchr(line.c_str(), ')');
  unsigned long utime = 0, stime = 0;
  // Two past the ")" is field 3, the state; eleven skipped fields, 3 to 13, lead to the two
  // wanted.
  if (p) std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
  return (utime + stime) / 100.0;
}

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto seconds = [](FILETIME f) {
    return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

}  // namespace bench
