/*
 * Joins a roster on enabling and leaves it on disabling, through one slot.
 */
#include "engine/render/drawable.h"

#include "engine/core/runtime.h"

void Drawable::OnEnable() { PerRun<PlacedRoster<Drawable>>().Join(*this, _slot); }

void Drawable::OnDisable() { PerRun<PlacedRoster<Drawable>>().Leave(_slot); }
