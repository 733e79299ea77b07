/*
 * Chooses the pictures, sizes and amount text of a delivery reward from its reward type. Being the
 * last reward matters for jewels alone: GetIcon then gives them a sprite of their own and
 * GetIconSize enlarges it, so the two conditions belong together.
 */
#include "statics/events/delivery_reward_data.h"

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "features/events/reward_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "statics/locale.h"
#include "ui/kit/view_util.h"

namespace Statics {
namespace {

constexpr float ICON_SIZE = 128, TEXT_ICON_SIZE = 32;

}  // namespace

SpritePtr DeliveryRewardData::GetIcon(bool isLastReward) const {
    if (isLastReward && RewardType() == ERewardType::Jewel)
        return Resources::Load<Sprite>("UI/Delivery/Icon/Jewel_Last");
    return ViewUtil::LoadIcon(RewardType());
}

Vec2 DeliveryRewardData::GetIconSize(bool isLastReward) const {
    const bool isLarge = RewardType() == ERewardType::Money || (isLastReward && RewardType() == ERewardType::Jewel);
    // Money and the last jewel come to 192, a token to 115.2 and the rest to 128.
    return Vec2(ICON_SIZE) * (isLarge ? 1.5f : RewardType() == ERewardType::Token ? 0.9f : 1);
}

SpritePtr DeliveryRewardData::GetTextIcon() const {
    // Tested first, so a timed reward shows the time icon in place of its own.
    if (RewardHelper::IsTimed(RewardType())) return Resources::Load<Sprite>("UI/Delivery/Icon/TextIcon_Time");
    if (RewardType() == ERewardType::Money) return Common::Helper::GetMoneySprite(EMoneyType::Basic);
    return ViewUtil::LoadIcon(RewardType());
}

Vec2 DeliveryRewardData::GetTextIconSize() const {
    return Vec2(TEXT_ICON_SIZE) * (RewardType() == ERewardType::Jewel ? 1.2f : 1);
}

std::string DeliveryRewardData::GetText() const {
    // Both units are prepared in smaller type, and GetRewardDesc is given the two along with the
    // type and value.
    const std::string minutes = Format("<size=70%>{0}</size>", ExtensionMethod::Locale("TIME_MIN"));
    const std::string days = Format("<size=70%>{0}</size>", ExtensionMethod::Locale("TIME_DAY"));
    return RewardHelper::GetRewardDesc(RewardType(), reward_value, minutes, days);
}

}  // namespace Statics
