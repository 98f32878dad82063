/*
 * Cuts a mail item at its first two tabs and takes NULs out of subjects.
 */
#include "mail/mail_items.h"

#include "text/replace.h"

namespace ravot {

MailItemFields SplitMailItem(std::wstring_view item) {
  const size_t first = item.find(L'\t');
  const size_t second = first == std::wstring_view::npos ? first : item.find(L'\t', first + 1);
  if (second == std::wstring_view::npos) return {{}, std::wstring(item)};
  return {std::wstring(item.substr(first + 1, second - first - 1)), std::wstring(item.substr(second + 1))};
}

std::wstring SubjectWithoutNuls(std::wstring subject) {
  // The length 1 is given because a bare L"\0" would be measured as empty.
  ReplaceAllText(subject, std::wstring_view(L"\0", 1), L"");
  return subject;
}

}  // namespace ravot
