// The multimedia calls behind the sound operations, passed in so that a test can
// see what would be sent without a sound device. local.h's operations use
// SystemSoundServices().
#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <string>
#include <string_view>

namespace ravot {

struct SoundServices {
  BOOL(WINAPI* playSound)(LPCSTR path, UINT flags);                                               // sndPlaySoundA
  MCIERROR(WINAPI* sendCommand)(LPCSTR command, LPSTR answer, UINT answerLength, HWND callback);  // mciSendStringA
};

const SoundServices& SystemSoundServices();

// Plays the wave file asynchronously and without the default sound as a
// stand-in, when the file is present.
void StartSoundFileThrough(const SoundServices& services, const std::wstring& path);

// Sends `word` ("play", "stop") for the file, when it is present and its path
// can be quoted.
void SendMediaCommandThrough(const SoundServices& services, std::string_view word, const std::wstring& path);

}  // namespace ravot
