#pragma once

// What a money ad object offers: the price of the dearest pad on the floor, and never less than the stage has offered
// before.
namespace MoneyAdReward {

// In the stage's money units.
int GetMoneyADObjectReward();
// With no pad on the floor, the dearest level of anything in the stage counts.
int GetMoneyADObjectRewardMax();
int InMoney();

}  // namespace MoneyAdReward
