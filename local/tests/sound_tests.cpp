/*
 * Checks what the sound and media functions send to the Windows multimedia services and that they
 * return before the sound is over. Most tests pass in kRecorder, whose two functions append to the
 * shared gCalls instead of playing anything, so a test clears gCalls before it acts. The last test
 * uses the real services on a generated wave and measures only time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wait.h"
#include "core/text_convert.h"
#include "local/local.h"
#include "local/sound_services.h"
#include "testing/temp_folder.h"

namespace ravot {
namespace {

using testkit::TempFolder;

// What reached the multimedia services.
struct Call {
  std::string service;
  std::string text;
  UINT flags = 0;
  // Stays true for sndPlaySoundA, which has no such parameters, so expected calls can leave it
  // out.
  bool answerless = true;  // no answer buffer and no callback window
  bool operator==(const Call&) const = default;
};
std::vector<Call> gCalls;

// The path is copied into a std::string, so the record does not depend on how long the caller's
// buffer lives. TRUE reports success.
BOOL WINAPI RecordSound(LPCSTR path, UINT flags) {
  gCalls.push_back({"sndPlaySoundA", path, flags});
  return TRUE;
}
MCIERROR WINAPI RecordCommand(LPCSTR command, LPSTR answer, UINT answerLength, HWND callback) {
  gCalls.push_back({"mciSendStringA", command, 0, !answer && answerLength == 0 && !callback});
  return 0;
}
const SoundServices kRecorder{RecordSound, RecordCommand};

// The order matters: the expected calls are compared as a sequence, sound first, then play, then
// stop.
void AllThreeThroughRecorder(const std::wstring& path) {
  StartSoundFileThrough(kRecorder, path);
  SendMediaCommandThrough(kRecorder, "play", path);
  SendMediaCommandThrough(kRecorder, "stop", path);
}

// A one-second wave: 8000 samples of 8-bit mono sound at 8 kHz.
std::string OneSecondWave() {
  // Lowest byte first, as RIFF files need: 8000 is 0x1F40 and becomes 40 1F 00 00.
  auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const std::uint32_t samples = 8000;
  // The RIFF size leaves out its own first eight bytes: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36, so 8036 with the samples. The explicit length 4 keeps the zero
  // bytes, at which a plain literal would end.
  std::string wave = "RIFF" + le32(36 + samples) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) +
                     le32(8000) + le32(8000) + std::string("\x01\x00\x08\x00", 4) + "data" + le32(samples);
  // The level changes every 8 samples, a period of 16, which is a 500 Hz square wave.
  for (std::uint32_t i = 0; i < samples; ++i) wave += (i / 8) % 2 ? '\xC0' : '\x40';
  return wave;
}

TEST(Sound, NothingIsSentForAFileThatIsNotPresent) {
  TempFolder folder;
  // A folder whose name ends like a sound file's: the path exists but names no file.
  CreateDirectoryW((folder / L"folder.wav").c_str(), nullptr);
  const std::wstring hidden = folder.MakeFile(L"hidden.wav", "x", FILE_ATTRIBUTE_HIDDEN);
  gCalls.clear();
  for (const std::wstring& path : {folder / L"missing.wav", std::wstring(), folder / L"folder.wav", hidden})
    AllThreeThroughRecorder(path);
  EXPECT_TRUE(gCalls.empty());
}

TEST(Sound, PresentFilesGoOutAsWindows1252WithThePathQuotedForMedia) {
  TempFolder folder;
  const std::wstring file = folder.MakeFile(L"big r\u00F8t band.wav", OneSecondWave());
  const std::string path = ToWindows1252(file);
  gCalls.clear();
  AllThreeThroughRecorder(file);
  const std::vector<Call> expected{
      {"sndPlaySoundA", path, 0x0003},  // SND_ASYNC | SND_NODEFAULT
      {"mciSendStringA", "play \"" + path + "\""},
      {"mciSendStringA", "stop \"" + path + "\""},
  };
  EXPECT_EQ(gCalls, expected);
}

// A path outside Windows-1252 never reaches the services: neither its
// look-alike ("A" for "\u0100", a plain quotation mark for a fullwidth one) nor
// its "?" wildcard could name the file meant.
TEST(Sound, APathThatWindows1252CannotHoldSendsNothing) {
  TempFolder folder;
  // The look-alike really exists here, so a path converted before the check for presence would
  // find a file and show up as a call.
  folder.MakeFile(L"xAy.wav", OneSecondWave());
  for (const wchar_t* name : {L"x\u0100y.wav", L"x\uFF02y.wav", L"x\u4E2Dy.wav"}) {
    const std::wstring file = folder.MakeFile(name, OneSecondWave());
    gCalls.clear();
    AllThreeThroughRecorder(file);
    // The message is built only when the check fails, so front() is never asked of an empty list.
    EXPECT_TRUE(gCalls.empty()) << gCalls.size() << " calls, the first with " << gCalls.front().text;
  }
}

TEST(Sound, TheRealServicesReturnWhileTheWavePlays) {
  TempFolder folder;
  const std::wstring file = folder.MakeFile(L"one second.wav", OneSecondWave());
  const double start = MonotonicSeconds();
  StartSoundFile(file);
  const double soundReturned = MonotonicSeconds() - start;
  StartMediaFile(file);
  HaltMediaFile(file);
  // Counted from the same start, so the limit covers all three calls together; one that waited for
  // the end of the one-second wave would exceed it.
  const double mediaReturned = MonotonicSeconds() - start;
  // A null path stops the sound that is still playing.
  sndPlaySoundA(nullptr, 0);
  EXPECT_LT(soundReturned, 1.0);
  EXPECT_LT(mediaReturned, 1.0);
}

}  // namespace
}  // namespace ravot
