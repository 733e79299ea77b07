#pragma once

#include "engine/core/enum.h"

// The kinds of play that earn points in a sales challenge.
NAMED_ENUM(ESalesChallengeScoreGetType, None, TrashClean, FoodMake, FoodSell, PackageMake, PackageSell,
           SpecialOrderComplete, TroubleCustomerClear, RollingQuest);
NAMED_ENUM(EChallengeRewardType, None, Money, Gem, WorkerSpeedUp, WorkerCapacityUp, FastEat);

NAMED_ENUM(ERouletteType, Normal, Special);
// Rv: paid with rewarded ads.
NAMED_ENUM(ERouletteCostType, Free, Rv);
