/*
 * Starts handing finished packages to a player who enters the trigger and stops when he leaves.
 * The entry work runs as the restartable player routine, so it begins at least a frame after the
 * contact.
 */
#include "world/stations/kitchen/package_table_pickup.h"

#include "engine/physics/collider.h"
#include "ui/hud/ui_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/player.h"
#include "world/stations/food_drop_zone.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/player_trigger.h"

void PackageTablePickup::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    packageTable->isPlayerPickUpWait = true;
    PlayerTrigger::Restart(*this, Enter());
}

Routine PackageTablePickup::Enter() {
    if (!packageTable->storageItems.empty()) packageTable->StartPickUp();
    const Player& player = CurPlayer();
    // Only the front item is compared; empty hands or a package in front need no explanation.
    if (player.getItems.empty() || player.getItems.front()->itemType == packageTable->itemType) co_return;
    // The drop zone, which may reach him here too, puts down what the table takes or says why it takes nothing.
    const Ref<PackageTableStorage> storage = packageTable->GetComponentInChildren<PackageTableStorage>();
    const Ref<Collider> body = player.GetComponent<Collider>();
    if (storage && body && storage->GetComponent<Collider>()->Touches(body->WorldSolid())) co_return;
    Hud().guideText->ExplainRefusalAt(GetComponent<Collider>());
}

void PackageTablePickup::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    // Cancelled first, so that an entry still waiting for its turn cannot start a pick-up after
    // the player has left.
    PlayerTrigger::Stop(*this);
    packageTable->StopPickUp();
}
