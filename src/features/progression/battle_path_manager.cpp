#include "features/progression/battle_path_manager.h"

#include "engine/core/log.h"

bool BattlePathManager::IsAvailable() {
    NotBuiltYet("BattlePathManager::IsAvailable");
    return false;
}

bool BattlePathManager::GetReceiveItem() {
    NotBuiltYet("BattlePathManager::GetReceiveItem");
    return false;
}

void BattlePathManager::Set(int, Callback<>) { NotBuiltYet("BattlePathManager::Set"); }

void BattlePathManager::Open() { NotBuiltYet("BattlePathManager::Open"); }
