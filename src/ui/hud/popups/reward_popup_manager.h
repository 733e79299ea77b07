#pragma once

#include <vector>

#include "statics/vocabulary/reward_type.h"

// Shows rewards and unlocked outfits one at a time, in the order in which they came.
namespace RewardPopupManager {

inline constexpr const char* GET_REWARD_VIEW_PATH = "UI/GetRewardPopup";
inline constexpr const char* SKIN_UNLOCK_VIEW_PATH = "UI/SkinRoom/SkinUnlockPopup";
inline constexpr const char* GET_NEW_ABILITY_VIEW_PATH = "UI/GetNewAbilityPopup";

// Creates the three popups in the popup host, unless they are there.
void Init();

// A forced one does not wait for other kinds of popup, nor behind a reward that does.
void GetRewardOpen(std::vector<ERewardType> rewardType, std::vector<float> rewardValue, bool isForceOpen = false,
                   bool isMaxMoney = false, float delay = 0, bool ignoreTimeScale = false);
void SkinUnlockOpen(int id, bool isForceOpen = false, bool isMaxMoney = false, float delay = 0,
                    bool ignoreTimeScale = false);
// Whether a reward's or an outfit's screen shows now.
bool IsShowing();
// Whether one shows now or is still to be shown.
bool IsShowingOrWaiting();

}  // namespace RewardPopupManager
