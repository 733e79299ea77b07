/*
 * Passes the player's zone from one trigger to the next: entering starts a wait, leaving the
 * current zone's trigger sets Zone::Total, and that ends the wait.
 */
#include "ui/kit/audio/bgm_area.h"

#include "engine/physics/collider.h"
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "ui/kit/audio/stage_music.h"
#include "world/player/player.h"
#include "world/stations/service/counter.h"

namespace {

constexpr std::string_view ZONE_CHANGE = "ZoneChange";

bool IsFirstCounterActive(Zone zone) {
    const auto& counters = Game().Objects().zoneCounters.at(ToInt(zone));
    return !counters.empty() && counters.front()->gameObject->ActiveSelf();
}

}  // namespace

void BGMArea::OnTriggerEnter(Collider& other) {
    if (other.NameContains("Player") && !Game().isLoading && CurPlayer().zone != zone)
        StartRoutine(ZONE_CHANGE, ZoneChange());
}

void BGMArea::OnTriggerExit(Collider& other) {
    if (!other.NameContains("Player") || Game().isLoading) return;
    // Turning back before the old zone was left must cancel the wait, or this zone would be taken
    // from outside it.
    StopRoutine(ZONE_CHANGE);
    if (CurPlayer().zone == zone) CurPlayer().zone = Zone::Total;
}

// Where two areas overlap, the old zone and its music last until its own trigger is left.
Routine BGMArea::ZoneChange() {
    while (CurPlayer().zone != Zone::Total) co_await NextFrame();
    CurPlayer().zone = zone;
    StageMusic::ChangeTo(zone, IsFirstCounterActive(zone));
}
