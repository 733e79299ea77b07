/*
 * Runs the LevelCostArea install step, then enters the rest room in the stage's object lists
 * through AddOnce.
 */
#include "world/zones/rest_room_area.h"

#include "game/stage/stage_object_lists.h"
#include "world/customers/amenities/rest_room.h"

Ref<GameObject> RestRoomArea::Facility() const { return restroom->gameObject; }

void RestRoomArea::Install() {
    LevelCostArea::Install();
    AddOnce(Game().Objects().restRoom, restroom);
}
