// Where the sound goes. Until an output is opened sources keep their time, but nothing is synthesised or mixed.
#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace Audio {

// Returns at once. Without a sound device the game stays silent.
void OpenSpeakers();
// These two mix in step with the frames, whatever the clock. The file is complete when the run ends.
void OpenWaveFile(const std::filesystem::path& path);
void OpenNull();

float MasterVolume();
void SetMasterVolume(float volume);

// Has the clip synthesised ahead of its first use.
void Preload(const AudioClipPtr& clip);
// Frees its samples once it is silent.
void Unload(const AudioClipPtr& clip);

}  // namespace Audio
