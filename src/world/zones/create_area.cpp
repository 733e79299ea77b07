/*
 * Turns a paid pad into a working station, with the node holding the result: its grade, its type
 * and whether it is created. Buying sets the first grade and passes a guide step, installing shows
 * that grade and hides the pad, and building shows the next step. What varies by station comes
 * from one table, looked up by the node's type.
 */
#include "world/zones/create_area.h"

#include "engine/core/format.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "services/analytics/analytics_helper.h"
#include "statics/tuning/station_tuning.h"
#include "world/stations/kitchen/coffee_machine_node.h"

// What differs between the four kinds of station.
struct CreateArea::Kind {
    EStarLevelFacilityType expType;
    std::string_view name;
    GuideStep stepPassed;
    // Empty where building shows no further step, as for the counter.
    std::optional<GuideStep> stepShown;
};

const CreateArea::Kind& CreateArea::NodeKind() const {
    using enum GuideStep;
    // In the order of ENodeType.
    static constexpr Kind KINDS[] = {
        {EStarLevelFacilityType::Machine, "Machine", Create_Coffee_Machine, Create_Counter},
        {EStarLevelFacilityType::PackageTable, "PackageTable", Create_PackageTable, PickUp_Coffee2},
        {EStarLevelFacilityType::Counter, "Counter", Create_Counter, std::nullopt},
        {EStarLevelFacilityType::DriveThru, "DriveCounter", Create_DriveThru, Create_PackageTable},
    };
    // The type is the index, unchecked, so a new ENodeType value needs its row at the same place.
    return KINDS[ToInt(node->NodeType())];
}

// The span points into the station's data, and is empty where that has no levels.
std::span<const CostItem> CreateArea::FullCost() const {
    const StationData* data = node->GetUpgradableObject();
    if (!data || data->levelCost.empty()) return {};
    return data->levelCost.front().cost;
}

Ref<GameObject> CreateArea::Facility() const { return node->createObject; }

EStarLevelFacilityType CreateArea::ExpType() const { return NodeKind().expType; }

std::string CreateArea::TransactionName() const {
    if (const auto machine = node.As<CoffeeMachineNode>())
        return Format("Create_Machine_{0}_Stage_{1}", EnumName(machine->machineType), Game().StageId());
    return Format("Create_{0}_Stage_{1}", NodeKind().name, Game().StageId());
}

// An uneven pad in a turned stage gets LONG_SIDEWAYS by default; with isHorizontalType off it gets
// LONG_UPWARDS, turned or not.
PayArea::GaugeLayout CreateArea::ChooseGaugeLayout() const {
    const bool isStageTurned = Game().curStage && !Game().curStage->isZeroRotation;
    if (slide->LocalScale().x == FULL_GAUGE)
        return isStageTurned && node->transform->LocalEulerAngles().y == 0 ? SIDEWAYS : UPWARDS;
    if (!isHorizontalType) return LONG_UPWARDS;
    if (!isStageTurned) return UPWARDS;
    return isHorizontalTypeTemp ? SIDEWAYS : LONG_SIDEWAYS;
}

void CreateArea::InitPrice() {
    BuildArea::InitPrice();
    gameObject->SetActive(true);
}

void CreateArea::Update() {
    // Whatever has shown the zone again, a built station has no use for it.
    if (node->isCreated) return SetPrice({{ItemType::Money, 0}});
    BuildArea::Update();
}

void CreateArea::OnBought() {
    SetFirstGrade();
    PassGuideStep(NodeKind().stepPassed);
}

// Leaves the grade at 0 or above, which Install relies on: createGrade -1 gives grade 0 and type
// 0, while createGrade 2 with createType 3 keeps both.
void CreateArea::SetFirstGrade() {
    node->grade = std::max(createGrade, 0);
    node->SetNodeType(createGrade > 0 ? createType : 0);
}

void CreateArea::Install() {
    // A grade below 0 means that OnBought has not set one; a grade already held is kept.
    if (node->grade < 0) SetFirstGrade();
    node->isCreated = true;
    node->Station().ShowGrade(node->grade);
    BuildArea::Install();
    gameObject->SetActive(false);
}

void CreateArea::Build() {
    if (const auto step = NodeKind().stepShown) ShowGuideAt(*step);
    if (const auto machine = node.As<CoffeeMachineNode>()) machine->coffeeMachine->firstCreate = true;
    BuildArea::Build();
    if (node->NodeType() == ENodeType::DriveCarCounter) AnalyticsHelper::OpenDriveThru(Game().StageId());
}
