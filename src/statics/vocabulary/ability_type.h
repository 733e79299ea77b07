#pragma once

#include "engine/core/enum.h"

// What a value in a facility's ability row means. Delay_Pixed is a delay in seconds.
NAMED_ENUM(EAbilityType, None = 0, Delay_Pixed = 10, Delay_Percent = 11, IncreaseSellPrice_Percent = 20,
           IncreaseSellPrice_Point = 21, MaxStackCount_Point = 30, MoveSpeed_Percent = 40, WorkerEmploy = 50);

// What wearing or owning a skin improves.
NAMED_ENUM(ESkinAbilityType, None, PlayerSpeedUp, PlayerCapUp, SinglePriceUp, PackagePriceUp, StaffSpeedUp, StaffCapUp,
           StaffMore, MachineSpeedUp, Total = 8);

NAMED_ENUM(EDecorationAbilityType, None, SinglePriceUp, StaffMore);
