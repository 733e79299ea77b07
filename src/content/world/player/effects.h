#pragma once

#include "engine/core/ref.h"
#include "framework/gameplay/pool_kinds.h"

class ParticleSystem;
class Transform;

// A pooled template for every kind of effect, and the pictures that they are made of.
void RegisterEffects();

// An effect of its own, which waits to be played.
Ref<ParticleSystem> AddEffect(const Ref<Transform>& parent, ParticleType type);
// The streaks behind a player whose speed was raised.
Ref<ParticleSystem> AddSpeedStreaks(const Ref<Transform>& parent);
