// Wave files played by name: sound effects, whistles and fight songs. Errors are ignored: a
// missing or unreadable file, or a machine without an audio device, plays nothing and the call
// returns at once. Tests read what was asked for in PlayedSounds().
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentor::platform {

enum class SoundWait { Async, Sync };

// Plays the .wav file. Async returns at once and the sound plays on; a new sound cuts off the
// one still playing, as one channel of effects does. Sync returns when the sound has ended (at
// most a few minutes), without handling input meanwhile.
void PlaySound(const std::filesystem::path& file, SoundWait wait = SoundWait::Async);
// Stops whatever is playing.
void StopSound();

// Every file asked for since the last ClearPlayedSounds (tests).
const std::vector<std::filesystem::path>& PlayedSounds();
void ClearPlayedSounds();

}  // namespace zentor::platform
