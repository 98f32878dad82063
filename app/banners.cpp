#include "app/banners.h"

namespace ravot::banners {

// \u00B7 is the middle dot, \u00F8 the o with a stroke, \u00B9 the superscript one.
const std::wstring kPrefix =
    L"<font face=tahoma><font color=#0080ff>\u00B7 <B>r</B>av\u00F8t <B>i</B>dle \u00B7 <B>z</B>\u00F8p \u00B7 ";

const std::wstring kLoad = kPrefix + L"<B>l</B>\u00F8ad </font>\u00B7";
const std::wstring kIdleOn = kPrefix + L"<B>i</B>dle <B>\u00F8</B>n \u00B7</font>";
const std::wstring kIdleOff = kPrefix + L"<B>i</B>dle <B>\u00F8</B>ff \u00B7</font>";
const std::wstring kClose = kPrefix + L"<B>c</B>l\u00F8se </font>\u00B7";
const std::wstring kAttention =
    L"<font face=tahoma><font color=#0080ff>\u00B7 [ <B>r</B>av\u00F8t <B>i</B>dle ] \u00B7 [ <B>b</B>y "
    L"<B>z</B>\u00F8p ] \u00B7 [ <B>a</B>ttention</font>] \u00B7";
const std::wstring kSwitchMessage = L"\u00B7 rav\u00F8t idle\u00B9 \u00B7 by z\u00F8p \u00B7";

std::wstring Minute(int minutes, const std::wstring& awayMessage) {
  return kPrefix + std::to_wstring(minutes) + L"m " + awayMessage + L" \u00B7 </font>";
}

std::wstring Advertise(const std::wstring& address) {
  // The anchor is written "< a", with the space: that is the banner's text.
  return kPrefix + L"< a href=" + address + L">zop online</a> \u00B7";
}

}  // namespace ravot::banners
