/*
 * Triggers share one count in Sounds(): an entry that starts the murmur raises it, an exit lowers
 * it, and the sound stops only once it reaches zero, so overlapping areas do not cut each other
 * off.
 */
#include "ui/kit/audio/ambient_area.h"

#include "engine/physics/collider.h"
#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "ui/kit/audio/sound_manager.h"

void AmbientArea::OnTriggerEnter(Collider& other) {
    if (!other.NameContains("Player") || Game().isLoading) return;
    if (Game().CurInstanceData().zoneActiveTableCount.at(ToInt(zone)) < 1) return;
    Sounds().PlayAmbientBGM();
    ++Sounds().ambientCount;
}

void AmbientArea::OnTriggerExit(Collider& other) {
    if (!other.NameContains("Player") || --Sounds().ambientCount > 0) return;
    Sounds().ambientCount = 0;
    Sounds().StopAmbientBGM();
}
