// Form4 (scroller), Form5 (attention) and Form6 (room enter): small windows
// that take the idle window's place while they are open. One layout, three
// actions; "close" hides the window and brings the idle window back.
#pragma once
#include "app/form.h"
#include "app/program.h"

namespace ravot::app {

class ToolForm : public Form {
 public:
  explicit ToolForm(Tool tool);
  // Shows the window with the keyboard in its text box, the text kept from
  // before selected (typing replaces it, an arrow key keeps it).
  void Open();

 private:
  void OnButton(HWND button) override;
  void OnMouseDown(int) override;
  void OnClose() override { Command2Click(); }  // Alt+F4 closes the tool, not the program
  void Command2Click();
  void Scroll();
  void Attention();
  void EnterRoom();

  Tool tool_;
  HWND text1_ = nullptr, command1_ = nullptr, command2_ = nullptr;
};

}  // namespace ravot::app
