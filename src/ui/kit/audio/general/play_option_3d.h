/*
 * Carries an effect's placement from PlaySFX's caller to the source; with every field at its
 * default, it stands for no option given.
 */
#pragma once

#include "engine/audio/audio_source.h"

// Where an effect is placed and how it carries.
struct PlayOption3D {
    Vec3 WorldPosition{0};
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    static PlayOption3D Empty() { return {}; }
    // SpatialBlend and the position stay at zero here; only doppler and the distances differ from
    // Empty.
    static PlayOption3D GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }

    bool ApplyOption(const Ref<AudioSource>& source) const;
    bool operator==(const PlayOption3D& other) const;
};
