// Sound files through the multimedia services.
#include "core/text_convert.h"
#include "local/local.h"
#include "local/media_command.h"
#include "local/sound_services.h"

namespace ravot {

const SoundServices& SystemSoundServices() {
  static const SoundServices services{sndPlaySoundA, mciSendStringA};
  return services;
}

namespace {

// The services take 8-bit paths. A path that Windows-1252 cannot hold (its
// "?" would be a wildcard here, and a look-alike another file) names no file
// they could open: nothing is sent for it. Presence is tested on the very path
// that is sent.
std::optional<std::string> PresentPathBytes(const std::wstring& path) {
  std::string bytes = ToWindows1252(path);
  const std::wstring sent = FromWindows1252(bytes);
  if (sent != path || !TestFilePresent(sent)) return std::nullopt;
  return bytes;
}

}  // namespace

void StartSoundFileThrough(const SoundServices& services, const std::wstring& path) {
  const std::optional<std::string> bytes = PresentPathBytes(path);
  if (!bytes) return;
  services.playSound(bytes->c_str(), SND_ASYNC | SND_NODEFAULT);
}

void SendMediaCommandThrough(const SoundServices& services, std::string_view word, const std::wstring& path) {
  const std::optional<std::string> bytes = PresentPathBytes(path);
  if (!bytes) return;
  const std::optional<std::string> command = MediaCommandText(word, *bytes);
  if (!command) return;
  // No answer wanted, no window to notify.
  services.sendCommand(command->c_str(), nullptr, 0, nullptr);
}

void StartSoundFile(const std::wstring& path) { StartSoundFileThrough(SystemSoundServices(), path); }

void StartMediaFile(const std::wstring& path) { SendMediaCommandThrough(SystemSoundServices(), "play", path); }

void HaltMediaFile(const std::wstring& path) { SendMediaCommandThrough(SystemSoundServices(), "stop", path); }

}  // namespace ravot
