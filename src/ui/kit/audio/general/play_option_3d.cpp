/*
 * Copies an option's values onto a source, with doppler and spread held within their ranges.
 */
#include "ui/kit/audio/general/play_option_3d.h"

bool PlayOption3D::ApplyOption(const Ref<AudioSource>& source) const {
    constexpr float MAX_DOPPLER_LEVEL = 5;
    if (!source) return false;
    source->transform->SetPosition(WorldPosition);
    source->spatialBlend = SpatialBlend;
    source->dopplerLevel = Clamp(DopplerLevel, 0, MAX_DOPPLER_LEVEL);
    source->spread = Clamp(Spread, 0, 360);
    source->rolloffMode = RolloffMode;
    source->minDistance = MinDistance;
    source->maxDistance = MaxDistance;
    return true;
}

// PlaySFX uses this to recognise an empty option. Places within about 0.00001 of each other count
// as the same, while the other values must match exactly.
bool PlayOption3D::operator==(const PlayOption3D& other) const {
    constexpr float SAME_PLACE_SQUARED = 9.999999e-11f;
    const auto rest = [](const PlayOption3D& o) {
        return std::tie(o.SpatialBlend, o.DopplerLevel, o.Spread, o.RolloffMode, o.MinDistance, o.MaxDistance);
    };
    return SqrLength(WorldPosition - other.WorldPosition) < SAME_PLACE_SQUARED && rest(*this) == rest(other);
}
