/*
 * Runs the windows built on Form through one window class and one window procedure.
 * CreateFormWindow passes the object along, Proc ties it to the window during creation, and from
 * then on Handle turns messages into virtual handlers, label events or painting. Labels are
 * entries in a vector and not windows, so hit testing, press tracking and the pointer shape are
 * worked out here from their rectangles. TakeFormKeyboardMessage runs ahead of dispatch and knows
 * the forms by their class name.
 */
#include "app/form.h"

#include <windowsx.h>

#include "app/one_program.h"
#include "app/program.h"
#include "core/scoped_gdi.h"

namespace ravot::app {

namespace {

constexpr wchar_t kClass[] = L"RavotForm";

}  // namespace

void Form::RegisterFormClass() {
  static bool done = false;
  if (done) return;
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hIcon = LoadIconW(wc.hInstance, L"RAVOT");
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kClass;
  RegisterClassW(&wc);
  done = true;
}

void Form::CreateFormWindow(const std::wstring& caption, const Twips& place) {
  RegisterFormClass();
  const RECT px = ToPixels(place);
  // A tool window has no taskbar button; the parent of the controls handles
  // Tab and access keys as a dialog does.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT, kClass, caption.c_str(), WS_POPUP | WS_CLIPSIBLINGS,
                            px.left, px.top, px.right - px.left, px.bottom - px.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
}

HWND Form::AddButton(const std::wstring& caption, const Twips& place, HFONT font, bool upArrow) {
  const RECT px = ToPixels(place);
  HWND button = CreateWindowExW(0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                px.left, px.top, px.right - px.left, px.bottom - px.top, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (upArrow) UseUpArrowOver(button);
  return button;
}

HWND Form::AddEdit(const Twips& place, HFONT font) {
  const RECT px = ToPixels(place);
  HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                              px.left, px.top, px.right - px.left, px.bottom - px.top, window_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return edit;
}

int Form::AddLabel(const std::wstring& text, const Twips& place, const LabelStyle& style, LabelEvents events) {
  // Labels are only appended, so the index handed back stays valid for the form's life.
  labels_.push_back({ToPixels(place), text, style, std::move(events)});
  return static_cast<int>(labels_.size()) - 1;
}

void Form::SetLabelText(int label, const std::wstring& text) {
  labels_[label].text = text;
  // TRUE erases the background too; without that, a transparent label's new text would be drawn
  // over the old.
  InvalidateRect(window_, &labels_[label].pixels, TRUE);
}

void Form::SetLabelStyle(int label, const LabelStyle& style) {
  labels_[label].style = style;
  InvalidateRect(window_, &labels_[label].pixels, TRUE);
}

void Form::OnClose() { CloseProgram(); }

int Form::LabelAt(POINT client) const {
  // Backwards, because a later label lies on top and must be found first.
  for (int i = static_cast<int>(labels_.size()) - 1; i >= 0; --i)
    if (PtInRect(&labels_[i].pixels, client)) return i;
  return -1;
}

void Form::MouseDown(int button, POINT client) {
  const int label = LabelAt(client);
  if (label < 0) {
    OnMouseDown(button);
    return;
  }
  // Only a label with a click handler takes the capture. It brings the release here even when the
  // pointer has left the label or the window.
  if (button == VK_LBUTTON && labels_[label].events.click) {
    pressed_ = label;
    SetCapture(window_);
  }
  if (labels_[label].events.mouseDown) labels_[label].events.mouseDown(button);
}

void Form::LeftUp(POINT client) {
  // Copied and cleared first: ReleaseCapture sends WM_CAPTURECHANGED, which resets pressed_ while
  // this method is still running.
  const int label = pressed_;
  pressed_ = -1;
  if (label < 0) return;
  if (GetCapture() == window_) ReleaseCapture();
  // A release outside the label gives up the click, as with a real button.
  if (PtInRect(&labels_[label].pixels, client)) labels_[label].events.click();
}

bool Form::SetCursorOver(HWND over, int hitTest) {
  // Controls are looked up by handle. Labels have no handle, so over the form's own surface the
  // pointer's position decides.
  bool upArrow = upArrow_.count(over) > 0;
  if (over == window_ && hitTest == HTCLIENT) {
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(window_, &at);
    const int label = LabelAt(at);
    upArrow = label >= 0 && labels_[label].style.upArrow;
  }
  if (upArrow) SetCursor(LoadCursorW(nullptr, IDC_UPARROW));
  return upArrow;
}

LRESULT CALLBACK Form::Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The object arrives as the last argument of CreateWindowExW. window_ is set here because
  // messages reach Handle before that call returns. A message that comes before the binding finds
  // no object and gets the default handling.
  if (m == WM_NCCREATE) {
    auto* created = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    created->window_ = w;
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  return form ? form->Handle(m, wp, lp) : DefWindowProcW(w, m, wp, lp);
}

LRESULT Form::Handle(UINT m, WPARAM wp, LPARAM lp) {
  // Minimized, the window stays on the desktop as a small bar (the system's
  // place for minimized windows without a taskbar button); a click on it
  // brings it back.
  if (IsIconic(window_)) {
    // Messages not listed here go on to the second switch, so timers keep running while the window
    // is minimized.
    switch (m) {
      case WM_NCHITTEST: return HTCLIENT;  // the whole bar takes the click
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      // Presses are swallowed so that no label or surface handler acts on a click meant for the
      // bar.
      case WM_MBUTTONDOWN: return 0;
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_NCLBUTTONDBLCLK: ShowWindow(window_, SW_RESTORE); return 0;
    }
  }
  switch (m) {
    case WM_COMMAND:
      // lp is the control's handle; it is zero for commands from menus and accelerators.
      if (HIWORD(wp) == BN_CLICKED && lp) OnButton(reinterpret_cast<HWND>(lp));
      return 0;
    case WM_TIMER: OnTimer(wp); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      MouseDown(m == WM_LBUTTONDOWN   ? VK_LBUTTON
                : m == WM_RBUTTONDOWN ? VK_RBUTTON
                                      : VK_MBUTTON,
                {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_LBUTTONUP: LeftUp({GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}); return 0;
    // Whoever takes the capture away ends the press, so a later release fires no click.
    case WM_CAPTURECHANGED: pressed_ = -1; return 0;
    case WM_SETCURSOR:
      if (SetCursorOver(reinterpret_cast<HWND>(wp), LOWORD(lp))) return TRUE;
      // The default handling then sets the class's arrow.
      break;
    case WM_PAINT: Paint(); return 0;
    case WM_ACTIVATE:
      // The keyboard comes back to the control that had it when the person
      // left the form, as in a dialog.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Only a control of this form is remembered.
        focus_ = focus && IsChild(window_, focus) ? focus : nullptr;
      } else if (focus_ && IsWindowVisible(focus_) && IsWindowEnabled(focus_) && !HIWORD(wp)) {
        SetFocus(focus_);
        // The default handling would move the focus to the form itself and undo this.
        return 0;
      }
      break;
    case WM_CLOSE: OnClose(); return 0;
    case WM_ENDSESSION:
      // wp is zero when the session's end was called off; the program then stays.
      if (wp) EndProgram();  // the session ends: nothing is said in the room
      return 0;
  }
  // The number is registered at run time and so cannot be a case label. Zero means the
  // registration failed, and must not match WM_NULL, which is also zero.
  if (const UINT forward = ComeForwardMessage(); forward && m == forward) {
    BringProgramForward();
    return 0;
  }
  return DefWindowProcW(window_, m, wp, lp);
}

void Form::PaintLabel(HDC dc, const Label& label) const {
  RECT r = label.pixels;
  if (!label.style.transparent) FillRect(dc, &r, ScopedBrush(CreateSolidBrush(label.style.backColor)).get());
  const ScopedSelection font(dc, label.style.font ? label.style.font : GetStockObject(DEFAULT_GUI_FONT));
  // Keeps DrawTextW from filling a box behind the letters, over whatever lies beneath a
  // transparent label.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, label.style.textColor);
  DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &r,
            (label.style.centred ? DT_CENTER : DT_LEFT) | DT_WORDBREAK | DT_NOPREFIX);
}

void Form::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  // Painted from the bottom up: the form's picture, the labels in the order they were added, then
  // the frame lines over their edges.
  OnPaint(dc);
  for (const auto& label : labels_) PaintLabel(dc, label);
  {
    const ScopedSelection pen(dc, GetStockObject(BLACK_PEN));
    for (const auto& line : frame_) {
      MoveToEx(dc, ToPixelsX(line.x1), ToPixelsY(line.y1), nullptr);
      LineTo(dc, ToPixelsX(line.x2), ToPixelsY(line.y2));
      SetPixel(dc, ToPixelsX(line.x2), ToPixelsY(line.y2), RGB(0, 0, 0));  // LineTo leaves out the last pixel
    }
  }
  EndPaint(window_, &ps);
}

bool TakeFormKeyboardMessage(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  HWND top = GetAncestor(msg.hwnd, GA_ROOT);
  if (!top) return false;
  wchar_t cls[32] = {};
  GetClassNameW(top, cls, 32);
  // Dialog handling is applied to the forms alone; keys for a window of another class go the
  // normal way.
  return lstrcmpW(cls, kClass) == 0 && IsDialogMessageW(top, &msg);
}

}  // namespace ravot::app
