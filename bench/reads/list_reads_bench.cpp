// What one list item read costs against the stand-in client in its own
// process, side by side in one run: the library's read (its LB_GETTEXT made by
// a thread beside ours, so that a client busy after answering LB_GETTEXTLEN
// cannot hold us past the send limit) and the read as it was (both messages
// sent from our own thread). Best of a few rounds over a list of 200 items.
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/list_reads_bench.exe
#include <windows.h>

#include <cstdio>
#include <string>

#include "client/client.h"
#include "testing/driver.h"

namespace {

constexpr int kItems = 200;
constexpr int kRounds = 5;

// The read as it was: the length, then the item, both sent from this thread.
std::wstring ReadOnOurThread(HWND list, int index) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(list, LB_GETTEXTLEN, index, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &length)) return {};
  std::wstring item(length + 64, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(item.data()),
                           SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &copied))
    return {};
  item.resize(copied < item.size() ? copied : 0);
  return item;
}

// Microseconds an item, the best of kRounds rounds over the whole list, and
// whether every item came back as it is.
template <class Read>
double MicrosecondsAnItem(HWND list, Read read, bool& whole) {
  double best = 0;
  whole = true;
  for (int round = 0; round < kRounds; ++round) {
    const double start = ravot::MonotonicSeconds();
    for (int i = 0; i < kItems; ++i)
      if (read(list, i) != L"member " + std::to_wstring(i)) whole = false;
    const double took = (ravot::MonotonicSeconds() - start) * 1e6 / kItems;
    if (round == 0 || took < best) best = took;
  }
  return best;
}

}  // namespace

int main() {
  testkit::Driver client;
  client.OpenRoom("Lobby");
  for (int i = 0; i < kItems; ++i) client.AddItem("room:Lobby/list", "member " + std::to_string(i));
  HWND list = client.Window("room:Lobby/list");
  bool besideWhole = false, ownWhole = false;
  const double beside = MicrosecondsAnItem(list, ravot::ReadListItemTextAt, besideWhole);
  const double own = MicrosecondsAnItem(list, ReadOnOurThread, ownWhole);
  std::printf("A list item read, %d items, best of %d rounds (microseconds an item)\n", kItems, kRounds);
  std::printf("  beside our thread (the library)   %9.1f  %s\n", beside, besideWhole ? "every item" : "ITEMS WRONG");
  std::printf("  on our thread (as it was)         %9.1f  %s\n", own, ownWhole ? "every item" : "ITEMS WRONG");
  std::printf("  beside / own: x%.2f\n", beside / own);
  return besideWhole && ownWhole ? 0 : 1;
}
