#include "platform/sound.h"

namespace zentor::platform {
namespace {
std::vector<std::filesystem::path>& Played() {
  static std::vector<std::filesystem::path> played;
  return played;
}
}  // namespace

void PlaySound(const std::filesystem::path& file, SoundWait) {
  Played().push_back(file);
}
void StopSound() {}
const std::vector<std::filesystem::path>& PlayedSounds() {
  return Played();
}
void ClearPlayedSounds() {
  Played().clear();
}

}  // namespace zentor::platform
