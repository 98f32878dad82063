/*
 * Builds the options menu once and carries out what is picked from it. PopUpFrom shows the menu
 * beside the button, waits for the choice and hands its number to Run, which sends a message,
 * opens a tool, changes the client's window or acts on the idle window. The form's own window
 * serves as the owner that a popup menu needs.
 */
#include "app/options_menu.h"

#include "app/banners.h"
#include "app/client_frame.h"
#include "app/idle_window.h"
#include "app/program.h"
#include "app/tool_windows.h"
#include "client/client.h"
#include "im/im.h"

#ifndef RAVOT_ADVERTISE_LINK
// A build can define its own address; it must be a wide string literal.
#define RAVOT_ADVERTISE_LINK L"http://zop.example/ravot"
#endif

namespace ravot::app {

namespace {

constexpr wchar_t kCredits[] =
    L"ravot idle\u00B9 \u00B7 by zop\n\n"
    L"Thanks to the friends who helped: for trying it out in the rooms, for the ideas, "
    L"and for putting up with all the banners. You know who you are.";

void OpenTool(Tool tool) {
  // The idle window gives way to the tool.
  Idle().Hide();
  ToolWindow(tool).Open();
}

}  // namespace

MenuForm::MenuForm() {
  CreateFormWindow(L"opt", {6420, 2085, 1560, 285});
  HMENU im = CreatePopupMenu();
  AppendMenuW(im, MF_STRING, ono, L"on");
  AppendMenuW(im, MF_STRING, offo, L"off");
  HMENU tooools = CreatePopupMenu();
  AppendMenuW(tooools, MF_STRING, adv, L"advertise");
  AppendMenuW(tooools, MF_STRING, scrolla, L"scroller");
  AppendMenuW(tooools, MF_STRING, attent, L"attention");
  AppendMenuW(tooools, MF_STRING, roomenter, L"room enter");
  menuo_ = CreatePopupMenu();
  // With MF_POPUP the submenu's handle stands in the place of an entry number. The submenu then
  // belongs to menuo_ and is destroyed along with it.
  AppendMenuW(menuo_, MF_POPUP, reinterpret_cast<UINT_PTR>(im), L"ims");
  AppendMenuW(menuo_, MF_POPUP, reinterpret_cast<UINT_PTR>(tooools), L"tools");
  AppendMenuW(menuo_, MF_SEPARATOR, 0, nullptr);  // yay
  AppendMenuW(menuo_, MF_STRING, hideao, L"hide aol");
  AppendMenuW(menuo_, MF_STRING, showao, L"show aol");
  AppendMenuW(menuo_, MF_SEPARATOR, 0, nullptr);  // we
  AppendMenuW(menuo_, MF_STRING, credit, L"credits");
  AppendMenuW(menuo_, MF_STRING, mini, L"minimize");
  AppendMenuW(menuo_, MF_STRING, exito, L"close ravot");
}

// Where the message that pressed the button happened tells a click (on the
// button) from a key (the pointer anywhere). From a key, the menu opens below
// the button and never over it, as a menu button's does.
void MenuForm::PopUpFrom(HWND button) {
  const DWORD pos = GetMessagePos();
  // The casts keep the sign, as a screen left of or above the primary one has negative
  // coordinates: a low word of 65436 must become -100.
  POINT at{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
  TPMPARAMS beside{sizeof beside, {}};
  GetWindowRect(button, &beside.rcExclude);
  // TPM_RETURNCMD hands back the chosen number and sends no WM_COMMAND. Zero means nothing was
  // chosen, so no entry may be numbered zero.
  UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD;
  const bool clicked = PtInRect(&beside.rcExclude, at);
  if (!clicked) {
    at = {beside.rcExclude.left, beside.rcExclude.bottom};
    // When room is short, the menu keeps clear of the button by moving up or down, not sideways.
    flags |= TPM_VERTICAL;
  }
  const UINT chosen = TrackPopupMenuEx(menuo_, flags, at.x, at.y, Window(), clicked ? nullptr : &beside);
  if (chosen) Run(chosen);
}

void MenuForm::Run(UINT entry) {
  switch (entry) {
    case ono: SendInstantMessage(L"$im_on", banners::kSwitchMessage); break;
    case offo: SendInstantMessage(L"$im_off", banners::kSwitchMessage); break;
    case adv: PostChatLine(banners::Advertise(RAVOT_ADVERTISE_LINK)); break;
    case scrolla: OpenTool(Tool::Scroller); break;
    case attent: OpenTool(Tool::Attention); break;
    case roomenter: OpenTool(Tool::RoomEnter); break;
    case hideao: HideClientFrame(); break;
    case showao: ShowClientFrame(); break;
    case credit: MessageBoxW(Idle().Window(), kCredits, L"credits", MB_OK | MB_ICONINFORMATION); break;
    // The window becomes the small bar that Form::Handle restores on a click.
    case mini: ShowWindow(Idle().Window(), SW_MINIMIZE); break;
    case exito: CloseProgram();
  }
}

}  // namespace ravot::app
