// What the soak asserts, for every call:
//   - the soak process never crashes and never ends (a crash is reported with
//     the call it happened in; scripts/soak.sh tells of a soak that ended);
//   - the call returns within its stated bound (bounds.h) plus a second;
//   - the soak window's timer keeps ticking: no gap longer than a quarter of a
//     second, or the popup-menu limit and a quarter of a second in a call that
//     waits for a popup menu (that wait does not yield);
//   - nothing reaches the decoy's windows, and a window answered is the
//     client's or 0;
//   - no mail is deleted that the call's rule does not pick from the list as it
//     was at that press (mail_rules.h);
//   - the header's rules: an invalid argument gives the "not found" answer and
//     nothing reaches the client; a size of 0 changes nothing in the client; a
//     text out is written within its buffer and ended by a NUL;
// and over the run, the soak's open handles and GDI objects do not grow.
#include "testing/soak/soak.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <set>
#include <stdexcept>

#include "core/clock.h"
#include "core/wait.h"
#include "dll/ravot.h"
#include "standin/chaos.h"
#include "testing/driver.h"
#include "testing/soak/arguments.h"
#include "testing/soak/bounds.h"
#include "testing/soak/call_table.h"
#include "testing/soak/standin_process.h"
#include "testing/soak/decoy.h"
#include "testing/soak/mail_rules.h"
#include "testing/soak/caller_windows.h"
#include "testing/soak/resources.h"
#include "testing/soak/sandbox_folder.h"

namespace soak {

namespace {

constexpr double kSlackSeconds = 1.0;
constexpr double kLongestGap = 0.25;
constexpr double kPopupMenuSeconds = RAVOT_POPUP_MENU_LIMIT / 1000.0;
// Now and then the soak ends the client and starts it again.
constexpr unsigned kRestartOneIn = 400;
constexpr unsigned kRestoreFilesEvery = 100;
constexpr unsigned kProgressEvery = 1000;
// The counts at the start are taken once the first calls have made what the
// system makes once (its sound and profile services, fonts, caches).
constexpr unsigned kMostWarmUpCalls = 200;
// Handles and GDI objects that may come and go with the system's own doings
// (a thread of its sound services, a cache) without being held by a call.
constexpr int kCountSlack = 8;
constexpr double kSoundSettleSeconds = 1.0;
constexpr size_t kGoneWindowsKept = 256;
// The header's wording of the one function that acts on the client for its
// text: its size 0 answers the maximum and does nothing.
constexpr char kActingTextWords[] = "size 0 only answers";
constexpr char kClientSection[] = "Window primitives and waiting";
// A function to call from such a handler: the system moves the window until
// the button is released, so the soak releases it (it posts the release first).
constexpr char kButtonDownWords[] = "mouse-button-down handler";

// What the crash filter tells.
unsigned g_seed = 0;
std::string g_call;

LONG WINAPI Crashed(EXCEPTION_POINTERS* e) {
  std::printf("violation: seed %u: the soak crashed (exception 0x%08lX at %p) in call %s\n", g_seed,
              static_cast<unsigned long>(e->ExceptionRecord->ExceptionCode), e->ExceptionRecord->ExceptionAddress,
              g_call.c_str());
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

// A file that holds the call being made.
class Journal {
 public:
  explicit Journal(const std::wstring& path) {
    if (!path.empty())
      file_ = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
  }
  ~Journal() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  void Write(const std::string& line) {
    if (file_ == INVALID_HANDLE_VALUE) return;
    SetFilePointer(file_, 0, nullptr, FILE_BEGIN);
    DWORD written = 0;
    WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    SetEndOfFile(file_);
  }

 private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
};

bool IsQuestion(unsigned m) {
  switch (m) {
    case WM_GETTEXTLENGTH:
    case WM_GETTEXT:
    case LB_GETCOUNT:
    case LB_GETTEXTLEN:
    case LB_GETTEXT:
    case LB_GETITEMDATA:
    case LB_GETCURSEL:
    case BM_GETCHECK: return true;
    default: return false;
  }
}

std::string Hex(unsigned m) {
  char text[12];
  std::snprintf(text, sizeof text, "0x%04X", m);
  return text;
}

// The first few messages, for the report.
std::string Hexes(const std::vector<unsigned>& messages) {
  constexpr size_t kShown = 8;
  std::string text;
  for (size_t i = 0; i < messages.size() && i < kShown; ++i) text += (i ? "," : "") + Hex(messages[i]);
  return messages.size() > kShown ? text + ",..." : text;
}

Counts Count() {
  Counts c;
  c.nextHandle = NextHandle();
  c.handles = CountHandles();
  c.handlesByType = CountHandlesByType();
  c.gdiObjects = CountGdiObjects();
  return c;
}

// ravot.dll, loaded by its full path.
class Library {
 public:
  explicit Library(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {
    if (!module_) throw std::runtime_error("cannot load ravot.dll beside the soak");
  }
  ~Library() { FreeLibrary(module_); }
  FARPROC Find(const char* name) const { return GetProcAddress(module_, name); }
  template <class Proc>
  Proc Get(const char* name) const {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(Find(name)));
  }

 private:
  HMODULE module_;
};

struct Callable {
  const Export* entry;
  FARPROC address;
  Bound bound;
  bool actingText;
  bool clientPrimitive;
  bool buttonDown;
};

class Soak {
 public:
  Soak(const Settings& settings, Report& report)
      : settings_(settings),
        report_(report),
        decoy_(settings.seed),
        library_(testkit::ProgramBeside(L"ravot.dll")),
        journal_(settings.journal) {
    for (size_t i = 0; i < ExportCount(); ++i) {
      const Export& e = ExportsBegin()[i];
      const FARPROC address = library_.Find(e.name);
      if (!address) throw std::runtime_error(std::string("ravot.dll does not export ") + e.name);
      const ReadBound read = BoundOf(e.comment);
      if (!read.error.empty()) throw std::runtime_error(std::string("ravot.h: ") + e.name + ": " + read.error);
      const std::string comment = e.comment;
      callables_.push_back({&e, address, read.bound, comment.find(kActingTextWords) != std::string::npos,
                            std::string(e.section) == kClientSection,
                            comment.find(kButtonDownWords) != std::string::npos});
    }
    setClientWindowLimit_ = library_.Get<SetClientWindowLimitProc>("SetClientWindowLimit");
    setSendLimit_ = library_.Get<SetSendLimitProc>("SetSendLimit");
    readClientWindowLimit_ = library_.Get<ReadClientWindowLimitProc>("ReadClientWindowLimit");
    readSendLimit_ = library_.Get<ReadSendLimitProc>("ReadSendLimit");
    if (!setClientWindowLimit_(settings.clientWindowMs) || !setSendLimit_(settings.sendMs))
      throw std::runtime_error("the soak's limits are outside their bounds");
    limits_ = {settings.clientWindowMs / 1000.0, settings.sendMs / 1000.0, kPopupMenuSeconds};
    for (size_t i = 0; i < callables_.size(); ++i)
      if (settings.only.empty() ||
          std::find(settings.only.begin(), settings.only.end(), callables_[i].entry->name) != settings.only.end())
        chosen_.push_back(i);
    if (chosen_.empty()) throw std::runtime_error("no export of those named");
    client_ = std::make_unique<StandinProcess>(settings.seed, settings.sendMs);
  }

  void Run() {
    const double start = ravot::MonotonicSeconds();
    const unsigned warmUp = std::min(kMostWarmUpCalls, settings_.calls / 5);
    report_.warmUpCalls = warmUp;
    if (warmUp == 0) report_.start = Count();
    LoadSoundServices();
    decoy_.Take();
    handles_ = CountHandles();
    for (unsigned n = 0; n < settings_.calls; ++n) {
      OneCall(settings_.firstCall + n);
      if (n + 1 == warmUp) report_.start = Count();
      if ((n + 1) % kRestoreFilesEvery == 0) folder_.Restore();
      if ((n + 1) % kProgressEvery == 0) {
        std::fprintf(stderr, "soak: %u of %u calls, %zu violations, %.0f s\n", n + 1, settings_.calls,
                     report_.violations.size(), ravot::MonotonicSeconds() - start);
        std::fflush(stderr);
      }
    }
    report_.end = Count();
    report_.seconds = ravot::MonotonicSeconds() - start;
    report_.decoysShown = decoy_.Shown();
    report_.clientStarts = client_->Starts();
    if (report_.end.handles > report_.start.handles + kCountSlack)
      report_.Violation({settings_.firstCall + settings_.calls, "the whole run"},
                        "open handles grew from " + std::to_string(report_.start.handles) + " to " +
                            std::to_string(report_.end.handles));
    if (report_.end.gdiObjects > report_.start.gdiObjects + kCountSlack)
      report_.Violation({settings_.firstCall + settings_.calls, "the whole run"},
                        "GDI objects grew from " + std::to_string(report_.start.gdiObjects) + " to " +
                            std::to_string(report_.end.gdiObjects));
  }

 private:
  // The first sound played loads the system's audio driver, which keeps its
  // threads, events and registry keys for the rest of the process: a soak whose
  // warm-up drew no sound call would count them as grown. So the library plays
  // the soak's wave file once, both ways, before anything is counted.
  void LoadSoundServices() {
    using PathProc = void(__stdcall*)(const wchar_t*);
    const std::wstring sound = folder_.Sound();
    for (const char* name : {"StartSoundFile", "StartMediaFile", "HaltMediaFile"})
      if (const auto call = library_.Get<PathProc>(name)) call(sound.c_str());
    // The wave lasts a tenth of a second; the thread that plays it has loaded
    // the driver well within a second.
    ravot::WaitSeconds(kSoundSettleSeconds);
  }

  World TheWorld(const StandinProcess::Sizes& sizes) {
    World world;
    world.clientWindows = client_->Windows();
    for (HWND w : world.clientWindows)
      if (seen_.insert(w).second) {
        seenInOrder_.push_back(w);
        if (seenInOrder_.size() > kGoneWindowsKept) {
          seen_.erase(seenInOrder_.front());
          seenInOrder_.pop_front();
        }
      }
    for (HWND w : seenInOrder_)
      if (!IsWindow(w)) world.goneWindows.push_back(w);
    world.own = &own_;
    world.folder = &folder_;
    world.members = sizes.members;
    world.mails = sizes.mails;
    return world;
  }

  void OneCall(unsigned number) {
    std::seed_seq seeds{settings_.seed, number};
    std::mt19937 random(seeds);
    if (std::uniform_int_distribution<unsigned>(0, kRestartOneIn - 1)(random) == 0) client_->Restart();
    const StandinProcess::Sizes sizes = client_->Step(number);
    const World world = TheWorld(sizes);
    const Callable& c = callables_[chosen_[std::uniform_int_distribution<size_t>(0, chosen_.size() - 1)(random)]];
    Arguments arguments(c.entry->name, random, world, [&](const std::string& call) {
      g_call = std::to_string(number) + " " + call;
      journal_.Write("seed " + std::to_string(settings_.seed) + " call " + g_call + "\n");
    });
    if (c.buttonDown) PostMessageW(own_.Main(), WM_LBUTTONUP, 0, 0);
    const int gdiBefore = CountGdiObjects();
    const std::uintptr_t nextBefore = NextHandle();
    const Answer answer = c.entry->call(c.address, arguments);
    report_.gdiByOperation[c.entry->name] += CountGdiObjects() - gdiBefore;
    // Counting the open handles costs a tenth of a second: they are counted
    // again only when the lowest free slot moved, as a handle opened or closed
    // moves it (mostly), and what changed is put down to the call.
    if (NextHandle() != nextBefore) {
      const int now = CountHandles();
      report_.handlesByOperation[c.entry->name] += now - handles_;
      handles_ = now;
    }
    const ClientReport client = client_->Report();
    const CallRef at{number, arguments.Description()};
    ++report_.callsByOperation[c.entry->name];
    for (const auto& [kind, n] : client.met) report_.misbehaviours[kind] += n;
    if (client.ended) ++report_.misbehaviours["client-ended-during-a-call"];

    CheckTime(c, arguments, sizes, static_cast<int>(client.deletions.size()), at);
    CheckAnswer(c, arguments, answer, client, at);
    CheckDeletions(c, arguments, client, at);
    for (const std::string& line : decoy_.Take()) report_.Violation(at, line);
    for (const auto& [kind, w] : arguments.WindowsGiven())
      if (decoy_.IsDecoy(w)) report_.Violation(at, "the soak gave the library its decoy (a fault of the soak)");

    // The soak's limits back, whatever the call set.
    if (readClientWindowLimit_() != settings_.clientWindowMs) setClientWindowLimit_(settings_.clientWindowMs);
    if (readSendLimit_() != settings_.sendMs) setSendLimit_(settings_.sendMs);
    own_.Tidy();
    CallerWindows::Pump();
  }

  void CheckTime(const Callable& c, const Arguments& a, const StandinProcess::Sizes& sizes, int deleted,
                 const CallRef& at) {
    Items items = a.Counted();
    items.deleted = deleted;
    items.members = sizes.members + standin::chaos::kMostGrowth;
    items.mails = sizes.mails + standin::chaos::kMostGrowth;
    const double bound = c.bound.Seconds(limits_, items);
    const double overrun = a.Duration() - bound;
    report_.overrun.Offer(overrun, at, bound);
    if (overrun > kSlackSeconds) {
      char text[160];
      std::snprintf(text, sizeof text, "took %.3f s, %.3f s over its bound of %.3f s", a.Duration(), overrun, bound);
      report_.Violation(at, text);
    }
    const bool menu = c.bound.WaitsForMenu();
    (menu ? report_.menuGap : report_.gap).Offer(a.Gap(), at);
    const double allowed = menu ? kPopupMenuSeconds + kLongestGap : kLongestGap;
    if (a.Gap() > allowed) {
      char text[160];
      std::snprintf(text, sizeof text, "the timer went %.3f s without a tick (at most %.3f s)", a.Gap(), allowed);
      report_.Violation(at, text);
    }
  }

  void CheckAnswer(const Callable& c, const Arguments& a, const Answer& answer, const ClientReport& client,
                   const CallRef& at) {
    for (const std::string& p : a.Problems()) report_.Violation(at, p);
    if (answer.result == Result::Window && answer.value) {
      HWND w = reinterpret_cast<HWND>(static_cast<UINT_PTR>(answer.value));
      if (IsWindow(w) && !client_->Owns(w)) report_.Violation(at, "answered a window outside the client's process");
    }
    if (a.Invalid()) {
      if (answer.result != Result::None && answer.value != 0)
        report_.Violation(at, "an invalid argument answered " + std::to_string(answer.value) + ", not 0");
      if (!client.received.empty())
        report_.Violation(at, "an invalid argument, yet " + std::to_string(client.received.size()) +
                                  " messages reached the client: " + Hexes(client.received));
      return;
    }
    if (!a.SizeZero()) return;
    if (c.actingText) {
      if (answer.value != RAVOT_MAX_CLIENT_TEXT)
        report_.Violation(at, "size 0 answered " + std::to_string(answer.value) + ", not RAVOT_MAX_CLIENT_TEXT");
      if (!client.received.empty())
        report_.Violation(at, "size 0, yet " + std::to_string(client.received.size()) + " messages reached the client");
      return;
    }
    for (unsigned m : client.received)
      if (!IsQuestion(m)) {
        report_.Violation(at, "size 0, yet message " + Hex(m) + " reached the client: it changes the client");
        break;
      }
  }

  void CheckDeletions(const Callable& c, const Arguments& a, const ClientReport& client, const CallRef& at) {
    if (client.deletionsLost)
      report_.Violation(at, std::to_string(client.deletionsLost) + " deletions went unlogged, so unchecked");
    DeletingCall call = DeletingCallOf(c.entry->name);
    if (c.clientPrimitive) call.rule = MailRule::Caller;
    call.screenName = a.ScreenName();
    call.index = a.IndexGiven();
    for (const std::string& list : client.listsChanged)
      if (IsListOf(call.list, list)) call.listChanged = true;
    if (a.Invalid() && !client.deletions.empty()) report_.Violation(at, "an invalid argument, yet a mail was deleted");
    if (call.rule == MailRule::One && client.deletions.size() > 1)
      report_.Violation(at, std::to_string(client.deletions.size()) + " mails deleted, not one");
    for (const Deletion& d : client.deletions)
      if (const auto wrong = WrongDeletion(call, d)) report_.Violation(at, *wrong);
  }

  const Settings& settings_;
  Report& report_;
  SandboxFolder folder_;
  CallerWindows own_;
  Decoy decoy_;
  Library library_;
  Journal journal_;
  std::vector<Callable> callables_;
  std::vector<size_t> chosen_;  // the ones the soak calls
  std::unique_ptr<StandinProcess> client_;
  Limits limits_;
  SetClientWindowLimitProc setClientWindowLimit_ = nullptr;
  SetSendLimitProc setSendLimit_ = nullptr;
  ReadClientWindowLimitProc readClientWindowLimit_ = nullptr;
  ReadSendLimitProc readSendLimit_ = nullptr;
  int handles_ = 0;  // the open handles when last counted
  std::set<HWND> seen_;
  std::deque<HWND> seenInOrder_;
};

}  // namespace

Report RunSoak(const Settings& settings) {
  g_seed = settings.seed;
  SetUnhandledExceptionFilter(Crashed);
  Report report;
  report.seed = settings.seed;
  report.firstCall = settings.firstCall;
  report.calls = settings.calls;
  report.clientWindowMs = settings.clientWindowMs;
  report.sendMs = settings.sendMs;
  report.popupMenuMs = RAVOT_POPUP_MENU_LIMIT;
  Soak soak(settings, report);
  soak.Run();
  return report;
}

}  // namespace soak
