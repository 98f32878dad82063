// What one list item read costs against the stand-in client in its own
// process, side by side in one run: the library's read (both of its messages
// made by a thread beside ours, so that a client busy after answering
// LB_GETTEXTLEN cannot hold us past the send limit) and its floor, the same
// two messages sent from our own thread. The two take turns, a round of 20
// items each, so that a moment in which the machine is busy elsewhere falls on
// both alike; each keeps its best round.
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/list_reads_bench.exe
#include <windows.h>

#include <cstdio>
#include <string>

#include "client/client.h"
#include "testing/driver.h"

namespace {

constexpr int kItems = 200;
constexpr int kRoundItems = 20;
constexpr int kRounds = 50;

// The floor: the length, then the item, both sent from this thread.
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

struct Best {
  double microseconds = 0;  // an item, in the best round
  bool whole = true;        // every item came back as it is
};

// One round of `read` over kRoundItems items from `first`, kept when it is the best.
template <class Read>
void Round(HWND list, Read read, int first, Best& best, bool firstRound) {
  const double start = ravot::MonotonicSeconds();
  for (int i = first; i < first + kRoundItems; ++i)
    if (read(list, i) != L"member " + std::to_wstring(i)) best.whole = false;
  const double took = (ravot::MonotonicSeconds() - start) * 1e6 / kRoundItems;
  if (firstRound || took < best.microseconds) best.microseconds = took;
}

}  // namespace

int main() {
  testkit::Driver client;
  client.OpenRoom("Lobby");
  for (int i = 0; i < kItems; ++i) client.AddItem("room:Lobby/list", "member " + std::to_string(i));
  HWND list = client.Window("room:Lobby/list");
  Best ours, floor;
  for (int round = 0; round < kRounds; ++round) {
    const int first = (round * kRoundItems) % kItems;
    Round(list, ravot::ReadListItemTextAt, first, ours, round == 0);
    Round(list, ReadOnOurThread, first, floor, round == 0);
  }
  std::printf("A list item read, %d items of %d, best of %d rounds each, taking turns (microseconds an item)\n",
              kRoundItems, kItems, kRounds);
  std::printf("  ours: beside our thread             %9.1f  %s\n", ours.microseconds,
              ours.whole ? "every item" : "ITEMS WRONG");
  std::printf("  floor: both messages on our thread  %9.1f  %s\n", floor.microseconds,
              floor.whole ? "every item" : "ITEMS WRONG");
  std::printf("floor item-read: ours / floor x%.2f\n", ours.microseconds / floor.microseconds);
  return ours.whole && floor.whole ? 0 : 1;
}
