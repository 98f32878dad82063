// The arguments of one call, drawn from the call's own random numbers: valid
// ones (the client's windows, its members' names, the soak's own boxes, files
// of the soak's folder), edge ones (empty and very long texts, indexes past
// the end, a size of 0) and invalid ones (null texts, null buffers with a size,
// negative sizes, bad key lists, handles of no window). The generated table
// (call_table.h) asks for each argument by its kind, then runs the call
// through Run and hands each text out to Check.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/clock.h"
#include "testing/soak/bounds.h"
#include "testing/soak/call_table.h"
#include "testing/soak/gaps.h"

namespace soak {

class CallerWindows;
class SandboxFolder;

enum class Kind {
  // Texts.
  Text,
  ScreenName,
  RoomName,
  Keyword,
  Recipients,
  MenuText,
  ProfileWord,
  Path,
  // Windows.
  ClientWindow,
  OwnWindow,
  OwnListBox,
  OwnComboBox,
  OwnTextBox,
  ProgressWindow,
  // Numbers.
  Index,
  LineNumber,
  Position,
  MenuPlace,
  IconNumber,
  Milliseconds,
};

// What the arguments are drawn from: the world as it is before the call.
struct World {
  std::vector<HWND> clientWindows;  // the client's windows now
  std::vector<HWND> goneWindows;    // handles of the client's windows that are gone
  const CallerWindows* own = nullptr;
  const SandboxFolder* folder = nullptr;
  int members = 0, mails = 0;  // the longest member list and mail list
};

// A buffer for a text out, with guards around the part the call may write.
class TextOut {
 public:
  TextOut(int size, bool null);
  wchar_t* Data() { return null_ ? nullptr : storage_.data(); }
  int Size() const { return size_; }
  bool Null() const { return null_; }
  bool Usable() const { return size_ == 0 || (size_ > 0 && !null_); }
  // What is wrong with the buffer after a call that answered `length`; empty
  // when nothing is.
  std::string Problem(long long length) const;

 private:
  int size_;
  bool null_;
  std::vector<wchar_t> storage_;
};

// A key list and its count.
class KeyList {
 public:
  KeyList(std::vector<int> keys, bool null, int count) : keys_(std::move(keys)), null_(null), count_(count) {}
  const int* Data() const { return null_ ? nullptr : keys_.data(); }
  int Count() const { return count_; }
  bool Valid() const;

 private:
  std::vector<int> keys_;
  bool null_;
  int count_;
};

class Arguments {
 public:
  using Journal = std::function<void(const std::string& call)>;
  Arguments(const char* exportName, std::mt19937& random, const World& world, Journal journal);

  const wchar_t* Text(Kind kind, const char* name);
  HWND Window(Kind kind, const char* name);
  int Number(Kind kind, const char* name);
  BOOL Flag(const char* name);
  double Seconds(const char* name);
  TextOut& Out(const char* name);
  KeyList& Keys(const char* name);

  // Runs the call, timing it and watching the soak window's timer meanwhile.
  template <class Call>
  Answer Run(Call&& call) {
    if (journal_) journal_(Description());
    const double start = ravot::MonotonicSeconds();
    CallGaps().Begin(start);
    const Answer answer = call();
    const double end = ravot::MonotonicSeconds();
    gap_ = CallGaps().End(end);
    duration_ = end - start;
    return answer;
  }
  void Check(const TextOut& out, const Answer& answer);

  // What the soak looks at afterwards.
  std::string Description() const;
  // An argument that ravot.h calls invalid: the call must give the "not found"
  // answer without running anything.
  bool Invalid() const { return invalid_; }
  // A text out of size 0 among the arguments.
  bool SizeZero() const { return sizeZero_; }
  double Duration() const { return duration_; }
  double Gap() const { return gap_; }
  // What the bound's terms count: the text's lines, the keys, the seconds,
  // the steps of a slide of the window given.
  const Items& Counted() const { return items_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  // The first screen name and index given, for the deleting walks' rules.
  const std::wstring& ScreenName() const { return screenName_; }
  int IndexGiven() const { return index_; }
  // The windows given, each with the kind it was drawn as.
  const std::vector<std::pair<Kind, HWND>>& WindowsGiven() const { return windows_; }

 private:
  enum class Class { Valid, Edge, Invalid };
  Class Draw();
  int Below(int n);
  const wchar_t* Keep(std::wstring text);
  void Describe(const char* name, const std::string& value);
  HWND NoWindow();

  const char* export_;
  std::mt19937& random_;
  const World& world_;
  Journal journal_;
  std::deque<std::wstring> texts_;
  std::deque<TextOut> outs_;
  std::deque<KeyList> keys_;
  std::vector<std::string> described_, problems_;
  std::vector<std::pair<Kind, HWND>> windows_;
  bool invalid_ = false, sizeZero_ = false, textSeen_ = false;
  Items items_;
  std::wstring screenName_;
  int index_ = -1;
  double duration_ = 0, gap_ = 0;
};

}  // namespace soak
