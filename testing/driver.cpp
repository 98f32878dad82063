#include "testing/driver.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/text_convert.h"
#include "standin/standin.h"
#include "testing/messages.h"

namespace testkit {

namespace {

constexpr wchar_t kReplyClass[] = L"RavotStandinDriver";
constexpr double kStartSeconds = 30;
constexpr DWORD kAnswerMs = 20000;

LRESULT CALLBACK ReplyProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COPYDATA) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    if (cds->dwData != standin::kReply) return FALSE;
    // The string belongs to the window and is freed in WM_NCDESTROY below. The bytes are copied
    // because WM_COPYDATA data is valid only during the message, and by length, so zero bytes
    // survive.
    auto* answer = reinterpret_cast<std::string*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    answer->assign(static_cast<const char*>(cds->lpData), cds->cbData);
    return TRUE;
  }
  if (m == WM_NCDESTROY) delete reinterpret_cast<std::string*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  return DefWindowProcW(w, m, wp, lp);
}

std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& w : words) line += (line.empty() ? "" : "\t") + w;
  return line;
}

}  // namespace

std::wstring ProgramBeside(const wchar_t* fileName) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  // Adding 1 keeps the last separator. If there is none, npos + 1 wraps to 0 and just the file
  // name is left.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + fileName;
}

Driver::Driver(std::vector<std::string> arguments, StandinPlace place)
    : arguments_(std::move(arguments)), place_(place) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ReplyProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kReplyClass;
  // For a later Driver in the same process the class is already registered; this call then fails
  // and the window is made from the existing class.
  RegisterClassW(&wc);
  replyWindow_ = CreateWindowExW(0, kReplyClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrW(replyWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new std::string));
  Start();
}

Driver::~Driver() {
  // Quit sends a command, which needs the reply window, so that window goes last.
  Quit();
  DestroyWindow(replyWindow_);
}

bool Driver::Owns(HWND window) const {
  DWORD processId = 0;
  const DWORD threadId = GetWindowThreadProcessId(window, &processId);
  return place_ == StandinPlace::OwnThread ? threadId == threadId_ : processId == processId_;
}

HWND Driver::FindOwnWindow(const wchar_t* className, const char* caption) const {
  for (HWND w = FindWindowExW(nullptr, nullptr, className, nullptr); w;
       w = FindWindowExW(nullptr, w, className, nullptr)) {
    if (!Owns(w)) continue;
    char text[64] = {};
    // A null caption accepts the first own window of the class. Otherwise a window without a
    // caption is passed over, as GetWindowTextA returns 0 for it.
    if (!caption || (GetWindowTextA(w, text, sizeof text) && lstrcmpA(text, caption) == 0)) return w;
  }
  return nullptr;
}

// A thread counts as running until Quit joins it. For a process, a wait of 0 ms just asks: its
// handle is signalled once it ends, so a timeout means it still runs.
bool Driver::Running() const {
  if (place_ == StandinPlace::OwnThread) return thread_.joinable();
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

void Driver::Start() {
  if (Running()) return;
  Quit();
  if (place_ == StandinPlace::OwnThread) {
    HANDLE started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this, started] {
      threadId_ = GetCurrentThreadId();
      SetEvent(started);
      std::vector<std::string> args = {"standin"};
      args.insert(args.end(), arguments_.begin(), arguments_.end());
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      standin::RunStandin(standin::ParseArguments(static_cast<int>(argv.size()), argv.data()));
    });
    // threadId_ must be set before the search below, since Owns compares windows with it.
    WaitForSingleObject(started, INFINITE);
    CloseHandle(started);
  } else {
    std::wstring commandLine = L"\"" + ProgramBeside(L"standin-client.exe") + L"\"";
    for (const auto& a : arguments_) commandLine += L" \"" + ravot::FromUtf8(a) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      throw std::runtime_error("cannot start standin-client.exe");
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    processId_ = pi.dwProcessId;
  }
  // Ready when its frame carries its caption, which it sets last.
  const double start = ravot::MonotonicSeconds();
  // Polls every 10 ms until both windows are there, and gives up after 30 seconds, or sooner if
  // the process has ended.
  while (!(control_ = FindOwnWindow(standin::kControlClass, nullptr)) ||
         !FindOwnWindow(L"AOL Frame25", standin::kFrameCaption)) {
    if (place_ == StandinPlace::OwnProcess && !Running())
      throw std::runtime_error("standin-client.exe ended while starting");
    if (ravot::MonotonicSeconds() - start > kStartSeconds) throw std::runtime_error("the stand-in did not get ready");
    Sleep(10);
  }
}

void Driver::Quit() noexcept {
  if (control_ && Running()) {
    try {
      Command({"quit"});
    } catch (...) {
      // Ending anyway.
    }
  }
  control_ = nullptr;
  if (thread_.joinable()) thread_.join();
  if (process_) {
    if (WaitForSingleObject(process_, 10000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
    CloseHandle(process_);
    process_ = nullptr;
  }
}

std::string Driver::Command(const std::vector<std::string>& words) {
  const std::string line = Joined(words);
  if (!control_ || !Running()) {
    DWORD code = 0;
    if (process_) GetExitCodeProcess(process_, &code);
    throw std::runtime_error("the stand-in is not running (exit code " + std::to_string(code) + "): " + line);
  }
  WaitBehindQueue(line);
  auto* answer = reinterpret_cast<std::string*>(GetWindowLongPtrW(replyWindow_, GWLP_USERDATA));
  // Emptied first, so an old answer can't pass for this one.
  answer->clear();
  COPYDATASTRUCT cds{standin::kRequest, static_cast<DWORD>(line.size()), const_cast<char*>(line.data())};
  DWORD_PTR ignored;
  // ReplyProc runs inside this call: with SMTO_NORMAL a waiting thread still handles messages sent
  // to it, so the answer is in place when the call returns.
  if (!SendMessageTimeoutW(control_, WM_COPYDATA, reinterpret_cast<WPARAM>(replyWindow_),
                           reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL, kAnswerMs, &ignored))
    throw std::runtime_error("the stand-in did not answer: " + line);
  if (answer->rfind(standin::kErrorPrefix, 0) == 0) throw std::runtime_error("stand-in: " + line + ": " + *answer);
  return *answer;
}

void Driver::WaitBehindQueue(const std::string& line) {
  // Posted messages are taken in order, so the echo shows that what was posted to the control
  // window's thread earlier came first. The number tells this echo from a late one left by a wait
  // that timed out.
  const WPARAM number = ++markers_;
  if (!PostMessageW(control_, standin::kQueueMarker, number, reinterpret_cast<LPARAM>(replyWindow_)))
    throw std::runtime_error("cannot post to the stand-in: " + line);
  const double start = ravot::MonotonicSeconds();
  for (;;) {
    // Only the marker is taken from our queue: the test's own windows keep
    // their messages for the test's loop. Messages sent to us are handled.
    MSG msg;
    while (PeekMessageW(&msg, replyWindow_, standin::kQueueMarkerOut, standin::kQueueMarkerOut, PM_REMOVE))
      if (msg.wParam == number) return;
    if (place_ == StandinPlace::OwnProcess && !Running())
      throw std::runtime_error("the stand-in ended before it got to: " + line);
    const double left = kAnswerMs / 1000.0 - (ravot::MonotonicSeconds() - start);
    if (left <= 0) throw std::runtime_error("the stand-in did not get through its queue: " + line);
    // Short slices let the checks above run again: with 5 s left the slice is 100 ms, with 0.05 s
    // left about 0.05 * 1000 + 1 = 51 ms. The 1 keeps it from rounding down to 0.
    const DWORD slice = static_cast<DWORD>(left < 0.1 ? left * 1000 + 1 : 100);
    // Wakes early for a posted or sent message, or when the process ends. On a thread there is no
    // process handle, so the count is 0.
    MsgWaitForMultipleObjects(process_ ? 1 : 0, &process_, FALSE, slice, QS_POSTMESSAGE | QS_SENDMESSAGE);
  }
}

void Driver::Reset() { Command({"reset"}); }

void Driver::Hang(DWORD ms) { Command({"hang", std::to_string(ms)}); }

HWND Driver::OpenRoom(const std::string& name, const std::vector<std::string>& members) {
  std::vector<std::string> words = {"room", name};
  words.insert(words.end(), members.begin(), members.end());
  HWND room = standin::ParseHandle(Command(words));
  if (!room) throw std::runtime_error("the stand-in opened no room " + name);
  return room;
}

HWND Driver::Window(const std::string& tag) { return standin::ParseHandle(Command({"window", tag})); }

void Driver::Option(const std::string& name, const std::string& value) { Command({"option", name, value}); }

void Driver::Misbehave(const std::string& tag, const std::string& kind, std::initializer_list<long> numbers) {
  std::vector<std::string> words = {"misbehave", tag, kind};
  for (long n : numbers) words.push_back(std::to_string(n));
  Command(words);
}

namespace {

// With RAVOT_RECORD_LOG naming a file, every record a test reads is added to
// it under the test's name, without what changes from run to run (handles,
// times, numbers, a pointer lParam), so that the records of two versions of
// the code can be compared line by line.
void LogRecord(const std::string& filter, const std::vector<Received>& record) {
  static const char* const path = std::getenv("RAVOT_RECORD_LOG");
  if (!path || !*path) return;
  std::ofstream log(path, std::ios::app | std::ios::binary);
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  log << "== " << (test ? std::string(test->test_suite_name()) + "." + test->name() : "(no test)") << " " << filter
      << "\n";
  for (const Received& r : record) {
    const bool pointer = r.message == WM_SETTEXT || r.message == WM_GETTEXT || r.message == LB_GETTEXT;
    log << r.tag << " " << MessageName(r.message) << " " << std::hex << r.wParam << " "
        << (pointer ? std::string("*") : std::to_string(r.lParam)) << std::dec << " " << standin::Hex(r.text) << "\n";
  }
}

}  // namespace

std::vector<Received> Driver::Record(const std::string& tagPrefix, std::initializer_list<UINT> messages) {
  std::vector<Received> out;
  for (const auto& line : standin::SplitWords(Command({"record"}), '\n')) {
    auto r = standin::ParseReceived(line);
    // Lines that don't parse are dropped. An empty prefix fits any tag; "room:Lobby" keeps
    // "room:Lobby/view" but also "room:Lobby2/view".
    if (!r || r->tag.rfind(tagPrefix, 0) != 0) continue;
    bool wanted = messages.size() == 0;
    for (UINT m : messages) wanted = wanted || m == r->message;
    if (wanted) out.push_back(std::move(*r));
  }
  std::string filter = tagPrefix;
  for (UINT m : messages) filter += " " + MessageName(m);
  LogRecord(filter, out);
  return out;
}

void Driver::ClearRecord() { Command({"clear"}); }

std::string Driver::Text(const std::string& tag) { return standin::Unhex(Command({"text", tag})); }

void Driver::SetText(const std::string& tag, const std::string& bytes) {
  // Tabs separate a command's words, so the bytes go as hex: a raw "A:\ty" would split in two.
  Command({"settext", tag, standin::Hex(bytes)});
}

void Driver::SetTyped(const std::string& tag, const Typed& typed) {
  Command({"settyped", tag, standin::Hex(typed.text), std::to_string(typed.start), std::to_string(typed.end)});
}

Typed Driver::TypedIn(const std::string& tag) {
  const auto f = standin::SplitWords(Command({"typed", tag}));
  if (f.size() < 3) throw std::runtime_error("stand-in: typed " + tag + ": no text and selection");
  return {standin::Unhex(f[0]), std::atoi(f[1].c_str()), std::atoi(f[2].c_str())};
}

void Driver::AddItem(const std::string& tag, const std::string& bytes) {
  Command({"additem", tag, standin::Hex(bytes)});
}

ListPlace Driver::Selection(const std::string& list) {
  const auto words = standin::SplitWords(Command({"selection", list}));
  if (words.size() != 2) throw std::runtime_error("no selection of \"" + list + "\"");
  return {std::stoi(words[0]), std::stoi(words[1])};
}

void Driver::Select(const std::string& list, ListPlace place) {
  Command({"select", list, std::to_string(place.selected), std::to_string(place.top)});
}

std::vector<std::string> Driver::Said(const std::string& room) {
  std::vector<std::string> lines;
  const std::string view = Text("room:" + room + "/view");
  size_t start = 0;
  // With "Guest Zop:\tone\r\nx" the first line ends at 14 and its ":\t" is at 9, so substr(11)
  // gives "one". The next line starts at 16, has no speaker and is kept whole as "x". A final
  // "\r\n" adds no empty line, but an empty line in between is kept.
  while (start < view.size()) {
    size_t end = view.find("\r\n", start);
    if (end == std::string::npos) end = view.size();
    const std::string line = view.substr(start, end - start);
    const size_t speaker = line.find(":\t");
    lines.push_back(speaker == std::string::npos ? line : line.substr(speaker + 2));
    start = end + 2;
  }
  return lines;
}

std::vector<SentIm> Driver::SentIms() {
  std::vector<SentIm> out;
  for (const auto& line : standin::SplitWords(Command({"ims"}), '\n')) {
    if (line.empty()) continue;
    const auto f = standin::SplitWords(line);
    // A missing field becomes an empty text instead of an out-of-range read.
    out.push_back({standin::Unhex(f.empty() ? "" : f[0]), standin::Unhex(f.size() > 1 ? f[1] : "")});
  }
  return out;
}

}  // namespace testkit
