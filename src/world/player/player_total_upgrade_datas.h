#pragma once

// The account-wide upgrade table of the current kind of stage, main or event.
namespace PlayerTotalUpgradeDatas {

// The highest level.
int GetMaxUpgradeCount();
int GetPlayerUpgradeCapacity(int level);
int GetPlayerUpgradeCapacityCost(int level);
int GetPlayerUpgradePrice(int level);
int GetPlayerUpgradePriceCost(int level);
float GetPlayerUpgradeSpeed(int level);
int GetPlayerUpgradeSpeedCost(int level);

}  // namespace PlayerTotalUpgradeDatas
