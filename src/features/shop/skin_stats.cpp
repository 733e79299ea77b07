/*
 * Finds outfit rows by a linear search and answers ApplyStat from the row that ChangeSkin set
 * last, or with 0 while there is none.
 */
#include "features/shop/skin_stats.h"

#include "framework/log/debug_logger.h"
#include "game/session/remote_switches.h"
#include "statics/shop/skin.h"
#include "world/player/skins/skin_manager.h"

const Statics::Skin* SkinStats::GetSkinData(int index) const {
    for (const Statics::Skin* skin : Statics::Skin::Data())
        if (skin->Index() == index) return skin;
    DebugLogger::LogError("The skinDatas index isn't exist.");
    return nullptr;
}

float SkinStats::ApplyStat(ESkinAbilityType abilityType) const {
    if (!_currentSkin || Game().Switches().abSkinRoom == SkinManager::COLLECTION_BONUSES) return 0;
    // Only the first entry of the type counts.
    for (const auto& [type, value] : _currentSkin->abilityData)
        if (type == abilityType) return value;
    return 0;
}
