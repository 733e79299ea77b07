/*
 * Turns a reward type and its amount into a text, or into a grant and its popups. The texts and
 * the grants share the same type tests and rounding, so what is shown matches what is given.
 * ProcessRewardReceived grants through RewardReceived first and only then arranges the popups.
 */
#include "features/events/reward_helper.h"

#include <cmath>

#include "app/user/user.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_popups.h"
#include "framework/gameplay/currency_util.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/feature_hooks.h"
#include "statics/time_units.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/ui_manager.h"

namespace RewardHelper {

using enum ERewardType;

namespace {

bool IsCurrency(ERewardType type) { return type == Money || type == Jewel || type == Token; }

// Goes by the enumerator's name, so a type counts as an outfit exactly when its name contains
// "Skin", with that capital.
bool IsSkin(ERewardType type) { return EnumName(type).find("Skin") != std::string::npos; }

int RoundedUp(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

// Relies on the order of the enum: whatever is declared from PlayerSpeedBuff to CleanBotTimePlus
// is taken as timed.
bool IsTimed(ERewardType type) { return type == NoAds || (type >= PlayerSpeedBuff && type <= CleanBotTimePlus); }

std::string GetRewardDesc(ERewardType type, float value, std::string_view minuteSuffix, std::string_view daySuffix) {
    // Rounded up as in the grant: 2.1 is shown as 3 and pays 3.
    if (IsCurrency(type)) return Common::Helper::GetCountText(std::ceil(value));
    return IsTimed(type) ? Format("{0}{1}", value, type == NoAds ? daySuffix : minuteSuffix) : "";
}

std::string GetRewardDesc(ERewardType type, float value) {
    if (!IsTimed(type)) return GetRewardDesc(type, value, {}, {});
    return type == NoAds ? Statics::DaysText(value) : Statics::MinutesText(value);
}

void GetRewardDesc(ERewardType type, float value, const Ref<TextLabel>& changedText) {
    if (changedText) changedText->SetText(GetRewardDesc(type, value));
}

void RewardReceived(ERewardType type, float value, bool isMaxMoney) {
    const float seconds = value * SECONDS_PER_MINUTE;
    BoostPopups& boosts = Hud().Area<BoostPopups>();
    switch (type) {
        case Money:
        case Jewel:
        case Token: return CurrencyUtil::IncreaseCurrency(type, RoundedUp(value), isMaxMoney);
        case PlayerSpeedBuff: return boosts.PlayerMoveSpeedBoostReward(seconds);
        case PlayerCapacityBuff: return boosts.PlayerCapacityBoostReward(seconds);
        case WorkerSpeedBuff: return boosts.WorkerMoveSpeedBoostADReward(seconds);
        case WorkerCapacityBuff: return boosts.WorkerCapacityBoostADReward(seconds);
        case FastEatBuff: return boosts.FoodEatSpeedBoostADReward(seconds);
        case CleanBotTimePlus: return Hud().Cleaning().CleanerChargeReward(seconds);
        // This boost takes minutes where the others take seconds: 1 day is 1 * 24 * 60 = 1440.
        case NoAds: return boosts.NoAdsBoostReward(value * HOURS_PER_DAY * MINUTES_PER_HOUR);
        default:
            // The enum's number serves as the skin's id. An outfit already unlocked, or a type
            // without a case, grants nothing.
            if (IsSkin(type) && !User::IsSkinUnlocked(ToInt(type))) Game().Hooks().UnlockSkin(ToInt(type));
    }
}

void ProcessRewardReceived(const std::vector<ERewardType>& types, const std::vector<float>& values, bool isRewardPopup,
                           bool isForceOpen, bool isMaxMoney, float delay) {
    // Types and values are paired by index; a type beyond the end of the values is not granted.
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] != Unknown && i < values.size()) RewardReceived(types[i], values[i], isMaxMoney);

    std::vector<ERewardType> shownTypes = types, skins;
    std::vector<float> shownValues = values;
    // Runs from the back so that erasing does not shift the entries still to be visited, and
    // erases the value at the same index to keep the pairs: Money, an outfit and Jewel with 5, 1,
    // 2 become Money and Jewel with 5, 2. The outfits are collected in reverse order.
    for (size_t i = shownTypes.size(); i-- > 0;) {
        if (!IsSkin(shownTypes[i])) continue;
        skins.push_back(shownTypes[i]);
        shownTypes.erase(shownTypes.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < shownValues.size()) shownValues.erase(shownValues.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Only the popups are skipped; the grants are already made.
    if (!isRewardPopup) return;
    for (const ERewardType skin : skins) RewardPopupManager::SkinUnlockOpen(ToInt(skin), isForceOpen, false, delay);
    if (shownTypes.empty() || shownValues.empty()) return;
    RewardPopupManager::GetRewardOpen(shownTypes, shownValues, isForceOpen, isMaxMoney, delay);
}

}  // namespace RewardHelper
