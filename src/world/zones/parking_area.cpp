/*
 * Runs the LevelCostArea install step, then records the parking lot in the stage's object lists.
 */
#include "world/zones/parking_area.h"

#include "game/stage/stage_object_lists.h"
#include "world/customers/amenities/parking.h"

Ref<GameObject> ParkingArea::Facility() const { return parking->gameObject; }

void ParkingArea::Install() {
    LevelCostArea::Install();
    Game().Objects().parking = parking;
}
