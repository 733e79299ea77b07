#include "engine/render/drawable.h"

#include "engine/core/runtime.h"

void Drawable::OnEnable() { PerRun<Roster<Drawable>>().Join(*this, _slot); }

void Drawable::OnDisable() { PerRun<Roster<Drawable>>().Leave(_slot); }
