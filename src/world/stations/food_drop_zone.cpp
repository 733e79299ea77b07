#include "world/stations/food_drop_zone.h"

#include "world/stations/food_store.h"
#include "world/stations/player_trigger.h"
#include "world/zones/area.h"

void FoodDropZone::OnTriggerEnter(Collider& other) {
    if (Area::IsReactingTo(other)) PlayerTrigger::Restart(*this, store->StoreCarriedFood());
}

void FoodDropZone::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    PlayerTrigger::Stop(*this);
    store->StopPlayerStoring();
}
