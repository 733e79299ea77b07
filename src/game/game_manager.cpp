#include "game/game_manager.h"

#include "engine/core/log.h"

int GameManager::StageId() const {
    NotBuiltYet("GameManager::StageId");
    return 0;
}

int GameManager::GetStageIndex() const {
    NotBuiltYet("GameManager::GetStageIndex");
    return 0;
}

bool GameManager::IsEventStage() const {
    NotBuiltYet("GameManager::IsEventStage");
    return false;
}
