// The stand-in's instant message conversations: an "AOL Child" per
// conversation, captioned with "Instant Message" near its start and the other
// party after ": ", holding the conversation view ("RICHCNTL"), the reply box
// (a second "RICHCNTL") and a row of icons, of which the ninth sends the reply
// into the conversation. Each line of the view is the speaker, ":", a tab, a
// space and the message, ended by a carriage return.
//
// Commands:
//   conversation NAME [CAPTION] [ICONS]  opens a conversation with NAME and
//                                  answers its tag ("conv1", ...); the caption is
//                                  ">Instant Message From: NAME" unless given,
//                                  the icons are ten unless given
//   imsays TAG TEXT                the other party says TEXT
//   imreplies                      the replies sent: the other party and the
//                                  text (hexadecimal), a line each
// Options:
//   reply-delay MS                 the ninth icon sends the reply MS after its
//                                  click (from a timer), not as the client
//                                  gets to the click
#include <windows.h>

#include <string>
#include <vector>

#include "own/caption_text.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr int kDefaultIcons = 10;
constexpr int kReplyIcon = 9;

struct Reply {
  std::string to, text;
};

struct ConversationState {
  std::vector<Reply> replies;
  int opened = 0;
  int replyDelayMs = 0;
};

constexpr UINT_PTR kReplyTimer = 1;

ConversationState& Conversations() {
  static ConversationState state;
  return state;
}

HWND View(HWND window) { return FindWindowExA(window, nullptr, "RICHCNTL", nullptr); }

void Say(HWND window, const std::string& speaker, const std::string& text) {
  HWND view = View(window);
  const std::string said = ravot::CaptionText<char>(view) + speaker + ":\t " + text + "\r";
  SetWindowTextA(view, said.c_str());
}

// Sends what the reply box holds into the conversation and empties the box.
void SendReply(HWND window) {
  HWND reply = FindWindowExA(window, View(window), "RICHCNTL", nullptr);
  if (!reply) return;
  const std::string text = ravot::CaptionText<char>(reply);
  Conversations().replies.push_back({InfoOf(window)->name, text});
  Say(window, Client().screenName, text);
  SetWindowTextA(reply, "");
}

void IconClicked(HWND window, int number) {
  if (number != kReplyIcon) return;
  if (const int delay = Conversations().replyDelayMs)
    SetTimer(window, kReplyTimer, static_cast<UINT>(delay), nullptr);
  else
    SendReply(window);
}

void ReplyTimer(HWND window, UINT_PTR id) {
  if (id != kReplyTimer) return;
  KillTimer(window, id);
  SendReply(window);
}

const ChildKind kConversation{.iconClicked = IconClicked, .timer = ReplyTimer};

std::string OpenConversation(const Words& args) {
  const std::string name = Utf8To1252(Arg(args, 0));
  if (name.empty()) throw CommandError("a conversation needs the other party");
  const std::string caption = args.size() > 1 ? Utf8To1252(args[1]) : ">Instant Message From: " + name;
  const int icons = args.size() > 2 ? NumberArg(args, 2) : kDefaultIcons;
  const std::string tag = "conv" + std::to_string(++Conversations().opened);
  HWND window = OpenChild(tag, caption);
  RememberChild(window, {&kConversation, name});
  CreateTracked(tag + "/view", "RICHCNTL", "", kChildStyle | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 4, 4, 400, 150,
                window);
  CreateTracked(tag + "/reply", "RICHCNTL", "", kChildStyle | ES_MULTILINE, 4, 160, 400, 40, window);
  for (int i = 1; i <= icons; ++i) CreateIcon(window, tag + "/icon" + std::to_string(i), i, 4 + 30 * (i - 1), 206);
  return tag;
}

}  // namespace

void InstallConversations() {
  AddCommand("conversation", OpenConversation);
  AddCommand("imsays", [](const Words& args) {
    HWND window = TaggedWindow(Arg(args, 0));
    const ChildInfo* info = InfoOf(window);
    if (!IsKind(window, kConversation) || !info) throw CommandError("not a conversation: " + Arg(args, 0));
    Say(window, info->name, Utf8To1252(Arg(args, 1)));
    return std::string("ok");
  });
  AddCommand("imreplies", [](const Words&) {
    std::string out;
    for (const auto& r : Conversations().replies) out += Hex(r.to) + "\t" + Hex(r.text) + "\n";
    return out;
  });
  AddOption("reply-delay", [](const std::string& v) { Conversations().replyDelayMs = NumberArg({v}, 0); });
  AddResetStep([] { Conversations() = ConversationState{}; });
}

}  // namespace standin
