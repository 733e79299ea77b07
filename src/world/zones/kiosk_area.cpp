/*
 * Adds to the LevelCostArea steps: Install records the kiosk in the stage's object lists, and
 * Build reports its opening to analytics with the stage number.
 */
#include "world/zones/kiosk_area.h"

#include "game/stage/stage_object_lists.h"
#include "services/analytics/analytics_helper.h"
#include "world/stations/service/kiosk.h"

Ref<GameObject> KioskArea::Facility() const { return kiosk->gameObject; }

void KioskArea::Install() {
    LevelCostArea::Install();
    Game().Objects().kiosk = kiosk;
}

void KioskArea::Build() {
    LevelCostArea::Build();
    AnalyticsHelper::OpenPickup(Game().StageId());
}
