#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "ui/kit/audio/sound_ids.h"

// The game's clips by id. An id without a clip gives null.
class AudioStorage {
public:
    std::map<SoundId, AudioClipPtr> sounds;
    std::map<BGMId, AudioClipPtr> bgms;
    std::map<AmbientBGMId, AudioClipPtr> ambientBgms;
    // By stage id.
    std::map<int, AudioClipPtr> christmasBgms, christmasExpandBgms;

    AudioClipPtr Get(SoundId id) const;
    AudioClipPtr Get(AmbientBGMId id) const;
    template <MusicId Id>
    AudioClipPtr Get(Id id) const {
        return MusicNamed(EnumName(id));
    }
    // Without a clip for the expanded zone, that of the first.
    AudioClipPtr GetChristmasBGM(int stageId, bool isExpand) const;

private:
    AudioClipPtr MusicNamed(std::string_view name) const;
};
