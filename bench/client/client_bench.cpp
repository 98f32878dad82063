// What a chat line and an instant message cost beside their floors, side by
// side in one run, against the stand-in client in its own process:
//  - PostChatLine against its two messages (WM_SETTEXT and WM_CHAR 13) sent
//    directly to the room's input box, found beforehand;
//  - SendInstantMessage against its six messages sent directly (the keyword,
//    a space and Enter into the keyword box, the message into the window that
//    opens, a click of its Send icon), looking for the window until it is
//    there and again until it is gone with no pause but giving the processor
//    up between looks.
// Ours and the floor take turns, a run of several each, each run on a client
// set up afresh; each keeps its best run of five.
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/client_bench.exe
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>

#include "client/client.h"
#include "im/im.h"
#include "testing/driver.h"

namespace {

constexpr int kRuns = 5;

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &answer) != 0;
}

// The best of kRuns runs of `times` calls each, ours and the floor taking
// turns, in ms a call. Before each run the client is set up afresh
// (untimed), so that neither meets a room grown by the other's lines.
struct Pair {
  double ours = 0, floor = 0;
};
Pair Best(int times, const std::function<void()>& setUp, const std::function<void()>& ours,
          const std::function<void()>& floor) {
  Pair best;
  for (int run = 0; run < kRuns; ++run) {
    for (auto [call, kept] : {std::pair{&ours, &best.ours}, std::pair{&floor, &best.floor}}) {
      setUp();
      const double start = ravot::MonotonicSeconds();
      for (int i = 0; i < times; ++i) (*call)();
      const double took = (ravot::MonotonicSeconds() - start) * 1000 / times;
      if (run == 0 || took < *kept) *kept = took;
    }
  }
  return best;
}

void Row(const char* name, const char* ours, const char* floor, const Pair& p, const std::string& check) {
  std::printf("  ours: %-36s %9.2f ms\n", ours, p.ours);
  std::printf("  floor: %-35s %9.2f ms   %s\n", floor, p.floor, check.c_str());
  std::printf("floor %s: ours / floor x%.2f\n", name, p.ours / p.floor);
}

void ChatLine(testkit::Driver& client) {
  constexpr int kLines = 20;
  HWND input = nullptr;
  size_t said = 0;
  auto setUp = [&] {
    if (input) said += client.Said("Lobby").size();
    client.Reset();
    client.OpenRoom("Lobby");
    input = client.Window("room:Lobby/input");
  };
  const std::wstring line = L"\u00B7 r\u00F8vat idle \u00B7 a line of the benchmark";
  const std::string bytes = ravot::ToWindows1252(line);
  const Pair p = Best(
      kLines, setUp, [&] { ravot::PostChatLine(line); },
      [&] {
        Send(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
        Send(input, WM_CHAR, 13);
      });
  said += client.Said("Lobby").size();
  std::printf("PostChatLine, a line of %zu characters, best of %d runs of %d lines each, taking turns\n", line.size(),
              kRuns, kLines);
  Row("chat-line", "PostChatLine", "WM_SETTEXT and WM_CHAR 13 sent", p,
      said == 2u * kRuns * kLines ? "every line said" : "LINES MISSING: " + std::to_string(said));
}

// The floor of an instant message: its messages, and looks for the window
// with no pause between them but for giving the processor up (to the client).
void InstantMessageFloor(HWND keywordBox, HWND mdi, const std::string& keyword, const std::string& message) {
  Send(keywordBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(keyword.c_str()));
  Send(keywordBox, WM_CHAR, 32);
  Send(keywordBox, WM_CHAR, 13);
  HWND window = nullptr, box = nullptr, icon = nullptr;
  const double start = ravot::MonotonicSeconds();
  while (!(window && box && icon) && ravot::MonotonicSeconds() - start < 5) {
    window = FindWindowExA(mdi, nullptr, "AOL Child", "Send Instant Message");
    box = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    icon = ravot::FindNthChild(window, "_AOL_Icon", 9);
    if (!(window && box && icon)) Sleep(0);
  }
  Send(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(message.c_str()));
  Send(icon, WM_LBUTTONDOWN, 0);
  Send(icon, WM_LBUTTONUP, 0);
  while (IsWindow(window) && ravot::MonotonicSeconds() - start < 5) Sleep(0);
}

void InstantMessage(testkit::Driver& client) {
  constexpr int kIms = 5;
  client.Reset();
  HWND keywordBox = ravot::FindChild(ravot::FindChild(ravot::FindClientToolbar(), "_AOL_Combobox"), "Edit");
  HWND mdi = ravot::FindClientMdiArea();
  const Pair p = Best(
      kIms, [] {}, [] { ravot::SendInstantMessage(L"Pal One", L"back in five"); },
      [&] { InstantMessageFloor(keywordBox, mdi, "aol://9293:Pal One", "back in five"); });
  const size_t sent = client.SentIms().size();
  std::printf("\nSendInstantMessage, best of %d runs of %d messages each, taking turns\n", kRuns, kIms);
  Row("instant-message", "SendInstantMessage", "its six messages sent, looking between", p,
      sent == 2u * kRuns * kIms ? "every message sent" : "MESSAGES MISSING: " + std::to_string(sent));
}

}  // namespace

int main() {
  testkit::Driver client;
  ChatLine(client);
  InstantMessage(client);
  return 0;
}
