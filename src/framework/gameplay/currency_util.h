#pragma once

#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "statics/vocabulary/reward_type.h"

// Reward icons and grants, and the guarded change of a view's own amount.
namespace CurrencyUtil {

// With `maxMoney`, money is that of the highest opened stage; otherwise that of the main stage.
SpritePtr GetCurrencySprite(ERewardType type, float amount, bool maxMoney);
void IncreaseCurrency(ERewardType type, int amount, bool maxMoney);

void SetAmount(int& field, int amount, const Callback<int>& onChange);
// False for taking more than there is. Only the setter writes the field.
bool ChangeAmount(int field, int amount, const Callback<int>& setter);
inline void RefreshAmount(int field, const Callback<int>& setter) { setter(field); }

}  // namespace CurrencyUtil
