/*
 * Source clocks move in the input phase, and the voices are gathered, scaled and handed over at
 * the end of the frame, so a sound started during the frame is submitted in it.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"

AudioMixer::AudioMixer() {
    Runtime::Current().On(Phase::Input).Add(this, &AudioMixer::Advance);
    Runtime::Current().On(Phase::EndOfFrame).Add(this, &AudioMixer::Submit);
}

void AudioMixer::Open(AudioOutput::Kind kind, const std::filesystem::path& file) {
    // Closing the old device clears the current OpenAL context, so it has to happen before a new
    // one is opened.
    _output.reset();
    _output = std::make_unique<AudioOutput>(kind, file);
}

void AudioMixer::Advance() {
    for (const Ref<AudioSource>& source : sources) source->Advance(Time::UnscaledDelta());
}

void AudioMixer::Submit() {
    if (!_output) return;
    const Transform* listener = listeners.empty() ? nullptr : listeners.back()->transform.Get();
    _voices.clear();
    for (const Ref<AudioSource>& source : sources) source->AddVoices(_voices, listener);
    for (Voice& voice : _voices) voice.gain *= Clamp01(masterVolume);
    // Equal priorities fall back to the id, which puts older voices first when channels run short.
    std::ranges::sort(_voices, {}, [](const Voice& voice) { return std::pair(voice.priority, voice.id); });
    _output->Play(_voices, Time::UnscaledDelta());
}
