// Settings files through the system's profile services.
#include <windows.h>

#include "core/text_convert.h"
#include "local/local.h"

namespace ravot {

namespace {

// A value reads back as at most this many characters less one (the NUL).
constexpr DWORD kProfileValueBuffer = 750;

// The system's own case mapping, the one its profile services compare keys with.
std::wstring UpperCase(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

std::wstring LowerCase(std::wstring text) {
  if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

}  // namespace

void StoreProfileValue(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                       const std::wstring& fileName) {
  WritePrivateProfileStringA(ToWindows1252(section).c_str(), ToWindows1252(UpperCase(key)).c_str(),
                             ToWindows1252(value).c_str(), ToWindows1252(fileName).c_str());
}

std::wstring FetchProfileValue(const std::wstring& section, const std::wstring& key, const std::wstring& fileName) {
  std::string buffer(kProfileValueBuffer, '\0');
  const DWORD copied =
      GetPrivateProfileStringA(ToWindows1252(section).c_str(), ToWindows1252(LowerCase(key)).c_str(), "", buffer.data(),
                               kProfileValueBuffer, ToWindows1252(fileName).c_str());
  buffer.resize(copied < kProfileValueBuffer ? copied : kProfileValueBuffer - 1);
  return FromWindows1252(buffer);
}

}  // namespace ravot
