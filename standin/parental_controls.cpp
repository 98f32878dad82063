// Parental Controls: the keyword "aol://4344:1580.prntcon.12263709.564517913"
// opens its window (a static text and two icons), and the window's first icon
// opens its modal window (a text and an icon). Options:
//   parental 0|1             the keyword opens the window ("parental", then
//                            "parental2", ... while a test lasts; its modal
//                            windows likewise "parental-modal",
//                            "parental-modal2", ...)
//   parental-open-ms MS      it opens MS after the keyword
//   parental-clicks N        its modal window opens at the N-th click on the
//                            first icon (0: never)
//   parental-text TEXT       the text of the modal window's "_AOL_Static"
#include <windows.h>

#include <string>

#include "standin/children.h"
#include "standin/commands.h"
#include "standin/modules.h"
#include "standin/registry.h"
#include "standin/slow_building.h"
#include "standin/state.h"
#include "standin/top_windows.h"
#include "standin/frame.h"

namespace standin {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr char kParentalKeyword[] = "aol://4344:1580.prntcon.12263709.564517913";

struct Behaviour {
  bool parental = true;
  int parentalClicks = 1;
  int parentalOpenMs = 0;
  std::string parentalText = "Set Parental Controls";
};

struct ParentalState {
  Behaviour behaviour;
  int parentalClicks = 0;
  int parentalWindows = 0, parentalModals = 0, parentalToOpen = 0;
};

ParentalState& Parental() {
  static ParentalState state;
  return state;
}

// "parental", "parental2", ...: the n-th window of its kind while a test lasts.
std::string Numbered(const char* name, int& opened) { return ++opened == 1 ? name : name + std::to_string(opened); }

void OpenParentalModal() {
  const std::string tag = Numbered("parental-modal", Parental().parentalModals);
  HWND window = CreateTopWindow(tag, "Parental Controls", 300, 120);
  MakeInDrawnOrder({[&] {
                      CreateTracked(tag + "/text", "_AOL_Static", Parental().behaviour.parentalText.c_str(),
                                    kChildStyle, 8, 8, 280, 40, window);
                    },
                    [&] { CreateIcon(window, tag + "/icon1", 1, 8, 56); }});
}

void ParentalClicked(HWND, int number) {
  if (number == 1 && OpensAt(Parental().parentalClicks, Parental().behaviour.parentalClicks)) OpenParentalModal();
}

const ChildKind kParental{.iconClicked = ParentalClicked, .layOut = StackChildren};

void OpenParentalControls() {
  const std::string tag = Numbered("parental", Parental().parentalWindows);
  HWND window = OpenChild(tag, "Parental Controls");
  RememberChild(window, {&kParental, {}});
  Parental().parentalClicks = 0;
  MakeInDrawnOrder(
      {[&] { CreateTracked(tag + "/static", "_AOL_Static", "Parental Controls", kChildStyle, 0, 0, 10, 10, window); },
       [&] {
         CreateIcon(window, tag + "/icon1", 1, 0, 0);
         CreateIcon(window, tag + "/icon2", 2, 0, 0);
       }});
  StackChildren(window);
}

void CALLBACK OpenLaterParentalControls(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (Parental().parentalToOpen == 0) return;  // reset meanwhile
  --Parental().parentalToOpen;
  OpenParentalControls();
}

void ParentalKeyword(const std::string&) {
  const Behaviour& b = Parental().behaviour;
  if (!b.parental) return;
  if (b.parentalOpenMs <= 0) {
    OpenParentalControls();
    return;
  }
  ++Parental().parentalToOpen;
  SetTimer(nullptr, 0, static_cast<UINT>(b.parentalOpenMs), OpenLaterParentalControls);
}

}  // namespace

void InstallParentalControls() {
  AddKeyword(kParentalKeyword, ParentalKeyword);
  AddOption("parental", [](const std::string& v) { Parental().behaviour.parental = v == "1"; });
  AddOption("parental-clicks", [](const std::string& v) { Parental().behaviour.parentalClicks = NumberArg({v}, 0); });
  AddOption("parental-open-ms", [](const std::string& v) { Parental().behaviour.parentalOpenMs = NumberArg({v}, 0); });
  AddOption("parental-text", [](const std::string& v) { Parental().behaviour.parentalText = Utf8To1252(v); });
  AddResetStep([] { Parental() = ParentalState{}; });
}

}  // namespace standin
