/*
 * Loads clips on first request and keeps them by path, counting uses and watching which sources
 * play them. Before the cache fills up, it drops idle clips from the least used upwards.
 */
#include "ui/kit/audio/general/cache_audio.h"

#include "engine/audio/audio.h"
#include "engine/scene/resources.h"
#include "framework/log/debug_logger.h"

namespace {

constexpr int LEAST_CLEAR_CONDITION = 16;
constexpr int LEAST_CLEAR_TARGET = 8;

}  // namespace

bool ClipInfo::HasLiveChain() const {
    return std::ranges::any_of(_chain, [this](const Ref<AudioSource>& source) { return IsPlayedBy(source); });
}

void ClipInfo::Chain(const Ref<AudioSource>& source) {
    if (!source) return DebugLogger::LogWarning("[ClipInfo - Chain] AudioSource is null !");
    // Keeps a source from being listed twice and drops those that have moved on to another clip.
    std::erase_if(_chain, [&](const Ref<AudioSource>& bound) { return bound == source || !IsPlayedBy(bound); });
    _chain.push_back(source);
    ++_priority;
}

bool ClipInfo::IsPlayedBy(const Ref<AudioSource>& source) const {
    return source && source->IsPlaying() && source->Clip() == _clip;
}

// Smaller arguments are raised to the least values: 4 and 2 become 16 and 8.
CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, LEAST_CLEAR_CONDITION)),
      _autoClearTargetCount(std::max(autoClearTargetCount, LEAST_CLEAR_TARGET)) {}

bool CacheAudio::Cache(const std::string& resourcePath, bool preloadData) {
    if (!Holds(resourcePath)) {
        const AudioClipPtr clip = Resources::Load<AudioClip>(resourcePath);
        if (!clip) {
            DebugLogger::LogWarning("[CacheAudio - OnPreloadAudio] Clip(" + resourcePath + ") is null !");
            return false;
        }
        // Room is made before the insertion, or the new clip, idle and unused, would be among the
        // first to go. With 64 and 32, the 64th clip finds 63, cuts them to 31 and makes 32.
        if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
        _dict[resourcePath] = std::make_shared<ClipInfo>(clip);
    }
    if (preloadData) Audio::Preload(_dict.at(resourcePath)->Clip());
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& resourcePath, bool preloadData) {
    if (Cache(resourcePath, preloadData)) return _dict.at(resourcePath);
    DebugLogger::LogWarning("[CacheAudio - GetClipInfo] Clip(" + resourcePath + ") is null !");
    return nullptr;
}

// Clips that play are passed over, so more than the target may remain. The candidates are gathered
// first because erasing changes the map being walked.
void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    std::multimap<uint32_t, std::string> idleByUse;
    for (const auto& [path, info] : _dict) {
        if (!info->HasLiveChain()) idleByUse.emplace(info->Priority(), path);
    }
    for (const auto& [uses, path] : idleByUse) {
        if (Count() > targetRemaingCount) _dict.erase(path);
    }
}

// Unlike the clearing by priority, this spares nothing that plays.
void CacheAudio::ClearAudio_All() {
    for (const auto& [path, info] : std::exchange(_dict, {})) Audio::Unload(info->Clip());
}
