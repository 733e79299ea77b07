#include "world/stations/drive_thru/drive_car_counter_storage.h"

#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/player_trigger.h"
#include "world/zones/area.h"

void DriveCarCounterStorage::OnTriggerEnter(Collider& other) {
    if (!Area::IsReactingTo(other)) return;
    isPlayerEnter = true;
    PlayerTrigger::Restart(*this, [this] { driveCarCounter->StartStorage(); });
}

void DriveCarCounterStorage::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    isPlayerEnter = false;
    PlayerTrigger::Stop(*this);
    // A player who steps across to the till goes on storing from there.
    if (!driveCarCounter->isPlayerSellWait) driveCarCounter->StopStorage();
}
