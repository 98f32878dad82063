// The tests' side of the stand-in client: starts the stand-in (as its own
// process, or on a thread of the test's process), speaks its control channel,
// and reads back what its windows received. Texts of the client are bytes
// (Windows-1252), compared byte for byte.
//
// The driver cannot fool itself: it talks only to the stand-in it started, an
// answer that says the stand-in could not do a command throws (so the test
// fails with that answer), and so does a stand-in that has ended.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "standin/protocol.h"

namespace testkit {

using standin::Received;

struct SentIm {
  std::string to, message;
};

// Where a person is in a list: the selected item (-1: none) and the item at
// the top of the view.
struct ListPlace {
  int selected = -1;
  int top = 0;
  bool operator==(const ListPlace&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const ListPlace& p) {
  return out << "{selected " << p.selected << ", top " << p.top << "}";
}

// A box's text and selection (character positions; the caret is at `end`).
struct Typed {
  std::string text;
  int start = 0, end = 0;
  bool operator==(const Typed& other) const { return text == other.text && start == other.start && end == other.end; }
};
inline void PrintTo(const Typed& typed, std::ostream* out) {
  *out << '"' << typed.text << "\" [" << typed.start << ", " << typed.end << "]";
}

// The full path of a program built beside the running one.
std::wstring ProgramBeside(const wchar_t* fileName);

enum class StandinPlace {
  OwnProcess,  // standin-client.exe, as the real client runs beside the program
  OwnThread,   // a thread of the test's process, where the client's menus can be read
};

class Driver {
 public:
  explicit Driver(std::vector<std::string> arguments = {"--no-room"}, StandinPlace place = StandinPlace::OwnProcess);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void Start();          // starts the stand-in and waits until it is ready
  void Quit() noexcept;  // ends the stand-in and waits for it to end
  bool Running() const;
  DWORD ProcessId() const { return processId_; }  // of the stand-in's own process (0 on a thread)

  // Sends one command (its words joined by tabs) and returns the answer. Every
  // command is answered behind the stand-in's queue: after it has handled
  // everything posted to its windows before the command (by the library, say),
  // so what the answer tells includes it.
  std::string Command(const std::vector<std::string>& words);

  // Closes every client child window and message box, forgets the record and
  // every behaviour set by Option.
  void Reset();
  // The client answers this, then stops answering for `ms`: the next message
  // sent to it waits.
  void Hang(DWORD ms);
  HWND OpenRoom(const std::string& name, const std::vector<std::string>& members = {});
  HWND Window(const std::string& tag);  // 0 when no window has the tag
  void Option(const std::string& name, const std::string& value);
  // "misbehave TAG KIND [NUMBER...]" (see standin/misbehaviour.h).
  void Misbehave(const std::string& tag, const std::string& kind, std::initializer_list<long> numbers = {});

  // What reached the stand-in's windows since the last Reset or ClearRecord,
  // optionally only for windows whose tag begins with `tagPrefix` and only
  // these messages.
  std::vector<Received> Record(const std::string& tagPrefix = {}, std::initializer_list<UINT> messages = {});
  void ClearRecord();

  std::string Text(const std::string& tag);  // a window's text, bytes
  void SetText(const std::string& tag, const std::string& bytes);
  // What a person left in a box: text, caret and selection; and what it holds now.
  void SetTyped(const std::string& tag, const Typed& typed);
  Typed TypedIn(const std::string& tag);
  void AddItem(const std::string& tag, const std::string& bytes);
  ListPlace Selection(const std::string& list);
  void Select(const std::string& list, ListPlace place);   // as the person selects and scrolls
  std::vector<std::string> Said(const std::string& room);  // the lines said in a room, without the speaker
  std::vector<SentIm> SentIms();

 private:
  HWND FindOwnWindow(const wchar_t* className, const char* caption) const;
  bool Owns(HWND window) const;
  void WaitBehindQueue(const std::string& line);

  std::vector<std::string> arguments_;
  StandinPlace place_;
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  std::thread thread_;
  DWORD threadId_ = 0;
  HWND control_ = nullptr;
  HWND replyWindow_ = nullptr;
  WPARAM markers_ = 0;
};

}  // namespace testkit
