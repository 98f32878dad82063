// What DeleteDuplicateMail costs: the messages it sends to the client per mail
// and its wall time, beside the walk as it was first described
// (reference_walk.h) on the same 200 mails, with the mails each leaves compared;
// then ours alone on 1,000 and 5,000 mails, to see it grow with the mailbox.
// Each is measured with the mailbox shown, as a user has it, and hidden, where
// the stand-in does not draw its list after each delete: what is left is the
// walks' own cost and the client's handling of their messages. The reference
// runs once each time (it takes half a minute); ours, the fastest of a few runs.
//
// The messages sent are counted at this program's calls of the system
// (sent_counter.h). The stand-in's record of what reached its mailbox is shown
// beside them: it holds more, for under Wine a list that receives LB_GETTEXT from
// another process is asked LB_GETTEXTLEN by the system on its own side as well.
//
//   mail_bench.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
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
};

constexpr size_t kRecordCap = 200000;  // the stand-in keeps this many messages

using Walk = void (*)(HWND, bool);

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
  run.received = std::stoul(client.Command({"mailmessages", "mailbox"}));
  if (run.received >= kRecordCap) std::printf("  (the stand-in's record is full)\n");
  for (const auto& line : standin::SplitWords(client.Command({"mailitems", "mailbox/tree1"}), '\n'))
    if (!line.empty()) run.left.push_back(standin::Unhex(line));
  return run;
}

// Ours is quick enough to run a few times: the fastest of them, so that a
// moment in which the machine was busy elsewhere does not count.
constexpr int kRuns = 5;
Run Fastest(testkit::Driver& client, const std::vector<std::string>& mails, Walk walk, bool hidden, HWND progress) {
  Run best = Measure(client, mails, walk, hidden, progress);
  for (int i = 1; i < kRuns; ++i) {
    Run run = Measure(client, mails, walk, hidden, progress);
    if (run.seconds < best.seconds) best = std::move(run);
  }
  return best;
}

double PerMail(const Run& run, size_t mails) { return static_cast<double>(run.messages) / static_cast<double>(mails); }

void Row(const char* what, const Run& run, size_t mails) {
  std::printf("  %-26s %9zu %9.1f %9zu %9.3f %7zu\n", what, run.messages, PerMail(run, mails), run.received,
              run.seconds, run.left.size());
}

}  // namespace

int main() {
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
    const Run ours = Fastest(client, mails, ravot::DeleteDuplicateMail, hidden, progress);
    Row("reference", reference, mails.size());
    Row("ours", ours, mails.size());
    same = same && ours.left == reference.left;
    faster[hidden] = reference.seconds / ours.seconds;
    mostPerMail = std::max(mostPerMail, PerMail(ours, mails.size()));
    std::printf("  reference / ours: messages x%.1f, time x%.1f; the same mails left: %s\n",
                static_cast<double>(reference.messages) / static_cast<double>(ours.messages), faster[hidden],
                ours.left == reference.left ? "yes" : "NO");
  }

  double growth[2] = {0, 0};
  for (bool hidden : {false, true}) {
    std::printf("ours alone, mailbox %s:\n", hidden ? "hidden" : "shown");
    Run grown[2];
    const int sizes[2] = {1000, 5000};
    for (int k = 0; k < 2; ++k) {
      const std::vector<std::string> big = Mailbox(sizes[k]);
      grown[k] = Fastest(client, big, ravot::DeleteDuplicateMail, hidden, progress);
      const std::string what = std::to_string(sizes[k]) + " mails, " + std::to_string(sizes[k] / 10) + " repeated";
      Row(what.c_str(), grown[k], big.size());
      mostPerMail = std::max(mostPerMail, PerMail(grown[k], big.size()));
    }
    growth[hidden] = grown[1].seconds / grown[0].seconds;
    std::printf("  1000 -> 5000 mails (x5): messages x%.2f, time x%.2f\n",
                static_cast<double>(grown[1].messages) / static_cast<double>(grown[0].messages), growth[hidden]);
  }

  std::printf("goals:\n");
  std::printf("  at most 10 messages per mail: %.1f at most, %s\n", mostPerMail, mostPerMail <= 10 ? "met" : "missed");
  std::printf("  at least x100 faster at 200 mails: x%.1f shown, x%.1f hidden, %s\n", faster[0], faster[1],
              faster[1] >= 100 ? (faster[0] >= 100 ? "met" : "met without the drawing") : "missed");
  std::printf("  linear growth from 1000 to 5000 mails: time x%.2f shown, x%.2f hidden (x5 is linear), %s\n", growth[0],
              growth[1], growth[0] <= 7.5 && growth[1] <= 7.5 ? "met" : "missed");
  std::printf("  the same mails deleted by both: %s\n", same ? "yes" : "NO");
  DestroyWindow(progress);
  return same ? 0 : 1;
}
