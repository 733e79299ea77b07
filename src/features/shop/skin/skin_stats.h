#pragma once

#include "engine/scene/transform.h"
#include "statics/vocabulary/ability_type.h"

namespace Statics {
struct Skin;
}

// Says what the worn outfit adds to each ability.
class SkinStats : public Component {
public:
    // Logs an error and gives null for an index without a row, or without a table.
    const Statics::Skin* GetSkinData(int index) const;
    // The worn outfit's row.
    const Statics::Skin* GetSkinData() const;
    void ChangeSkin();
    void ChangeSkin(int index) { _currentSkin = GetSkinData(index); }
    // 0 while the owned outfits count in place of the worn one.
    float ApplyStat(ESkinAbilityType abilityType);

private:
    const Statics::Skin* _currentSkin = nullptr;
};
