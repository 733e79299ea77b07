/*
 * Runs the LevelCostArea install step, then enters the drink bar in the stage's object lists
 * through AddOnce.
 */
#include "world/zones/self_drink_area.h"

#include "game/stage/stage_object_lists.h"
#include "world/customers/amenities/self_drink.h"

Ref<GameObject> SelfDrinkArea::Facility() const { return selfDrink->gameObject; }

void SelfDrinkArea::Install() {
    LevelCostArea::Install();
    AddOnce(Game().Objects().selfDrink, selfDrink);
}
