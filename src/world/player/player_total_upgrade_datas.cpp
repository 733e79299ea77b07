/*
 * Passes each lookup on to one of two static tables, asking the game at every call whether an
 * event stage is on. Nothing is kept here, so the same level can give another value once the kind
 * of stage changes, and a result held across that change may belong to the other table. Levels go
 * on to the table just as given.
 */
#include "world/player/player_total_upgrade_datas.h"

#include "game/game_manager.h"
#include "game/singletons.h"
#include "statics/progression/player_total_upgrade_data.h"

namespace PlayerTotalUpgradeDatas {

using Main = Statics::PlayerTotalUpgradeData;
using Event = Statics::PlayerTotalEventUpgradeData;

// A level bounded by this count is bounded only for the table that was current when it was asked.
int GetMaxUpgradeCount() { return Game().IsEventStage() ? Event::GetMaxUpgradeCount() : Main::GetMaxUpgradeCount(); }

int GetPlayerUpgradeCapacity(int level) {
    return Game().IsEventStage() ? Event::GetPlayerUpgradeCapacity(level) : Main::GetPlayerUpgradeCapacity(level);
}

int GetPlayerUpgradeCapacityCost(int level) {
    return Game().IsEventStage() ? Event::GetPlayerUpgradeCapacityCost(level)
                                 : Main::GetPlayerUpgradeCapacityCost(level);
}

int GetPlayerUpgradePrice(int level) {
    return Game().IsEventStage() ? Event::GetPlayerUpgradePrice(level) : Main::GetPlayerUpgradePrice(level);
}

int GetPlayerUpgradePriceCost(int level) {
    return Game().IsEventStage() ? Event::GetPlayerUpgradePriceCost(level) : Main::GetPlayerUpgradePriceCost(level);
}

float GetPlayerUpgradeSpeed(int level) {
    return Game().IsEventStage() ? Event::GetPlayerUpgradeSpeed(level) : Main::GetPlayerUpgradeSpeed(level);
}

int GetPlayerUpgradeSpeedCost(int level) {
    return Game().IsEventStage() ? Event::GetPlayerUpgradeSpeedCost(level) : Main::GetPlayerUpgradeSpeedCost(level);
}

}  // namespace PlayerTotalUpgradeDatas
