#include "standin/driver.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "standin/protocol.h"

namespace standin {

namespace {

constexpr wchar_t kReplyClass[] = L"RavotStandinDriver";
constexpr DWORD kStartMs = 30000;

LRESULT CALLBACK ReplyProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_COPYDATA) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    if (cds->dwData != kReply) return FALSE;
    auto* answer = reinterpret_cast<std::string*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    // The sender's buffer is valid only while this message is handled, so the bytes are copied, by
    // count and without relying on a terminator.
    answer->assign(static_cast<const char*>(cds->lpData), cds->cbData);
    return TRUE;
  }
  // The window owns the answer string, which therefore lives exactly as long as messages can reach
  // it.
  if (m == WM_NCDESTROY) delete reinterpret_cast<std::string*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  return DefWindowProcW(w, m, wp, lp);
}

// Empty parts in the middle are kept, but a separator at the end adds none: "a\t\tb" gives three
// parts, "a\t" one and an empty text none. Callers check the count before reading a last field
// that can be empty.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  return parts;
}

std::wstring Widen(const std::string& s) {
  // UTF-8 never needs more UTF-16 units than it has bytes, so the byte count is room enough; the
  // result is then cut to the units written.
  std::wstring w(s.size(), L'\0');
  w.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(),
                                                   static_cast<int>(w.size()))));
  return w;
}

}  // namespace

std::wstring ProgramBeside(const wchar_t* fileName) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + fileName;
}

HWND ParseHandle(const std::string& text) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(text.c_str(), nullptr, 16)));
}

Driver::Driver(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = ReplyProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kReplyClass;
  // For a second Driver in the same process this fails because the class exists, which does no
  // harm: the window is made from the first registration.
  RegisterClassW(&wc);
  replyWindow_ = CreateWindowExW(0, kReplyClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrW(replyWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new std::string));
  Start();
}

Driver::~Driver() {
  Quit();
  DestroyWindow(replyWindow_);
}

void Driver::Start() {
  // A held process handle counts as running, so only a Start after Quit launches anew.
  if (process_) return;
  std::wstring commandLine = L"\"" + ProgramBeside(L"standin-client.exe") + L"\"";
  for (const auto& a : arguments_) commandLine += L" \"" + Widen(a) + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // CreateProcessW may write into the command line, hence the modifiable buffer.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    throw std::runtime_error("cannot start standin-client.exe");
  CloseHandle(pi.hThread);
  process_ = pi.hProcess;
  // Ready when its frame carries its caption, which it sets last.
  const DWORD start = GetTickCount();
  while (!(control_ = FindWindowW(kControlClass, nullptr)) || !FindWindowA("AOL Frame25", kFrameCaption)) {
    // The unsigned difference stays right when the tick count wraps to zero.
    if (GetTickCount() - start > kStartMs) throw std::runtime_error("standin-client.exe did not get ready");
    Sleep(10);
  }
}

void Driver::Quit() {
  if (!process_) return;
  Command({"quit"});
  // The answer to "quit" comes before the process is gone; one that lingers for ten seconds is
  // ended by force.
  if (WaitForSingleObject(process_, 10000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
  CloseHandle(process_);
  process_ = nullptr;
  control_ = nullptr;
}

std::string Driver::Command(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& w : words) line += (line.empty() ? "" : "\t") + w;
  auto* answer = reinterpret_cast<std::string*>(GetWindowLongPtrW(replyWindow_, GWLP_USERDATA));
  // Without this, a command that gets no reply text would return the answer to the one before.
  answer->clear();
  COPYDATASTRUCT cds{kRequest, static_cast<DWORD>(line.size()), line.data()};
  DWORD_PTR ignored;
  // SMTO_NORMAL lets this thread handle messages sent to it while it waits. The answer is such a
  // message, so SMTO_BLOCK would keep ReplyProc from receiving it.
  if (!SendMessageTimeoutW(control_, WM_COPYDATA, reinterpret_cast<WPARAM>(replyWindow_),
                           reinterpret_cast<LPARAM>(&cds), SMTO_NORMAL, 20000, &ignored))
    throw std::runtime_error("the stand-in did not answer: " + line);
  return *answer;
}

void Driver::Reset() { Command({"reset"}); }

HWND Driver::OpenRoom(const std::string& name, const std::vector<std::string>& members) {
  std::vector<std::string> words = {"room", name};
  words.insert(words.end(), members.begin(), members.end());
  return ParseHandle(Command(words));
}

HWND Driver::Window(const std::string& tag) { return ParseHandle(Command({"window", tag})); }

void Driver::Option(const std::string& name, const std::string& value) {
  const std::string answer = Command({"option", name, value});
  if (answer != "ok") throw std::runtime_error("option " + name + ": " + answer);
}

std::vector<Received> Driver::Record(const std::string& tagPrefix, std::initializer_list<UINT> messages) {
  std::vector<Received> out;
  for (const auto& line : Split(Command({"record"}), '\n')) {
    const auto f = Split(line, '\t');
    if (f.size() < 7) continue;
    Received r;
    r.seq = static_cast<uint32_t>(std::stoul(f[0]));
    r.time = std::stod(f[1]);
    r.window = ParseHandle(f[2]);
    r.message = static_cast<UINT>(std::stoul(f[3], nullptr, 16));
    r.wParam = static_cast<WPARAM>(std::stoul(f[4], nullptr, 16));
    r.lParam = static_cast<LPARAM>(std::stoul(f[5], nullptr, 16));
    r.text = Unhex(f[6]);
    r.tag = f.size() > 7 ? f[7] : std::string();
    // An rfind limited to position 0 tests the beginning only; the empty default prefix matches
    // every tag, and an empty message list accepts every message.
    if (r.tag.rfind(tagPrefix, 0) != 0) continue;
    bool wanted = messages.size() == 0;
    for (UINT m : messages) wanted = wanted || m == r.message;
    if (wanted) out.push_back(std::move(r));
  }
  return out;
}

void Driver::ClearRecord() { Command({"clear"}); }

std::string Driver::Text(const std::string& tag) { return Unhex(Command({"text", tag})); }

void Driver::SetText(const std::string& tag, const std::string& bytes) { Command({"settext", tag, Hex(bytes)}); }

void Driver::AddItem(const std::string& tag, const std::string& bytes) { Command({"additem", tag, Hex(bytes)}); }

std::vector<std::string> Driver::Said(const std::string& room) {
  std::vector<std::string> lines;
  const std::string view = Text("room:" + room + "/view");
  size_t start = 0;
  while (start < view.size()) {
    size_t end = view.find("\r\n", start);
    if (end == std::string::npos) end = view.size();
    const std::string line = view.substr(start, end - start);
    // Only the first ":\t" ends the speaker, so "Ann:\tsee:\tthis" gives "see:\tthis"; a line
    // without one is kept whole.
    const size_t speaker = line.find(":\t");
    lines.push_back(speaker == std::string::npos ? line : line.substr(speaker + 2));
    start = end + 2;
  }
  return lines;
}

std::vector<SentIm> Driver::SentIms() {
  std::vector<SentIm> out;
  for (const auto& line : Split(Command({"ims"}), '\n')) {
    const auto f = Split(line, '\t');
    // An empty message leaves its line ending in the tab, which Split reports as a single field.
    out.push_back({Unhex(f.empty() ? "" : f[0]), Unhex(f.size() > 1 ? f[1] : "")});
  }
  return out;
}

}  // namespace standin
