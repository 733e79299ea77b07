#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "statics/storages/sprite_ids.h"

// The permanent bonuses of renovations.
class RenovationUpgradeManager : public MonoSingleton<RenovationUpgradeManager> {
public:
    void Awake() override { Singletons::renovationUpgradeManager() = this; }
    float GetUpgradeValue(ERenovationUpgradeType) const {
        return NotBuiltYet("RenovationUpgradeManager::GetUpgradeValue"), 0;
    }
};
