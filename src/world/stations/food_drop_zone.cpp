/*
 * Starts the storing of carried food when the player enters the trigger, and stops it when he
 * leaves.
 */
#include "world/stations/food_drop_zone.h"

#include "engine/physics/collider.h"
#include "ui/hud/ui_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/stations/food_store.h"
#include "world/stations/player_trigger.h"
#include "world/stations/service/sales_counter.h"
#include "world/zones/area.h"

void FoodDropZone::OnTriggerEnter(Collider& other) {
    if (Area::IsPlayer(other)) PlayerTrigger::Restart(*this, Store());
}

Routine FoodDropZone::Store() {
    co_await store->StoreCarriedFood();
    // Asked only after the storing, because StoreCarriedFood may first have to fill the list of
    // foods that TakesAnyCarried looks in.
    if (!store->TakesAnyCarried() && !(till && till->isPlayerSellWait))
        Hud().guideText->ExplainRefusalAt(GetComponent<Collider>());
}

void FoodDropZone::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    PlayerTrigger::Stop(*this);
    store->StopPlayerStoring();
}
