/*
 * Turns random numbers into the arguments of one exported call and records, beside each, what is
 * needed to judge the call afterwards. Each drawing method picks a class or a share of 100, then a
 * value, adds a line to the description, and updates the counts and flags that the soak reads
 * later. All arguments have to be drawn before Run, because Run journals the description before it
 * makes the call; Check comes after, with the answer. The texts, buffers and key lists belong to
 * the Arguments object, so it must outlive the call.
 */
#include "testing/soak/arguments.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <cmath>
#include <limits>

#include "core/twips.h"
#include "dll/ravot.h"
#include "local/slide_loop.h"
#include "standin/chaos.h"
#include "testing/soak/caller_windows.h"
#include "testing/soak/sandbox_folder.h"

namespace soak {

namespace {

// Guards after the part of a buffer a call may write, and the room a buffer
// has when its size says it has none.
constexpr size_t kGuard = 16;
// Without this room a wrong write into a buffer of size 0 or below would soon leave the storage.
// Such a buffer has 64 + 16 = 80 characters, and all of them count as guard.
constexpr size_t kRoomOfNone = 64;
// Not NUL, so a terminator the call forgot to write is noticed as well. A call that writes this
// very value into a guard goes unseen.
constexpr wchar_t kUntouched = 0xA5C3;

// Texts of the sizes that matter: a line, a long paragraph, and more than a
// list box item or a chat line holds.
std::wstring Art(size_t length) {
  static const std::wstring piece = L"|\u00AF\u00AF\u00AF| \\o/ ___ /|\\ \u00B7 ";
  std::wstring text;
  while (text.size() < length) text += piece;
  // The loop overshoots by up to one piece, and this cuts the text to the exact length. Every
  // character of the piece is a single UTF-16 unit, so the cut can't split one.
  text.resize(length);
  return text;
}

// The breaks stand between lines, with none at the end: Lines(6, 400) has 6 * 400 + 5 * 2 = 2410
// characters.
std::wstring Lines(int count, size_t length) {
  std::wstring text;
  for (int i = 0; i < count; ++i) text += (i ? L"\r\n" : L"") + Art(length);
  return text;
}

const std::vector<std::wstring>& LongTexts() {
  static const std::vector<std::wstring> texts = {Art(300), Art(5000), Art(70000), Lines(6, 400), Lines(3, 30000)};
  return texts;
}

std::wstring Wide(const char* bytes) {
  std::wstring out;
  // Goes through unsigned char so that the byte 0xE9 becomes U+00E9; a signed char would be
  // extended to 0xFFE9.
  for (const char* p = bytes; *p; ++p) out += static_cast<wchar_t>(static_cast<unsigned char>(*p));
  return out;
}

std::string Shown(const std::wstring& text) {
  // Keeps a text of 70000 characters from flooding the journal, at the price that only its length
  // is known from there.
  if (text.size() > 40) return "<a text of " + std::to_string(text.size()) + " characters>";
  std::string out = "\"";
  for (wchar_t c : text) {
    if (c == L'\r')
      out += "\\r";
    else if (c == L'\n')
      out += "\\n";
    else if (c == L'\t')
      out += "\\t";
    else if (c >= 32 && c < 127)
      out += static_cast<char>(c);
    else {
      char hex[12];
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
      out += hex;
    }
  }
  return out + "\"";
}

std::string HandleShown(HWND w) {
  char text[24];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(w));
  return text;
}

// The steps of a slide of `window` by the export named, as the slides' loop
// takes them from where the window is now; 0 for any other export, and for a
// handle of no window.
int SlideSteps(const char* exportName, HWND window) {
  static const std::pair<std::string_view, ravot::SlideDirection> slides[] = {
      {"SlideWindowDown", ravot::SlideDirection::Down},
      {"SlideWindowUp", ravot::SlideDirection::Up},
      {"SlideWindowLeft", ravot::SlideDirection::Left},
      {"SlideWindowRight", ravot::SlideDirection::Right}};
  const auto slide =
      std::find_if(std::begin(slides), std::end(slides), [&](const auto& s) { return s.first == exportName; });
  if (slide == std::end(slides) || !IsWindow(window)) return 0;
  // The window as the loop sees it, moved in whole pixels as a real one is,
  // and the steps counted instead of made.
  struct Counted {
    ravot::PixelScale scale = ravot::PixelScale::OfScreen();
    ravot::Twips place;
    double screenWidth = 0;
    int steps = 0;
    void YieldToEvents() {}
    ravot::Twips Place() const { return place; }
    double ScreenWidthTwips() const { return screenWidth; }
    // Rounds the position to whole pixels and back to twips, so the next step starts from where a
    // real window would have landed. The answer turns false at step 100000, which is the loop's
    // signal to give up.
    bool MoveAlong(ravot::SlideDirection direction, double position) {
      if (direction == ravot::SlideDirection::Down || direction == ravot::SlideDirection::Up)
        place.top = scale.ToTwipsY(scale.ToPixelsY(position));
      else
        place.left = scale.ToTwipsX(scale.ToPixelsX(position));
      return ++steps < 100000;
    }
  } counted;
  // Reads the real window's place but never moves it; the steps depend on where it stands now, so
  // this has to run before the call does.
  counted.place = counted.scale.WindowPlace(window);
  counted.screenWidth = counted.scale.ToTwipsX(GetSystemMetrics(SM_CXSCREEN));
  ravot::RunSlide(slide->second, counted);
  return counted.steps;
}

// Counts carriage returns only, so both "\r" and "\r\n" end one line and a lone "\n" ends none:
// "three\r\nline\r\ntext" gives 3.
int CountLines(const std::wstring& text) {
  if (text.empty()) return 0;
  int lines = 1;
  for (wchar_t c : text) lines += c == L'\r';
  return lines;
}

}  // namespace

// ---- Buffers and key lists ---------------------------------------------------------------

TextOut::TextOut(int size, bool null)
    : size_(size), null_(null), storage_((size > 0 ? static_cast<size_t>(size) : kRoomOfNone) + kGuard, kUntouched) {}

// The answer may be longer than the buffer, which then holds a cut text. With a size of 16, an
// answer of 5 needs its NUL at 5, and an answer of 40 needs it at 15, the last place in the room.
// A null buffer has nothing to inspect; Check judges it by the answer alone.
std::string TextOut::Problem(long long length) const {
  if (null_) return {};
  if (length < 0) return "a negative length " + std::to_string(length);
  const size_t room = size_ > 0 ? static_cast<size_t>(size_) : 0;
  // For a size of 0 or below, room is 0 and the scan covers the whole storage, so a single changed
  // character is a problem.
  for (size_t i = room; i < storage_.size(); ++i)
    if (storage_[i] != kUntouched)
      return size_ > 0 ? "written beyond the size " + std::to_string(size_) + " (at " + std::to_string(i) + ")"
                       : "written into a buffer of size " + std::to_string(size_);
  if (size_ > 0) {
    const size_t end = static_cast<size_t>(length) < room ? static_cast<size_t>(length) : room - 1;
    if (storage_[end] != L'\0')
      return "no NUL at " + std::to_string(end) + " for an answer of " + std::to_string(length);
  }
  return {};
}

// A null list is valid with a count of 0. A list that isn't null must hold at least count_ keys,
// since the loop reads that many.
bool KeyList::Valid() const {
  if (count_ < 0 || (count_ > 0 && null_)) return false;
  for (int i = 0; i < count_ && !null_; ++i)
    if (keys_[i] < 0 || keys_[i] > 0xFFFF) return false;
  return true;
}

// ---- Drawing -----------------------------------------------------------------------------

Arguments::Arguments(const char* exportName, std::mt19937& random, const World& world, Journal journal)
    : export_(exportName), random_(random), world_(world), journal_(std::move(journal)) {}

// Answers 0 to n - 1. For n of 1 or less it answers 0 without using up a random number, so an
// empty list needs its own check before it is indexed. Adding or reordering draws changes every
// later argument drawn from the same seed.
int Arguments::Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

// Of 100 values, 0 to 74 are valid, 75 to 89 edge and 90 to 99 invalid.
Arguments::Class Arguments::Draw() {
  const int r = Below(100);
  return r < 75 ? Class::Valid : r < 90 ? Class::Edge : Class::Invalid;
}

const wchar_t* Arguments::Keep(std::wstring text) {
  // A deque doesn't move its elements when it grows at the end, so pointers handed out earlier
  // stay good. In a vector, short texts stored inside the string object would move.
  texts_.push_back(std::move(text));
  return texts_.back().c_str();
}

void Arguments::Describe(const char* name, const std::string& value) {
  described_.push_back(std::string(name) + "=" + value);
}

// Only null counts as an invalid text; odd and overlong ones are edge cases that the call has to
// cope with.
const wchar_t* Arguments::Text(Kind kind, const char* name) {
  const Class c = Draw();
  if (c == Class::Invalid) {
    invalid_ = true;
    Describe(name, "null");
    return nullptr;
  }
  std::vector<std::wstring> valid;
  std::vector<std::wstring> edge = {L"", Art(300)};
  switch (kind) {
    case Kind::Text:
      valid = {L"hello",
               L"<B>bold</B> move",
               L"\u00AF\u00AF\u00AF|___|\u00AF\u00AF\u00AF",
               L"\\o/ /o\\ |o|",
               L"\u00F8\u00B7\u00B9 \u0152uvre",
               L"\u0100\u0113\u20AC",
               L"two\rlines",
               L"three\r\nline\r\ntext",
               L"a\tb\tc",
               L"Pal One",
               L"  spaced  ",
               L"___ \u00AF\u00AF\u00AF\u00AF\u00AF\u00AF | /"};
      edge = LongTexts();
      edge.push_back(L"");
      break;
    case Kind::ScreenName:
      for (const char* n : standin::chaos::kScreenNames) valid.push_back(Wide(n));
      valid.insert(valid.end(), {L"Guest Zop", L"guest zop", L"PalOne", L"Nobody Here", L"$IM_OFF"});
      break;
    case Kind::RoomName:
      for (const char* n : standin::chaos::kRooms) valid.push_back(Wide(n));
      valid.insert(valid.end(), {L"lobby", L"New Room", L"Town Square"});
      break;
    case Kind::Keyword:
      valid = {L"aol://2719:2-2-Lobby",
               L"aol://2719:61-2-Den",
               L"aol://9293:Pal One",
               L"aol://4344:1580.prntcon.12263709.564517913",
               L"keyword",
               L"  aol://2719:21-2-Town Square  "};
      break;
    case Kind::Recipients: valid = {L"Pal One", L"Pal One, Pal Two", L"*, Zop Fan", L"Quiet One", L"Guest Zop"}; break;
    case Kind::MenuText:
      valid = {L"sign", L"&file", L"log", L"about", L"nothing here"};
      edge.push_back(L"&");
      break;
    case Kind::ProfileWord:
      valid = {L"soak", L"Ravot", L"key 2", L"\u00DCn\u00EFcode"};
      edge.insert(edge.end(), {L"a=b", L"[x]"});
      break;
    case Kind::Path:
      valid = world_.folder->Files();
      edge = world_.folder->OddPaths();
      break;
    default: break;
  }
  // An empty edge list, possible when the folder has no odd paths, falls back to the valid one.
  // The list chosen must have an entry, and a kind without a case above has no valid ones.
  const std::vector<std::wstring>& from = c == Class::Valid || edge.empty() ? valid : edge;
  const std::wstring text = from[static_cast<size_t>(Below(static_cast<int>(from.size())))];
  // Only the first text that isn't null sets the line count; later ones leave it alone.
  if (!textSeen_) {
    textSeen_ = true;
    items_.lines = CountLines(text);
  }
  if (kind == Kind::ScreenName && screenName_.empty()) screenName_ = text;
  Describe(name, Shown(text));
  return Keep(text);
}

HWND Arguments::NoWindow() {
  // 0, a window that is gone, or a value that names no window at all (among
  // them the one that sends to every top-level window).
  std::vector<HWND> none = {nullptr, reinterpret_cast<HWND>(0xFFFF), reinterpret_cast<HWND>(1),
                            reinterpret_cast<HWND>(static_cast<INT_PTR>(-1)), reinterpret_cast<HWND>(0x00ABCDE0)};
  none.insert(none.end(), world_.goneWindows.begin(), world_.goneWindows.end());
  none.insert(none.end(), world_.own->Gone().begin(), world_.own->Gone().end());
  // Windows reuses handle values, so a window that is gone may share its handle with a new one.
  // Each pick is therefore tested again, and after eight live ones null is the answer.
  for (int tries = 0; tries < 8; ++tries) {
    HWND w = none[static_cast<size_t>(Below(static_cast<int>(none.size())))];
    if (!w || !IsWindow(w)) return w;
  }
  return nullptr;
}

HWND Arguments::Window(Kind kind, const char* name) {
  const CallerWindows& own = *world_.own;
  std::vector<HWND> valid, odd;
  switch (kind) {
    case Kind::ClientWindow: valid = world_.clientWindows; break;
    case Kind::OwnWindow: valid = own.TopWindows(); break;
    case Kind::OwnListBox:
      valid = own.ListBoxes();
      odd = own.ComboBoxes();
      break;
    case Kind::OwnComboBox:
      valid = own.ComboBoxes();
      odd = own.ListBoxes();
      break;
    case Kind::OwnTextBox:
      valid = {own.TextBox()};
      odd = own.ListBoxes();
      break;
    case Kind::ProgressWindow: valid = {own.Progress(), own.Main()}; break;
    default: break;
  }
  // Shares are 80 valid, 5 of another control's kind and 15 no window. An empty list passes its
  // share on: client windows have no odd list, so they get 20 of no window.
  const int r = Below(100);
  HWND w = nullptr;
  if (r < 80 && !valid.empty())
    w = valid[static_cast<size_t>(Below(static_cast<int>(valid.size())))];
  else if (r < 85 && !odd.empty())
    w = odd[static_cast<size_t>(Below(static_cast<int>(odd.size())))];
  else
    w = NoWindow();
  // A bad handle doesn't set invalid_; the kind and handle are kept here so that the soak can
  // judge them itself.
  windows_.emplace_back(kind, w);
  if (kind == Kind::OwnWindow) items_.steps = SlideSteps(export_, w);
  Describe(name, HandleShown(w));
  return w;
}

int Arguments::Number(Kind kind, const char* name) {
  const Class c = Draw();
  std::vector<int> valid, edge = {INT_MIN, -1, INT_MAX};
  switch (kind) {
    case Kind::Index: {
      const int size = std::max(world_.mails, world_.members);
      // With 5 mails and 3 members, size is 5: the fifth entry is 0 to 4, while Below(12) may
      // already pass the end. The edge list starts at 5, the first index past it.
      valid = {0, 0, 1, 2, Below(size > 0 ? size : 1), Below(12)};
      edge = {size, size + 1, 1000, -1, INT_MIN, INT_MAX};
      break;
    }
    case Kind::LineNumber:
      valid = {1, 2, 3, 4};
      edge = {0, 7, -1, INT_MIN, INT_MAX};
      break;
    case Kind::Position:
      valid = {1, 2, 5, 10, 299};
      edge = {0, 70001, -1, INT_MIN, INT_MAX};
      break;
    case Kind::MenuPlace:
      valid = {0, 1, 2, 3, 4};
      edge = {5, 50, -1, INT_MIN, INT_MAX};
      break;
    case Kind::IconNumber:
      valid = {3, 6, 10, 1, 2, 4, 5, 7, 8, 9, 11, 12};
      edge = {0, 13, -1, INT_MIN, INT_MAX};
      break;
    case Kind::Milliseconds:
      // Within the bounds of one limit or the other; the soak puts its own
      // limits back after the call, whatever it set.
      valid = {RAVOT_SHORTEST_SEND_LIMIT, 150, 200, 250, RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT, 800, 1000, 1500};
      edge = {RAVOT_SHORTEST_SEND_LIMIT - 1,
              RAVOT_SHORTEST_CLIENT_WINDOW_LIMIT - 1,
              RAVOT_LONGEST_SEND_LIMIT,
              RAVOT_LONGEST_SEND_LIMIT + 1,
              RAVOT_LONGEST_CLIENT_WINDOW_LIMIT,
              RAVOT_LONGEST_CLIENT_WINDOW_LIMIT + 1,
              0,
              -1,
              INT_MIN,
              INT_MAX};
      break;
    default: break;
  }
  // Edge and Invalid share one list, and neither sets invalid_, so a quarter of all numbers come
  // from edge.
  const std::vector<int>& from = c == Class::Valid ? valid : edge;
  const int n = from[static_cast<size_t>(Below(static_cast<int>(from.size())))];
  // Keeps the first index that isn't negative; after a -1, a later index may still take the place.
  if (kind == Kind::Index && index_ < 0) index_ = n;
  Describe(name, std::to_string(n));
  return n;
}

BOOL Arguments::Flag(const char* name) {
  // 2 and -1 are true without being equal to TRUE, which shows up a call that compares with TRUE.
  static const BOOL flags[] = {TRUE, FALSE, TRUE, FALSE, 2, -1};
  const BOOL b = flags[Below(6)];
  Describe(name, std::to_string(b));
  return b;
}

double Arguments::Seconds(const char* name) {
  static const double valid[] = {0, 0.001, 0.02, 0.1, 0.3};
  static const double edge[] = {-1, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                                1e-300};
  const double s = Draw() == Class::Valid ? valid[Below(5)] : edge[Below(4)];
  // A comparison with NaN is false, so NaN counts as 0 seconds, just as -1 and minus infinity do.
  items_.secondsGiven = s > 0 ? s : 0;
  Describe(name, std::to_string(s));
  return s;
}

TextOut& Arguments::Out(const char* name) {
  const Class c = Draw();
  static const int valid[] = {1, 2, 16, 256, 4096, 65536, RAVOT_MAX_CLIENT_TEXT + 1};
  int size = valid[Below(7)];
  bool null = false;
  // Size 0 is usable with or without a buffer, so half of these are null. The invalid ones are a
  // negative size with a real buffer, or a size of 16 with none.
  if (c == Class::Edge) {
    size = 0;
    null = Below(2) == 0;
  } else if (c == Class::Invalid) {
    static const int sizes[] = {-1, INT_MIN, 16};
    size = sizes[Below(3)];
    null = size > 0;
  }
  // The deque keeps the returned reference good while further buffers are added.
  outs_.emplace_back(size, null);
  if (size == 0) sizeZero_ = true;
  if (!outs_.back().Usable()) invalid_ = true;
  Describe(name, (null ? std::string("null") : std::string("buffer")) + " of size " + std::to_string(size));
  return outs_.back();
}

KeyList& Arguments::Keys(const char* name) {
  const Class c = Draw();
  std::vector<int> keys;
  bool null = false;
  int count = 0;
  if (c == Class::Valid) {
    static const std::vector<int> lists[] = {{VK_DOWN, VK_DOWN, VK_RETURN},
                                             {VK_UP, VK_RIGHT, VK_RETURN},
                                             {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN},
                                             {VK_ESCAPE},
                                             {}};
    keys = lists[Below(5)];
    count = static_cast<int>(keys.size());
    null = count == 0 && Below(2) == 0;
  } else if (c == Class::Edge) {
    // 41 keys, a long list that is still valid.
    keys.assign(40, VK_DOWN);
    keys.push_back(VK_ESCAPE);
    count = static_cast<int>(keys.size());
  } else {
    // Each case breaks one rule of KeyList::Valid: a null list with a count, a negative count, a
    // key above 0xFFFF and a key below 0.
    switch (Below(4)) {
      case 0:
        null = true;
        count = 3;
        break;
      case 1:
        keys = {VK_DOWN};
        count = -1;
        break;
      case 2:
        keys = {VK_DOWN, 0x10000};
        count = 2;
        break;
      case 3:
        keys = {-1, VK_RETURN};
        count = 2;
        break;
    }
  }
  // Copies keys, which the description below still reads.
  keys_.emplace_back(keys, null, count);
  if (!keys_.back().Valid()) invalid_ = true;
  items_.keys = count > 0 ? count : 0;
  std::string shown = null ? "null" : "{";
  if (!null) {
    for (size_t i = 0; i < keys.size(); ++i) shown += (i ? "," : "") + std::to_string(keys[i]);
    shown += "}";
  }
  Describe(name, shown + " count " + std::to_string(count));
  return keys_.back();
}

// Run has to come first, as this needs its answer. Both findings can be added for one buffer: a
// call that writes into a buffer of size -1 and answers 5 has broken two rules.
void Arguments::Check(const TextOut& out, const Answer& answer) {
  const std::string problem = out.Problem(answer.value);
  if (!problem.empty()) problems_.push_back("the text out: " + problem);
  if (!out.Usable() && answer.value != 0)
    problems_.push_back("an unusable buffer answered " + std::to_string(answer.value) + ", not 0");
}

std::string Arguments::Description() const {
  std::string text = std::string(export_) + "(";
  for (size_t i = 0; i < described_.size(); ++i) text += (i ? ", " : "") + described_[i];
  return text + ")";
}

}  // namespace soak
