// What the stand-in client knows and how it behaves; set through the control
// channel. One stand-in per process.
#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace standin {

struct SentInstantMessage {
  std::string to;
  std::string message;
};

struct Behaviour {
  std::string screenName = "Guest Zop";
  bool signedOn = true;          // false: "aol://9293:" opens nothing
  bool refuseNextIm = false;     // the next send is refused with a message box
  int imIconDelayMs = 0;         // icons of a new Send Instant Message window appear one by one
  int answerDelayMs = 0;         // the availability answer shows "..." this long first
  std::set<std::string> online;  // screen names that are online
};

struct State {
  Behaviour behaviour;
  bool imsReceived = true;  // switched by "$IM_ON" / "$IM_OFF"
  std::vector<SentInstantMessage> sentIms;
  int imWindowsOpened = 0;  // numbers the Send Instant Message windows' tags
  HWND frame = nullptr;
  HWND mdi = nullptr;
  HWND keywordBox = nullptr;
};

State& Client();

// Windows-1252 <-> UTF-8 for the control channel (which speaks UTF-8).
std::string Utf8To1252(const std::string& utf8);
std::string Cp1252ToUtf8(const std::string& bytes);

}  // namespace standin
