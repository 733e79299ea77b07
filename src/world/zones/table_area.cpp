#include "world/zones/table_area.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "features/progression/quest_triggers.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/dining/table.h"
#include "world/player/player.h"
#include "world/upgrades/table_upgrade_area.h"

namespace {

// Where a table with its seats stands on the floor, as it is drawn: an outline from above, in world x and z.
std::pair<Vec2, Vec2> DrawnFootprint(const Table& table) {
    // Flat things on the floor, its shadow among them, are walked over.
    constexpr float FLAT = 0.1f;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Ref<MeshRenderer>& part : table.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        if (bounds.Size().y < FLAT) continue;
        low = glm::min(low, Vec2(bounds.min.x, bounds.min.z));
        high = glm::max(high, Vec2(bounds.max.x, bounds.max.z));
    }
    return {low, high};
}

// A table built where the chef stands appears round him, and the walk mesh keeps him only a little way off the middle
// of its top, which is smaller than the table and its seats: he would stand in it, the top round his legs, a guest's
// seat under his feet and the food through his body. He steps out beside it instead, onto the nearest open floor.
void PutThePlayerBeside(const Table& table) {
    constexpr float GAP = 0.05f, STEP = 0.25f, FARTHEST = 2, ON_THE_FLOOR = 0.05f;
    const auto [low, high] = DrawnFootprint(table);
    if (low.x > high.x || !Game().curPlayer) return;
    Player& player = CurPlayer();
    const Ref<CapsuleCollider> body = player.GetComponent<CapsuleCollider>();
    const Vec3 feet = player.transform->Position();
    const Vec2 at(feet.x, feet.z), reach = Vec2((body ? body->radius : 0) + GAP);
    const Vec2 from = low - reach, to = high + reach;
    if (glm::any(glm::lessThanEqual(at, from)) || glm::any(glm::greaterThanEqual(at, to))) return;
    // Out across the nearest side first.
    std::vector<Vec2> ways{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const auto outTo = [&](Vec2 way) {
        return way.x < 0 ? at.x - from.x : way.x > 0 ? to.x - at.x : way.y < 0 ? at.y - from.y : to.y - at.y;
    };
    std::ranges::sort(ways, {}, outTo);
    for (float beyond = 0; beyond <= FARTHEST; beyond += STEP)
        for (const Vec2& way : ways) {
            const Vec2 there = at + way * (outTo(way) + beyond);
            const Vec3 point(there.x, feet.y, there.y);
            const std::optional<Vec3> floor = NavMesh::SamplePosition(point, ON_THE_FLOOR);
            if (!floor) continue;
            player.transform->SetPosition(*floor);
            return;
        }
}

}  // namespace

Ref<GameObject> TableArea::Facility() const { return table->gameObject; }

void TableArea::Awake() {
    table->tablearea = this;
    table->areaUpgradableObjectDataKey = upgradableObjectDataKey.Text();
    LevelCostArea::Awake();
}

void TableArea::OnEnable() {
    LevelCostArea::OnEnable();
    if (tableUpgradeArea) tableUpgradeArea->gameObject->SetActive(false);
}

void TableArea::Update() {
    LevelCostArea::Update();
    if (IsUpgradeDue()) tableUpgradeArea->gameObject->SetActive(true);
}

bool TableArea::IsUpgradeDue() const {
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
    const bool isNew = table->grade < 0;
    if (isNew) {
        table->grade = 0;
        table->SetTableType(0);
    }
    LevelCostArea::Install();
    if (isNew) table->SetGrade();

    const int zone = StageZone(&StageObjects::tableAreas);
    AddOnce(Game().Objects().zoneTables[zone], table);
    AddOnce(Game().Objects().zoneMoneyAreas[zone], table->moneyArea);
    CountActiveTables(zone);
}

void TableArea::CountActiveTables(int zone) {
    StageObjectLists& objects = Game().Objects();
    const int count = std::ranges::count_if(
        objects.zoneTables[zone], [](const Ref<Table>& listed) { return listed && listed->gameObject->ActiveSelf(); });
    objects.zoneActiveTableCount[zone] = Game().CurInstanceData().zoneActiveTableCount[zone] = count;
    objects.totalActiveTableCount = objects.zoneActiveTableCount[0] + objects.zoneActiveTableCount[1];
}

void TableArea::Build() {
    for (GuideStep step : {GuideStep::Create_Coffee_Machine, GuideStep::Open_DistrictArea, GuideStep::Create_DriveThru})
        ShowGuideAt(step);
    LevelCostArea::Build();
    PutThePlayerBeside(*table);
    if (Game().StageId() == 0) OpenFeaturesByTableCount();
}

void TableArea::OpenFeaturesByTableCount() {
    const int tables = Game().Objects().totalActiveTableCount;
    if (tables == RemoteConfigHelper::GetToInt("AB_RL_TC")) Hud().Events().ActiveRouletteBtn(true);
    if (tables == RemoteConfigHelper::GetToInt("AB_DV_TC")) Hud().Events().OpenDeliveryButtonUI(true);
}
