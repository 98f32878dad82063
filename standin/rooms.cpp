/*
 * Opens chat-room windows under the MDI client and works on their controls by window class and
 * sibling order instead of stored handles. Each opening function makes the window and then its
 * controls; layout, Enter and the say command look the controls up again with FindWindowExA. The
 * first "RICHCNTL" child counts as the view and the next one as the input box, so the view is made
 * first. Windows remembered with kRoom are the ones FindRoom can return. A line reaches the view
 * through ShowSaid, whether it comes from Enter or from the say command.
 */
#include "standin/rooms.h"

#include "own/caption_text.h"
#include "standin/children.h"
#include "standin/commands.h"
#include "standin/fonts.h"
#include "standin/members.h"
#include "standin/modules.h"
#include "standin/protocol.h"
#include "standin/registry.h"
#include "standin/state.h"
#include "standin/styled_view.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr int kRoomIcons = 5;

bool RoomEnter(HWND room, HWND input);
void LayOutRoom(HWND room);

// Each room's record holds a pointer to this one constant, which lives as long as the process.
const ChildKind kRoom{.enter = RoomEnter, .layOut = LayOutRoom};

// What was said, shown as the room sees it (standin/styled_view.h).
HWND CreateView(const std::string& tag, HWND parent) {
  return CreateStyledView(tag, parent, kChildStyle | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY);
}

HWND CreateInput(const std::string& tag, HWND parent) {
  return CreateTracked(tag, "RICHCNTL", "", kChildStyle | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 10, 10, parent);
}

HWND CreateMemberList(const std::string& tag, HWND parent, const std::vector<std::string>& members) {
  HWND list =
      CreateTracked(tag, "_AOL_Listbox", "", kChildStyle | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0, 0, 10, 10, parent);
  // In a face that scales with the screen's dots per inch (the font a control
  // starts with is drawn squeezed under Wine at 144 dots per inch).
  SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(ClientFont(9)), FALSE);
  for (const auto& m : members) AddMemberEntry(list, m);
  return list;
}

HWND CreateStatic(const std::string& tag, HWND parent, const std::string& text) {
  HWND label = CreateTracked(tag, "_AOL_Static", text.c_str(), kChildStyle, 0, 0, 10, 10, parent);
  SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(ClientFont(9, true)), FALSE);
  return label;
}

// Only 1 takes the singular; an empty room gives "0 people here".
std::string HowManyHere(size_t members) {
  return std::to_string(members) + (members == 1 ? " person here" : " people here");
}

// Remembering the window with kRoom and its name is what lets FindRoom find it.
HWND NewRoomWindow(const std::string& name) {
  HWND room = OpenChild("room:" + name, name);
  RememberChild(room, {&kRoom, name});
  return room;
}

HWND OpenNearRoom(const std::string& name);
HWND OpenOneEditRoom(const std::string& name);

}  // namespace

// Goes through the "AOL Child" windows, each search starting after the window found last. The kind
// is tested before the record is read, so other kinds of child are passed over. Names are compared
// byte for byte; null means that no room has this name.
HWND FindRoom(const std::string& name) {
  for (HWND c = FindWindowExA(Client().mdi, nullptr, "AOL Child", nullptr); c;
       c = FindWindowExA(Client().mdi, c, "AOL Child", nullptr))
    if (IsKind(c, kRoom) && InfoOf(c)->name == name) return c;
  return nullptr;
}

// When a room of this name is already open, it comes to the front as it is and `members` is
// ignored.
HWND OpenRoom(const std::string& name, const std::vector<std::string>& members) {
  if (HWND existing = FindRoom(name)) return BringToFront(existing);
  HWND room = NewRoomWindow(name);
  const std::string tag = "room:" + name;
  CreateView(tag + "/view", room);
  CreateInput(tag + "/input", room);
  CreateMemberList(tag + "/list", room, members);
  for (int i = 1; i <= kRoomIcons; ++i) CreateIcon(room, tag + "/icon" + std::to_string(i), i, 0, 0);
  CreateStatic(tag + "/static", room, HowManyHere(members.size()));
  // The view, input, list and static text were made 10 by 10 at the origin; they get their places
  // once all of them exist.
  LayOutRoom(room);
  return room;
}

namespace {

// Does not remember the window with kRoom, so FindRoom passes over it and the say command cannot
// reach it.
HWND OpenNearRoom(const std::string& name) {
  // Every class of a room but the icons.
  HWND w = OpenChild("near:" + name, name);
  CreateView("near:" + name + "/view", w);
  CreateInput("near:" + name + "/input", w);
  CreateMemberList("near:" + name + "/list", w, {});
  CreateStatic("near:" + name + "/static", w, "");
  return w;
}

// Remembered as a room, so the say command finds it and writes to its view. There is no second
// "RICHCNTL", so RoomEnter refuses every input window here and LayOutRoom skips the input box.
HWND OpenOneEditRoom(const std::string& name) {
  HWND room = NewRoomWindow(name);
  const std::string tag = "room:" + name;
  CreateView(tag + "/view", room);
  CreateMemberList(tag + "/list", room, {});
  CreateIcon(room, tag + "/icon1", 1, 0, 0);
  CreateStatic(tag + "/static", room, "");
  return room;
}

// A line said in the room: the view shows it below the others, "Speaker:\ttext".
void ShowSaid(HWND view, const std::string& speaker, const std::string& text) {
  // Writes the whole text back with one line more: "Ann:\thi" and then "yo" from Bob give
  // "Ann:\thi\r\nBob:\tyo". The break goes before the new line, so the old text stays an exact
  // prefix and the styled view can add the line without showing everything anew.
  std::string said = ravot::CaptionText<char>(view);
  if (!said.empty()) said += "\r\n";
  said += speaker + ":\t" + text;
  SetWindowTextA(view, said.c_str());
}

// Returns false and changes nothing unless `input` is the "RICHCNTL" that follows the view.
bool RoomEnter(HWND room, HWND input) {
  HWND view = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
  if (!view || FindWindowExA(room, view, "RICHCNTL", nullptr) != input) return false;
  ShowSaid(view, Client().screenName, ravot::CaptionText<char>(input));
  SetWindowTextA(input, "");
  return true;
}

// In a client area of 600 by 400, `bottom` is 366: the view is 438 wide and ends at 334, the input
// box runs from 338 to 362, the list starts at 446 and ends at 362 too, and the icons stand at
// 370. A control that is not there is skipped.
void LayOutRoom(HWND room) {
  RECT r;
  GetClientRect(room, &r);
  const int listWidth = 150, bottom = r.bottom - 34;
  HWND view = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
  HWND input = view ? FindWindowExA(room, view, "RICHCNTL", nullptr) : nullptr;
  if (view) MoveWindow(view, 4, 4, r.right - listWidth - 12, bottom - 36, TRUE);
  if (input) MoveWindow(input, 4, bottom - 28, r.right - listWidth - 12, 24, TRUE);
  if (HWND list = FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr))
    MoveWindow(list, r.right - listWidth - 4, 28, listWidth, bottom - 32, TRUE);
  if (HWND st = FindWindowExA(room, nullptr, "_AOL_Static", nullptr))
    MoveWindow(st, r.right - listWidth - 4, 4, listWidth, 20, TRUE);
  int x = 4;
  // Icons are 28 wide and 32 apart, which leaves a gap of 4.
  for (HWND icon = FindWindowExA(room, nullptr, "_AOL_Icon", nullptr); icon;
       icon = FindWindowExA(room, icon, "_AOL_Icon", nullptr), x += 32)
    MoveWindow(icon, x, bottom + 4, 28, 24, TRUE);
}

// The room's name, the first word of a room command.
std::string RoomNameArg(const Words& args) {
  // Converted here, so that rooms are made and looked up under the same Windows-1252 bytes.
  const std::string name = Utf8To1252(Arg(args, 0));
  if (name.empty()) throw CommandError("a room needs a name");
  return name;
}

}  // namespace

void InstallRooms() {
  InstallStyledViewCommands();
  AddCommand("room", [](const Words& args) {
    std::vector<std::string> members;
    for (size_t i = 1; i < args.size(); ++i) members.push_back(Utf8To1252(args[i]));
    return HandleText(OpenRoom(RoomNameArg(args), members));
  });
  AddCommand("nearroom", [](const Words& args) { return HandleText(OpenNearRoom(RoomNameArg(args))); });
  AddCommand("oneedit", [](const Words& args) { return HandleText(OpenOneEditRoom(RoomNameArg(args))); });
  AddCommand("say", [](const Words& args) {
    HWND room = FindRoom(RoomNameArg(args));
    HWND view = room ? FindWindowExA(room, nullptr, "RICHCNTL", nullptr) : nullptr;
    if (!view) throw CommandError("no room " + Arg(args, 0));
    // The speaker comes as UTF-8 and is converted; the text is only decoded from hexadecimal, so
    // it can hold any bytes, markup included.
    ShowSaid(view, Utf8To1252(Arg(args, 1)), Unhex(Arg(args, 2)));
    return std::string("ok");
  });
}

}  // namespace standin
