/*
 * Lays a system rich edit over each "RICHCNTL" view and keeps it in step with the view's bytes.
 * CreateStyledView puts ViewProc in front of the view's procedure; once that procedure has handled
 * a WM_SETTEXT, Refresh compares the view's text with the text last shown. ShowLines then inserts
 * the new lines without their markup and formats them by character position. Views() ties each
 * view to its rich edit, its former procedure and the text last shown, until WM_NCDESTROY removes
 * the entry. Without riched20.dll a view gets no entry and stays a bare control.
 */
#include "standin/styled_view.h"

#include <richedit.h>

#include <map>
#include <string_view>
#include <utility>

#include "core/text_convert.h"
#include "own/caption_text.h"
#include "standin/commands.h"
#include "standin/protocol.h"
#include "standin/registry.h"

namespace standin {

namespace {

// ---- The view ---------------------------------------------------------------

// The view's own look, where a line's markup says nothing.
constexpr wchar_t kViewFace[] = L"Arial";
constexpr LONG kViewHeightTwips = 200;  // 10 points
constexpr COLORREF kViewColor = RGB(0, 0, 0);

struct View {
  HWND shown = nullptr;    // the rich edit on top
  WNDPROC next = nullptr;  // the view's procedure under ours
  std::string text;        // the bytes the shown text was made from
};

// A map keeps references to its entries valid while other views come and go, which matters to
// Refresh, as it holds one while it sends messages.
std::map<HWND, View>& Views() {
  static std::map<HWND, View> views;
  return views;
}

// Loading the library registers the rich edit's window class. It is tried once, and a failure is
// remembered as well.
bool RichEditAvailable() {
  static const bool loaded = LoadLibraryW(L"riched20.dll") != nullptr;
  return loaded;
}

CHARFORMAT2W FormatOf(const TextStyle& style) {
  CHARFORMAT2W f{};
  f.cbSize = sizeof f;
  // Bold, italic and underline are in the mask even when off, so that applying a plain style also
  // clears them.
  f.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_CHARSET;
  f.yHeight = kViewHeightTwips;
  f.bCharSet = DEFAULT_CHARSET;
  f.crTextColor = style.color == kNoColor ? kViewColor : style.color;
  const std::wstring face = style.face.empty() ? std::wstring(kViewFace) : ravot::FromWindows1252(style.face);
  // Copies at most 31 characters; the zeroed structure supplies the terminator.
  face.copy(f.szFaceName, LF_FACESIZE - 1);
  f.dwEffects = (style.bold ? CFE_BOLD : 0) | (style.italic ? CFE_ITALIC : 0) | (style.underline ? CFE_UNDERLINE : 0);
  return f;
}

LONG ShownLength(HWND shown) {
  // Counts UTF-16 units (code page 1200), with a line break as one character, which matches the
  // positions ShowLines works out.
  GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, 1200};
  return static_cast<LONG>(SendMessageW(shown, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
}

void Select(HWND shown, LONG first, LONG last) {
  CHARRANGE range{first, last};
  SendMessageW(shown, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void Format(HWND shown, LONG first, LONG last, const TextStyle& style) {
  Select(shown, first, last);
  CHARFORMAT2W f = FormatOf(style);
  SendMessageW(shown, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&f));
}

// The lines of a view's text: its lines end with CR LF, and a lone CR or LF
// (which no one can say) breaks a line as well, as the rich edit would break it.
std::vector<std::string_view> LinesOf(std::string_view text) {
  // "a\r\nb" gives "a" and "b", "a\r\n" gives "a" and an empty line, and an empty text gives one
  // empty line. The results point into `text`, which has to outlive them.
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Adds the lines of `text` at the end of what the view shows, the first of
// them on a line of its own when `onNewLine`.
void ShowLines(HWND shown, std::string_view text, bool onNewLine) {
  // Every position below counts from here, so the length is taken before anything is inserted.
  const LONG start = ShownLength(shown);
  std::wstring added;
  std::vector<std::pair<std::pair<LONG, LONG>, TextStyle>> styled;
  for (const std::string_view line : LinesOf(text)) {
    // A single CR, because the rich edit keeps a line break as one character; CR LF would shift
    // every later range by one.
    if (onNewLine) added += L'\r';
    onNewLine = true;
    // The speaker's name and the tab behind it stay plain.
    const size_t tab = line.find('\t');
    // In "Ann:\t<b>hi</b>" the tab is at 4, so the first 5 characters stay plain and "hi" is
    // formatted from start + 5 to start + 7. A line without a tab is parsed as markup from its
    // beginning.
    const size_t said = tab == std::string_view::npos ? 0 : tab + 1;
    added += ravot::FromWindows1252(line.substr(0, said));
    for (const StyledRun& run : ParseMarkup(std::string(line.substr(said)))) {
      const LONG first = start + static_cast<LONG>(added.size());
      added += ravot::FromWindows1252(run.text);
      if (run.style != TextStyle{}) styled.push_back({{first, start + static_cast<LONG>(added.size())}, run.style});
    }
  }
  SendMessageW(shown, WM_SETREDRAW, FALSE, 0);
  Select(shown, start, start);
  SendMessageW(shown, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
  // Inserted text can take on the format of its neighbour, so all of it is made plain first; the
  // styled runs have to come after this.
  Format(shown, start, start + static_cast<LONG>(added.size()), TextStyle{});
  for (const auto& [range, style] : styled) Format(shown, range.first, range.second, style);
  const LONG end = start + static_cast<LONG>(added.size());
  Select(shown, end, end);
  SendMessageW(shown, WM_SETREDRAW, TRUE, 0);
  // Turning redrawing on again paints nothing by itself.
  InvalidateRect(shown, nullptr, TRUE);
  SendMessageW(shown, WM_VSCROLL, SB_BOTTOM, 0);
}

// Brings what the view shows up to its text: a text that only grew by whole
// lines adds them, any other change shows the text anew.
void Refresh(HWND view, View& v) {
  const std::string text = ravot::CaptionText<char>(view);
  if (text == v.text) return;
  const size_t old = v.text.size();
  // From "A:\tx" to "A:\tx\r\nB:\ty", `old` is 4, the break is at 4 and 5, and the text from 6 on
  // is added. The size test comes first, so that both bytes of the break can be read, and `old >
  // 0` guards back().
  const bool grewByLines = old > 0 && text.size() > old + 1 && text.compare(0, old, v.text) == 0 &&
                           v.text.back() != '\r' && text[old] == '\r' && text[old + 1] == '\n';
  if (grewByLines) {
    ShowLines(v.shown, std::string_view(text).substr(old + 2), true);
  } else {
    SendMessageW(v.shown, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    if (!text.empty()) ShowLines(v.shown, text, false);
  }
  v.text = text;
}

LRESULT CALLBACK ViewProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  auto it = Views().find(w);
  if (it == Views().end()) return DefWindowProcA(w, m, wp, lp);
  // Copied out, because the entry may be gone by the time the former procedure returns; for the
  // same reason it is looked up again after the call.
  const WNDPROC next = it->second.next;
  if (m == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message a window gets, so the entry goes here, before a later
    // window can be given the same handle.
    Views().erase(it);
    return CallWindowProcA(next, w, m, wp, lp);
  }
  const LRESULT result = CallWindowProcA(next, w, m, wp, lp);
  it = Views().find(w);
  if (it == Views().end()) return result;
  if (m == WM_SETTEXT) Refresh(w, it->second);
  if (m == WM_SIZE) MoveWindow(it->second.shown, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
  return result;
}

// Throws for a window without an entry, which includes a view made without the rich edit.
View& StyledView(const std::string& tag) {
  auto it = Views().find(TaggedWindow(tag));
  if (it == Views().end()) throw CommandError("\"" + tag + "\" is no styled view");
  return it->second;
}

std::wstring ShownText(HWND shown) {
  // One unit more than the length, for the terminator that EM_GETTEXTEX writes but does not count.
  std::wstring text(static_cast<size_t>(ShownLength(shown)) + 1, L'\0');
  GETTEXTEX how{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
  const LRESULT copied =
      SendMessageW(shown, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

POINT PlaceOf(HWND shown, LONG index) {
  POINTL p{};
  SendMessageW(shown, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), index);
  return {p.x, p.y};
}

std::string ShownBox(const Words& args) {
  const HWND shown = StyledView(Arg(args, 0)).shown;
  const LONG first = NumberArg(args, 1), count = NumberArg(args, 2);
  const LONG length = ShownLength(shown);
  // The end may equal the length: the position behind the last character is still a valid right
  // edge.
  if (first < 0 || count < 1 || first + count > length) throw CommandError("no such characters");
  UpdateWindow(shown);
  const POINT from = PlaceOf(shown, first), to = PlaceOf(shown, first + count);
  const LRESULT line = SendMessageW(shown, EM_EXLINEFROMCHAR, 0, first);
  // The second test refuses a run whose end position already lies on the next line, where `to.x`
  // would not be its right edge.
  if (SendMessageW(shown, EM_EXLINEFROMCHAR, 0, first + count - 1) != line || to.y != from.y)
    throw CommandError("the characters are not on one line");
  RECT box{from.x, from.y, to.x, 0};
  // The box reaches down to the top of the next line. EM_LINEINDEX gives -1 behind the last line,
  // and then the bottom of the client area is taken.
  const LRESULT nextLine = SendMessageW(shown, EM_LINEINDEX, static_cast<WPARAM>(line + 1), 0);
  if (nextLine >= 0 && nextLine < length) {
    box.bottom = PlaceOf(shown, static_cast<LONG>(nextLine)).y;
  } else {
    RECT client;
    GetClientRect(shown, &client);
    box.bottom = client.bottom;
  }
  MapWindowPoints(shown, nullptr, reinterpret_cast<POINT*>(&box), 2);
  return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right) + " " +
         std::to_string(box.bottom);
}

}  // namespace

HWND CreateStyledView(const std::string& tag, HWND parent, DWORD style) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  const bool styled = RichEditAvailable();
  // The rich edit on top has the scroll bar; the view under it never scrolls.
  if (styled) style = (style & ~(WS_VSCROLL | WS_HSCROLL)) | WS_CLIPCHILDREN;
  HWND view = CreateWindowExA(0, "RICHCNTL", "", style, 0, 0, 10, 10, parent, nullptr, instance, nullptr);
  HWND shown = view && styled
                   ? CreateWindowExW(WS_EX_NOPARENTNOTIFY, RICHEDIT_CLASSW, L"",
                                     WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                     0, 0, 10, 10, view, nullptr, instance, nullptr)
                   : nullptr;
  if (shown) {
    SendMessageW(shown, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    CHARFORMAT2W plain = FormatOf(TextStyle{});
    SendMessageW(shown, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&plain));
    // The entry has to be there before ViewProc takes over, since ViewProc hands windows it does
    // not know to DefWindowProcA.
    View& v = Views()[view];
    v.shown = shown;
    v.next = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ViewProc)));
  }
  // Tracked last, so that the record sees every message before the view does.
  Track(view, tag);
  return view;
}

void InstallStyledViewCommands() {
  AddCommand("shown",
             [](const Words& args) { return Hex(ravot::ToWindows1252(ShownText(StyledView(Arg(args, 0)).shown))); });
  AddCommand("shownbox", ShownBox);
}

}  // namespace standin
