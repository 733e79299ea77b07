#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

// One playing of a clip.
struct Voice {
    uint64_t id = 0;
    AudioClipPtr clip;
    double seconds = 0;  // Into the clip; negative while its start is delayed.
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // From -1, left, to 1.
    int priority = 0;
};
