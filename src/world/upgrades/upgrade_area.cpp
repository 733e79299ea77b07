/*
 * Answers the upgrade pad's questions about a machine, package table, counter or drive-through
 * counter, all through one linked node. What these share is asked of the node directly; abilities,
 * spending category and transaction name are picked by its type. RaiseFacility steps the grade up
 * and resets the type, while ApplyType puts the chosen type in place and keeps the list of
 * purchased ones.
 */
#include "world/upgrades/upgrade_area.h"

#include "engine/core/format.h"
#include "game/game_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter_node.h"

namespace {

using enum EUpgradeObjectView;
using Measure = UpgradePad::Ability::Measure;

// For a machine or a package table.
std::vector<UpgradePad::Ability> SpeedAndCapacity(const auto& maker, int grade, int type) {
    // The base is grade 0, type 0, so gains are counted from the starting model: a delay of 3
    // against 4 reads as +25%, a capacity of 6 against 4 as +2.
    return {{"UPGRADE_ABILITY_SPEED", Measure::Seconds, maker.GetDelayLevel(grade, type), maker.GetDelayLevel(0, 0)},
            {"UPGRADE_ABILITY_CAPACITY", Measure::Count, maker.GetMaxValueLevel(grade, type),
             maker.GetMaxValueLevel(0, 0)}};
}

}  // namespace

EUpgradeObjectView UpgradeArea::Kind() const {
    switch (node->NodeType()) {
        case ENodeType::Machine: return MACHINE;
        case ENodeType::PackageTable: return PACKAGETABLE;
        case ENodeType::Counter: return COUNTER;
        // Any other node type counts as a drive-through counter, so a new one needs its own case
        // here.
        default: return DRIVETHUCOUNTER;
    }
}

Ref<Transform> UpgradeArea::FacilityTransform() const { return node->StationTransform(); }
int UpgradeArea::Grade() const { return node->grade; }
int UpgradeArea::CurType() const { return node->CurType(); }
const std::vector<StageTypeThumbnails>& UpgradeArea::Thumbnails() const {
    return node->Station().gradeObjectThumbnails;
}
const std::vector<CostData>& UpgradeArea::LevelCost() const { return node->GetUpgradableObject()->levelCost; }
int& UpgradeArea::UpgradeCount() { return node->upgradeCount; }
void UpgradeArea::Preview(int type) { node->Preview(type); }

std::vector<UpgradePad::Ability> UpgradeArea::Abilities(int type) const {
    if (const auto machine = node.As<CoffeeMachineNode>())
        return SpeedAndCapacity(*machine->coffeeMachine, Grade(), type);
    if (const auto table = node.As<PackageTableNode>()) return SpeedAndCapacity(*table->packageTable, Grade(), type);
    if (const auto counterNode = node.As<CounterNode>()) {
        const Counter& counter = *counterNode->counter;
        return {{"UPGRADE_ABILITY_SPEED", Measure::Seconds, counter.GetWorkerSellTimerLevel(Grade(), type),
                 counter.GetWorkerSellTimerLevel(0, 0)}};
    }
    // What is left must be a drive-through counter node: the cast relies on it.
    const DriveCarCounter& window = *node.As<DriveCarCounterNode>()->driveCarCounter;
    return {{"UPGRADE_ABILITY_PRICE", Measure::Count, window.GetSellPriceLevel(Grade(), type),
             window.GetSellPriceLevel(0, 0)}};
}

bool UpgradeArea::IsEmployGrade() const {
    const Ref<StaffedNode> staffed = node.As<StaffedNode>();
    // False for a node that takes no staff. The grade must match exactly, so later grades answer
    // false again.
    return staffed && staffed->GetUpgradableObject()->employGrade == Grade();
}

EWhereToUse UpgradeArea::WhereToUse() const {
    if (const auto machine = node.As<CoffeeMachineNode>()) {
        // Relies on both enums keeping the same order: a machineType of value 2 gives the id two
        // after Machine1. An id outside the six becomes None.
        const auto id = static_cast<EWhereToUse>(ToInt(EWhereToUse::Machine1) + ToInt(machine->machineType));
        return id >= EWhereToUse::Machine1 && id <= EWhereToUse::Machine6 ? id : EWhereToUse::None;
    }
    if (Kind() == PACKAGETABLE) return EWhereToUse::PackageTable;
    return Kind() == COUNTER ? EWhereToUse::Counter : EWhereToUse::DirveCounter;
}

std::string UpgradeArea::TransactionName() const {
    const int stageId = Game().StageId();
    switch (Kind()) {
        case MACHINE:
            return Format("Upgrade_Machine_{0}_Stage_{1}", EnumName(node.As<CoffeeMachineNode>()->machineType),
                          stageId);
        case PACKAGETABLE: return Format("Upgrade_PackageTable_Stage_{0}", stageId);
        case COUNTER: return Format("Upgrade_Counter_Stage_{0}", stageId);
        default: return Format("Upgrade_Drive_Counter_Stage_{0}", stageId);
    }
}

void UpgradeArea::RaiseFacility() {
    // Kept before SetNodeType puts the type back to 0.
    node->prevType = node->GetNodeType();
    ++node->grade;
    node->SetNodeType(0);
    // Until a type is applied, type 0 is the new grade's only purchased one.
    node->SetPurchasedType({0});
}

void UpgradeArea::ApplyType(int type, bool isNewGrade) {
    // A new grade empties the list. A change adds the type being left, so going from 1 to 2
    // records 1, and picking the current type again records nothing.
    if (isNewGrade) {
        node->ClearPurchasedType();
    } else if (type != CurType()) {
        node->AddPurchasedType(CurType());
    }
    node->ObjectUpgrade(type);
}

void UpgradeArea::OnUpgradedInPlace() {
    // Only a counter, and only while the guide is at this step, moves the guide on.
    if (Kind() != COUNTER || !Guides().IsAt(GuideStep::Hire_Cashier)) return;
    Game().GuideInActiveEvent.Raise();
    Game().GuideNextEvent.Raise();
    Game().GuideActiveEvent.Raise(false);
}
