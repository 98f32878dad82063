/*
 * Fills the soak's folder with small fixed files and lists the paths, good and odd, that calls may
 * be given. The constructor builds both lists, then writes the files through the same routine that
 * later puts them back between calls.
 */
#include "testing/soak/sandbox_folder.h"

#include <windows.h>

namespace soak {

namespace {

// A wave file of a tenth of a second of silence.
std::string Wave() {
  const unsigned rate = 8000, samples = 800;
  std::string w = "RIFF";
  // Writes the low byte first, as RIFF wants: 8000 in 4 bytes becomes 40 1F 00 00.
  auto put = [&](unsigned v, int bytes) {
    for (int i = 0; i < bytes; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // The RIFF size leaves out its own 8-byte header: 4 + 24 + 8 bytes of headers plus 800 samples
  // is 836.
  put(36 + samples, 4);
  w += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // one channel
  put(rate, 4);
  put(rate, 4);
  put(1, 2);
  put(8, 2);  // bits a sample
  w += "data";
  put(samples, 4);
  // Eight-bit PCM is unsigned, so silence is the midpoint 0x80, not 0.
  w.append(samples, static_cast<char>(0x80));
  return w;
}

}  // namespace

SandboxFolder::SandboxFolder() {
  // new.txt and other.ini are listed but not created, so calls also meet missing files.
  for (const wchar_t* name :
       {L"list.txt", L"pairs.txt", L"box.txt", L"settings.ini", L"sound.wav", L"new.txt", L"other.ini", L"empty.txt"})
    files_.push_back(folder_ / name);
  const std::wstring& path = folder_.path();
  odd_ = {folder_ / L"missing\\list.txt",
          folder_ / L"*.txt",
          folder_ / L"*",
          path,
          folder_ / (std::wstring(300, L'x') + L".txt"),
          folder_ / L"quote\".wav",
          folder_ / L"\u0100\u20AC.txt",
          folder_ / L"missing\\"};
  Restore();
}

void SandboxFolder::Restore() {
  const std::pair<const wchar_t*, std::string> files[] = {
      {L"list.txt", "Pal One,Pal Two\r\n\"Zop, Fan\"\r\nsk8 rat\r\n"},
      {L"pairs.txt", "Pal One*hello\r\nPal Two*there\r\nlonely\r\n"},
      {L"box.txt", "a text box\r\nof two lines\r\n"},
      {L"settings.ini", "[soak]\r\nKEY=value\r\n"},
      {L"sound.wav", Wave()},
      {L"empty.txt", ""}};
  for (const auto& [name, bytes] : files) {
    // A call may have left the file read-only, which would make rewriting it fail. On the first
    // run the file is missing and this does nothing.
    SetFileAttributesW((folder_ / name).c_str(), FILE_ATTRIBUTE_NORMAL);
    folder_.MakeFile(name, bytes);
  }
  for (const wchar_t* name : {L"new.txt", L"other.ini"}) {
    SetFileAttributesW((folder_ / name).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW((folder_ / name).c_str());
  }
}

}  // namespace soak
