// Instant message conversations: finding, reading and answering the one in
// front, and asking the client whether it takes a screen name as a recipient.
#include "client/client.h"
#include "im/im.h"
#include "mail/mail.h"
#include "text/lower_case.h"

namespace ravot {

namespace {

constexpr wchar_t kPhrase[] = L"Instant Message";
// The phrase starts at the caption's first, second or third character.
constexpr size_t kLatestPhraseStart = 2;
constexpr int kReplyIcon = 9;

}  // namespace

HWND LocateImWindow() {
  return FindClientChild([](HWND child) { return ReadWindowCaption(child).find(kPhrase) <= kLatestPhraseStart; });
}

std::wstring ReadImConversation() { return ReadWindowText(FindChild(LocateImWindow(), "RICHCNTL")); }

std::wstring ReadImSender() {
  const std::wstring caption = ReadWindowCaption(LocateImWindow());
  const size_t colon = caption.find(L':');
  if (colon == std::wstring::npos || colon + 2 >= caption.size()) return {};
  return caption.substr(colon + 2);
}

std::wstring ReadLastImMessage() {
  const std::wstring text = ReadImConversation();
  const size_t tab = text.rfind(L'\t');
  // Past the tab and the character after it; with no tab, past the first character.
  const size_t from = tab == std::wstring::npos ? 1 : tab + 2;
  if (from + 2 > text.size()) return {};
  return text.substr(from, text.size() - from - 1);
}

void SendImReply(const std::wstring& text) {
  HWND window = LocateImWindow();
  HWND replyBox = FindNthChild(window, "RICHCNTL", 2);
  HWND send = FindNthChild(window, "_AOL_Icon", kReplyIcon);
  if (!replyBox || !send) return;
  // The one yield comes first, before the reply box is read, not between the
  // reply going in and its Send: the person may be writing a reply of their
  // own there, which comes back after ours.
  YieldToWindows();
  SayThroughBox(replyBox, text, {}, send);
}

bool CheckScreenNameAlive(const std::wstring& screenName) {
  // Only what this mail brings is looked at and closed: the user may have a
  // mail of their own open, an Error window of an earlier mail, a question.
  const OpenedWindow errors(mail_writing::ErrorWindows());
  HWND written = mail_writing::SendMailFromNewWindow(L"*, " + screenName, L"You alive?", L"=)");
  if (!written) return false;
  HWND error = nullptr;
  std::wstring refused;
  if (!WaitFor([&] {
        error = errors.Find();
        HWND view = mail_writing::FindErrorView(error);
        refused = ReadWindowText(view);
        return view && !refused.empty();
      }))
    return false;
  const bool listed = NameForComparison(refused).find(NameForComparison(screenName)) != std::wstring::npos;

  // The refused mail is left unsent; the client asks whether to save it.
  PostCloseWindow(error);
  YieldToWindows();
  const OpenedWindow questions(ClientMessageBoxes());
  PostCloseWindow(written);
  YieldToWindows();
  HWND no = nullptr;
  if (!WaitFor([&] {
        no = FindClientBoxButton(questions.Find(), L"&No");
        return no != nullptr;
      }))
    return false;
  TryPressSpaceKey(no);
  return !listed;
}

}  // namespace ravot
