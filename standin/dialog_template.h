// A dialog template built in memory, for dialogs of our own made with
// CreateDialogIndirectParam: the header, then each item on a DWORD boundary,
// every item of a system class by its atom.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace standin {

class DialogTemplate {
 public:
  DialogTemplate(DWORD style, const std::wstring& caption, short cx, short cy, WORD items);
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD systemClass, const std::wstring& text);
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Dword(DWORD v);
  void Text(const std::wstring& s);
  std::vector<WORD> words_;
};

// The atoms of the system classes an item can be.
inline constexpr WORD kButtonClass = 0x0080, kStaticClass = 0x0082;

}  // namespace standin
