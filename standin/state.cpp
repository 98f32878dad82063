#include "standin/state.h"

namespace standin {

State& Client() {
  static State state;
  return state;
}

namespace {
std::string Convert(const std::string& in, UINT from, UINT to) {
  if (in.empty()) return {};
  const int wn = MultiByteToWideChar(from, 0, in.data(), static_cast<int>(in.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(wn), L'\0');
  MultiByteToWideChar(from, 0, in.data(), static_cast<int>(in.size()), wide.data(), wn);
  const int n = WideCharToMultiByte(to, 0, wide.data(), wn, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(to, 0, wide.data(), wn, out.data(), n, nullptr, nullptr);
  return out;
}
}  // namespace

std::string Utf8To1252(const std::string& utf8) { return Convert(utf8, CP_UTF8, 1252); }
std::string Cp1252ToUtf8(const std::string& bytes) { return Convert(bytes, 1252, CP_UTF8); }

}  // namespace standin
