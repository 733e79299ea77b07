#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "statics/vocabulary/ability_type.h"

namespace Statics {
struct Decoration;
}

// Shows the current stage's decoration while it is owned, and says what it adds to each ability.
class DecorationManager : public MonoSingleton<DecorationManager> {
public:
    // After every ChangeDecoration.
    Event<> ChangeDecorationEvent;

    void Awake() override { Singletons::decorationManager() = this; }

    void Init() { ChangeDecoration(); }
    // To be called when the stage or what the player owns has changed.
    void ChangeDecoration();
    float ApplyDecorationStats(EDecorationAbilityType type) const;

private:
    // Null while the stage has none that is owned.
    const Statics::Decoration* _currentDecoration = nullptr;
};

// Throws outside the game scene.
inline DecorationManager& Decorations() { return *Singletons::decorationManager(); }
