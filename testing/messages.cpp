/*
 * Compares a recorded list of window messages with an expected one and, on a mismatch, builds a
 * two-column table for the test's output. MessagesAre pairs the lists by position, so one missing
 * message shifts the rows after it. Matches decides whether a pair agrees and Describe prints a
 * row; both ask CarriesPointer, so an address is neither compared nor printed.
 */
#include "testing/messages.h"

#include <algorithm>
#include <cstdio>

namespace testkit {

namespace {

struct Named {
  UINT message;
  const char* name;
};

// Searched from the top by MessageName. A message without a row, such as WM_COPYDATA, still
// compares correctly and is only printed as a number.
constexpr Named kNames[] = {
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {LB_GETCOUNT, "LB_GETCOUNT"},
    {LB_GETTEXT, "LB_GETTEXT"},
    {LB_GETTEXTLEN, "LB_GETTEXTLEN"},
    {LB_GETITEMDATA, "LB_GETITEMDATA"},
    {LB_SETCURSEL, "LB_SETCURSEL"},
    {LB_GETCURSEL, "LB_GETCURSEL"},
    {BM_GETCHECK, "BM_GETCHECK"},
    {BM_SETCHECK, "BM_SETCHECK"},
    {BM_CLICK, "BM_CLICK"},
    {EM_GETSEL, "EM_GETSEL"},
    {EM_SETSEL, "EM_SETSEL"},
    {LB_GETTOPINDEX, "LB_GETTOPINDEX"},
    {LB_SETTOPINDEX, "LB_SETTOPINDEX"},
};

// Messages whose lParam points at data in the sender's memory.
bool CarriesPointer(UINT message) {
  // An address differs from run to run, so a message of this sort left out here would be compared
  // by a value no table can state.
  return message == WM_SETTEXT || message == WM_GETTEXT || message == LB_GETTEXT || message == WM_COPYDATA;
}

std::string Quoted(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      // c is unsigned, so the byte 0xE9 prints as \xE9 without sign extension; four characters and
      // a NUL fit in hex.
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out + "\"";
}

std::string Describe(const std::string& tag, UINT message, WPARAM wParam, LPARAM lParam,
                     const std::optional<std::string>& text) {
  char params[48];
  if (CarriesPointer(message))
    std::snprintf(params, sizeof params, " %lX", static_cast<unsigned long>(wParam));
  else
    std::snprintf(params, sizeof params, " %lX %lX", static_cast<unsigned long>(wParam),
                  static_cast<unsigned long>(lParam));
  std::string out = tag + " " + MessageName(message) + params;
  if (text) out += " " + Quoted(*text);
  return out;
}

bool Matches(const standin::Received& a, const Expected& e) {
  if (a.tag != e.tag || a.message != e.message || a.wParam != e.wParam) return false;
  if (!CarriesPointer(e.message) && a.lParam != e.lParam) return false;
  // A row that gives no text accepts whatever text arrived, while a row that gives "" demands an
  // empty one.
  return !e.text || a.text == *e.text;
}

}  // namespace

std::string MessageName(UINT message) {
  for (const Named& n : kNames)
    if (n.message == message) return n.name;
  char number[16];
  std::snprintf(number, sizeof number, "0x%04X", message);
  return number;
}

::testing::AssertionResult MessagesAre(const std::vector<standin::Received>& actual,
                                       const std::vector<Expected>& expected) {
  const size_t rows = std::max(actual.size(), expected.size());
  // The value rows means no difference so far, and any other value ends the loop. With 3 actual
  // rows that match the first 3 of 4 expected, i = 3 runs past actual and first becomes 3.
  size_t first = rows;
  for (size_t i = 0; i < rows && first == rows; ++i)
    if (i >= actual.size() || i >= expected.size() || !Matches(actual[i], expected[i])) first = i;
  if (first == rows) return ::testing::AssertionSuccess();

  std::vector<std::string> left, right;
  // The length of the heading "expected", so that width - 8 below can't go under zero and wrap to
  // a huge count.
  size_t width = 8;
  for (size_t i = 0; i < rows; ++i) {
    left.push_back(i < expected.size() ? Describe(expected[i].tag, expected[i].message, expected[i].wParam,
                                                  expected[i].lParam, expected[i].text)
                                       : "(nothing)");
    const auto& a = i < actual.size() ? &actual[i] : nullptr;
    right.push_back(a ? Describe(a->tag, a->message, a->wParam, a->lParam,
                                 a->message == WM_SETTEXT ? std::optional<std::string>(a->text) : std::nullopt)
                      : "(nothing)");
    width = std::max(width, left.back().size());
  }
  std::string report = "the messages differ at #" + std::to_string(first) + ":\n";
  report += "     # " + std::string("expected") + std::string(width - 8, ' ') + "  | actual\n";
  for (size_t i = 0; i < rows; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%s %3zu ", i == first ? ">>" : "  ", i);
    report += number + left[i] + std::string(width - left[i].size(), ' ') + "  | " + right[i] + "\n";
  }
  return ::testing::AssertionFailure() << report;
}

}  // namespace testkit
