/*
 * Registers and unregisters listeners with the mixer, appending so that the newest stays last.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/runtime.h"

void AudioListener::OnEnable() { PerRun<AudioMixer>().listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(PerRun<AudioMixer>().listeners, Ref(this)); }
