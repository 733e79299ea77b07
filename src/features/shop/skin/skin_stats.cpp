/*
 * Answers what one outfit adds to an ability, from a row cached in _currentSkin. ChangeSkin
 * refills that cache from the skin manager's selected index. ApplyStat fills it by itself only
 * while it is null, so a later move of the selection doesn't count here until ChangeSkin is called
 * again.
 */
#include "features/shop/skin/skin_stats.h"

#include "framework/log/debug_logger.h"
#include "game/session/remote_switches.h"
#include "statics/shop/skin.h"
#include "world/player/skins/skin_manager.h"

const Statics::Skin* SkinStats::GetSkinData(int index) const {
    const std::vector<const Statics::Skin*>& rows = Statics::Skin::Data();
    if (rows.empty()) {
        DebugLogger::LogError("SkinDatas is Null");
        return nullptr;
    }
    for (const Statics::Skin* skin : rows)
        if (skin->Index() == index) return skin;
    DebugLogger::LogError("The skinDatas index isn't exist.");
    return nullptr;
}

const Statics::Skin* SkinStats::GetSkinData() const { return GetSkinData(Skins().selectedSkinIndex); }

void SkinStats::ChangeSkin() { _currentSkin = GetSkinData(); }

float SkinStats::ApplyStat(ESkinAbilityType abilityType) {
    if (Game().Switches().abSkinRoom == SkinManager::COLLECTION_BONUSES) return 0;
    if (!_currentSkin) ChangeSkin();
    if (!_currentSkin) {
        DebugLogger::LogError("currentSkin is Null");
        return 0;
    }
    // The first entry of the type wins; a second one isn't added.
    for (const auto& [type, value] : _currentSkin->abilityData)
        if (type == abilityType) return value;
    return 0;
}
