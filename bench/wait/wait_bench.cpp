// What a wait costs: the CPU time of WaitSeconds(2) beside a plain busy loop of
// peek-and-dispatch (the way such a wait is often written), and how soon a
// message that another process posts to one of our windows is handled meanwhile;
// then the waits for client windows (bench/wait/window_waits.cpp).
//
//   wait_bench.exe            runs the comparison and prints the figures
//   wait_bench.exe --poster H posts to window H every 20 ms (started by the above)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/wait/cpu_time.h"
#include "bench/wait/window_waits.h"
#include "core/wait.h"

namespace {

constexpr UINT kStamp = WM_APP + 7;
constexpr double kWait = 2.0;
std::vector<double> g_delays;

uint32_t CounterTicks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<uint32_t>(now.QuadPart);
}

double TicksPerSecond() {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(f.QuadPart);
}

LRESULT CALLBACK Receiver(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == kStamp) {
    // The low 32 bits of the system-wide counter at the moment of posting.
    g_delays.push_back(static_cast<uint32_t>(CounterTicks() - static_cast<uint32_t>(lp)) / TicksPerSecond());
    return 0;
  }
  return DefWindowProcW(w, m, wp, lp);
}

void BusyWait(double seconds) {
  const double start = ravot::MonotonicSeconds();
  while (ravot::MonotonicSeconds() - start < seconds) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

struct Figures {
  double cpu;        // our process, per wait
  double serverCpu;  // wineserver, per wait
  double medianDelay;
  size_t handled;
};

template <class Wait>
Figures Measure(Wait wait, int rounds) {
  ravot::YieldToWindows();  // what queued up before does not count
  g_delays.clear();
  const double before = bench::ProcessCpuSeconds(), serverBefore = bench::WineserverCpuSeconds();
  for (int i = 0; i < rounds; ++i) wait(kWait);
  const double cpu = (bench::ProcessCpuSeconds() - before) / rounds;
  const double serverCpu = (bench::WineserverCpuSeconds() - serverBefore) / rounds;
  std::vector<double> d = g_delays;
  std::sort(d.begin(), d.end());
  return {cpu, serverCpu, d.empty() ? -1 : d[d.size() / 2], d.size() / rounds};
}

int Poster(HWND target) {
  while (IsWindow(target)) {
    PostMessageW(target, kStamp, 0, static_cast<LPARAM>(CounterTicks()));
    Sleep(20);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // each figure as soon as it is measured
  if (argc == 3 && std::string(argv[1]) == "--poster")
    return Poster(reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(argv[2], nullptr, 16))));

  WNDCLASSW wc{};
  wc.lpfnWndProc = Receiver;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"WaitBenchReceiver";
  RegisterClassW(&wc);
  HWND receiver =
      CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);

  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  wchar_t commandLine[MAX_PATH + 40];
  swprintf(commandLine, MAX_PATH + 40, L"\"%ls\" --poster %lX", self,
           static_cast<unsigned long>(reinterpret_cast<uintptr_t>(receiver)));
  STARTUPINFOW si{sizeof si};
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return 1;
  Sleep(500);  // let the poster start

  // CPU time is counted in 10 ms ticks here: several rounds make it readable.
  const Figures ours = Measure(ravot::WaitSeconds, 5);
  const Figures busy = Measure(BusyWait, 2);
  DestroyWindow(receiver);
  WaitForSingleObject(pi.hProcess, 5000);

  std::printf("a wait of %.1f s, with a message posted from another process every 20 ms\n", kWait);
  std::printf("%-12s %9s %12s %15s %14s %8s\n", "per wait", "cpu (s)", "of one core", "wineserver (s)", "median delay",
              "handled");
  for (auto [name, f] : {std::pair{"WaitSeconds", ours}, std::pair{"busy loop", busy}})
    std::printf("%-12s %9.3f %11.2f%% %15.3f %11.2f ms %8zu\n", name, f.cpu, 100 * f.cpu / kWait, f.serverCpu,
                f.medianDelay * 1000, f.handled);
  const double floor = 0.01 / 5;  // one clock tick over the rounds: the finest figure we can see
  std::printf("cpu ratio, busy loop / WaitSeconds: %.0f%s\n", busy.cpu / std::max(ours.cpu, floor),
              ours.cpu < floor ? " (at least; our time was below one clock tick)" : "");
  std::printf("cpu ratio with wineserver:          %.0f\n",
              (busy.cpu + busy.serverCpu) / std::max(ours.cpu + ours.serverCpu, floor));
  bench::RunWindowWaits();
  return 0;
}
