/*
 * Lookups by id end in one template that turns a missing entry into null instead of failing.
 */
#include "ui/kit/audio/audio_storage.h"

namespace {

template <class Id>
AudioClipPtr Find(const std::map<Id, AudioClipPtr>& clips, Id id) {
    const auto found = clips.find(id);
    return found == clips.end() ? nullptr : found->second;
}

}  // namespace

AudioClipPtr AudioStorage::Get(SoundId id) const { return Find(sounds, id); }
AudioClipPtr AudioStorage::Get(AmbientBGMId id) const { return Find(ambientBgms, id); }

AudioClipPtr AudioStorage::GetChristmasBGM(int stageId, bool isExpand) const {
    const AudioClipPtr expanded = isExpand ? Find(christmasExpandBgms, stageId) : nullptr;
    return expanded ? expanded : Find(christmasBgms, stageId);
}

// Music ids may come from another enum, so they are matched to BGMId by name; a name that BGMId
// lacks gives null.
AudioClipPtr AudioStorage::MusicNamed(std::string_view name) const {
    const std::optional<BGMId> id = ParseEnum<BGMId>(name);
    return id ? Find(bgms, *id) : nullptr;
}
