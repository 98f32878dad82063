// What every export shares, so that the header's rules hold for all of them:
// one thread at a time is let in (a call from another thread meanwhile gets the
// "not found" answer at once), a WM_QUIT already in the caller's queue is seen
// before anything is sent to the client, no C++ exception crosses the boundary
// (each export gives its "not found" answer instead), texts in become the
// library's strings and a null one is an invalid argument, texts out go into
// the caller's buffer by the one rule.
//
// Each export is one of four shapes:
//   Act(operation, texts...)                      a command, nothing to answer
//   Answer(fallback, operation, texts...)         a number, a BOOL or a window
//   AnswerText(buffer, size, operation, texts...) a text, into the caller's buffer
//   ActingText(buffer, size, maximum, operation, texts...)
//                                                 a text that the operation
//                                                 must act on the client to get:
//                                                 size 0 answers the maximum
//                                                 and runs nothing
// where `texts` are the export's text arguments (const wchar_t*), handed to the
// operation as std::wstring in the same order. A null text is an invalid
// argument: the operation does not run and the answer is the fallback (Act:
// nothing done; AnswerText: the empty text); so it is when the operation
// throws. A BOOL answer is TRUE (1) or FALSE.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#define RAVOT_BUILDING_DLL
#include "dll/ravot.h"
#include "text/characters.h"

namespace ravot::dll {

// One call of the library, from its start to its end. The first thread in owns
// the library until its outermost call ends; its own calls from inside a wait
// (a handler of its windows) go in too. Another thread's call is not admitted.
// An admitted call has a look for a WM_QUIT in the caller's queue before it
// sends anything, so that a closing program gets nothing sent.
class Call {
 public:
  Call() noexcept;
  ~Call();
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  bool admitted() const { return admitted_; }

 private:
  bool admitted_ = false;
};

// Whether a caller's buffer may be used: a size of 0 or more, and a buffer
// wherever the size is above 0.
inline bool UsableBuffer(const wchar_t* buffer, int size) { return size == 0 || (size > 0 && buffer); }

// A text out: at most size - 1 characters and a NUL; the whole length is the
// answer; size 0 writes nothing and asks for the length; an unusable buffer
// gives 0 and is not touched. A cut never splits a surrogate pair: where it
// would fall between the two halves, it falls before them.
inline int Out(std::wstring_view text, wchar_t* buffer, int size) noexcept {
  if (!UsableBuffer(buffer, size)) return 0;
  if (size > 0) {
    const size_t copied = text_detail::CutBetweenCharacters(text, static_cast<size_t>(size) - 1).size();
    text.copy(buffer, copied);
    buffer[copied] = L'\0';
  }
  return static_cast<int>(text.size());
}

// Runs an operation when the call is admitted; anything it throws becomes the
// fallback answer, and so does a call that is not admitted.
template <class Result, class Operation>
Result Guarded(Result fallback, Operation&& operation) noexcept {
  const Call call;
  if (!call.admitted()) return fallback;
  try {
    return operation();
  } catch (...) {
    return fallback;
  }
}

template <class Operation>
void Guarded(Operation&& operation) noexcept {
  const Call call;
  if (!call.admitted()) return;
  try {
    operation();
  } catch (...) {
  }
}

template <class... Texts>
constexpr bool kAllTexts = (std::is_same_v<Texts, const wchar_t*> && ...);

template <class... Texts>
bool AnyNull(Texts... texts) {
  return ((texts == nullptr) || ...);
}

template <class Operation, class... Texts>
void Act(Operation&& operation, Texts... texts) noexcept {
  static_assert(kAllTexts<Texts...>, "the texts of an export are const wchar_t*");
  Guarded([&] {
    if (!AnyNull(texts...)) operation(std::wstring(texts)...);
  });
}

template <class Result, class Operation, class... Texts>
Result Answer(Result fallback, Operation&& operation, Texts... texts) noexcept {
  static_assert(kAllTexts<Texts...>, "the texts of an export are const wchar_t*");
  return Guarded(fallback, [&]() -> Result {
    if (AnyNull(texts...)) return fallback;
    return static_cast<Result>(operation(std::wstring(texts)...));
  });
}

template <class Operation, class... Texts>
int AnswerText(wchar_t* buffer, int size, Operation&& operation, Texts... texts) noexcept {
  static_assert(kAllTexts<Texts...>, "the texts of an export are const wchar_t*");
  if (!UsableBuffer(buffer, size)) return 0;
  const std::optional<std::wstring> text = Guarded(std::optional<std::wstring>(), [&]() -> std::optional<std::wstring> {
    if (AnyNull(texts...)) return std::nullopt;
    return std::wstring(operation(std::wstring(texts)...));
  });
  return text ? Out(*text, buffer, size) : Out(std::wstring(), buffer, size);
}

template <class Operation, class... Texts>
int ActingText(wchar_t* buffer, int size, int maximum, Operation&& operation, Texts... texts) noexcept {
  static_assert(kAllTexts<Texts...>, "the texts of an export are const wchar_t*");
  if (size == 0) return Guarded(0, [&] { return AnyNull(texts...) ? 0 : maximum; });
  return AnswerText(buffer, size, std::forward<Operation>(operation), texts...);
}

}  // namespace ravot::dll
