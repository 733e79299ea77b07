#pragma once

#include "engine/audio/audio_output.h"
#include "engine/core/ref.h"

class AudioListener;
class AudioSource;

// Keeps the sources' time and, at the end of each frame, tells the output what should be sounding.
class AudioMixer : public Object {
public:
    float masterVolume = 1;
    // The enabled ones.
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;

    AudioMixer();

    void Open(AudioOutput::Kind kind, const std::filesystem::path& file);
    // Null until one is opened.
    AudioOutput* Output() { return _output.get(); }
    uint64_t NewVoiceId() { return ++_lastVoiceId; }

private:
    void Advance();
    void Submit();

    std::unique_ptr<AudioOutput> _output;
    std::vector<Voice> _voices;
    uint64_t _lastVoiceId = 0;
};
