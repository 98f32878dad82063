/*
 * Builds a tool window from the layout picked by its Tool value and, when its first button is
 * pressed, uses that same value to choose what goes to the client. The text box is read at the
 * moment of each post, not when the button is pressed. Closing only hides the window, so its
 * controls and text remain for the next Open.
 */
#include "app/tool_windows.h"

#include "app/banners.h"
#include "app/fonts.h"
#include "app/idle_window.h"
#include "client/client.h"
#include "own/own.h"

namespace ravot::app {

namespace {

struct Layout {
  const wchar_t* caption;
  Twips place;
  const wchar_t* command1;
  bool command2SystemFont;
};

Layout LayoutOf(Tool tool) {
  switch (tool) {
    case Tool::Scroller: return {L"scrolla", {4080, 2190, 2055, 855}, L"scroll", false};
    case Tool::Attention: return {L"attention", {4110, 2220, 2055, 855}, L"send", false};
    case Tool::RoomEnter: break;
  }
  // Room enter leaves the switch to return here, so every path yields a layout.
  return {L"room enter", {4110, 2175, 2055, 855}, L"enter", true};
}

}  // namespace

ToolForm::ToolForm(Tool tool) : tool_(tool) {
  const Layout layout = LayoutOf(tool);
  CreateFormWindow(layout.caption, layout.place);
  HFONT arial = FormFont(L"Arial", 8.25);
  text1_ = AddEdit({120, 120, 1815, 315}, arial);
  command1_ = AddButton(layout.command1, {120, 480, 855, 255}, arial);
  command2_ = AddButton(L"close", {1080, 480, 855, 255}, layout.command2SystemFont ? SystemFont() : arial);
  // The lines sit 15 twips inside the 2055 by 855 size, one pixel at 96 dots per inch: 2055 - 15 =
  // 2040, 855 - 15 = 840.
  SetFrame({{0, 0, 2040, 0}, {2040, 0, 2040, 840}, {0, 840, 2040, 840}, {0, 0, 0, 840}});
  PinWindowOnTop(Window());
}

void ToolForm::Open() {
  Show();
  SetFocus(text1_);
  SendMessageW(text1_, EM_SETSEL, 0, -1);
}

void ToolForm::Command2Click() {
  Hide();
  Idle().Show();
}

void ToolForm::OnButton(HWND button) {
  if (button == command2_) {
    Command2Click();
  } else if (button == command1_) {
    switch (tool_) {
      case Tool::Scroller: Scroll(); break;
      case Tool::Attention: Attention(); break;
      case Tool::RoomEnter: EnterRoom(); break;
    }
  }
}

void ToolForm::OnMouseDown(int) { BeginWindowDrag(Window()); }

// Four posts of the text, each read afresh: the user may change it meanwhile.
void ToolForm::Scroll() {
  // Waits alone put the posts at about 0, 0.1, 1.1 and 1.2 seconds.
  PostChatLine(CaptionText<wchar_t>(text1_));
  WaitSeconds(0.1);
  PostChatLine(CaptionText<wchar_t>(text1_));
  WaitSeconds(1);
  PostChatLine(CaptionText<wchar_t>(text1_));
  WaitSeconds(0.1);
  PostChatLine(CaptionText<wchar_t>(text1_));
}

void ToolForm::Attention() {
  PostChatLine(banners::kAttention);
  WaitSeconds(0.1);
  // Read after the first banner and the wait, so an edit made by then is what gets posted.
  PostChatLine(CaptionText<wchar_t>(text1_));
  WaitSeconds(0.7);
  PostChatLine(banners::kAttention);
}

void ToolForm::EnterRoom() { EnterChatRoom(CaptionText<wchar_t>(text1_)); }

}  // namespace ravot::app
