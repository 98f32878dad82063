// The tests' side of the stand-in client: starts standin-client.exe beside the
// test, speaks its control channel, and reads back what its windows received.
// Texts of the client are bytes (Windows-1252), compared byte for byte.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace standin {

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

struct SentIm {
  std::string to, message;
};

// The full path of a program built beside the running one.
std::wstring ProgramBeside(const wchar_t* fileName);

class Driver {
 public:
  // Starts the stand-in with these arguments and waits until it is ready.
  explicit Driver(std::vector<std::string> arguments = {"--no-room"});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void Start();
  void Quit();  // ends the stand-in and waits for its process to end
  bool Running() const { return process_ != nullptr; }

  // Sends one command (its words joined by tabs) and returns the answer.
  std::string Command(const std::vector<std::string>& words);

  // Closes every client child window and message box, forgets the record and
  // every behaviour set by Option.
  void Reset();
  HWND OpenRoom(const std::string& name, const std::vector<std::string>& members = {});
  HWND Window(const std::string& tag);
  void Option(const std::string& name, const std::string& value);

  // What reached the stand-in's windows since the last Reset or ClearRecord,
  // optionally only for windows whose tag begins with `tagPrefix` and only
  // these messages.
  std::vector<Received> Record(const std::string& tagPrefix = {}, std::initializer_list<UINT> messages = {});
  void ClearRecord();

  std::string Text(const std::string& tag);                // a window's text, bytes
  void SetText(const std::string& tag, const std::string& bytes);
  void AddItem(const std::string& tag, const std::string& bytes);
  std::vector<std::string> Said(const std::string& room);  // the lines said in a room, without the speaker
  std::vector<SentIm> SentIms();

 private:
  std::vector<std::string> arguments_;
  HANDLE process_ = nullptr;
  HWND control_ = nullptr;
  HWND replyWindow_ = nullptr;
};

// Handles as the stand-in prints them.
HWND ParseHandle(const std::string& text);

}  // namespace standin
