// What the member scan costs, against the stand-in client in its own process:
// messages sent to the client, reads of its memory and own-name window walks,
// counted, beside the least a scan can do (one LB_GETCOUNT a scan, one
// LB_GETITEMDATA and two reads an entry, one walk for the own name a listing),
// and the time an entry takes. Beside our listing, which reads the own name
// once a call, the listing as first described, which reads it for each entry.
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/members_bench.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "members/member_scan.h"
#include "members/members.h"
#include "testing/driver.h"

namespace {

constexpr int kRuns = 5;

struct Counts {
  static inline int opens = 0, reads = 0, ownNames = 0;
  static HANDLE WINAPI Open(DWORD access, BOOL inherit, DWORD processId) {
    ++opens;
    return OpenProcess(access, inherit, processId);
  }
  static BOOL WINAPI Read(HANDLE process, LPCVOID address, LPVOID buffer, SIZE_T size, SIZE_T* copied) {
    ++reads;
    return ReadProcessMemory(process, address, buffer, size, copied);
  }
  static std::wstring OwnName() {
    ++ownNames;
    return ravot::ReadUserScreenName();
  }
  static void Clear() { opens = reads = ownNames = 0; }
};

const ravot::MemberServices kCounted{Counts::Open, Counts::Read, Counts::OwnName};

// The listing as first described: the own name is read again for each entry.
void ListReadingOwnNameEachEntry(HWND listBox) {
  ravot::ScanRoomMembers(kCounted, [&](int, const std::wstring& name) {
    if (name != kCounted.ownScreenName()) SendMessageW(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    return ravot::ScanStep::Next;
  });
}

struct Run {
  double seconds = 0;
  int itemData = 0, counts = 0, otherMessages = 0, reads = 0, ownNames = 0;
};

// One call of `what`, counted, and timed; the best time of kRuns.
template <class What>
Run Measure(testkit::Driver& client, What what) {
  Run best;
  for (int i = 0; i < kRuns; ++i) {
    client.ClearRecord();
    Counts::Clear();
    const double start = ravot::MonotonicSeconds();
    what();
    const double took = ravot::MonotonicSeconds() - start;
    Run run{took};
    for (const auto& r : client.Record()) {
      if (r.message == LB_GETITEMDATA) ++run.itemData;
      else if (r.message == LB_GETCOUNT) ++run.counts;
      else if (r.message != WM_COMMAND) ++run.otherMessages;  // a view's own notification aside
    }
    run.reads = Counts::reads;
    run.ownNames = Counts::ownNames;
    if (i == 0 || run.seconds < best.seconds) best = run;
  }
  return best;
}

void Report(const char* what, const Run& run, int entries) {
  std::printf("  %-34s %8.2f %8.2f %6d %6d %9d %10.3f\n", what, double(run.itemData + run.otherMessages) / entries,
              double(run.reads) / entries, run.counts, run.ownNames, run.otherMessages,
              run.seconds * 1000.0 / entries);
}

void Bench(testkit::Driver& client, int entries) {
  client.Reset();
  client.Command({"welcome"});
  client.OpenRoom("Bench", {"Guest Zop"});
  client.Command({"members", "Bench", std::to_string(entries - 1)});
  HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr);

  int visited = 0;
  const Run scan = Measure(client, [&] {
    visited = 0;
    ravot::ScanRoomMembers(kCounted, [&](int, const std::wstring&) {
      ++visited;
      return ravot::ScanStep::Next;
    });
  });
  const Run listing = Measure(client, [&] {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    ravot::ListRoomMembersThrough(kCounted, list, false);
  });
  const LRESULT ours = SendMessageW(list, LB_GETCOUNT, 0, 0);
  const Run described = Measure(client, [&] {
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    ListReadingOwnNameEachEntry(list);
  });
  const LRESULT theirs = SendMessageW(list, LB_GETCOUNT, 0, 0);
  DestroyWindow(parent);

  std::printf("\n%d entries (%d visited; listed without the own name: %ld, as first described: %ld), best of %d\n",
              entries, visited, static_cast<long>(ours), static_cast<long>(theirs), kRuns);
  std::printf("  %-34s %8s %8s %6s %6s %9s %10s\n", "", "msgs/ent", "reads/en", "COUNT", "walks", "other msg",
              "ms/entry");
  Report("the least possible", Run{0, entries, 1, 0, 2 * entries, 1}, entries);
  Report("scan", scan, entries);
  Report("ListRoomMembers (own name once)", listing, entries);
  Report("own name read for each entry", described, entries);
  std::printf("  time per entry, own name for each entry / once: %.2f\n", described.seconds / listing.seconds);
  std::printf("  time per entry, listing / scan alone: %.2f\n", listing.seconds / scan.seconds);
}

}  // namespace

int main() {
  testkit::Driver client;
  std::printf("The member scan against the stand-in client (messages and reads counted, times per entry)\n");
  std::printf("msgs/ent: messages to the client per entry besides LB_GETCOUNT; COUNT: LB_GETCOUNT per call;\n");
  std::printf("walks: own-name window walks per call (the least: the scan alone needs none, a listing one)\n");
  for (int entries : {23, 1000}) Bench(client, entries);
  return 0;
}
