// The mail list item: the text of one mail in a mail list of the client, its
// fields separated by tabs. The sender lies between the first and the second
// tab, the subject after the second (further tabs belong to the subject); with
// fewer than two tabs the sender is empty and the whole text is the subject.
// Both halves of the mail subsystem split an item here and nowhere else.
#pragma once
#include <string>
#include <string_view>

namespace ravot {

struct MailItemFields {
  std::wstring sender;
  std::wstring subject;
};

MailItemFields SplitMailItem(std::wstring_view item);

// A subject as the readers give it: every NUL character taken out.
std::wstring SubjectWithoutNuls(std::wstring subject);

}  // namespace ravot
