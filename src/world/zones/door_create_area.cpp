#include "world/zones/door_create_area.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "features/progression/star_level_manager.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/shop/skin.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/transition_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"
#include "world/player/skins/skin_manager.h"

namespace {

// Reported however much is missing, so that a player who cannot afford the door is always offered money.
constexpr float UNPAID_DOOR_RATE = 20;

bool IsTransitioning() { return Singletons::transitionManager()->IsTransitioning(); }

}  // namespace

std::string DoorCreateArea::TransactionName() const { return Format("Create_Door_Stage_{0}", Game().StageId()); }

float DoorCreateArea::RemainingMoneyRate() const { return RemainingMoneyCost() > 0 ? UNPAID_DOOR_RATE : 0; }

void DoorCreateArea::SetPrice(const CostMap& cost) {
    BuildArea::SetPrice(cost);
    if (IsPaidOff() && PassGuideStep(GuideStep::Create_Door)) ShowGuideAt(GuideStep::Create_Table1);
}

void DoorCreateArea::Update() {
    BuildArea::Update();
    block->SetActive(!IsBuilt());
}

void DoorCreateArea::OnLastUnitTaken(ItemType type) {
    _wasPaidWithMoney = type == ItemType::Money;
    BuildArea::OnLastUnitTaken(type);
}

void DoorCreateArea::OnBought() {
    PassGuideStep(GuideStep::Create_Door);
    if (Game().StageId() != 0) AnalyticsHelper::EnterStage(Game().StageId());
}

void DoorCreateArea::Install() {
    block->SetActive(false);
    BuildArea::Install();
}

void DoorCreateArea::Build() {
    if (_wasPaidWithMoney) {
        StartRoutine("CameraDirect", CameraDirect());
    } else {
        ShowGuideAt(GuideStep::Create_Table1);
        BuildArea::Build();
        FaceTheStage();
    }
}

void DoorCreateArea::CreateForCheat() {
    if (IsBuilt()) return;
    WaiveCost();
    OnBought();
    StarLevelManager::AddExp(ExpType());
    UnlockStageSkins();
    OpenWithoutCutScene();
    EndCeremony();
    Game().Saves().SaveInstanceData();
}

// The ceremony.

Routine DoorCreateArea::CameraDirect() {
    UnlockStageSkins();
    if (isOnBoarding && !IsTransitioning() && GameCamera().camera->IsEnabled()) {
        co_await WaitUntil([] { return !IsTransitioning() && GameCamera().EnableFocus(); });
        co_await PlayCutScene();
    } else {
        OpenWithoutCutScene();
    }
    EndCeremony();
}

Routine DoorCreateArea::PlayCutScene() {
    if (!onBoarding) co_return;
    const int stageIndex = Game().GetStageIndex();
    const int cameraAngle = Game().CurStageData()->camera_angle;
    const Callback<> openDoor{this, &DoorCreateArea::AppearDoor};
    // Its flights are laid out in the world's axes, whichever way the door faces.
    onBoarding->transform->SetEulerAngles({});

    if (cameraAngle == Stage::MAIN_CAMERA_ANGLE) {
        co_await onBoarding->Co_OnStart(stageIndex, door->transform->Position(), Game().curStage->doorDirectionType,
                                        openDoor);
    } else if (const auto closeUp = onBoarding->GetComponent<OnBoarding_CafeOpen_NewCam>()) {
        co_await closeUp->Co_OnStart(stageIndex, openDoor, cameraAngle);
    }
}

// A stage is seen from its own angle once its door stands; until then it is seen as the first stage is. The close-up
// swings the camera round on its way back to the player, and every other way of opening the door turns it at once.
void DoorCreateArea::FaceTheStage() {
    const int angle = Game().CurStageData()->camera_angle;
    if (RoundToInt(GameCamera().myCamera->cameraAngle.y) != angle) GameCamera().Set(angle);
}

void DoorCreateArea::UnlockStageSkins() {
    const auto* skins = Statics::Skin::ByStage().Find(Game().GetStageIndex());
    if (!skins) return;
    for (const Statics::Skin* skin : *skins) Skins().Unlock(skin->id, false);
}

void DoorCreateArea::AppearDoor() {
    Unveil();
    if (ribon) ribon->SetActive(true);
    SetFacilityTrigger(false);
}

void DoorCreateArea::OpenWithoutCutScene() {
    AppearDoor();
    if (!Game().IsEventStage()) Skins().ChangeSkinOnStageChange(Game().GetStageIndex(), false);
}

void DoorCreateArea::EndCeremony() {
    // A stage may have no cut-scene to bring the door up.
    if (!IsBuilt()) OpenWithoutCutScene();
    FaceTheStage();
    SetFacilityTrigger(true);
    if (ribon) ribon->SetActive(false);
    ShowGuideAt(GuideStep::Create_Table1);
    if (targetTransform) Present(targetTransform);
}
