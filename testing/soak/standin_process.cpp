#include "testing/soak/standin_process.h"

#include <sstream>

#include "core/text_convert.h"
#include "standin/chaos.h"
#include "standin/protocol.h"

namespace soak {

namespace {

// What the window system itself sends the client's windows when the active
// window or the focus changes on the desktop (a window of any program comes or
// goes): never a message of the library's, so not counted as one.
bool IsActivationMessage(unsigned m) {
  switch (m) {
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ACTIVATEAPP:
    case WM_NCACTIVATE:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY: return true;
    default: return false;
  }
}

// The list of a deletion: `count` mails in hexadecimal, separated by commas
// (one empty mail is an empty field, as none is).
std::vector<std::wstring> MailsFromHex(int count, const std::string& list) {
  std::vector<std::wstring> mails;
  if (count == 0) return mails;
  for (const std::string& hex : standin::SplitWords(list, ','))
    mails.push_back(ravot::FromWindows1252(standin::Unhex(hex)));
  // A count above zero with an empty field means one mail without text: count 1 and "" give one
  // empty string, not an empty list.
  if (mails.empty()) mails.emplace_back();
  return mails;
}

BOOL CALLBACK AddWindow(HWND w, LPARAM lp) {
  auto* found = reinterpret_cast<std::vector<HWND>*>(lp);
  char cls[64] = {};
  GetClassNameA(w, cls, sizeof cls);
  // The stand-in's own machinery is no window of the client.
  if (lstrcmpiA(cls, "RavotStandinControl") == 0 || lstrcmpiA(cls, "RavotStandinAside") == 0) return TRUE;
  found->push_back(w);
  return TRUE;
}

struct Search {
  DWORD processId;
  std::vector<HWND>* found;
};

BOOL CALLBACK AddTopWindow(HWND w, LPARAM lp) {
  auto* search = reinterpret_cast<Search*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != search->processId) return TRUE;
  // The size tells whether AddWindow took the window. One it skipped keeps its children out too;
  // for the others EnumChildWindows reaches all descendants, so AddWindow needn't recurse.
  const size_t before = search->found->size();
  AddWindow(w, reinterpret_cast<LPARAM>(search->found));
  if (search->found->size() > before) EnumChildWindows(w, AddWindow, reinterpret_cast<LPARAM>(search->found));
  return TRUE;
}

}  // namespace

StandinProcess::StandinProcess(unsigned seed, int sendMilliseconds) : seed_(seed), sendMs_(sendMilliseconds) {
  Start("start");
}

void StandinProcess::Start(const std::string& why) {
  // The first start counts as well, under "start", and a start that fails has already been
  // counted.
  ++starts_[why];
  driver_.reset();  // ends the one before, if it still runs
  driver_ = std::make_unique<testkit::Driver>(std::vector<std::string>{"--no-room"});
  driver_->Command({"chaos", "start", std::to_string(seed_), std::to_string(sendMs_)});
}

void StandinProcess::Restart() { Start("ended by the soak"); }

StandinProcess::Sizes StandinProcess::Step(unsigned call) {
  // An exception in rounds 0 to 3 starts a new client and asks again for the same call; from round
  // 4 on it goes to the caller, as does one thrown by Start inside the handler.
  for (int attempt = 0;; ++attempt) {
    try {
      if (!driver_->Running()) Start("ended itself");
      Sizes sizes;
      bool broken = false;
      std::istringstream answer(driver_->Command({"chaos", "step", std::to_string(call)}));
      for (std::string word; answer >> word;) {
        if (word == standin::chaos::kSizeMembers)
          answer >> sizes.members;
        else if (word == standin::chaos::kSizeMails)
          answer >> sizes.mails;
        else if (word == standin::chaos::kBroken)
          broken = true;
      }
      // Sizes from a broken client are dropped, since the new one has a world of its own.
      if (!broken) return sizes;
      Start("broken");
    } catch (const std::exception&) {
      if (attempt > 3) throw;
      Start("not answering");
    }
  }
}

ClientReport StandinProcess::Report() {
  ClientReport report;
  try {
    if (!driver_->Running()) {
      report.ended = true;
      return report;
    }
    for (const std::string& line : standin::SplitWords(driver_->Command({"chaos", "report"}), '\n')) {
      std::istringstream in(line);
      std::string word;
      in >> word;
      if (word == "met") {
        std::string kind;
        int n = 0;
        in >> kind >> n;
        report.met[kind] += n;
      } else if (word == "deleted") {
        // Skips the seven letters of "deleted" and one separator. What follows is either "lost"
        // and a number, or the tag, the index and the count of mails, with their hexadecimal list
        // as a fourth field that may be absent.
        const auto fields = standin::SplitWords(line.substr(8));
        if (fields.size() >= 2 && fields[0] == "lost") {
          report.deletionsLost += std::stoi(fields[1]);
        } else if (fields.size() >= 3) {
          report.deletions.push_back({fields[0], std::stoi(fields[1]),
                                      MailsFromHex(std::stoi(fields[2]), fields.size() > 3 ? fields[3] : "")});
        }
      } else if (word == "changed") {
        std::string tree;
        in >> tree;
        report.listsChanged.push_back(tree);
      } else if (word == "got") {
        std::string list;
        in >> list;
        if (!list.empty())
          for (const std::string& hex : standin::SplitWords(list, ',')) {
            const auto m = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
            if (!IsActivationMessage(m)) report.received.push_back(m);
          }
      }
    }
  } catch (const std::exception&) {
    // What was parsed before the failure stays in the report. A client that runs but didn't answer
    // properly is not reported as ended.
    report.ended = !driver_->Running();
  }
  return report;
}

bool StandinProcess::Owns(HWND window) const {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  // Without the test of pid, a dead window (pid left at 0) would match a missing driver, whose
  // ProcessId is 0.
  return window && pid && pid == ProcessId();
}

std::vector<HWND> StandinProcess::Windows() const {
  std::vector<HWND> found;
  Search search{ProcessId(), &found};
  if (search.processId) EnumWindows(AddTopWindow, reinterpret_cast<LPARAM>(&search));
  return found;
}

}  // namespace soak
