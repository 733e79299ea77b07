/*
 * Picks the HUD effector that belongs to a reward type and has it play the given number of icons,
 * spread from the transform passed in; a type outside the switch returns before anything plays.
 */
#include "features/progression/reward_flight.h"

#include "framework/gameplay/currency_effect_helper.h"
#include "ui/hud/ui_manager.h"

void RewardFlight::Play(ERewardType type, int icons, const Ref<Transform>& from) {
    Ref<CustomeCurrencyEffector> effector;
    switch (type) {
        case ERewardType::Money: effector = Hud().moneyEffector; break;
        case ERewardType::Jewel: effector = Hud().jewelEffector; break;
        case ERewardType::Token: effector = Hud().tokenEffector; break;
        case ERewardType::Skin16: effector = Hud().skin15Effector; break;
        default: return;
    }
    Common::Helper::CurrencyEffectorPlay(effector, {.count = icons, .spreadOrigin = from});
}
