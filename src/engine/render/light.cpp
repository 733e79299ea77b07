/*
 * Keeps a light in the run's roster while it is enabled, leaving by the slot it joined with.
 */
#include "engine/render/light.h"

#include "engine/core/runtime.h"

void Light::OnEnable() { PerRun<Roster<Light>>().Join(*this, _slot); }

void Light::OnDisable() { PerRun<Roster<Light>>().Leave(_slot); }
