// Side by side in one run, against the stand-in client in its own process:
//  - the CPU of a 10 s wait for a window that never comes;
//  - the delay from the stand-in creating the awaited window (a child of the
//    MDI area with a "RICHCNTL" in it, counted from the moment it begins to
//    create that last child) to the wait returning, 50 times;
// for a poll-only wait (a check every 10 ms), for the library's wait (woken
// by window events, polls that grow) and for the floor, a check
// after every yield with no sleep between; what a wait that is over at its
// first check costs beside that check; then how long a wait holds a program
// with a WM_QUIT in its queue (at once, as it is closing).
#include "bench/wait/window_waits.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/wait/cpu_time.h"
#include "client/client.h"
#include "testing/driver.h"

namespace bench {

namespace {

// A poll-only wait: each pass yields, checks, and sleeps 10 ms at most.
template <class Ready>
bool PollOnlyWaitFor(Ready ready, double limitSeconds) {
  const double start = ravot::MonotonicSeconds();
  for (;;) {
    ravot::YieldToWindows();
    if (ready()) return true;
    const double left = limitSeconds - (ravot::MonotonicSeconds() - start);
    if (left <= 0) return false;
    ravot::SleepUntilInput(left < 0.010 ? left : 0.010);
  }
}

struct Cpu {
  double process, server;
};

template <class Wait>
Cpu CpuOfWaits(Wait wait, int rounds) {
  const double before = ProcessCpuSeconds(), serverBefore = WineserverCpuSeconds();
  for (int i = 0; i < rounds; ++i) wait();
  return {(ProcessCpuSeconds() - before) / rounds, (WineserverCpuSeconds() - serverBefore) / rounds};
}

struct Delays {
  double median, worst;
};

// The stand-in opens the window a little later each time; the wait notes when
// it returned, the stand-in when it began to create the window's child.
template <class WaitFor>
Delays DelaysOfDetection(testkit::Driver& client, WaitFor waitFor, int times) {
  HWND mdi = ravot::FindClientMdiArea();
  std::vector<double> delays;
  for (int i = 0; i < times; ++i) {
    client.Command(
        {"openlater", std::to_string(30 + (i * 37) % 120), "late" + std::to_string(i), "Late Window", "RICHCNTL"});
    double found = 0;
    waitFor([&] {
      HWND w = ravot::FindChild(mdi, "AOL Child", L"Late Window");
      if (!ravot::FindChild(w, "RICHCNTL")) return false;
      found = ravot::MonotonicSeconds();
      return true;
    });
    delays.push_back(found - std::stod(client.Command({"openedat"})));
    client.Command({"close", "late" + std::to_string(i)});
  }
  std::sort(delays.begin(), delays.end());
  return {delays[delays.size() / 2], delays.back()};
}

// Above the floor: what the wait itself cost, ours and the wineserver's work for us.
void PrintCpu(const char* name, Cpu c, Cpu floor, double seconds, double passes) {
  const double above = c.process + c.server - floor.server;
  std::printf("%-22s %9.3f %10.3f %12.3f%% %9.0f\n", name, c.process, c.server, 100 * above / seconds, passes);
}

}  // namespace

void RunWindowWaits() {
  testkit::Driver client;
  constexpr double kNever = 10.0;
  constexpr int kRounds = 2;
  HWND mdi = ravot::FindClientMdiArea();
  int passes = 0;
  auto never = [&] {
    ++passes;
    return ravot::FindChild(mdi, "AOL Child", L"Never Comes") != nullptr;
  };

  // What the prefix's other processes (the stand-in, the desktop) cost the
  // wineserver meanwhile: the floor under every figure.
  const Cpu asleep = CpuOfWaits([&] { Sleep(static_cast<DWORD>(kNever * 1000)); }, kRounds);
  passes = 0;
  const Cpu pollOnly = CpuOfWaits([&] { PollOnlyWaitFor(never, kNever); }, kRounds);
  const double pollOnlyPasses = static_cast<double>(passes) / kRounds;
  passes = 0;
  const Cpu ours = CpuOfWaits([&] { ravot::WaitFor(never, kNever); }, kRounds);
  const double ourPasses = static_cast<double>(passes) / kRounds;
  std::printf("\na %.0f s wait for a client window that never comes (%d rounds, per wait; cpu in ticks of %.0f ms)\n",
              kNever, kRounds, kTickSeconds * 1000);
  std::printf("%-22s %9s %10s %13s %9s\n", "", "ours (s)", "server (s)", "above floor", "passes");
  PrintCpu("asleep (the floor)", asleep, asleep, kNever, 0);
  PrintCpu("poll-only wait", pollOnly, asleep, kNever, pollOnlyPasses);
  PrintCpu("WaitFor", ours, asleep, kNever, ourPasses);
  // A pass costs what the poll-only wait's thousand passes cost, shared out: the
  // WaitFor figure below one tick is estimated from its passes.
  const double perPass = (pollOnly.process + pollOnly.server - asleep.server) / pollOnlyPasses;
  std::printf("one pass costs %.3f ms; WaitFor's passes come to %.3f%% of one core\n", perPass * 1000,
              100 * perPass * ourPasses / kNever);
  std::printf("pass ratio, poll-only / WaitFor: %.0f\n", pollOnlyPasses / ourPasses);

  // The floor of seeing a window that comes: a check after every yield, with
  // no sleep between (the processor given up, to the client, and taken again).
  auto busyWait = [](auto ready) {
    const double start = ravot::MonotonicSeconds();
    for (;;) {
      ravot::YieldToWindows();
      if (ready() || ravot::MonotonicSeconds() - start > 5) return;
      Sleep(0);
    }
  };
  constexpr int kTimes = 50;
  const Delays pollDelays = DelaysOfDetection(
      client, [](auto ready) { PollOnlyWaitFor(ready, 5); }, kTimes);
  const Delays ourDelays = DelaysOfDetection(
      client, [](auto ready) { ravot::WaitFor(ready, 5); }, kTimes);
  const Delays busyDelays = DelaysOfDetection(client, busyWait, kTimes);
  std::printf("\nfrom the stand-in creating the awaited window's last child to the wait returning, %d times\n", kTimes);
  std::printf("%-34s %10.2f ms median %8.2f ms worst\n", "poll-only wait", pollDelays.median * 1000,
              pollDelays.worst * 1000);
  std::printf("%-34s %10.2f ms median %8.2f ms worst\n", "ours: WaitFor", ourDelays.median * 1000,
              ourDelays.worst * 1000);
  std::printf("%-34s %10.2f ms median %8.2f ms worst\n", "floor: a check without a pause", busyDelays.median * 1000,
              busyDelays.worst * 1000);
  std::printf("median ratio, poll-only / WaitFor: %.1f\n", pollDelays.median / std::max(ourDelays.median, 1e-6));
  std::printf("floor wait-late: ours / floor x%.2f\n", ourDelays.median / std::max(busyDelays.median, 1e-6));

  // A wait listens for window events only once its first check has failed: a
  // wait that is over at its first check costs that check, its floor (a yield
  // and the check). The two take turns, 200 waits a round; each keeps its best
  // of five rounds.
  constexpr int kQuick = 200, kQuickRounds = 5;
  auto ready = [&] { return ravot::FindChild(mdi, "AOL Child", L"Never Comes") == nullptr; };
  auto perWait = [&](auto wait) {
    const double start = ravot::MonotonicSeconds();
    for (int i = 0; i < kQuick; ++i) wait();
    return (ravot::MonotonicSeconds() - start) / kQuick;
  };
  double atOnce = 0, check = 0;
  for (int round = 0; round < kQuickRounds; ++round) {
    const double o = perWait([&] { ravot::WaitFor(ready, 1); });
    const double c = perWait([&] {
      ravot::YieldToWindows();
      (void)ready();
    });
    if (round == 0 || o < atOnce) atOnce = o;
    if (round == 0 || c < check) check = c;
  }
  std::printf("\na wait that is over at its first check, best of %d rounds of %d, taking turns\n", kQuickRounds,
              kQuick);
  std::printf("%-34s %10.1f us\n", "ours: WaitFor", atOnce * 1e6);
  std::printf("%-34s %10.1f us\n", "floor: a yield and the check", check * 1e6);
  std::printf("floor wait-at-once: ours / floor x%.2f\n", atOnce / check);

  // A closing program goes free: with a WM_QUIT in the queue a wait ends at
  // its first yield (it once slept on to its end, and before that spun).
  const auto held = [](auto wait) {
    const double start = ravot::MonotonicSeconds();
    wait();
    return ravot::MonotonicSeconds() - start;
  };
  PostQuitMessage(0);
  const double closingSeconds = held([] { ravot::WaitSeconds(2.0); });
  const double closingWindow = held([&] { ravot::WaitFor(never, 2.0); });
  MSG msg;
  PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  std::printf("\nwith a WM_QUIT in the queue: WaitSeconds(2) held the program %.3f ms, WaitFor(never, 2) %.3f ms\n",
              closingSeconds * 1000, closingWindow * 1000);
}

}  // namespace bench
