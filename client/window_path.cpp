#include "client/window_path.h"

#include "client/window_text.h"

namespace ravot {

HWND FindTopWindow(const char* className) { return FindWindowA(className, nullptr); }

HWND FindTopWindow(const char* className, const std::wstring& caption) {
  return FindWindowA(className, ToWindows1252(caption).c_str());
}

HWND FindChild(HWND parent, const char* className) {
  return parent ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

HWND FindChild(HWND parent, const char* className, const std::wstring& caption) {
  return parent ? FindWindowExA(parent, nullptr, className, ToWindows1252(caption).c_str()) : nullptr;
}

HWND FindNextChild(HWND parent, HWND after, const char* className) {
  return parent && after ? FindWindowExA(parent, after, className, nullptr) : nullptr;
}

HWND FindNthChild(HWND parent, const char* className, int n) {
  if (n < 1) return nullptr;
  HWND child = FindChild(parent, className);
  for (int i = 1; child && i < n; ++i) child = FindNextChild(parent, child, className);
  return child;
}

HWND FindClientFrame() { return FindTopWindow("AOL Frame25"); }

HWND FindClientMdiArea() { return FindChild(FindClientFrame(), "MDIClient"); }

}  // namespace ravot
