/*
 * Sources are reused, so a record also keeps the clip it began with and counts as playing only
 * while the source still holds that clip.
 */
#include "ui/kit/audio/general/audio_play_info.h"

#include "engine/core/time.h"

AudioPlayInfo::AudioPlayInfo(const Ref<AudioSource>& source, float delay) : _source(source), _clip(source->Clip()) {
    // A clip of 3 seconds started at 10 with a delay of 0.5 finishes at 13.5; a looping one has no
    // end.
    if (_clip) _finishAt = source->loop ? std::numeric_limits<float>::max() : Time::Now() + _clip->length + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && Time::Now() <= _finishAt;
}

void AudioPlayInfo::SetVolume(float volume) const {
    if (IsPlaying()) _source->volume = volume;
}

void AudioPlayInfo::Stop() const {
    if (IsPlaying()) _source->SetClip(nullptr);
}

void AudioPlayList::Add(const std::string& key, const AudioPlayInfo& info) {
    _dict[key].push_back(info);
    // Every addition sweeps all keys, so finished records do not pile up.
    for (auto& [_, records] : _dict) records.remove_if([](const AudioPlayInfo& record) { return !record.IsPlaying(); });
}

void AudioPlayList::StopAudio_All() {
    for (const auto& [key, _] : _dict) StopAudio_TargetKey(key);
}

void AudioPlayList::StopAudio_TargetKey(const std::string& key) {
    const auto found = _dict.find(key);
    if (found == _dict.end()) return;
    // The list is emptied but its key stays, because StopAudio_All is iterating over the map.
    for (const AudioPlayInfo& record : std::exchange(found->second, {})) record.Stop();
}
