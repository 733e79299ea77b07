#pragma once

#include "framework/lifetime/mono_singleton.h"

// Opens and closes the world map.
class WorldMapManager : public MonoSingleton<WorldMapManager> {
public:
    // Active while the map shows.
    Ref<GameObject> worldMap;
    LINKS(worldMap)
    void StageOpen(int stageId);
    void WorldMapStageOn(int stageId);
    void WorldMapStageOff(int stageId, bool closePinOn);
};
