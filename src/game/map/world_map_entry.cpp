#include "game/map/world_map_entry.h"

WorldMapEntry& GameManager::MapEntry() { return Own(_mapEntry); }

void WorldMapEntry::MarkStageNew(int) { NotBuiltYet("WorldMapEntry::MarkStageNew"); }
void WorldMapEntry::LeaveStage(int) { NotBuiltYet("WorldMapEntry::LeaveStage"); }
void WorldMapEntry::ShowButtonsFor(bool) { NotBuiltYet("WorldMapEntry::ShowButtonsFor"); }
void WorldMapEntry::ShowStageOpened(int) { NotBuiltYet("WorldMapEntry::ShowStageOpened"); }
bool WorldMapEntry::ShowStageAvailable(int) {
    NotBuiltYet("WorldMapEntry::ShowStageAvailable");
    return {};
}
void WorldMapEntry::OpenWorldMapButton(bool) { NotBuiltYet("GameManager::OpenWorldMapButton"); }
void WorldMapEntry::ShowButtonNewPin() { NotBuiltYet("WorldMapManager::worldMapButtonNewPin"); }
