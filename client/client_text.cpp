// The one reader of the client's texts: window texts, captions and list items.
// Nothing the client announces is trusted further than our buffers reach, and
// nothing it answers can end the program.
#include <memory>
#include <new>

#include "client/client.h"

namespace ravot {

namespace {

using limits::kClientTextCharacters;

// Up to the cap, or nothing for an answer that is no length at all.
size_t CappedLength(LRESULT announced) {
  if (announced <= 0) return 0;
  const auto length = static_cast<size_t>(announced);
  return length < kClientTextCharacters ? length : kClientTextCharacters;
}

// The text is what the window delivered: a window that announced more than it
// gave (or lied about its length) gives what it gave, not a tail of NULs.
size_t Delivered(LRESULT copied, size_t length) {
  if (copied <= 0) return 0;
  return static_cast<size_t>(copied) < length ? static_cast<size_t>(copied) : length;
}

// One list item read into a new buffer of `capacity` characters plus its NUL;
// the number of characters the answer says it copied, or nothing for no answer.
// The read is made beside our thread (client/send.h says why), so the buffer
// is shared with it.
std::optional<LRESULT> ReadItemInto(HWND listBox, int index, std::shared_ptr<wchar_t[]>& buffer, size_t capacity) {
  buffer.reset(new wchar_t[capacity + 1]);
  buffer[capacity] = L'\0';
  return SendToClientBeside(listBox, LB_GETTEXT, static_cast<WPARAM>(index), buffer);
}

// `lacking`, when given, tells an index that the list answers it does not have.
std::optional<std::wstring> ReadListItem(HWND listBox, int index, bool* lacking = nullptr) {
  const auto announced = SendToClientWide(listBox, LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (!announced) return std::nullopt;
  if (lacking) *lacking = *announced == LB_ERR;
  if (*announced < 0 || static_cast<size_t>(*announced) > kClientTextCharacters) return std::wstring();
  // LB_GETTEXT carries no size: the client's side measures the item again and
  // the whole answer is copied back. Room for growth up to the slack.
  auto capacityFor = [](size_t length) {
    return length + (length > limits::kListItemSlackCharacters ? length : limits::kListItemSlackCharacters);
  };
  size_t capacity = capacityFor(static_cast<size_t>(*announced));
  std::shared_ptr<wchar_t[]> buffer;
  auto copied = ReadItemInto(listBox, index, buffer, capacity);
  if (copied && *copied > static_cast<LRESULT>(capacity)) {
    // More than even the slack: read once more, sized for the length answered.
    capacity = capacityFor(CappedLength(*copied));
    copied = ReadItemInto(listBox, index, buffer, capacity);
  }
  if (!copied) return std::nullopt;
  // An item that grew past the cap meanwhile is read up to the cap, as a text is.
  const size_t length = Delivered(*copied, capacity < kClientTextCharacters ? capacity : kClientTextCharacters);
  if (length == 0) return std::wstring();
  // Text from the client is Windows-1252 text; keep it within that code page.
  return FromWindows1252(ToWindows1252(std::wstring_view(buffer.get(), length)));
}

std::optional<std::wstring> ReadText(HWND window) {
  // The length is asked with the wide message: under Wine the 8-bit one waits
  // for a busy client past any time limit (measured), the wide one does not.
  // For a Windows-1252 text both count one character a byte; where the system
  // converts, its answer may be larger than the text, never smaller, and the
  // text itself is what WM_GETTEXT delivers.
  const auto announced = SendToClientWide(window, WM_GETTEXTLENGTH);
  if (!announced) return std::nullopt;
  const size_t length = CappedLength(*announced);
  if (length == 0) return std::wstring();
  std::string buffer(length + 1, '\0');
  const auto copied = SendToClient(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  if (!copied) return std::nullopt;
  buffer.resize(Delivered(*copied, length));
  return FromWindows1252(buffer);
}

std::wstring ReadCaption(HWND window) {
  if (!window) return {};
  const size_t length = CappedLength(GetWindowTextLengthA(window));
  if (length == 0) return {};
  std::string buffer(length + 1, '\0');
  buffer.resize(Delivered(GetWindowTextA(window, buffer.data(), static_cast<int>(buffer.size())), length));
  return FromWindows1252(buffer);
}

// A buffer the system cannot give is no text.
template <class Read>
auto Guarded(Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    return std::wstring();
  } catch (const std::length_error&) {
    return std::wstring();
  }
}

}  // namespace

std::optional<std::wstring> TryReadWindowText(HWND window) {
  return Guarded([&] { return ReadText(window); });
}

std::wstring ReadWindowText(HWND window) { return TryReadWindowText(window).value_or(std::wstring()); }

std::wstring ReadWindowCaption(HWND window) {
  return Guarded([&] { return ReadCaption(window); });
}

std::optional<std::wstring> TryReadListItemTextAt(HWND listBox, int index) {
  if (!listBox) return std::nullopt;
  if (index < 0) return std::wstring();
  return Guarded([&] { return ReadListItem(listBox, index); });
}

std::optional<int> TryCountListItems(HWND listBox) {
  const auto count = SendToClient(listBox, LB_GETCOUNT);
  if (!count) return std::nullopt;
  if (*count <= 0) return 0;
  const int most = limits::MostListItems();
  return *count < most ? static_cast<int>(*count) : most;
}

bool ReadListItems(HWND listBox, int count, const std::function<void(int index, std::wstring item)>& take) {
  for (int index = 0; index < count; ++index) {
    YieldToWindows();
    bool lacking = false;
    auto item = Guarded([&] { return ReadListItem(listBox, index, &lacking); });
    if (!item) return false;
    if (lacking) return true;
    take(index, std::move(*item));
  }
  return true;
}

std::wstring ReadListItemTextAt(HWND listBox, int index) {
  return TryReadListItemTextAt(listBox, index).value_or(std::wstring());
}

std::wstring ReadListItemText(HWND listBox) { return ReadListItemTextAt(listBox, 0); }

}  // namespace ravot
