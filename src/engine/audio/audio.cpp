/*
 * Forwards each call to the run's one mixer, which holds the master volume and the output, so
 * volume can be set before anything is opened.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/core/runtime.h"

namespace Audio {

void OpenSpeakers() { PerRun<AudioMixer>().Open(AudioOutput::Kind::Speakers, {}); }
void OpenWaveFile(const std::filesystem::path& path) { PerRun<AudioMixer>().Open(AudioOutput::Kind::WaveFile, path); }
void OpenNull() { PerRun<AudioMixer>().Open(AudioOutput::Kind::Null, {}); }

float MasterVolume() { return PerRun<AudioMixer>().masterVolume; }
void SetMasterVolume(float volume) { PerRun<AudioMixer>().masterVolume = volume; }

void Preload(const AudioClipPtr& clip) {
    // Without an output the request is dropped, not remembered, so a clip is only prepared ahead
    // if an output is open by then.
    if (AudioOutput* output = PerRun<AudioMixer>().Output(); output && clip) output->Prepare(clip);
}

void Unload(const AudioClipPtr& clip) {
    if (AudioOutput* output = PerRun<AudioMixer>().Output()) output->Release(clip);
}

}  // namespace Audio
