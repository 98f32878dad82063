/*
 * Converts text in two system calls: the first, without a buffer, returns the size needed, and the
 * second fills a string of that size.
 */
#include "client/window_text.h"

#include <windows.h>

namespace ravot {

namespace {
constexpr UINT kCodePage = 1252;
}

std::string ToWindows1252(std::wstring_view text) {
  // The system call fails on a length of 0, so empty text returns before it.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(kCodePage, 0, text.data(), size, nullptr, 0, "?", nullptr);
  std::string bytes(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(kCodePage, 0, text.data(), size, bytes.data(), n, "?", nullptr);
  return bytes;
}

std::wstring FromWindows1252(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(kCodePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring text(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(kCodePage, 0, bytes.data(), size, text.data(), n);
  return text;
}

}  // namespace ravot
