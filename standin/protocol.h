// The stand-in's control channel, shared by the stand-in and the tests' driver.
// A request is WM_COPYDATA to the control window: dwData kRequest, the data a
// UTF-8 command, words separated by tabs. The stand-in answers before it returns,
// with WM_COPYDATA (dwData kReply) to the window named in wParam. An answer that
// begins with "error " says the command could not be done.
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace standin {

inline constexpr wchar_t kControlClass[] = L"RavotStandinControl";
inline constexpr ULONG_PTR kRequest = 0x52415654;
inline constexpr ULONG_PTR kReply = 0x52504C59;

// The frame's caption is set last, once every window of the start exists.
inline constexpr char kFrameCaption[] = "America Online";

inline constexpr char kErrorPrefix[] = "error ";

// Reading behind the queue. A thread handles the messages sent to it before
// those posted to it, so a question sent right after something was posted to
// the stand-in could be answered before the stand-in has taken that post from
// its queue. So the driver first posts kQueueMarker to the control window
// (wParam a number, lParam the window to tell) and asks its question only once
// kQueueMarkerOut with the same number has come back: by then the stand-in has
// handled everything posted to it before the marker, and what it posted to
// itself in answer.
inline constexpr UINT kQueueMarker = WM_APP + 0x300;
inline constexpr UINT kQueueMarkerOut = WM_APP + 0x301;

// Bytes of the client's texts travel as hexadecimal digits, so every byte
// arrives exact whatever the channel does with text.
inline std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

inline std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

inline std::vector<std::string> SplitWords(const std::string& text, char by = '\t') {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  if (!text.empty() && text.back() == by) parts.push_back({});
  return parts;
}

// Handles as both sides write them.
inline std::string HandleText(HWND window) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)));
  return buf;
}

inline HWND ParseHandle(const std::string& text) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(text.c_str(), nullptr, 16)));
}

// One message that reached a window of the stand-in from outside.
struct Received {
  uint32_t seq = 0;
  double time = 0;  // seconds on the performance counter, comparable across processes
  HWND window = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::string text;  // the bytes a WM_SETTEXT carried
  std::string tag;   // the stand-in's name of the window, e.g. "room:Lobby/input"
};

// A line of the "record" answer: seq, time, window, message, wParam, lParam,
// text in hexadecimal, tag; separated by tabs.
inline std::string FormatReceived(const Received& r) {
  char line[160];
  std::snprintf(line, sizeof line, "%u\t%.6f\t%s\t%04X\t%lX\t%lX\t", r.seq, r.time, HandleText(r.window).c_str(),
                r.message, static_cast<unsigned long>(r.wParam), static_cast<unsigned long>(r.lParam));
  return line + Hex(r.text) + "\t" + r.tag;
}

inline std::optional<Received> ParseReceived(const std::string& line) {
  const auto f = SplitWords(line);
  if (f.size() < 8) return std::nullopt;
  Received r;
  r.seq = static_cast<uint32_t>(std::stoul(f[0]));
  r.time = std::stod(f[1]);
  r.window = ParseHandle(f[2]);
  r.message = static_cast<UINT>(std::stoul(f[3], nullptr, 16));
  r.wParam = static_cast<WPARAM>(std::stoul(f[4], nullptr, 16));
  r.lParam = static_cast<LPARAM>(std::stoul(f[5], nullptr, 16));
  r.text = Unhex(f[6]);
  r.tag = f[7];
  return r;
}

}  // namespace standin
