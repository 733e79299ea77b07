#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "statics/vocabulary/ability_type.h"

// The stage's decorations and their bonuses.
class DecorationManager : public MonoSingleton<DecorationManager> {
public:
    float ApplyDecorationStats(EDecorationAbilityType) const {
        return NotBuiltYet("DecorationManager::ApplyDecorationStats"), 0;
    }
};
