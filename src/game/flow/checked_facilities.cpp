/*
 * Traces the objects checked by completed flow steps back to the facilities they belong to, and
 * adds up star experience for them. Each object is compared by identity with the links of the
 * stage: first its zones, then the stage-wide pads, then the districts. Every match becomes a
 * CheckedFacility that holds the kind, the pad and, for stations and tables, the grade. The
 * experience is worked out from that record when asked, so it follows the current grade of the
 * node or table.
 */
#include "game/flow/checked_facilities.h"

#include <optional>

#include "features/progression/star_level_helper.h"
#include "game/stage/stage.h"
#include "world/customers/dining/table.h"
#include "world/stations/graded_station.h"
#include "world/stations/node.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/zones/create_area.h"
#include "world/zones/door_create_area.h"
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

using Kind = EStarLevelFacilityType;

constexpr int REWARDED_AD_TYPE = 2;
constexpr int CHECKED_GRADES = 3;

// Any other node type gives None, for which BasicExp is 0.
Kind KindOf(ENodeType type) {
    switch (type) {
        case ENodeType::Machine: return Kind::Machine;
        case ENodeType::PackageTable: return Kind::PackageTable;
        case ENodeType::Counter: return Kind::Counter;
        case ENodeType::DriveCarCounter: return Kind::DriveThru;
    }
    return Kind::None;
}

// The facility itself counts as its first grade.
std::optional<int> GradeShownBy(const Ref<GameObject>& object, bool isFacility, const auto& models, auto modelObject) {
    // Grades count from 0 here, so the facility and its model at index 0 give the same answer.
    if (isFacility) return 0;
    // Stops at the shorter of the two limits: with two models only grades 0 and 1 are tried, and
    // with five only 0 to 2.
    for (int grade = 0; grade < std::min<int>(models.size(), CHECKED_GRADES); ++grade) {
        if (std::invoke(modelObject, models[grade]) == object) return grade;
    }
    return std::nullopt;
}

// Gives the first match only, looking through doors, stations, tables and then staff upgrade pads.
// Empty links in the lists are skipped.
std::optional<CheckedFacility> FindInZone(const StageObjects& zone, const Ref<GameObject>& object) {
    for (const Ref<DoorCreateArea>& pad : zone.doorCreateAreas) {
        if (pad && pad->door == object) return CheckedFacility{.kind = Kind::Door, .pad = pad};
    }
    for (const Ref<Node>& node : zone.nodes) {
        if (!node) continue;
        // Either the station's own object or the node's createObject stands for the facility
        // itself, and so for grade 0.
        const bool isStation = object == node->StationTransform()->gameObject || object == node->createObject;
        if (const auto grade = GradeShownBy(object, isStation, node->Station().gradeObjects, std::identity())) {
            return CheckedFacility{
                .kind = KindOf(node->NodeType()), .pad = node->createArea, .node = node, .grade = *grade};
        }
    }
    for (const Ref<TableArea>& pad : zone.tableAreas) {
        if (!pad) continue;
        const Ref<Table>& table = pad->table;
        const bool isTable = object == table->gameObject;
        if (const auto grade = GradeShownBy(object, isTable, table->gradeObjects, &TableTypeObjects::tableObjects)) {
            return CheckedFacility{.kind = Kind::Table, .pad = pad, .table = table, .grade = *grade};
        }
    }
    for (const Ref<HRUpgradeAreaOpenArea>& pad : zone.hrUpgradeAreaOpenAreas) {
        if (pad && pad->Facility() == object) return CheckedFacility{.kind = Kind::Other, .pad = pad};
    }
    return std::nullopt;
}

// The list may hold null pads, for a stage that lacks one of these areas, so the caller has to
// test each.
std::vector<Ref<BuildArea>> StageWidePads(const Stage& stage) {
    std::vector<Ref<BuildArea>> pads{stage.parkingArea, stage.kioskArea, stage.takeOutTableArea, stage.skinRoomArea};
    pads.insert(pads.end(), stage.playerUpgradeAreaOpenAreas.begin(), stage.playerUpgradeAreaOpenAreas.end());
    pads.insert(pads.end(), stage.restRoomArea.begin(), stage.restRoomArea.end());
    pads.insert(pads.end(), stage.selfDrinkArea.begin(), stage.selfDrinkArea.end());
    return pads;
}

// The three searches do not exclude one another: an object that is linked both in a zone and from
// a stage-wide pad adds two matches, and both count toward the experience.
void AddMatches(const Stage& stage, const Ref<GameObject>& object, std::vector<CheckedFacility>& matches) {
    for (const StageObjects& zone : stage.stageObjects) {
        if (const auto match = FindInZone(zone, object)) {
            matches.push_back(*match);
            // An object counts for one zone at most, the first that knows it.
            break;
        }
    }
    for (const Ref<BuildArea>& pad : StageWidePads(stage)) {
        if (pad && pad->Facility() == object) matches.push_back({.kind = Kind::Other, .pad = pad});
    }
    // This return ends the whole function, so a search added below it would be skipped on stages
    // without a district controller.
    if (!stage.districtController) return;
    for (const Ref<DistrictArea>& district : stage.districtController->TotalDistrictAreas()) {
        // A district has kind None and grade 0, so it is listed but adds no experience.
        if (district && district->GO_Opened == object) matches.push_back({.kind = Kind::None, .pad = district});
    }
}

}  // namespace

int CheckedFacility::BasicExp() const { return kind == Kind::None ? 0 : StarLevelHelper::GetExp(kind, true); }

int CheckedFacility::Exp() const {
    // The facility must stand at the checked grade right now. If a step checked the grade 1 model
    // and the node has since reached grade 2, the basic amount applies.
    const bool hasAdType = (node && node->grade == grade && node->GetNodeType(grade) == REWARDED_AD_TYPE) ||
                           (table && table->grade == grade && table->GetTableType(grade) == REWARDED_AD_TYPE);
    // Grade 0 gets the basic amount whatever its type.
    return grade > 0 && hasAdType ? StarLevelHelper::GetExp(kind, false) : BasicExp();
}

std::vector<CheckedFacility> CheckedFacilities(const Stage& stage, std::span<const int> flowIndices) {
    std::vector<CheckedFacility> matches;
    // Flows without an index, and indices without a flow, are ignored.
    for (size_t flow = 0; flow < std::min(stage.stageFlows.size(), flowIndices.size()); ++flow) {
        const std::vector<Progress>& steps = stage.stageFlows[flow].progresses;
        // An index past the end reads all the steps, so 5 with three steps reads 0 to 2; a zero or
        // negative one reads none. The cast to int keeps a negative index from comparing as a huge
        // unsigned number.
        for (int step = 0; step < std::min<int>(flowIndices[flow], steps.size()); ++step) {
            for (const Ref<GameObject>& object : steps[step].checkObjects) {
                if (object) AddMatches(stage, object, matches);
            }
        }
    }
    return matches;
}

// Repeated matches are not merged, so a facility checked by two steps is added twice.
int StarExpCheck(const Stage& stage, std::span<const int> flowIndices) {
    int exp = 0;
    for (const CheckedFacility& facility : CheckedFacilities(stage, flowIndices)) exp += facility.Exp();
    return exp;
}
