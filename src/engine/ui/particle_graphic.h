#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/graphic.h"

// Paints the particle system of its object in a canvas, in its turn and clipped like any graphic.
class ParticleGraphic : public Graphic {
public:
    Ref<ParticleSystem> particles;

    void Awake() override;
    void Paint(DrawList& list, const Rect& rect, Color tint) override;
};
