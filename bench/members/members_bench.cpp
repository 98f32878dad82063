// What the member scan costs, against the stand-in client in its own process:
// messages sent to the client, reads of its memory and own-name window walks,
// counted, beside the least a scan entry by entry can do (one LB_GETCOUNT a
// scan, one LB_GETITEMDATA and two reads an entry, one walk for the own name a
// listing; the listing reads its entries' records in blocks, fewer still),
// and the time an entry takes. Beside our listing, which reads the own name
// once a call, a listing that reads it again for each entry.
// Then the scan behind the listings (records read in blocks) and the scan entry
// by entry (for a visitor that may stop) against the floor, one LB_GETITEMDATA
// and two reads an entry made directly, taking turns, each its best of five.
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/members_bench.exe
#include <windows.h>

#include <algorithm>
#include <cstdint>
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

// A listing that reads the own name again for each entry.
void ListReadingOwnNameEachEntry(HWND listBox) {
  ravot::ScanRoomMembers(kCounted, [&](int, const std::wstring& name) {
    if (name != kCounted.ownScreenName())
      SendMessageW(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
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
      if (r.message == LB_GETITEMDATA)
        ++run.itemData;
      else if (r.message == LB_GETCOUNT)
        ++run.counts;
      else if (r.message != WM_COMMAND)
        ++run.otherMessages;  // a view's own notification aside
    }
    run.reads = Counts::reads;
    run.ownNames = Counts::ownNames;
    if (i == 0 || run.seconds < best.seconds) best = run;
  }
  return best;
}

void Report(const char* what, const Run& run, int entries) {
  std::printf("  %-34s %8.2f %8.2f %6d %6d %9d %10.3f\n", what, double(run.itemData + run.otherMessages) / entries,
              double(run.reads) / entries, run.counts, run.ownNames, run.otherMessages, run.seconds * 1000.0 / entries);
}

// The floor of a scan: the count, then one message and two reads an entry,
// made directly; the names it read.
int FloorScan() {
  HWND list = ravot::FindMemberList();
  DWORD processId = 0;
  GetWindowThreadProcessId(list, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, processId);
  DWORD_PTR count = 0;
  SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &count);
  int named = 0;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    DWORD_PTR item = 0;
    SendMessageTimeoutA(list, LB_GETITEMDATA, i, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &item);
    uint32_t nameRecord = 0;
    char name[ravot::kScreenNameBytes] = {};
    SIZE_T copied = 0;
    ReadProcessMemory(process, reinterpret_cast<LPCVOID>(item + ravot::kNameRecordAddressOffset), &nameRecord, 4,
                      &copied);
    ReadProcessMemory(process, reinterpret_cast<LPCVOID>(static_cast<uintptr_t>(nameRecord) + ravot::kScreenNameOffset),
                      name, sizeof name, &copied);
    named += name[0] != '\0';
  }
  CloseHandle(process);
  return named;
}

// Milliseconds a scan, best of kRuns, the three taking turns.
void TimeScans(int entries) {
  double every = 0, each = 0, floor = 0;
  int everyNamed = 0, eachNamed = 0, floorNamed = 0;
  for (int run = 0; run < kRuns; ++run) {
    auto timed = [&](auto scan, double& best, int& named) {
      const double start = ravot::MonotonicSeconds();
      named = scan();
      const double took = (ravot::MonotonicSeconds() - start) * 1000;
      if (run == 0 || took < best) best = took;
    };
    timed(
        [] {
          int named = 0;
          ravot::ScanEveryRoomMember(ravot::SystemMemberServices(),
                                     [&](int, const std::wstring& n) { named += !n.empty(); });
          return named;
        },
        every, everyNamed);
    timed(
        [] {
          int named = 0;
          ravot::ScanRoomMembers(ravot::SystemMemberServices(), [&](int, const std::wstring& n) {
            named += !n.empty();
            return ravot::ScanStep::Next;
          });
          return named;
        },
        each, eachNamed);
    timed(FloorScan, floor, floorNamed);
  }
  std::printf("  the scans, best of %d each, taking turns (ms a scan; names read)\n", kRuns);
  std::printf("  ours: records in blocks (listings)   %9.2f  %5d\n", every, everyNamed);
  std::printf("  ours: entry by entry                 %9.2f  %5d  x%.2f of the floor\n", each, eachNamed, each / floor);
  std::printf("  floor: a message and two reads each  %9.2f  %5d\n", floor, floorNamed);
  if (entries >= 1000) std::printf("floor member-scan: ours / floor x%.2f\n", every / floor);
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

  std::printf("\n%d entries (%d visited; listed without the own name: %ld, reading it each entry: %ld), best of %d\n",
              entries, visited, static_cast<long>(ours), static_cast<long>(theirs), kRuns);
  std::printf("  %-34s %8s %8s %6s %6s %9s %10s\n", "", "msgs/ent", "reads/en", "COUNT", "walks", "other msg",
              "ms/entry");
  Report("entry by entry, the least", Run{0, entries, 1, 0, 2 * entries, 1}, entries);
  Report("scan", scan, entries);
  Report("ListRoomMembers (own name once)", listing, entries);
  Report("own name read for each entry", described, entries);
  std::printf("  time per entry, own name for each entry / once: %.2f\n", described.seconds / listing.seconds);
  std::printf("  time per entry, listing / scan alone: %.2f\n", listing.seconds / scan.seconds);
  TimeScans(entries);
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
