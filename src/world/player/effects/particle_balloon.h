#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "framework/gameplay/pool_kinds.h"

// A place for a pooled effect, which it borrows only while it plays.
class ParticleBalloon : public Component {
public:
    ParticleType type = ParticleType::Total;
    // Of the effect, under this object.
    Vec3 position{0}, rotation{0}, scale{1};
    // Where given, the effect is painted in this order while it is borrowed, as below a label that it shines round.
    std::optional<int> sortingOrder;

    // Always from the beginning.
    void Play();
    void Stop();

private:
    bool IsBorrowing() const;

    Ref<Transform> _particleTransform;
    uint64_t _loan = 0;
    // The orders that the borrowed effect's layers came with, given back with it.
    std::vector<int> _lentOrders;
};
