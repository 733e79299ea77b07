#pragma once

#include "engine/scene/transform.h"
#include "framework/gameplay/pool_kinds.h"

class ParticleSystem;

// Puts a one-shot effect back in its pool, or destroys it, once it has finished.
class ParticleSystemAutoDestroy : public Component {
public:
    Ref<ParticleSystem> ps;
    LINKS(ps)

    ParticleType particleType = ParticleType::Total;
    bool isDestroy = false;

    void Update() override;
};
