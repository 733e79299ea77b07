#include "game/map/world_map_manager.h"

#include "engine/core/log.h"

void WorldMapManager::StageOpen(int) { NotBuiltYet("WorldMapManager::StageOpen"); }

void WorldMapManager::WorldMapStageOn(int) { NotBuiltYet("WorldMapManager::WorldMapStageOn"); }

void WorldMapManager::WorldMapStageOff(int, bool) { NotBuiltYet("WorldMapManager::WorldMapStageOff"); }
