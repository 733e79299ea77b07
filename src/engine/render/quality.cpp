/*
 * Holds the run's quality level, the highest until it is set, and looks up what it means for
 * drawing.
 */
#include "engine/render/quality.h"

#include <array>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace {

// One row for each level, lowest first. Level is the index, which the clamp in SetLevel keeps in
// range.
constexpr std::array<QualityPreset, Quality::HIGHEST + 1> PRESETS{{
    {.samples = 1, .lowDetail = true, .particleShare = 0.5f},
    {.samples = 2, .lowDetail = false, .particleShare = 0.75f},
    {.samples = 4, .lowDetail = false, .particleShare = 0.75f},
    {.samples = 4, .lowDetail = false, .particleShare = 1},
}};

struct QualityState {
    int level = Quality::HIGHEST;
};

}  // namespace

namespace Quality {

int Level() { return PerRun<QualityState>().level; }

void SetLevel(int level) { PerRun<QualityState>().level = Clamp(level, LOWEST, HIGHEST); }

const QualityPreset& Preset() { return PRESETS[Level()]; }

}  // namespace Quality
