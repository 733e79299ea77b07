#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "statics/vocabulary/ability_type.h"

// The stages' decorations and their bonuses.
class DecorationManager : public MonoSingleton<DecorationManager> {
public:
    Event<> ChangeDecorationEvent;

    void Awake() override { Singletons::decorationManager() = this; }

    void Init();
    void ChangeDecoration();
    float ApplyDecorationStats(EDecorationAbilityType type) const;
};

// Throws outside the game scene.
inline DecorationManager& Decorations() { return *Singletons::decorationManager(); }
