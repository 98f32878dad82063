// Sound files through the multimedia services.
#include "client/window_text.h"
#include "local/local.h"
#include "local/media_command.h"
#include "local/sound_services.h"

namespace ravot {

const SoundServices& SystemSoundServices() {
  static const SoundServices services{sndPlaySoundA, mciSendStringA};
  return services;
}

void StartSoundFileThrough(const SoundServices& services, const std::wstring& path) {
  if (!TestFilePresent(path)) return;
  services.playSound(ToWindows1252(path).c_str(), SND_ASYNC | SND_NODEFAULT);
}

void SendMediaCommandThrough(const SoundServices& services, std::string_view word, const std::wstring& path) {
  if (!TestFilePresent(path)) return;
  const std::optional<std::string> command = MediaCommandText(word, ToWindows1252(path));
  if (!command) return;
  // No answer wanted, no window to notify.
  services.sendCommand(command->c_str(), nullptr, 0, nullptr);
}

void StartSoundFile(const std::wstring& path) { StartSoundFileThrough(SystemSoundServices(), path); }

void StartMediaFile(const std::wstring& path) { SendMediaCommandThrough(SystemSoundServices(), "play", path); }

void HaltMediaFile(const std::wstring& path) { SendMediaCommandThrough(SystemSoundServices(), "stop", path); }

}  // namespace ravot
