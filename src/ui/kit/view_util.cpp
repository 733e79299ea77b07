/*
 * Gives a reward its icon and its short label.
 */
#include "ui/kit/view_util.h"

#include "features/events/reward_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "statics/storages/sprite_ids.h"

SpritePtr ViewUtil::LoadIcon(ERewardType rewardType) {
    using namespace Common::Helper;
    switch (rewardType) {
        case ERewardType::Money: return GetMoneySprite(EMoneyType::Stack);
        case ERewardType::Jewel: return GetSprite(SpriteId::JewelUI);
        case ERewardType::Token: return GetSprite(SpriteId::Token);
        default: break;
    }
    // The timed rewards have pictures of their own names.
    const auto id = RewardHelper::IsTimed(rewardType) ? ParseEnum<OfferRewardId>(EnumName(rewardType)) : std::nullopt;
    // The id is empty for a reward that is not timed, and also when OfferRewardId has no constant
    // of the same name, so renaming one side alone loses the icon.
    return id ? GetOfferRewardSprite(*id) : nullptr;
}

std::string ViewUtil::ConvertText(ERewardType rewardType, float rewardValue) {
    using enum ERewardType;
    // These three get an x before the description; other types get the description alone.
    const bool isCounted = rewardType == Money || rewardType == Jewel || rewardType == Token;
    return (isCounted ? "x" : "") + RewardHelper::GetRewardDesc(rewardType, rewardValue);
}
