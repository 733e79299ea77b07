/*
 * Hands out pictures and colours through one overloaded Get, where the enum type of the id decides
 * which list is searched. Ids of the same name in two enums are therefore independent:
 * SpriteId::Money_0 looks in spriteSrcs and MoneyId::Money_0 in moneySpriteSrcs.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/render/assets.h"
#include "statics/storages/sprite_ids.h"
#include "statics/storages/storage_source.h"
#include "statics/vocabulary/event_types.h"
#include "statics/vocabulary/quest_types.h"

// Pictures and colours by id. A missing picture is null and a missing colour is black. The storage at PATH has them
// all, so every view can share it.
class SpriteStorage {
public:
    static constexpr const char* PATH = "Storages/SpriteStorage";

    // The class only reads these lists; their content has to be in place before the first Get.
    StorageList<SpritePtr, SpriteId> spriteSrcs;
    StorageList<SpritePtr, LevelUpRewardId> levelUpRewardSpriteSrcs;
    StorageList<SpritePtr, BattlePathId> battlePathSpriteSrcs;
    StorageList<SpritePtr, ERollingQuestType> rollingQuestSpriteSrcs;
    StorageList<SpritePtr, ESalesChallengeScoreGetType> salesChallengeScoreGetTypeSpriteSrcs;
    StorageList<SpritePtr, ERenovationUpgradeType> renovationUpgradeTypeSpriteSrcs;
    StorageList<SpritePtr, MoneyId> moneySpriteSrcs;
    StorageList<SpritePtr, OfferRewardId> offerRewardSpriteSrcs;
    StorageList<Color, ColorId> colorSrcs;

    // A further id enum needs both a list and an overload here, and a bare number matches no
    // overload.
    SpritePtr Get(SpriteId id) const { return spriteSrcs.Find(id); }
    SpritePtr Get(LevelUpRewardId id) const { return levelUpRewardSpriteSrcs.Find(id); }
    SpritePtr Get(BattlePathId id) const { return battlePathSpriteSrcs.Find(id); }
    SpritePtr Get(ERollingQuestType id) const { return rollingQuestSpriteSrcs.Find(id); }
    SpritePtr Get(ESalesChallengeScoreGetType id) const { return salesChallengeScoreGetTypeSpriteSrcs.Find(id); }
    SpritePtr Get(ERenovationUpgradeType id) const { return renovationUpgradeTypeSpriteSrcs.Find(id); }
    SpritePtr Get(MoneyId id) const { return moneySpriteSrcs.Find(id); }
    SpritePtr Get(OfferRewardId id) const { return offerRewardSpriteSrcs.Find(id); }
    // Colours are values and cannot be null, so the fallback is passed explicitly.
    Color Get(ColorId id) const { return colorSrcs.Find(id, Color::BLACK); }
};
