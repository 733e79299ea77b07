// The parts that AddWorldMap puts together.
#pragma once

#include "content/views/hud/hud.h"

class WorldMapManager;
class WorldMapStage;

// A restaurant at its site, with its pins, its queue and its way to the next.
Ref<WorldMapStage> BuildMapStage(const Ref<Transform>& land, int stageId);
Ref<GameObject> BuildMapWalker(Ref<Transform> parent);

// The counters, the close button and the stages' sheets.
void AddMapScreen(WorldMapManager& map);
void AddMapButtons(WorldMapManager& map, const HudLayers& hud);
void RegisterMapGallery();
