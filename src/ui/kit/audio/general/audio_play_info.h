#pragma once

#include <list>
#include <map>
#include <string>

#include "engine/audio/audio_source.h"

// One sound that the AudioManager started. The empty record means that nothing was.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    AudioPlayInfo(const Ref<AudioSource>& source, float delay);

    const Ref<AudioSource>& Source() const { return _source; }
    bool IsPlaying() const;
    // These act only while it plays.
    float Volume() const { return IsPlaying() ? _source->volume : 0; }
    void SetVolume(float volume) const;
    void Stop() const;

private:
    Ref<AudioSource> _source;
    AudioClipPtr _clip;
    double _finishAt = 0;
};

// What is playing, under its callers' keys.
class AudioPlayList {
public:
    void Add(const std::string& key, const AudioPlayInfo& info);
    void StopAudio_All();
    void StopAudio_TargetKey(const std::string& key);

private:
    std::map<std::string, std::list<AudioPlayInfo>> _dict;
};
