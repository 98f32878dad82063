/*
 * Reads and restores a list box's selection and scroll position, one message for each value. Each
 * function stops at its first message that fails, so a put-back can restore the selection and
 * leave the view unscrolled.
 */
#include "client/list_place.h"

#include "client/send.h"

namespace ravot {

std::optional<int> ReadListSelection(HWND list) {
  const auto selected = SendToClient(list, LB_GETCURSEL);
  if (!selected) return std::nullopt;
  // Any negative answer becomes -1, the value that PutBackListPlace later sends to clear the
  // selection again.
  return *selected < 0 ? -1 : static_cast<int>(*selected);
}

std::optional<ListPlace> ReadListPlace(HWND list) {
  const auto selected = ReadListSelection(list);
  if (!selected) return std::nullopt;
  const auto top = SendToClient(list, LB_GETTOPINDEX);
  if (!top) return std::nullopt;
  return ListPlace{*selected, *top < 0 ? 0 : static_cast<int>(*top)};
}

bool PutBackListPlace(HWND list, ListPlace place) {
  // LB_SETCURSEL with -1 takes the selection away and answers LB_ERR: an answer.
  return SendToClient(list, LB_SETCURSEL, static_cast<WPARAM>(place.selected)) &&
         SendToClient(list, LB_SETTOPINDEX, static_cast<WPARAM>(place.top));
}

bool PostListPlace(HWND list, ListPlace place) {
  return PostToClient(list, LB_SETCURSEL, static_cast<WPARAM>(place.selected)) &&
         PostToClient(list, LB_SETTOPINDEX, static_cast<WPARAM>(place.top));
}

}  // namespace ravot
