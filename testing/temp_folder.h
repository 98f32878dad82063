// A fresh folder in the system's temporary folder for one test, removed with
// everything in it (whatever the files' attributes) when the test ends. Header
// only, so tests that need nothing else of testing/ use it too.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace testkit {

class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    static unsigned counter = 0;
    path_ = std::wstring(base) + L"ravot-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter);
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~TempFolder() { RemoveTree(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& path() const { return path_; }
  std::wstring operator/(std::wstring_view name) const { return path_ + L"\\" + std::wstring(name); }

  // Writes the bytes to a new file of the folder, then gives it the attributes.
  std::wstring MakeFile(std::wstring_view name, std::string_view bytes = {},
                        DWORD attributes = FILE_ATTRIBUTE_ARCHIVE) const {
    const std::wstring file = *this / name;
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(handle);
    SetFileAttributesW(file.c_str(), attributes);
    return file;
  }

  // The file's bytes, or "<none>" when it cannot be read.
  static std::string Contents(const std::wstring& file) {
    HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return "<none>";
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(handle, chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
    CloseHandle(handle);
    return bytes;
  }

 private:
  static void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    HANDLE listing = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (listing != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring item = folder + L"\\" + name;
        SetFileAttributesW(item.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(item);
        } else {
          DeleteFileW(item.c_str());
        }
      } while (FindNextFileW(listing, &entry));
      FindClose(listing);
    }
    RemoveDirectoryW(folder.c_str());
  }

  std::wstring path_;
};

}  // namespace testkit
