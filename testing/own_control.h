// A list box or combo box of the test's own, standing for the caller's: a
// Unicode control, unsorted, on a hidden parent of its own. What it holds is
// read with the system's own messages, never with the library's. Header only,
// so tests that need nothing else of testing/ use it too.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class OwnControl {
 public:
  // className: L"LISTBOX" or L"COMBOBOX"; style: the class's own (CBS_DROPDOWN, ...).
  OwnControl(const wchar_t* className, DWORD style, std::initializer_list<std::wstring> items = {})
      : combo_(lstrcmpiW(className, L"COMBOBOX") == 0) {
    parent_ = CreateWindowExW(0, L"STATIC", L"own control", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    control_ = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 0, 0, 200, 200, parent_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const std::wstring& item : items) Add(item);
  }
  ~OwnControl() { DestroyWindow(parent_); }
  OwnControl(const OwnControl&) = delete;
  OwnControl& operator=(const OwnControl&) = delete;

  HWND get() const { return control_; }
  void Add(const std::wstring& item) const {
    SendMessageW(control_, combo_ ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  // Its items, each whole (a NUL inside one included).
  std::vector<std::wstring> Items() const {
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(control_, combo_ ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      const LRESULT length = SendMessageW(control_, combo_ ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0);
      std::wstring item(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
      const LRESULT copied =
          SendMessageW(control_, combo_ ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
      item.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
      items.push_back(std::move(item));
    }
    return items;
  }
  // Its text: what a combo box's edit field shows.
  std::wstring Shown() const {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control_, text.data(), static_cast<int>(text.size()))));
    return text;
  }

 private:
  bool combo_;
  HWND parent_ = nullptr, control_ = nullptr;
};

class OwnListBox : public OwnControl {
 public:
  explicit OwnListBox(std::initializer_list<std::wstring> items = {}) : OwnControl(L"LISTBOX", 0, items) {}
};

class OwnComboBox : public OwnControl {
 public:
  explicit OwnComboBox(DWORD style = CBS_DROPDOWN) : OwnControl(L"COMBOBOX", style) {}
};

}  // namespace testkit
