#pragma once

#include "engine/engine.h"
#include "engine/ui/particle_graphic.h"

class RawImage;

class UISimpleRotation : public Component {
public:
    // Degrees a second, anticlockwise.
    float rotationSpeed = 0;

    void Update() override;

private:
    float _rot = 0;
};

// Scrolls a repeating texture.
class FlowingRawImage : public Component {
public:
    Ref<RawImage> rawImage;
    // Textures a second.
    Vec2 flowingSpeed{-0.1f, 0.1f};
    LINKS(rawImage)

    void Update() override;
};

// Particles on a canvas that a view can set off again.
class UIParticle : public ParticleGraphic {
public:
    bool withChildren = true;

    void Replay();
};
