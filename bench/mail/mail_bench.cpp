// What DeleteDuplicateMail costs: the messages it sends to the client per mail
// and its wall time, beside the literal walk
// (reference_walk.h) on the same 200 mails, with the mails each leaves compared,
// and beside its floor: the selections and presses alone (LB_SETCURSEL and the
// delete icon's click, sent) of the mails it deletes, the least the client must
// be sent for the job, and that floor with every mail read once (both messages
// sent from our thread), the least a walk that must know the mails sends; and
// beside ours' own messages, every one it sent sent again directly from our
// thread, what its checks cost the client without the walk's own work around
// them; then ours and the floors on 1,000 and 5,000 mails, to see them grow
// with the mailbox (the floor's press costs the same at any size).
// Each is measured with the mailbox shown, as a user has it, and hidden, where
// the stand-in does not draw its list after each delete: what is left is the
// walks' own cost and the client's handling of their messages. The reference
// runs once each time (it takes half a minute); ours and the floor take turns,
// each the fastest of five runs (or of RUNS).
//
// The messages sent are counted at this program's calls of the system
// (sent_counter.h). The stand-in's record of what reached its mailbox is shown
// beside them: it holds more, for under Wine a list that receives LB_GETTEXT from
// another process is asked LB_GETTEXTLEN by the system on its own side as well.
//
//   mail_bench.exe [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bench/mail/reference_walk.h"
#include "bench/mail/sent_counter.h"
#include "client/client.h"
#include "mail/mail.h"
#include "testing/driver.h"

namespace {

// One in ten mails repeats an earlier one (same sender and subject, another
// date), at a place chosen by a fixed sequence, so every run has the same mails.
std::vector<std::string> Mailbox(int count) {
  const int repeats = count / 10;
  std::vector<std::string> mails;
  unsigned seed = 12345;
  auto next = [&seed](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  for (int i = 0; i < count - repeats; ++i)
    mails.push_back("06/01/99\tSender" + std::to_string(i % 97) + "\tSubject number " + std::to_string(i));
  for (int r = 0; r < repeats; ++r) {
    const unsigned original = next(static_cast<unsigned>(mails.size()));
    std::string repeat = mails[original];
    repeat.replace(0, 8, "07/01/99");
    const unsigned place = original + 1 + next(static_cast<unsigned>(mails.size() - original));
    mails.insert(mails.begin() + place, repeat);
  }
  return mails;
}

struct Run {
  size_t messages = 0;  // sent
  size_t received = 0;  // in the stand-in's record
  double seconds = 0;
  std::vector<std::string> left;
  std::vector<sent_counter::Sent> sent;  // what was sent, in order
  HWND tree = nullptr, icon = nullptr;   // the mailbox's list and delete icon
};

constexpr size_t kRecordCap = 200000;  // the stand-in keeps this many messages

using Walk = std::function<void(HWND, bool)>;

// The indexes the duplicate walk presses at, in order: each mail that repeats
// an earlier one (sender and subject), at its place once the repeats above it
// are gone. (The bench's mails all have a sender and no NUL.)
std::vector<int> Presses(const std::vector<std::string>& mails) {
  std::set<std::string> seen;
  std::vector<int> presses;
  for (int i = 0; i < static_cast<int>(mails.size()); ++i) {
    const std::string key = mails[i].substr(mails[i].find('\t') + 1);
    if (!seen.insert(key).second) presses.push_back(i - static_cast<int>(presses.size()));
  }
  return presses;
}

bool SendDirectly(HWND window, UINT message, WPARAM wParam) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutA(window, message, wParam, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &answer) != 0;
}

// The floor: the walk's selections and presses alone, sent, at the indexes it
// presses at, to handles found before; `reading`: each mail read first, once,
// both messages sent from this thread (the least a walk that must know the
// mails sends besides).
Walk FloorWalk(const std::vector<std::string>& mails, bool reading = false) {
  return [presses = Presses(mails), count = mails.size(), reading](HWND, bool) {
    HWND mailbox = ravot::LocateMailbox();
    HWND tree = ravot::FindChild(ravot::FindNthChild(ravot::FindChild(mailbox, "_AOL_TabControl"), "_AOL_TabPage", 1),
                                 "_AOL_Tree");
    HWND icon = ravot::FindNthChild(mailbox, "_AOL_Icon", 7);
    for (size_t i = 0; reading && i < count; ++i) {
      DWORD_PTR length = 0, copied = 0;
      SendMessageTimeoutW(tree, LB_GETTEXTLEN, i, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &length);
      std::wstring item(length + 64, L'\0');
      SendMessageTimeoutW(tree, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()), SMTO_NORMAL | SMTO_ABORTIFHUNG,
                          2000, &copied);
    }
    for (int index : presses) {
      SendDirectly(tree, LB_SETCURSEL, static_cast<WPARAM>(index));
      SendDirectly(icon, WM_LBUTTONDOWN, 0);
      SendDirectly(icon, WM_LBUTTONUP, 0);
    }
  };
}

// The messages of a walk that ran (`ours`), every one sent again from this
// thread as it went, to the same windows of a new mailbox: what ours' messages
// cost without the walk's own work around them (its thread beside ours, its
// waits and yields, its comparisons). A mail read is read into a buffer of
// this program's.
Walk MessagesOf(const Run& ours) {
  return [&ours](HWND, bool) {
    HWND mailbox = ravot::LocateMailbox();
    HWND tree = ravot::FindChild(ravot::FindNthChild(ravot::FindChild(mailbox, "_AOL_TabControl"), "_AOL_TabPage", 1),
                                 "_AOL_Tree");
    HWND icon = ravot::FindNthChild(mailbox, "_AOL_Icon", 7);
    std::vector<wchar_t> buffer(1 << 16);
    for (const sent_counter::Sent& m : ours.sent) {
      HWND to = m.window == ours.tree ? tree : m.window == ours.icon ? icon : m.window;
      const LPARAM lParam = m.message == LB_GETTEXT ? reinterpret_cast<LPARAM>(buffer.data()) : m.lParam;
      DWORD_PTR answer = 0;
      if (m.posted)
        PostMessageA(to, m.message, m.wParam, lParam);
      else if (m.wide)
        SendMessageTimeoutW(to, m.message, m.wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &answer);
      else
        SendMessageTimeoutA(to, m.message, m.wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG, 2000, &answer);
    }
  };
}

// One walk on a new mailbox of these mails. Hidden, the mailbox is not drawn
// after each delete: what is left is the walk's own cost and the client's
// handling of the messages.
Run Measure(testkit::Driver& client, const std::vector<std::string>& mails, Walk walk, bool hidden, HWND progress) {
  client.Reset();
  client.Command({"mailbox", "mailbox"});
  std::vector<std::string> words = {"addmails", "mailbox/tree1"};
  for (const auto& mail : mails) words.push_back(standin::Hex(mail));
  client.Command(words);
  if (hidden) {
    HWND mailbox = ravot::LocateMailbox();
    ravot::ConcealWindow(mailbox);
    ravot::WaitFor([&] { return !IsWindowVisible(mailbox); }, 5);
  }
  client.ClearRecord();
  Run run;
  sent_counter::Start();
  const double start = ravot::MonotonicSeconds();
  walk(progress, true);
  run.seconds = ravot::MonotonicSeconds() - start;
  run.messages = sent_counter::Stop();
  run.sent = sent_counter::Counted();
  HWND mailbox = ravot::LocateMailbox();
  run.tree = ravot::FindChild(ravot::FindNthChild(ravot::FindChild(mailbox, "_AOL_TabControl"), "_AOL_TabPage", 1),
                              "_AOL_Tree");
  run.icon = ravot::FindNthChild(mailbox, "_AOL_Icon", 7);
  run.received = std::stoul(client.Command({"mailmessages", "mailbox"}));
  if (run.received >= kRecordCap) std::printf("  (the stand-in's record is full)\n");
  for (const auto& line : standin::SplitWords(client.Command({"mailitems", "mailbox/tree1"}), '\n'))
    if (!line.empty()) run.left.push_back(standin::Unhex(line));
  return run;
}

// Ours and the floor are quick enough to run a few times: the fastest of
// them, so that a moment in which the machine was busy elsewhere does not count.
int g_runs = 5;

double PerMail(const Run& run, size_t mails) { return static_cast<double>(run.messages) / static_cast<double>(mails); }

void Row(const char* what, const Run& run, size_t mails) {
  std::printf("  %-26s %9zu %9.1f %9zu %9.3f %7zu\n", what, run.messages, PerMail(run, mails), run.received,
              run.seconds, run.left.size());
}

// Ours beside its floor, the floor with the reads and ours' own messages sent
// again directly, taking turns, each the fastest of the runs.
struct Side {
  Run ours, floor, withReads, messages;
};
Side OursAndFloor(testkit::Driver& client, const std::vector<std::string>& mails, bool hidden, HWND progress) {
  const Walk floor = FloorWalk(mails), withReads = FloorWalk(mails, true);
  Side best;
  for (int i = 0; i < g_runs; ++i) {
    for (auto [walk, kept] : {std::pair<Walk, Run*>{ravot::DeleteDuplicateMail, &best.ours},
                              {floor, &best.floor},
                              {withReads, &best.withReads}}) {
      Run run = Measure(client, mails, walk, hidden, progress);
      if (i == 0 || run.seconds < kept->seconds) *kept = std::move(run);
    }
    Run run = Measure(client, mails, MessagesOf(best.ours), hidden, progress);
    if (i == 0 || run.seconds < best.messages.seconds) best.messages = std::move(run);
  }
  return best;
}

bool SameLeft(const Side& side) {
  return side.ours.left == side.floor.left && side.ours.left == side.withReads.left &&
         side.ours.left == side.messages.left;
}

void FloorRows(const Side& side, size_t mails) {
  Row("floor: presses alone", side.floor, mails);
  Row("  and every mail read once", side.withReads, mails);
  Row("ours' messages alone, sent", side.messages, mails);
  const size_t presses = mails - side.floor.left.size();
  std::printf(
      "  the floor's press: %.2f ms; ours / floor x%.2f, / floor with the reads x%.2f, / its messages alone "
      "x%.2f%s\n",
      side.floor.seconds * 1000 / presses, side.ours.seconds / side.floor.seconds,
      side.ours.seconds / side.withReads.seconds, side.ours.seconds / side.messages.seconds,
      SameLeft(side) ? "" : "; NOT THE SAME MAILS LEFT");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) g_runs = std::max(1, std::atoi(argv[1]));
  HWND progress =
      CreateWindowExW(0, L"STATIC", L"mail bench", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
  if (!sent_counter::Install()) {
    std::printf("the calls of the system cannot be counted in this build\n");
    return 2;
  }
  testkit::Driver client;
  std::printf("DeleteDuplicateMail against the stand-in's mailbox; messages sent to the client, and received by it\n");
  std::printf("  %-26s %9s %9s %9s %9s %7s\n", "", "messages", "per mail", "received", "seconds", "left");

  const std::vector<std::string> mails = Mailbox(200);
  bool same = true;
  double faster[2] = {0, 0};
  double mostPerMail = 0;
  for (bool hidden : {false, true}) {
    const char* shown = hidden ? "hidden" : "shown";
    std::printf("200 mails, 20 repeated, mailbox %s:\n", shown);
    const Run reference = Measure(client, mails, reference::DeleteDuplicateMail, hidden, progress);
    const Side side = OursAndFloor(client, mails, hidden, progress);
    Row("reference", reference, mails.size());
    Row("ours", side.ours, mails.size());
    FloorRows(side, mails.size());
    same = same && side.ours.left == reference.left && SameLeft(side);
    faster[hidden] = reference.seconds / side.ours.seconds;
    mostPerMail = std::max(mostPerMail, PerMail(side.ours, mails.size()));
    std::printf("  reference / ours: messages x%.1f, time x%.1f; the same mails left: %s\n",
                static_cast<double>(reference.messages) / static_cast<double>(side.ours.messages), faster[hidden],
                side.ours.left == reference.left && SameLeft(side) ? "yes" : "NO");
    std::printf("floor %s: ours / floor x%.2f\n", hidden ? "walk-hidden" : "walk",
                side.ours.seconds / side.floor.seconds);
  }

  double growth[2] = {0, 0}, floorGrowth[2] = {0, 0};
  for (bool hidden : {false, true}) {
    std::printf("ours and the floor, mailbox %s:\n", hidden ? "hidden" : "shown");
    Side grown[2];
    const int sizes[2] = {1000, 5000};
    for (int k = 0; k < 2; ++k) {
      const std::vector<std::string> big = Mailbox(sizes[k]);
      grown[k] = OursAndFloor(client, big, hidden, progress);
      const std::string what = std::to_string(sizes[k]) + " mails, " + std::to_string(sizes[k] / 10) + " repeated";
      Row(what.c_str(), grown[k].ours, big.size());
      FloorRows(grown[k], big.size());
      same = same && SameLeft(grown[k]);
      mostPerMail = std::max(mostPerMail, PerMail(grown[k].ours, big.size()));
    }
    growth[hidden] = grown[1].ours.seconds / grown[0].ours.seconds;
    floorGrowth[hidden] = grown[1].floor.seconds / grown[0].floor.seconds;
    std::printf("  1000 -> 5000 mails (x5): messages x%.2f, time x%.2f; the floor's time x%.2f\n",
                static_cast<double>(grown[1].ours.messages) / static_cast<double>(grown[0].ours.messages),
                growth[hidden], floorGrowth[hidden]);
  }

  std::printf("goals:\n");
  std::printf("  at most 10 messages per mail: %.1f at most, %s\n", mostPerMail, mostPerMail <= 10 ? "met" : "missed");
  std::printf("  at least x100 faster at 200 mails: x%.1f shown, x%.1f hidden, %s\n", faster[0], faster[1],
              faster[1] >= 100 ? (faster[0] >= 100 ? "met" : "met without the drawing") : "missed");
  std::printf("  linear growth from 1000 to 5000 mails: time x%.2f shown, x%.2f hidden (at most x5.5), %s\n", growth[0],
              growth[1], growth[0] <= 5.5 && growth[1] <= 5.5 ? "met" : "missed");
  std::printf("  the same mails deleted by all: %s\n", same ? "yes" : "NO");
  DestroyWindow(progress);
  return same ? 0 : 1;
}
