/*
 * Moves by speed times frame time, so the pace does not depend on the frame rate.
 */
#include "ui/kit/views/steady_motions.h"

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

void UISimpleRotation::Update() {
    // Wrapping at 360 keeps the float small enough to stay precise.
    _rot = Repeat(_rot + rotationSpeed * Time::Delta(), 360);
    transform->SetLocalEulerAngles({0, 0, _rot});
}

void FlowingRawImage::Update() {
    rawImage->uvRect.x += flowingSpeed.x * Time::Delta();
    rawImage->uvRect.y += flowingSpeed.y * Time::Delta();
}

void UIParticle::Replay() {
    if (particles) particles->Restart(withChildren);
}
