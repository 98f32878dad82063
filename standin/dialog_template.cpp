/*
 * Lays a dialog template out as one flat run of 16-bit words: the constructor writes the header,
 * and one Item call for each of the announced `items` must then append the rest in order.
 */
#include "standin/dialog_template.h"

namespace standin {

DialogTemplate::DialogTemplate(DWORD style, const std::wstring& caption, short cx, short cy, WORD items) {
  Dword(style);
  // No font fields follow the caption, so `style` must not contain DS_SETFONT.
  Dword(0);
  words_.insert(words_.end(), {items, 0, 0, static_cast<WORD>(cx), static_cast<WORD>(cy), 0, 0});
  Text(caption);
}

void DialogTemplate::Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD systemClass,
                          const std::wstring& text) {
  // Eleven header words and "Box" with its terminator make 15, so one padding word puts the item
  // at word 16.
  if (words_.size() % 2) words_.push_back(0);
  Dword(style);
  Dword(0);
  words_.insert(words_.end(), {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(cx), static_cast<WORD>(cy),
                               id, 0xFFFF, systemClass});
  Text(text);
  words_.push_back(0);  // no creation data
}

void DialogTemplate::Dword(DWORD v) { words_.insert(words_.end(), {LOWORD(v), HIWORD(v)}); }

void DialogTemplate::Text(const std::wstring& s) {
  words_.insert(words_.end(), s.begin(), s.end());
  words_.push_back(0);
}

}  // namespace standin
