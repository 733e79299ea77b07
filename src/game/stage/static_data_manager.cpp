/*
 * Walks the objects a stage links to and calls Init on each one present. Two small templates hide
 * whether a link is single, empty or a list, so the walk itself can name its targets in plain
 * groups.
 */
#include "game/stage/static_data_manager.h"

#include "game/stage/stage.h"
#include "statics/stage/stage_data.h"
#include "statics/tuning/character_tuning.h"
#include "statics/tuning/station_tuning.h"
#include "world/stations/node.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/parking_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/self_drink_area.h"
#include "world/zones/skin_room_area.h"
#include "world/zones/table_area.h"
#include "world/zones/take_out_table_area.h"

namespace {

// Takes a link, which may be empty, or a list of them.
template <class Link>
void Bind(const Link& link) {
    // Decided at compile time, so a list is not asked for Init. The recursion also handles lists
    // of lists.
    if constexpr (requires { link.begin(); }) {
        for (const auto& entry : link) Bind(entry);
    } else if (link) {
        link->Init();
    }
}

// The comma fold binds the links from left to right.
template <class... Links>
void BindAll(const Links&... links) {
    (Bind(links), ...);
}

}  // namespace

// The stage id must have a row, because the row is read before anything is bound. Event stages
// skip the player's data and upgrades.
void StaticDataManager::Init(const Stage& stage, int stageId) {
    Statics::StageData* row = Statics::StageData::OfStage(stageId);
    if (!row->event_stage) BindAll(stage.playerUpgradeData, stage.playerData);
    for (const WorkerDatas& zone : stage.workerDatas) BindAll(zone.workerUpgradeData, zone.workerData);
    for (const StageObjects& objects : stage.stageObjects) {
        Bind(objects.hrUpgradeAreaOpenAreas);
        // The node itself must exist; its upgradable object may be empty.
        for (const Ref<Node>& node : objects.nodes) Bind(node->GetUpgradableObject());
        BindAll(objects.tableAreas, objects.expandStageAreas);
    }
    BindAll(stage.playerUpgradeAreaOpenAreas, stage.restRoomArea, stage.selfDrinkArea, stage.kioskArea,
            stage.takeOutTableArea, stage.parkingArea, stage.skinRoomArea, row);
    if (stage.districtController) Bind(stage.districtController->TotalDistrictAreas());
}
