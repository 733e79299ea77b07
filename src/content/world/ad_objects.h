#pragma once

#include "engine/scene/transform.h"

class BoostArea;
class BrightDataArea;
class MoneyBoostArea;

// The objects that offer a rewarded ad on the floor: a disc 1.7 across under a floating model. They are built hidden.
Ref<MoneyBoostArea> BuildMoneyAdObject(const Ref<Transform>& parent, Vec3 position, int moneyIndex);
Ref<BoostArea> BuildSpeedAdObject(const Ref<Transform>& parent, Vec3 position);
Ref<BoostArea> BuildCapacityAdObject(const Ref<Transform>& parent, Vec3 position);
Ref<BoostArea> BuildScoreAdObject(const Ref<Transform>& parent, Vec3 position);
Ref<BrightDataArea> BuildDataSharingObject(const Ref<Transform>& parent, Vec3 position);

// The pictures of their models: "AdObject/Money0" to 2, "AdObject/Ride0" and 1, and "AdObject/Backpack".
inline constexpr int MONEY_AD_MODELS = 3, RIDE_MODELS = 2;
void RegisterAdObjects();
