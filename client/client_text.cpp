// The one reader of the client's texts: window texts, captions and list items.
// Nothing the client announces is trusted further than our buffers reach, and
// nothing it answers can end the program.
#include <atomic>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "client/client.h"
#include "own/caption_text.h"

namespace ravot {

namespace {

using limits::kClientTextCharacters;

// The items a walk over a list asks the reading thread for at once: a
// hand-over costs about what one message to the client does under Wine
// (measured: 60-110 us against 160-270 us), so one for each item made its
// reads a third dearer; with this many, the reads cost what their messages do,
// and the program's windows still get their messages while the block is read
// (the wait yields when one is due).
constexpr int kItemsPerHandOver = 32;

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

// What a list item read found on the reading thread (client/send.h says why
// one beside ours).
struct ItemRead {
  std::optional<LRESULT> announced;  // LB_GETTEXTLEN's answer
  std::optional<LRESULT> copied;     // LB_GETTEXT's: the characters it copied
  std::unique_ptr<wchar_t[]> buffer;
  size_t capacity = 0;  // of the buffer, its NUL aside
  bool noRoom = false;  // the system could not give the buffer
};

// LB_GETTEXT carries no size: the client's side measures the item again and
// the whole answer is copied back. Room for growth up to the slack.
size_t CapacityFor(size_t length) {
  return length + (length > limits::kListItemSlackCharacters ? length : limits::kListItemSlackCharacters);
}

// The item at `index` read into a new buffer of `capacity` characters plus its NUL.
void ReadItemInto(beside::Sends& sends, ItemRead& read, int index, size_t capacity) {
  try {
    read.buffer.reset(new wchar_t[capacity + 1]);
  } catch (const std::bad_alloc&) {
    read.noRoom = true;
    return;
  }
  read.capacity = capacity;
  read.buffer[capacity] = L'\0';
  read.copied = sends.Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(read.buffer.get()));
}

// Both messages of an item, on the reading thread: its length, then the item.
void ReadItem(beside::Sends& sends, ItemRead& read, int index) {
  read.announced = sends.Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (!read.announced || *read.announced < 0 || static_cast<size_t>(*read.announced) > kClientTextCharacters) return;
  ReadItemInto(sends, read, index, CapacityFor(static_cast<size_t>(*read.announced)));
  // More than even the slack: read once more, sized for the length answered.
  if (read.copied && *read.copied > static_cast<LRESULT>(read.capacity))
    ReadItemInto(sends, read, index, CapacityFor(CappedLength(*read.copied)));
}

// The item's text from what its read found. `lacking`, when given, tells an
// index that the list answers it does not have.
std::optional<std::wstring> ItemText(const ItemRead& read, bool* lacking) {
  if (!read.announced) return std::nullopt;
  if (lacking) *lacking = *read.announced == LB_ERR;
  if (*read.announced < 0 || static_cast<size_t>(*read.announced) > kClientTextCharacters) return std::wstring();
  if (read.noRoom) return std::wstring();
  if (!read.copied) return std::nullopt;
  // An item that grew past the cap meanwhile is read up to the cap, as a text is.
  const size_t length =
      Delivered(*read.copied, read.capacity < kClientTextCharacters ? read.capacity : kClientTextCharacters);
  if (length == 0) return std::wstring();
  // Text from the client is Windows-1252 text; keep it within that code page.
  return FromWindows1252(ToWindows1252(std::wstring_view(read.buffer.get(), length)));
}

// The length is asked with the wide message: under Wine the 8-bit one waits
// for a busy client past any time limit (measured), the wide one does not.
// For a Windows-1252 text both count one character a byte; where the system
// converts, its answer may be larger than the text, never smaller, and the
// text itself is what WM_GETTEXT delivers.
std::optional<size_t> ReadTextLength(HWND window) {
  const auto announced = SendToClientWide(window, WM_GETTEXTLENGTH);
  if (!announced) return std::nullopt;
  return CappedLength(*announced);
}

// The text of a window whose length was answered, read with room for `slack`
// characters more (within the cap).
std::optional<std::wstring> ReadTextOf(HWND window, size_t length, size_t slack = 0) {
  length = length + slack < kClientTextCharacters ? length + slack : kClientTextCharacters;
  std::string buffer(length + 1, '\0');
  const auto copied = SendToClient(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  if (!copied) return std::nullopt;
  buffer.resize(Delivered(*copied, length));
  return FromWindows1252(buffer);
}

std::optional<std::wstring> ReadText(HWND window) {
  const auto length = ReadTextLength(window);
  if (!length) return std::nullopt;
  if (*length == 0) return std::wstring();
  return ReadTextOf(window, *length);
}

// The selection as EM_GETSEL answers it: its start in the low word, its end
// in the high one (-1 where a position does not fit in a word). One that does
// not fit the text is taken as a caret at the text's end.
TypedText WithSelection(std::wstring text, LRESULT selection) {
  const auto packed = static_cast<DWORD>(selection);
  const size_t start = LOWORD(packed), end = HIWORD(packed);
  TypedText typed{std::move(text), 0, 0};
  if (packed == 0xFFFFFFFF || start > end || end > typed.text.size())
    typed.selectionStart = typed.selectionEnd = typed.text.size();
  else
    typed.selectionStart = start, typed.selectionEnd = end;
  return typed;
}

// Its length first: the box the person left empty is asked nothing more. The
// selection before the text, so that a key typed between the two is in the
// text read (a moment later the text is replaced).
std::optional<TypedText> ReadTyped(HWND box) {
  const auto length = ReadTextLength(box);
  if (!length) return std::nullopt;
  if (*length == 0) return TypedText{};
  const auto selection = SendToClient(box, EM_GETSEL);
  if (!selection) return std::nullopt;
  const size_t first = *length < limits::kTypedTextCharacters ? *length : limits::kTypedTextCharacters;
  auto text = ReadTextOf(box, first, limits::kTypedTextSlackCharacters);
  if (text && first < *length && text->size() >= first + limits::kTypedTextSlackCharacters)
    text = ReadTextOf(box, *length, limits::kTypedTextSlackCharacters);
  if (!text) return std::nullopt;
  return WithSelection(std::move(*text), *selection);
}

// The caption the system keeps for the window, as Windows-1252 bytes, capped as
// every text of the client's is.
std::wstring ReadCaption(HWND window) { return FromWindows1252(CaptionText<char>(window, kClientTextCharacters)); }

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

// A list item read on the reading thread, a buffer the system cannot give
// reading as empty.
std::optional<std::wstring> ReadItemWith(beside::Sends& sends, int index, bool* lacking) {
  if (index < 0) return std::wstring();
  return Guarded([&] {
    ItemRead read;
    ReadItem(sends, read, index);
    return ItemText(read, lacking);
  });
}

// What one hand-over of ReadListItems found: the items read, as far as `done`,
// which the reading thread counts up once each is in place, so that a caller
// that went on at the limit takes those and never one being written.
struct ItemBlock {
  std::vector<std::wstring> items;
  std::atomic<int> done{0};
  // Read by the caller only once the work is done.
  bool unanswered = false;
  bool lacking = false;
};

// The items from `first` up to `end`, read in one hand-over: as many as keep
// within the characters of one text, so that a block of long items holds no
// more than one item may; at least one.
void ReadBlock(beside::Sends& sends, ItemBlock& block, int first, int end) {
  size_t characters = 0;
  for (int index = first; index < end && characters < kClientTextCharacters; ++index) {
    bool lacking = false;
    auto item = ReadItemWith(sends, index, &lacking);
    if (!item || lacking) {
      (item ? block.lacking : block.unanswered) = true;
      return;
    }
    characters += item->size();
    block.items[index - first] = std::move(*item);
    block.done.fetch_add(1, std::memory_order_release);
  }
}

}  // namespace

std::optional<std::wstring> TryReadWindowText(HWND window) {
  return Guarded([&] { return ReadText(window); });
}

std::wstring ReadWindowText(HWND window) { return TryReadWindowText(window).value_or(std::wstring()); }

std::optional<TypedText> TryReadTypedText(HWND box) {
  try {
    return ReadTyped(box);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

std::wstring ReadWindowCaption(HWND window) {
  return Guarded([&] { return ReadCaption(window); });
}

std::optional<std::wstring> TryReadListItemTextAt(HWND listBox, int index) {
  if (!listBox) return std::nullopt;
  if (index < 0) return std::wstring();
  return Guarded([&]() -> std::optional<std::wstring> {
    const auto text = std::make_shared<std::optional<std::wstring>>();
    if (!SendToClientBeside(listBox,
                            [text, index](beside::Sends& sends) { *text = ReadItemWith(sends, index, nullptr); }))
      return std::nullopt;
    return std::move(*text);
  });
}

std::optional<std::wstring> ReadListItemBeside(beside::Sends& sends, int index) {
  return ReadItemWith(sends, index, nullptr);
}

std::optional<int> TryCountListItems(HWND listBox) {
  const auto count = SendToClient(listBox, LB_GETCOUNT);
  if (!count) return std::nullopt;
  if (*count <= 0) return 0;
  const int most = limits::MostListItems();
  return *count < most ? static_cast<int>(*count) : most;
}

bool ReadListItems(HWND listBox, int count, const std::function<void(int index, std::wstring item)>& take) {
  for (int first = 0; first < count;) {
    YieldToWindows();
    const int end = count - first > kItemsPerHandOver ? first + kItemsPerHandOver : count;
    std::shared_ptr<ItemBlock> block;
    try {
      block = std::make_shared<ItemBlock>();
      block->items.resize(static_cast<size_t>(end - first));
    } catch (const std::bad_alloc&) {
      return false;
    }
    const bool finished = SendToClientBeside(
        listBox, [block, first, end](beside::Sends& sends) { ReadBlock(sends, *block, first, end); });
    const int done = block->done.load(std::memory_order_acquire);
    for (int k = 0; k < done; ++k) take(first + k, std::move(block->items[k]));
    if (!finished || block->unanswered) return false;
    if (block->lacking) return true;
    if (done == 0) return false;  // a work that ended without an answer
    first += done;
  }
  return true;
}

std::wstring ReadListItemTextAt(HWND listBox, int index) {
  return TryReadListItemTextAt(listBox, index).value_or(std::wstring());
}

std::wstring ReadListItemText(HWND listBox) { return ReadListItemTextAt(listBox, 0); }

}  // namespace ravot
