#pragma once

#include "engine/engine.h"

// Plays the particles on its object when it appears, unless the stage is only being restored.
class PrticlePlayController : public Component {
public:
    void OnEnable() override;
};
