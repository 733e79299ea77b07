/*
 * Registers the take-out table with the stage once the base install has run, and reports the
 * opened pickup to analytics after the base build.
 */
#include "world/zones/take_out_table_area.h"

#include "game/stage/stage_object_lists.h"
#include "services/analytics/analytics_helper.h"
#include "world/stations/service/take_out_table.h"

Ref<GameObject> TakeOutTableArea::Facility() const { return takeOutTable->gameObject; }

void TakeOutTableArea::Install() {
    LevelCostArea::Install();
    Game().Objects().takeOutTable = takeOutTable;
}

void TakeOutTableArea::Build() {
    LevelCostArea::Build();
    AnalyticsHelper::OpenPickup(Game().StageId());
}
