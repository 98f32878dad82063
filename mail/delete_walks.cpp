// The deleting walks. Each reads the list once (two messages a mail), decides
// in one pass over what it read which mails its rule deletes, and deletes them
// from the top down. Before each press of the delete icon it selects the mail
// and then reads the list's count, the mail and which mail is selected again,
// so that it never deletes a mail it did not mean: when the person selected
// another mail or the list has changed meanwhile, it reads the list again and
// goes on by the same rule.
// After each press it makes sure that the mail went and no other; a press that
// deleted nothing, or another mail, ends the walk. A list is walked as far as
// limits::MostListItems(), and no further than its last mail.
// A walk that selected a mail puts the person's selection and view back at its
// end, on the mails they were on (mail/persons_place.h); one that ends at a
// press that deleted nothing leaves the selection on its mail, which the
// client may be asking about, and one that the client stopped answering sends
// nothing more.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/client.h"
#include "mail/mail_items.h"
#include "mail/mail_list.h"
#include "mail/persons_place.h"
#include "own/own.h"
#include "text/lower_case.h"

namespace ravot::mail_list {

namespace {

using Items = std::vector<std::wstring>;

// A mail the rule deletes, by its index in the list as read, and the index of
// the mail it was found to repeat (the duplicate walks show both).
struct Pick {
  int index;
  int repeats = 0;
};
using Picks = std::vector<Pick>;  // ascending by index
using Rule = std::function<Picks(const Items&)>;

// The caller's progress window while a walk runs: its caption shows the two
// mails compared, at most once every limits::kProgressCaptionSeconds, and the
// caption it had is back when the walk ends, however it ends. A walk without
// progress never touches the window.
class ProgressCaption {
 public:
  ProgressCaption(HWND window, bool show, ProgressWords words) : window_(show ? window : nullptr), words_(words) {}
  ~ProgressCaption() {
    if (remembered_) SetOwnWindowText(window_, saved_);
  }
  ProgressCaption(const ProgressCaption&) = delete;
  ProgressCaption& operator=(const ProgressCaption&) = delete;

  void Show(int i, int j) {
    if (!window_) return;
    const double now = MonotonicSeconds();
    if (remembered_ && now - shownAt_ < limits::kProgressCaptionSeconds) return;
    if (!remembered_) saved_ = CaptionText<wchar_t>(window_);
    remembered_ = true;
    shownAt_ = now;
    const std::wstring caption = words_.before + std::to_wstring(i) + words_.between + std::to_wstring(j);
    SetOwnWindowText(window_, caption);
  }

 private:
  HWND window_;
  ProgressWords words_;
  bool remembered_ = false;
  double shownAt_ = 0;
  std::wstring saved_;
};

// The first `count` mails of the list (as far as it has them), or nothing when
// the client did not answer.
std::optional<Items> ReadItems(HWND tree, int count, ProgressCaption& progress) {
  Items items;
  const bool answered = ReadListItems(tree, count, [&](int index, std::wstring item) {
    // Each mail read is compared with those before it.
    if (index > 0) progress.Show(0, index);
    items.push_back(std::move(item));
  });
  if (!answered) return std::nullopt;
  return items;
}

// The whole list (as far as limits::MostListItems()).
std::optional<Items> ReadList(HWND tree, ProgressCaption& progress) {
  const auto count = TryCountListItems(tree);
  if (!count) return std::nullopt;
  return ReadItems(tree, *count, progress);
}

enum class Press { Deleted, ChangedBeforePress, ListChanged, NoAnswer };

// What the look before a press or after it found, on the reading thread:
// Same, the list as it should be; `selected` (before a press), the selection.
enum class Look { Same, Changed, NoAnswer };
struct Found {
  Look look = Look::NoAnswer;
  int selected = -1;
};

// Each look is a run of messages that the thread beside ours sends in one
// hand-over (client.h, ReadListItemBeside), the next asked only when the
// answers so far are as they should be. It has copies of what it compares:
// it may outlast our wait for it. Nothing when the client did not answer.
template <class Work>
Found LookAt(HWND tree, Work work) {
  const auto found = std::make_shared<Found>();
  if (!SendToClientBeside(tree, [found, work](beside::Sends& sends) { *found = work(sends); })) return {};
  return *found;
}

// Whether the count is `size` and the mail at `index` reads `mail`.
Look CountAndMail(beside::Sends& sends, int size, int index, const std::wstring& mail) {
  const auto count = sends.Send(LB_GETCOUNT);
  if (!count) return Look::NoAnswer;
  if (*count != size) return Look::Changed;
  const auto now = ReadListItemBeside(sends, index);
  if (!now) return Look::NoAnswer;
  return *now == mail ? Look::Same : Look::Changed;
}

// Selects the mail at `at` and sees that it is still items[at] in a list as
// long as `items` and that the selection is there, then presses the delete
// icon. The look comes after the selection: the list box's selection stays
// with its mail when others come or go above it, so a mail that arrives or
// goes after the look moves no other mail under the press. A selection found
// on another mail of the unchanged list is the person's choice, their place
// from then on (the place is noted before the walk's first selection).
// Then it sees whether the list is now what it should be: one mail shorter,
// the mail above the pressed one still in its place and the one below it moved
// up into the pressed one's place, so that the mail that went is the pressed
// one and no other; and items[look] in its place too (one index up when it was
// below the pressed one), `look` being the next mail to delete (-1 when none
// is left). Otherwise the list has changed in some other way as well.
Press SelectAndPress(const MailList& list, const Items& items, int at, int look, PersonsPlace& place) {
  const int size = static_cast<int>(items.size());
  if (!place.Noted() && !place.Note(list.tree, &items)) return Press::NoAnswer;
  if (!SendToClient(list.tree, LB_SETCURSEL, static_cast<WPARAM>(at))) return Press::NoAnswer;
  YieldToWindows();
  // The count, the mail, and the selection last, one message before the press.
  const Found before = LookAt(list.tree, [size, at, mail = items[at]](beside::Sends& sends) {
    Found found{CountAndMail(sends, size, at, mail)};
    if (found.look != Look::Same) return found;
    const auto selected = sends.Send(LB_GETCURSEL);
    if (!selected) return Found{};
    found.selected = *selected < 0 ? -1 : static_cast<int>(*selected);
    return found;
  });
  if (before.look == Look::NoAnswer) return Press::NoAnswer;
  if (before.look == Look::Changed) return Press::ChangedBeforePress;
  if (before.selected != at) {
    if (before.selected >= 0 && !place.Chose(list.tree, before.selected, items)) return Press::NoAnswer;
    return Press::ChangedBeforePress;
  }
  if (!TryClickWindow(list.deleteIcon)) return Press::NoAnswer;
  YieldToWindows();
  // The mails to look at, where they should be now.
  std::vector<std::pair<int, std::wstring>> looks;
  for (int index : {at - 1, at + 1, look}) {
    if (index < 0 || index >= size || index == at) continue;
    const int now = index > at ? index - 1 : index;
    if (std::none_of(looks.begin(), looks.end(), [now](const auto& l) { return l.first == now; }))
      looks.emplace_back(now, items[index]);
  }
  const Found after = LookAt(list.tree, [size, looks = std::move(looks)](beside::Sends& sends) {
    const auto count = sends.Send(LB_GETCOUNT);
    if (!count) return Found{};
    if (*count != size - 1) return Found{Look::Changed};
    for (const auto& [index, mail] : looks) {
      const auto now = ReadListItemBeside(sends, index);
      if (!now) return Found{};
      if (*now != mail) return Found{Look::Changed};
    }
    return Found{Look::Same};
  });
  if (after.look == Look::NoAnswer) return Press::NoAnswer;
  return after.look == Look::Same ? Press::Deleted : Press::ListChanged;
}

// How many mails of the list read exactly so.
long Occurrences(const Items& items, const std::wstring& mail) { return std::count(items.begin(), items.end(), mail); }

enum class Round { AllDeleted, Stop, ChangedBeforePress, ChangedWithPress };

// Deletes the picks from the top down, keeping `items` as the list now stands
// and the person's place on their mails. `deleted` counts the mails deleted.
// Stop: the walk ends as it is, the client not answering or a press having
// deleted nothing.
Round DeletePicks(const MailList& list, const Picks& picks, Items& items, PersonsPlace& place,
                  ProgressCaption& progress, int& deleted) {
  int done = 0;  // picks deleted so far
  for (size_t k = 0; k < picks.size(); ++k) {
    const int at = picks[k].index - done;
    // Every pick above the repeated mail is deleted by now.
    const int repeats = picks[k].repeats;
    const auto above =
        std::lower_bound(picks.begin(), picks.end(), repeats, [](const Pick& p, int index) { return p.index < index; });
    progress.Show(repeats - static_cast<int>(above - picks.begin()), at);
    const int look = k + 1 < picks.size() ? picks[k + 1].index - done : -1;
    switch (SelectAndPress(list, items, at, look, place)) {
      case Press::NoAnswer: return Round::Stop;
      case Press::ChangedBeforePress: return Round::ChangedBeforePress;
      case Press::ListChanged: {
        auto fresh = ReadList(list.tree, progress);
        if (!fresh) return Round::Stop;
        // The mail itself must be gone, not only some mail: a new one may have
        // arrived in the same moment.
        if (Occurrences(*fresh, items[at]) >= Occurrences(items, items[at])) return Round::Stop;
        items = std::move(*fresh);
        place.Deleted(at);
        place.FoundIn(items);
        ++deleted;
        return Round::ChangedWithPress;
      }
      case Press::Deleted:
        items.erase(items.begin() + at);
        place.Deleted(at);
        ++done;
        ++deleted;
        break;
    }
  }
  return Round::AllDeleted;
}

// `pairs`: the rule compares mails with each other, so a list of fewer than two
// has nothing for it, and the progress starts with the first two.
void Walk(const MailList& list, const Rule& rule, ProgressCaption& progress, bool pairs) {
  if (!list.tree || !list.deleteIcon) return;  // nothing could be deleted
  const auto count = TryCountListItems(list.tree);
  if (!count || *count < (pairs ? 2 : 1)) return;
  if (pairs) progress.Show(0, 1);
  auto read = ReadItems(list.tree, *count, progress);
  if (!read) return;
  Items items = std::move(*read);
  PersonsPlace place;  // noted before the first selection: a walk that deletes nothing sends nothing for it
  int changesInARow = 0;
  for (;;) {
    int deleted = 0;
    const Round round = DeletePicks(list, rule(items), items, place, progress, deleted);
    if (round == Round::Stop) return;
    if (round == Round::AllDeleted) break;
    changesInARow = deleted > 0 ? 0 : changesInARow + 1;
    if (changesInARow >= limits::kMailWalkRereads) break;
    if (round == Round::ChangedBeforePress) {
      auto fresh = ReadList(list.tree, progress);
      if (!fresh) return;
      items = std::move(*fresh);
      place.FoundIn(items);
    }
  }
  place.PutBack(list.tree);
}

// The sender walks: with `from`, the mails whose sender is the name; else those
// whose sender is not, as far as the first mail without a sender.
void WalkBySender(const MailList& list, const std::wstring& screenName, bool from) {
  const std::wstring name = ToLowerCase(screenName);
  ProgressCaption none(nullptr, false, {});
  Walk(
      list,
      [&](const Items& items) {
        Picks picks;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
          const std::wstring sender = ToLowerCase(SplitMailItem(items[i]).sender);
          if (sender.empty() && !from) break;
          if (!sender.empty() && (sender == name) == from) picks.push_back({i});
        }
        return picks;
      },
      none, false);
}

}  // namespace

void DeleteFromSender(const MailList& list, const std::wstring& screenName) { WalkBySender(list, screenName, true); }

void DeleteNotFromSender(const MailList& list, const std::wstring& screenName) {
  WalkBySender(list, screenName, false);
}

void DeleteDuplicates(const MailList& list, HWND progressWindow, bool showProgress, ProgressWords words) {
  ProgressCaption progress(progressWindow, showProgress, words);
  Walk(
      list,
      [](const Items& items) {
        // Sender and subject, told apart by the tab that no sender holds.
        std::unordered_map<std::wstring, int> first;
        Picks picks;
        bool stopped = false;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
          MailItemFields fields = SplitMailItem(items[i]);
          // No mail from the first one without a sender on keeps others.
          if (fields.sender.empty()) stopped = true;
          const std::wstring key = fields.sender + L'\t' + SubjectWithoutNuls(std::move(fields.subject));
          if (const auto seen = first.find(key); seen != first.end())
            picks.push_back({i, seen->second});
          else if (!stopped)
            first.emplace(key, i);
        }
        return picks;
      },
      progress, true);
}

}  // namespace ravot::mail_list
