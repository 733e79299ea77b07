/*
 * Draws a particle system through a canvas: Awake flags it as drawn externally, Paint draws it.
 */
#include "engine/ui/particle_graphic.h"

void ParticleGraphic::Awake() {
    Graphic::Awake();
    if (!particles) particles = GetComponent<ParticleSystem>();
    particles->drawnExternally = true;
}

void ParticleGraphic::Paint(DrawList& list, const Rect&, Color tint) { particles->DrawFlat(list, tint); }
