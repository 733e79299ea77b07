#include "world/stations/kitchen/package_table_pickup.h"

#include "world/stations/kitchen/package_table.h"
#include "world/stations/player_trigger.h"

void PackageTablePickup::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    packageTable->isPlayerPickUpWait = true;
    PlayerTrigger::Restart(*this, [this] {
        if (!packageTable->storageItems.empty()) packageTable->StartPickUp();
    });
}

void PackageTablePickup::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    PlayerTrigger::Stop(*this);
    packageTable->StopPickUp();
}
