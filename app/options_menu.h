// Form3, never shown: it owns the options menu "opt" that the idle window's
// "&opt" pops up, and runs the chosen entry.
#pragma once
#include "app/form.h"

namespace ravot::app {

class MenuForm : public Form {
 public:
  MenuForm();
  // Pops the menu up from a button: at the mouse when the button was clicked,
  // below the button when it was pressed from the keyboard (Alt+O, say).
  void PopUpFrom(HWND button);

  // The menu's entries, by the names of their window definitions.
  enum Entry : UINT { ono = 101, offo, adv, scrolla, attent, roomenter, hideao, showao, credit, mini, exito };

 private:
  void Run(UINT entry);

  HMENU menuo_ = nullptr;
};

}  // namespace ravot::app
