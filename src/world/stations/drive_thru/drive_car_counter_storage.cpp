#include "world/stations/drive_thru/drive_car_counter_storage.h"

#include "engine/physics/collider.h"
#include "ui/hud/ui_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/player_trigger.h"
#include "world/zones/area.h"

// Hands that hold no package of its own are told why it takes nothing.
void DriveCarCounterStorage::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    isPlayerEnter = true;
    PlayerTrigger::Restart(*this, [this] {
        if (!driveCarCounter->StartStorage()) Hud().guideText->ExplainRefusalAt(GetComponent<Collider>());
    });
}

void DriveCarCounterStorage::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    isPlayerEnter = false;
    PlayerTrigger::Stop(*this);
    // A player who steps across to the till goes on storing from there.
    if (!driveCarCounter->isPlayerSellWait) driveCarCounter->StopStorage();
}
