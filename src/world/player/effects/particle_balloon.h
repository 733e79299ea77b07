#pragma once

#include "engine/scene/transform.h"
#include "framework/gameplay/pool_kinds.h"

// A place for a pooled effect, which it borrows only while it plays.
class ParticleBalloon : public Component {
public:
    ParticleType type = ParticleType::Total;
    // Of the effect, under this object.
    Vec3 position{0}, rotation{0}, scale{1};

    // Always from the beginning.
    void Play();
    void Stop();

private:
    bool IsBorrowing() const;

    Ref<Transform> _particleTransform;
    uint64_t _loan = 0;
};
