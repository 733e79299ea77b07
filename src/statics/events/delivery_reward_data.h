#pragma once

#include "features/events/reward_item.h"
#include "statics/store/data.h"

namespace Statics {

// One step of the delivery event's track. The seasons take the groups in turn.
struct DeliveryRewardData : Data, IRewardItem {
    int group = 0, order = 0, reward_type = 0, reward_value = 0;
    COLUMNS(group, order, reward_type, reward_value);

    ERewardType RewardType() const override { return ERewardType(reward_type); }
    int RewardAmount() const override { return reward_value; }
    SpritePtr GetIcon(bool isLastReward) const override;
    Vec2 GetIconSize(bool isLastReward) const override;
    SpritePtr GetTextIcon() const override;
    Vec2 GetTextIconSize() const override;
    std::string GetText() const override;
};

}  // namespace Statics
