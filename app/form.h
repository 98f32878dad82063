// The frame of every window of the program: a borderless top-level window
// without a taskbar button, laid out in twips, framed by one-pixel lines, with
// the up-arrow pointer over the controls that ask for it. One window procedure
// for all of them hands each message to the C++ object bound at WM_NCCREATE.
#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "app/label.h"
#include "core/twips.h"

namespace ravot::app {

struct TwipsLine {
  double x1, y1, x2, y2;
};

class Form {
 public:
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  HWND Window() const { return window_; }
  void Show() const { ShowWindow(window_, SW_SHOW); }
  void Hide() const { ShowWindow(window_, SW_HIDE); }

 protected:
  Form() = default;
  void CreateFormWindow(const std::wstring& caption, const Twips& place);
  void SetFrame(std::vector<TwipsLine> lines) { frame_ = std::move(lines); }

  HWND AddButton(const std::wstring& caption, const Twips& place, HFONT font, bool upArrow = true);
  HWND AddEdit(const Twips& place, HFONT font);
  // Labels are numbered in the order they are added; a later one lies on top.
  int AddLabel(const std::wstring& text, const Twips& place, const LabelStyle& style, LabelEvents events = {});
  void SetLabelText(int label, const std::wstring& text);
  void SetLabelStyle(int label, const LabelStyle& style);
  const std::wstring& LabelText(int label) const { return labels_[label].text; }
  const RECT& LabelPixels(int label) const { return labels_[label].pixels; }
  void UseUpArrowOver(HWND control) { upArrow_.insert(control); }

  // What a form handles; everything else goes to the system's default.
  virtual void OnButton(HWND) {}
  virtual void OnTimer(UINT_PTR) {}
  virtual void OnMouseDown(int /*button*/) {}  // on the form's own surface
  virtual void OnPaint(HDC) {}                 // the picture beneath the labels and the frame
  // Asked to close (WM_CLOSE: Alt+F4, or another program asking): the program
  // closes as "close ravot" closes it, unless a form closes otherwise.
  virtual void OnClose();

 private:
  static void RegisterFormClass();
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
  struct Label {
    RECT pixels;
    std::wstring text;
    LabelStyle style;
    LabelEvents events;
  };

  LRESULT Handle(UINT, WPARAM, LPARAM);
  void Paint();
  void PaintLabel(HDC dc, const Label& label) const;
  int LabelAt(POINT client) const;  // -1 when none
  void MouseDown(int button, POINT client);
  void LeftUp(POINT client);
  bool SetCursorOver(HWND over, int hitTest);

  HWND window_ = nullptr;
  std::vector<TwipsLine> frame_;
  std::vector<Label> labels_;
  int pressed_ = -1;      // the label the left button went down on
  HWND focus_ = nullptr;  // the control that had the keyboard when the form was last left
  std::set<HWND> upArrow_;
};

// Keyboard handling of the program's windows (Tab, access keys): true when the
// message was taken. Installed as the filter of every yield.
bool TakeFormKeyboardMessage(MSG& msg);

}  // namespace ravot::app
