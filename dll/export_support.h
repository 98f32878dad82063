// What every export shares: no C++ exception crosses the boundary (each export
// gives its "not found" answer instead), texts in become the library's strings,
// texts out go into the caller's buffer by the header's one rule.
#pragma once
#include <windows.h>

#include <string>

#define RAVOT_BUILDING_DLL
#include "dll/ravot.h"

namespace ravot::dll {

// A text in: null is empty.
inline std::wstring In(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

// A text out: at most size - 1 characters and a NUL; the whole length is the
// answer; size 0 asks for the length; a null buffer with a size or a negative
// size gives 0.
inline int Out(const std::wstring& text, wchar_t* buffer, int size) {
  if (size < 0 || (size > 0 && !buffer)) return 0;
  if (size > 0) {
    const size_t copied = text.size() < static_cast<size_t>(size) ? text.size() : static_cast<size_t>(size) - 1;
    text.copy(buffer, copied);
    buffer[copied] = L'\0';
  }
  return static_cast<int>(text.size());
}

// Runs an operation; anything it throws becomes the fallback answer.
template <class Result, class Operation>
Result Guarded(Result fallback, Operation&& operation) noexcept {
  try {
    return operation();
  } catch (...) {
    return fallback;
  }
}

template <class Operation>
void Guarded(Operation&& operation) noexcept {
  try {
    operation();
  } catch (...) {
  }
}

}  // namespace ravot::dll
