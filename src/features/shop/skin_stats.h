#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/ability_type.h"

namespace Statics {
struct Skin;
}

// Says what the worn outfit adds to each ability.
class SkinStats : public Component {
public:
    // Logs an error and gives null for an index without a row.
    const Statics::Skin* GetSkinData(int index) const;
    void ChangeSkin(int index) { _currentSkin = GetSkinData(index); }
    // 0 while the owned outfits count in place of the worn one.
    float ApplyStat(ESkinAbilityType abilityType) const;

private:
    const Statics::Skin* _currentSkin = nullptr;
};
