// What keeping a person's half-typed text costs, and the gaps it leaves,
// against the stand-in client in its own process. For each box the library
// writes into (the room's input box, the keyword box, a reply box), a line is
// said through the box as a person left it, many times, and the stand-in's
// record tells when each message reached the box. Between two messages the
// client's thread goes back to its queue, where a key of the person's can be
// taken; so each gap is how long (and across how many of our messages) a key
// typed then meets a box that does not hold the person's text:
//   overwritten before  from the read of their text to our line: such a key
//                       is overwritten by our line
//   goes out            from our line to the last key or click that sends it
//                       (for a reply, the client sends it once it gets to the
//                       click in its queue, a little later still): such a key
//                       goes out with our line
//   overwritten after   from the last look at the box to the put-back: such a
//                       key is overwritten by the person's text (one typed
//                       before the last look comes back with it)
//   misplaced           from the put-back to the caret: such a key lands where
//                       the put-back left the caret
// Side by side, the time a call takes with the box left empty (no text to
// keep) and with text in it.
//
//   bash scripts/wine-session.sh build/win build/win/wine-run.sh build/win/bin/typed_text_bench.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "client/client.h"
#include "im/im.h"
#include "testing/driver.h"

namespace {

constexpr int kRounds = 60;
const testkit::Typed kLeft{"wait, what I meant was", 22, 22};

struct Box {
  const char* name;
  std::string view;     // what the client shows of what was sent, emptied before each round
  std::string tag;      // the box
  std::string sendTag;  // the window that gets the last key or click
  UINT sendMessage;     // that key or click
  std::function<void()> say;
};

struct Gap {
  std::vector<double> ms;
  std::vector<int> messages;
  void Add(const std::vector<standin::Received>& record, size_t from, size_t to) {
    ms.push_back((record[to].time - record[from].time) * 1000);
    messages.push_back(static_cast<int>(to - from));
  }
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Most(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The index of the first message of `what` to `tag` at or after `from`.
size_t Find(const std::vector<standin::Received>& record, size_t from, const std::string& tag, UINT what) {
  for (size_t i = from; i < record.size(); ++i)
    if (record[i].tag == tag && record[i].message == what) return i;
  return record.size();
}

// The box as the person left it, the view without what earlier rounds sent
// (a long view slows the client's every line), and no record yet.
void Prepare(testkit::Driver& client, const Box& box, const testkit::Typed& left) {
  if (!box.view.empty()) client.SetText(box.view, "");
  client.SetTyped(box.tag, left);
  client.ClearRecord();
}

double MillisecondsACall(testkit::Driver& client, const Box& box, bool withText) {
  std::vector<double> took;
  for (int i = 0; i < kRounds / 3; ++i) {
    Prepare(client, box, withText ? kLeft : testkit::Typed{});
    const double start = ravot::MonotonicSeconds();
    box.say();
    took.push_back((ravot::MonotonicSeconds() - start) * 1000);
  }
  return Median(took);
}

}  // namespace

int main() {
  testkit::Driver client;
  client.OpenRoom("Lobby");
  client.Command({"conversation", "Pal One"});
  const Box boxes[] = {
      {"room's input box", "room:Lobby/view", "room:Lobby/input", "room:Lobby/input", WM_CHAR,
       [] { ravot::PostChatLine(L"brb"); }},
      {"keyword box", "", "keyword", "keyword", WM_CHAR, [] { ravot::GoToKeyword(L"aol://nowhere"); }},
      {"reply box", "conv1/view", "conv1/reply", "conv1/icon9", WM_LBUTTONUP, [] { ravot::SendImReply(L"brb"); }},
  };
  bool kept = true;
  std::printf(
      "A line said through a box holding a person's text, %d rounds a box (ms: median / most; our "
      "messages in the gap)\n",
      kRounds);
  for (const Box& box : boxes) {
    Gap before, out, after, misplaced, whole;
    for (int round = 0; round < kRounds; ++round) {
      Prepare(client, box, kLeft);
      box.say();
      kept = kept && client.TypedIn(box.tag) == kLeft;
      std::vector<standin::Received> record;
      for (auto& r : client.Record()) {
        if (r.tag == box.tag || r.tag == box.sendTag) record.push_back(std::move(r));
      }
      const size_t first = Find(record, 0, box.tag, WM_GETTEXTLENGTH);
      const size_t read = Find(record, first, box.tag, WM_GETTEXT);
      const size_t line = Find(record, read, box.tag, WM_SETTEXT);
      size_t sent = line;
      for (size_t i = line; i < record.size() && record[i].message != WM_GETTEXTLENGTH; ++i)
        if (record[i].tag == box.sendTag && record[i].message == box.sendMessage) sent = i;
      const size_t back = Find(record, sent, box.tag, WM_SETTEXT);
      const size_t caret = Find(record, back, box.tag, EM_SETSEL);
      if (caret >= record.size()) {
        kept = false;
        continue;
      }
      before.Add(record, read, line);
      out.Add(record, line, sent);
      after.Add(record, back - 1, back);
      misplaced.Add(record, back, caret);
      whole.Add(record, first, caret);
    }
    std::printf("  %s\n", box.name);
    for (const auto& [name, gap] : {std::pair<const char*, const Gap&>{"overwritten before", before},
                                    {"goes out", out},
                                    {"overwritten after", after},
                                    {"misplaced", misplaced},
                                    {"first read to caret", whole}}) {
      std::printf("    %-22s %7.3f / %7.3f   %d messages\n", name, Median(gap.ms), Most(gap.ms),
                  gap.messages.empty() ? 0 : *std::max_element(gap.messages.begin(), gap.messages.end()));
    }
    const double empty = MillisecondsACall(client, box, false), withText = MillisecondsACall(client, box, true);
    std::printf("    a call: box empty %.3f ms, with text %.3f ms: x%.2f\n", empty, withText, withText / empty);
  }
  std::printf("%s\n", kept ? "the person's text came back every time" : "THE PERSON'S TEXT WAS NOT KEPT");
  return kept ? 0 : 1;
}
