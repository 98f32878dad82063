/*
 * Copies the primary screen into memory once, at construction; At, BoundsOf and Save then work on
 * that copy, so they agree with each other however the screen changes. The pixel at (x, y) is at
 * index y * width_ + x.
 */
#include "testing/screenshot.h"

#include <algorithm>

namespace testkit {

namespace {
// The negative height makes the bitmap top-down, so the first row in memory is the top one. At 32
// bits a pixel, rows need no padding.
BITMAPINFOHEADER HeaderFor(int width, int height) {
  return {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
}
}  // namespace

Screenshot::Screenshot() {
  width_ = GetSystemMetrics(SM_CXSCREEN);
  height_ = GetSystemMetrics(SM_CYSCREEN);
  BITMAPINFO bi{};
  bi.bmiHeader = HeaderFor(width_, height_);
  HDC screen = GetDC(nullptr), mem = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  BitBlt(mem, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
  const auto* first = static_cast<const DWORD*>(bits);
  // Copied before DeleteObject, which frees the memory behind bits.
  pixels_.assign(first, first + static_cast<size_t>(width_) * height_);
  for (DWORD& p : pixels_) p &= 0x00FFFFFF;
  SelectObject(mem, old);
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

// The caller keeps x and y on the screen; nothing checks them here. COLORREF has red in its low
// byte, so a stored 0x00FF8000 comes back as 0x000080FF.
COLORREF Screenshot::At(int x, int y) const {
  const DWORD p = pixels_[static_cast<size_t>(y) * width_ + x];
  return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

RECT Screenshot::BoundsOf(COLORREF color, RECT within) const {
  // Starts inside out, so the first match sets all four sides: one at (5, 7) gives {5, 7, 5, 7}.
  RECT b{within.right, within.bottom, within.left - 1, within.top - 1};
  for (int y = std::max<LONG>(within.top, 0); y < std::min<LONG>(within.bottom, height_); ++y)
    for (int x = std::max<LONG>(within.left, 0); x < std::min<LONG>(within.right, width_); ++x)
      if (At(x, y) == color)
        b = {std::min<LONG>(b.left, x), std::min<LONG>(b.top, y), std::max<LONG>(b.right, x),
             std::max<LONG>(b.bottom, y)};
  return b;
}

bool Screenshot::Save(const std::wstring& path) const {
  const BITMAPINFOHEADER header = HeaderFor(width_, height_);
  std::vector<DWORD> opaque(pixels_);
  for (DWORD& p : opaque) p |= 0xFF000000;
  const DWORD size = static_cast<DWORD>(opaque.size() * 4);
  const BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof file + sizeof header + size), 0, 0,
                              static_cast<DWORD>(sizeof file + sizeof header)};
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(h, &file, sizeof file, &written, nullptr) &&
                  WriteFile(h, &header, sizeof header, &written, nullptr) &&
                  WriteFile(h, opaque.data(), size, &written, nullptr);
  CloseHandle(h);
  return ok;
}

}  // namespace testkit
