#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "statics/vocabulary/reward_type.h"

// One step of a reward track, as the track shows it: a picture, and an amount with a small icon beside it.
class IRewardItem {
public:
    virtual ~IRewardItem() = default;

    virtual ERewardType RewardType() const = 0;
    virtual int RewardAmount() const = 0;
    virtual SpritePtr GetIcon(bool isLastReward) const = 0;
    virtual Vec2 GetIconSize(bool isLastReward) const = 0;
    virtual SpritePtr GetTextIcon() const = 0;
    virtual Vec2 GetTextIconSize() const = 0;
    virtual std::string GetText() const = 0;
};
