#include "ui/kit/audio/bgm_area.h"

#include "engine/physics/collider.h"
#include "game/game_manager.h"
#include "ui/kit/audio/stage_music.h"

namespace {

constexpr std::string_view ZONE_CHANGE = "ZoneChange";

Zone PlayerZone() {
    NotBuiltYet("Player::zone");
    return Zone::Zone_1;
}

void SetPlayerZone(Zone) { NotBuiltYet("Player::zone"); }

bool IsFirstCounterActive(Zone) {
    NotBuiltYet("StageObjectLists::zoneCounters");
    return false;
}

}  // namespace

void BGMArea::OnTriggerEnter(Collider& other) {
    if (other.NameContains("Player") && !Game().isLoading && PlayerZone() != zone)
        StartRoutine(ZONE_CHANGE, ZoneChange());
}

void BGMArea::OnTriggerExit(Collider& other) {
    if (!other.NameContains("Player") || Game().isLoading) return;
    StopRoutine(ZONE_CHANGE);
    if (PlayerZone() == zone) SetPlayerZone(Zone::Total);
}

Routine BGMArea::ZoneChange() {
    while (PlayerZone() != Zone::Total) co_await NextFrame();
    SetPlayerZone(zone);
    StageMusic::ChangeTo(zone, IsFirstCounterActive(zone));
}
