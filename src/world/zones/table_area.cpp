/*
 * Puts a dining table into its stage when the pad is installed and keeps the counts of active
 * tables that other features depend on. The overrides extend the steps of the base cost area,
 * mostly doing their own work around a call to the base. Install lists the table under its zone
 * and recounts, Build reads the resulting total to open features, and Update brings out the
 * upgrade pad that OnEnable has hidden.
 */
#include "world/zones/table_area.h"

#include "features/progression/quest_triggers.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/dining/table.h"
#include "world/player/player.h"
#include "world/upgrades/table_upgrade_area.h"

Ref<GameObject> TableArea::Facility() const { return table->gameObject; }

void TableArea::Awake() {
    // Both are set before the base Awake, so whatever that runs already finds the table tied to
    // its area and key.
    table->tablearea = this;
    table->areaUpgradableObjectDataKey = upgradableObjectDataKey.Text();
    LevelCostArea::Awake();
}

void TableArea::OnEnable() {
    LevelCostArea::OnEnable();
    // Hidden on each enabling; Update puts it out again once IsUpgradeDue holds.
    if (tableUpgradeArea) tableUpgradeArea->gameObject->SetActive(false);
}

void TableArea::Update() {
    LevelCostArea::Update();
    if (IsUpgradeDue()) tableUpgradeArea->gameObject->SetActive(true);
}

bool TableArea::IsUpgradeDue() const {
    // The next grade must have an entry in levelCost: with three entries a table of grade 1 may
    // still rise, as 2 < 3, but one of grade 2 may not.
    return upgradeCount > 0 && tableUpgradeArea && !tableUpgradeArea->isUpgrade &&
           table->grade + 1 < std::ssize(levelCost);
}

void TableArea::OnPlayerStill() {
    if (!OffersAd()) {
        HideGuideAt(GuideStep::Create_Table1);
        HideGuideAt(GuideStep::Create_Table2);
    }
    LevelCostArea::OnPlayerStill();
}

void TableArea::OnBought() {
    PassGuideStep(GuideStep::Create_Table1);
    PassGuideStep(GuideStep::Create_Table2);
    if (Game().IsEventStage()) EventStageQuestEventTrigger::EventOccurred(EQuestConditionType::QCN_E_CREATE_TABLE, 1);
}

void TableArea::Install() {
    // Read before the grade is set to 0, because SetGrade further down must still know that the
    // table is new. A table that already has a grade keeps it.
    const bool isNew = table->grade < 0;
    if (isNew) {
        table->grade = 0;
        table->SetTableType(0);
    }
    LevelCostArea::Install();
    if (isNew) table->SetGrade();

    const int zone = StageZone(&StageObjects::tableAreas);
    // The table has to be listed before CountActiveTables runs, which counts from this list.
    AddOnce(Game().Objects().zoneTables[zone], table);
    AddOnce(Game().Objects().zoneMoneyAreas[zone], table->moneyArea);
    CountActiveTables(zone);
}

void TableArea::CountActiveTables(int zone) {
    StageObjectLists& objects = Game().Objects();
    const int count = std::ranges::count_if(
        objects.zoneTables[zone], [](const Ref<Table>& listed) { return listed && listed->gameObject->ActiveSelf(); });
    // The count goes to the live lists and to the saved stage data together, so the two agree. The
    // total adds zones 0 and 1.
    objects.zoneActiveTableCount[zone] = Game().CurInstanceData().zoneActiveTableCount[zone] = count;
    objects.totalActiveTableCount = objects.zoneActiveTableCount[0] + objects.zoneActiveTableCount[1];
}

void TableArea::Build() {
    for (GuideStep step : {GuideStep::Create_Coffee_Machine, GuideStep::Open_DistrictArea, GuideStep::Create_DriveThru})
        ShowGuideAt(step);
    LevelCostArea::Build();
    if (Game().StageId() == 0) OpenFeaturesByTableCount();
}

void TableArea::OpenFeaturesByTableCount() {
    const int tables = Game().Objects().totalActiveTableCount;
    // Compared for equality, not as a minimum: with a configured 4, the button opens when the
    // total is 4 and not when it is 5.
    if (tables == RemoteConfigHelper::GetToInt("AB_RL_TC")) Hud().Events().ActiveRouletteBtn(true);
    if (tables == RemoteConfigHelper::GetToInt("AB_DV_TC")) Hud().Events().OpenDeliveryButtonUI(true);
}
