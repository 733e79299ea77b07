#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"

// A cached clip, with how often it has been used and the sources that play it.
class ClipInfo {
public:
    explicit ClipInfo(AudioClipPtr clip) : _clip(std::move(clip)) {}

    const AudioClipPtr& Clip() const { return _clip; }
    uint32_t Priority() const { return _priority; }
    bool HasLiveChain() const;
    void Chain(const Ref<AudioSource>& source);

private:
    bool IsPlayedBy(const Ref<AudioSource>& source) const;

    AudioClipPtr _clip;
    uint32_t _priority = 0;
    std::vector<Ref<AudioSource>> _chain;
};

// Clips by resource path. When it fills up, the least used ones that are not playing go.
class CacheAudio {
public:
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    bool Cache(const std::string& resourcePath, bool preloadData);
    // Null for an unknown path.
    std::shared_ptr<ClipInfo> GetClipInfo(const std::string& resourcePath, bool preloadData = false);
    bool Holds(const std::string& resourcePath) const { return _dict.contains(resourcePath); }
    int Count() const { return static_cast<int>(_dict.size()); }

    void ClearAudio_BasedOnPriority(int targetRemaingCount);
    void ClearAudio_All();

private:
    std::map<std::string, std::shared_ptr<ClipInfo>> _dict;
    int _autoClearCondition, _autoClearTargetCount;
};
