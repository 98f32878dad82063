/*
 * Two private helpers measure, allocate and convert through the Windows code-page calls, while the
 * public functions only pick the code page and, when narrowing, whether best-fit mapping is
 * refused.
 */
#include "core/text_convert.h"

#include <windows.h>

namespace ravot {

namespace {

constexpr UINT kWindows1252 = 1252;

// WideCharToMultiByte in two passes: measure, then convert. `noLookAlikes`
// refuses best-fit mapping, so what has no exact byte becomes the default "?".
std::string Narrow(std::wstring_view text, UINT codePage, bool noLookAlikes) {
  if (text.empty()) return {};
  // The explicit length lets a view without a terminating NUL be read, and keeps a terminator out
  // of n.
  const int size = static_cast<int>(text.size());
  // UTF-8 takes neither this flag nor a default character: with either, the call would fail and
  // the result be empty.
  const DWORD flags = noLookAlikes ? WC_NO_BEST_FIT_CHARS : 0;
  const char* fallback = noLookAlikes ? "?" : nullptr;
  const int n = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, fallback, nullptr);
  if (n <= 0) return {};
  std::string bytes(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), size, bytes.data(), n, fallback, nullptr);
  return bytes;
}

std::wstring Widen(std::string_view bytes, UINT codePage) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // With flags 0, malformed bytes do not fail the call. In UTF-8, the bytes C3 A9 measure as n =
  // 1.
  const int n = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (n <= 0) return {};
  std::wstring text(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), n);
  return text;
}

}  // namespace

std::string ToWindows1252(std::wstring_view text) { return Narrow(text, kWindows1252, true); }
std::wstring FromWindows1252(std::string_view bytes) { return Widen(bytes, kWindows1252); }

std::string ToUtf8(std::wstring_view text) { return Narrow(text, CP_UTF8, false); }
std::wstring FromUtf8(std::string_view bytes) { return Widen(bytes, CP_UTF8); }

}  // namespace ravot
