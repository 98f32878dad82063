// What the user sees: the idle window's size and place on the screen against its
// twips, dragging it by its title strip, minimizing it and getting it back, and
// the slide off the screen that ends the program.
#include <gtest/gtest.h>

#include <vector>

#include "app/tests/app_harness.h"

namespace {

using standin::Eventually;
namespace ex = expected;

double TwipsPerPixel() {
  HDC dc = GetDC(nullptr);
  const double t = 1440.0 / GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(nullptr, dc);
  return t;
}

int Px(double twips) { return static_cast<int>(twips / TwipsPerPixel() + 0.5); }

// The screen as the user sees it now, saved beside the test for a look.
class Screenshot {
 public:
  explicit Screenshot(const wchar_t* saveAs) {
    width_ = GetSystemMetrics(SM_CXSCREEN);
    height_ = GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
    HDC screen = GetDC(nullptr), mem = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
    pixels_.assign(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + width_ * height_);
    for (DWORD& p : pixels_) p |= 0xFF000000;  // opaque: the screen has no transparency
    Save(standin::ProgramBeside(saveAs), bi.bmiHeader);
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
  }
  COLORREF At(int x, int y) const {
    const DWORD p = pixels_[static_cast<size_t>(y) * width_ + x];
    return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
  }
  // The smallest rectangle holding every pixel of `color` inside `within`.
  RECT BoundsOf(COLORREF color, RECT within) const {
    RECT b{within.right, within.bottom, within.left - 1, within.top - 1};
    for (int y = within.top; y < within.bottom; ++y)
      for (int x = within.left; x < within.right; ++x)
        if (At(x, y) == color) b = {std::min<LONG>(b.left, x), std::min<LONG>(b.top, y), std::max<LONG>(b.right, x),
                                    std::max<LONG>(b.bottom, y)};
    return b;  // right and bottom inclusive
  }

 private:
  void Save(const std::wstring& path, BITMAPINFOHEADER header) const {
    header.biHeight = -height_;
    const DWORD size = static_cast<DWORD>(pixels_.size() * 4);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof file + sizeof header + size), 0, 0,
                          static_cast<DWORD>(sizeof file + sizeof header)};
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    WriteFile(h, &file, sizeof file, &written, nullptr);
    WriteFile(h, &header, sizeof header, &written, nullptr);
    WriteFile(h, pixels_.data(), size, &written, nullptr);
    CloseHandle(h);
  }
  int width_ = 0, height_ = 0;
  std::vector<DWORD> pixels_;
};

RECT RectOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

TEST_F(App, IdleWindowOnTheScreenMatchesItsTwips) {
  ToIdleWindow();
  Sleep(300);  // drawn
  const RECT r = RectOf(Idle());
  EXPECT_EQ(r.left, Px(60));
  EXPECT_EQ(r.top, Px(1695));
  EXPECT_EQ(r.right - r.left, Px(2055));
  EXPECT_EQ(r.bottom - r.top, Px(1095));

  const Screenshot shot(L"idle-window.bmp");
  // The frame: one pixel of black along the lines at 0 and 2040 across, 0 and 1080 down.
  const int right = r.left + Px(2040), bottom = r.top + Px(1080);
  for (int y = r.top; y <= bottom; ++y) {
    EXPECT_EQ(shot.At(r.left, y), RGB(0, 0, 0)) << "left line, y " << y;
    EXPECT_EQ(shot.At(right, y), RGB(0, 0, 0)) << "right line, y " << y;
  }
  for (int x = r.left; x <= right; ++x) {
    EXPECT_EQ(shot.At(x, r.top), RGB(0, 0, 0)) << "top line, x " << x;
    EXPECT_EQ(shot.At(x, bottom), RGB(0, 0, 0)) << "bottom line, x " << x;
  }
  // The blue title strip, 255 twips high, inside the frame.
  const RECT blue = shot.BoundsOf(RGB(0, 0, 255), r);
  EXPECT_EQ(blue.left, r.left + 1);
  EXPECT_EQ(blue.top, r.top + 1);
  EXPECT_EQ(blue.right, right - 1);
  EXPECT_EQ(blue.bottom, r.top + Px(255) - 1);
  // Its caption is drawn in white inside it.
  EXPECT_NE(shot.BoundsOf(RGB(255, 255, 255), {r.left, r.top, right, r.top + Px(255)}).right, r.left - 1);
}

TEST_F(App, TitleStripDragsTheWindowAndTheRestDoesNot) {
  ToIdleWindow();
  const RECT start = RectOf(Idle());
  const POINT strip{start.left + 20, start.top + 8};
  standin::PressMouse(strip);
  standin::MoveMouseTo({strip.x + 20, strip.y + 15});
  standin::MoveMouseTo({strip.x + 40, strip.y + 30});
  standin::ReleaseMouse({strip.x + 40, strip.y + 30});
  ASSERT_TRUE(Eventually([&] { return RectOf(Idle()).left == start.left + 40; }, 3));
  EXPECT_EQ(RectOf(Idle()).top, start.top + 30);

  // The counter, the text box and the buttons do not move it.
  const RECT moved = RectOf(Idle());
  const POINT counter{moved.left + Px(1440 + 300), moved.top + Px(360 + 120)};
  const POINT box = standin::CentreOf(EditOf(Idle()));
  for (POINT at : {counter, box}) {
    standin::PressMouse(at);
    standin::MoveMouseTo({at.x + 30, at.y + 30});
    standin::ReleaseMouse({at.x + 30, at.y + 30});
    Sleep(200);
    const RECT now = RectOf(Idle());
    EXPECT_TRUE(EqualRect(&moved, &now));
  }
}

TEST_F(App, MinimizedIdleWindowStaysOnTheDesktopAndComesBack) {
  ToIdleWindow();
  const RECT normal = RectOf(Idle());
  Choose(MenuEntry::Minimize);
  ASSERT_TRUE(Eventually([&] { return IsIconic(Idle()) != 0; }));
  Sleep(300);
  const RECT icon = RectOf(Idle());
  Screenshot(L"minimized.bmp");
  // Still on the screen, where the user can reach it.
  EXPECT_TRUE(IsWindowVisible(Idle()));
  EXPECT_GE(icon.left, 0);
  EXPECT_LE(icon.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(icon.bottom, GetSystemMetrics(SM_CYSCREEN));
  Click(Idle(), L"start");  // not reachable while minimized: nothing happens
  Tick();                   // the minute timer's handler runs meanwhile
  Sleep(300);
  EXPECT_EQ(Said().size(), 1u);
  // A click on it brings it back where it was.
  standin::ClickAt({(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
  ASSERT_TRUE(Eventually([&] { return !IsIconic(Idle()); }, 3));
  const RECT back = RectOf(Idle());
  EXPECT_TRUE(EqualRect(&normal, &back));
}

// The exit slide is followed by a hook library in the program: every move of
// the idle window is reported here, so each of the slide's steps is seen.
class PositionSpy {
 public:
  explicit PositionSpy(DWORD threadId) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"RavotPositionSpy";
    RegisterClassW(&wc);
    window_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    library_ = LoadLibraryW(standin::ProgramBeside(L"position_spy.dll").c_str());
    auto watch = reinterpret_cast<HOOKPROC>(GetProcAddress(library_, "WatchMoves"));
    hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, watch, library_, threadId);
  }
  ~PositionSpy() {
    UnhookWindowsHookEx(hook_);
    DestroyWindow(window_);
    FreeLibrary(library_);
  }
  bool Hooked() const { return hook_ != nullptr; }
  // The left edges the window was moved to, in order.
  std::vector<int> LeftEdges(HWND of) {
    std::vector<int> lefts;
    MSG msg;
    while (PeekMessageW(&msg, window_, WM_APP, WM_APP, PM_REMOVE))
      if (reinterpret_cast<HWND>(msg.wParam) == of) lefts.push_back(static_cast<short>(LOWORD(msg.lParam)));
    return lefts;
  }

 private:
  HWND window_ = nullptr;
  HMODULE library_ = nullptr;
  HHOOK hook_ = nullptr;
};

TEST_F(App, CloseRavotSlidesOffTheRightEdgeAndEndsLeavingTheClientHidden) {
  ToIdleWindow();
  HWND idle = Idle();
  Choose(MenuEntry::HideAol);
  ASSERT_TRUE(Eventually([&] { return client.Command({"visible", "frame"}) == "0"; }));
  PositionSpy spy(GetWindowThreadProcessId(idle, nullptr));
  ASSERT_TRUE(spy.Hooked());
  SendMessageW(idle, WM_NULL, 0, 0);  // the program loads the spy now, before the slide
  const int start = RectOf(idle).left;

  Choose(MenuEntry::CloseRavot);
  ASSERT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(), 0u);
  EXPECT_EQ(Said().back(), ex::kClose);
  EXPECT_EQ(client.Command({"visible", "frame"}), "0");

  // From 60 twips, 300 twips a step, until the left edge has passed the screen's width.
  std::vector<int> expected;
  const int screenTwips = static_cast<int>(GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixel());
  for (int left = 60 + 300; ; left += 300) {
    expected.push_back(Px(left));
    if (left > screenTwips) break;
  }
  EXPECT_EQ(start, Px(60));
  EXPECT_EQ(spy.LeftEdges(idle), expected);
  if (screenTwips == 15360) EXPECT_EQ(expected.size(), 52u);
}

}  // namespace
