/*
 * Runs one building of the world map while it is enabled. OnEnable sets the gauge's icon and
 * starts a routine that waits until the stage is revealed, then keeps bringing walkers from the
 * pool; OnDisable hands them back. A press claims the map-wide isStageClick, so one building at a
 * time can be held, and the click that follows the release selects the stage.
 */
#include "game/map/world_map_stage.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/game_manager.h"
#include "game/map/bounce.h"
#include "game/map/stage_manager_card.h"
#include "game/map/world_map_customer.h"
#include "game/map/world_map_manager.h"

namespace {

constexpr float POLL_SECONDS = 0.2f;
constexpr float MIN_SPAWN_SECONDS = 0.5f, MAX_SPAWN_SECONDS = 2;
constexpr std::array WALKER_SCALES{1.f, 1.2f, 1.4f};

}  // namespace

void WorldMapStage::OnEnable() {
    if (const std::optional<int> moneyIndex = WorldMapManager::MoneyIndexOf(stageIndex))
        worldMap3DStageRewardGaugeIcon->sprite = Helper::GetSpriteFromMoneyType(EMoneyType::Basic, 0, *moneyIndex);
    StageStaffInit();
    StartRoutine(WorldMapStageCustomerSpawn());
}

void WorldMapStage::OnDisable() {
    _isClicked = false;
    waitCustomerList.clear();
    // The list is emptied before the loop, so a walker that takes itself off customerList while
    // returning cannot upset the iteration.
    for (const Ref<WorldMapCustomer>& customer : std::exchange(customerList, {}))
        if (customer) customer->ReturnToPool();
}

void WorldMapStage::OnPointerDown(PointerEvent&) {
    WorldMapManager& map = WorldMap();
    _isClicked = !map.IsPopupOpen() && !map.isStageClick;
    if (_isClicked) map.isStageClick = true;
}

// Gives up the map-wide claim but leaves _isClicked set, because the click comes after the release
// and still has to read it.
void WorldMapStage::OnPointerUp(PointerEvent&) {
    if (_isClicked) WorldMap().isStageClick = false;
}

// Leaving the building cancels the press: with _isClicked cleared, a later release or click here
// does nothing.
void WorldMapStage::OnPointerExit(PointerEvent&) {
    if (std::exchange(_isClicked, false)) WorldMap().isStageClick = false;
}

void WorldMapStage::OnPointerClick(PointerEvent&) {
    if (std::exchange(_isClicked, false)) WorldMap().SelectWorldMapStage(stageIndex);
}

bool WorldMapStage::IsRevealed() const {
    return Helper::IsStageOpend(stageIndex) && !WorldMap().worldMapNewStage.contains(stageIndex);
}

void WorldMapStage::ShowOpen(bool isOpen) {
    const WorldMapStageObject& looks = worldmap3DStageObject;
    for (const Ref<MeshRenderer>& renderer : looks.storeRenderers)
        renderer->SetSharedMaterial(isOpen ? looks.openMaterial : looks.closeMaterial);
    stageTitle->SetActive(isOpen);
}

void WorldMapStage::ShowPin(Pin pin) {
    worldMap3DCurStagePin->SetActive(pin == Pin::Current);
    worldMap3DStageRewardPin->SetActive(pin == Pin::Reward);
    worldMap3DStageClosePin->SetActive(pin == Pin::Closed);
}

void WorldMapStage::ShowOpenPin() { ShowPin(stageIndex == Game().StageId() ? Pin::Current : Pin::Reward); }

void WorldMapStage::StageStaffInit() {
    const StageManagerCard manager = StageManagerCard::Of(stageIndex);
    // A hired manager without a thumbnail counts as none, so the gauge falls back to the money
    // icon and is never blank.
    const bool showsManager = manager.isHired && manager.thumbnail;
    worldMap3DStageStaffThumbnail->sprite = manager.thumbnail;
    worldMap3DStageStaffThumbnail->gameObject->SetActive(showsManager);
    worldMap3DStageRewardGaugeIcon->gameObject->SetActive(!showsManager);
}

void WorldMapStage::BounceIcon() {
    // StageStaffInit leaves just one of the two icons active, and that one bounces.
    for (const Ref<SpriteRenderer>& icon : {worldMap3DStageRewardGaugeIcon, worldMap3DStageStaffThumbnail})
        if (icon->gameObject->ActiveSelf()) Bounce(icon->transform, ICON_SCALE, SWOLLEN_ICON_SCALE);
}

Vec3 WorldMapStage::RandomStreetPoint() const {
    // Starts at 1 because point 0 is the entrance, where no walker should appear.
    return customerPoints.at(Random::Range(1, static_cast<int>(customerPoints.size())))->Position();
}

Routine WorldMapStage::WorldMapStageCustomerSpawn() {
    while (!IsRevealed()) co_await WaitForSeconds(POLL_SECONDS);
    while (true) {
        co_await WaitForSeconds(Random::Range(MIN_SPAWN_SECONDS, MAX_SPAWN_SECONDS));
        // With four waiting places, a fifth walker has to wait until customerList shrinks. A full
        // stage skips its turn and draws a new delay.
        if (customerList.size() < customerWaitPoint.size()) CustomerSpawn();
    }
}

void WorldMapStage::CustomerSpawn() {
    const auto customer = Pools().PopFromPool<WorldMapCustomer>(WorldMapCustomerType::Customer, RandomStreetPoint());
    // Set on every spawn, since a pooled walker may still have the scale of its last use.
    customer->transform->SetLocalScale(Random::Pick(WALKER_SCALES));
    customer->MoveTotargetStage(this);
}

void WorldMapStageDoor::Count(int change) {
    // The floor matters after OnDisable has zeroed the count: a late exit would otherwise make it
    // -1, and the next visitor would bring it to 0 and find the door shut.
    _triggerEnterCount = std::max(_triggerEnterCount + change, 0);
    doorAnimator->SetBool("Open", _triggerEnterCount > 0);
}

void WorldMapCameraAngle::OnEnable() { transform->SetRotation(WorldMap().worldMap3DCam->transform->Rotation()); }
