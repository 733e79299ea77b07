/*
 * Takes a pad from its price to a standing facility. A paid one ends in OnLastUnitLanded and then
 * Build, a free one goes through BuildForFree to Build, and one that is loaded or switched on from
 * elsewhere is installed without the show. The facility's own active flag says whether it is
 * built, `_isInstalled` whether the pad has dealt with that, and Update brings the second into
 * line with the first.
 */
#include "world/zones/build_area.h"

#include "app/haptics/taptic.h"
#include "engine/physics/collider.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/flow_progress.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/out_of_the_way.h"
#include "world/player/player.h"

bool BuildArea::IsBuilt() const { return Facility()->ActiveSelf(); }

void BuildArea::Awake() {
    PayArea::Awake();
    LayOutGauges(ChooseGaugeLayout());
    // One that lies in a closed district gets its saved price before it awakes.
    if (curCost.Count() == 0) {
        if (isCreated) {
            // Only switched on here: the next Update finds it built but not installed, waives the
            // cost and installs it.
            Facility()->SetActive(true);
        } else {
            InitPrice();
        }
    }
    ShowPaidShare();
}

void BuildArea::OnEnable() {
    PayArea::OnEnable();
    RefreshSigns();
    SetGauge(adSlide, 0);
}

// Follows the facility when a flow step switches it on or off.
void BuildArea::Update() {
    if (!IsBuilt()) {
        _isInstalled = false;
        ShowFloor(true);
        RefreshSigns();
    } else if (!_isInstalled) {
        WaiveCost();
        Install();
        PlayEntrance(false);
    }
}

void BuildArea::InitPrice() {
    isCreated = _isInstalled = false;
    createCollider->SetEnabled(true);
    PayArea::InitPrice();
}

// A price with nothing left to pay stands for a facility already bought, so it is installed at
// once, without sound, effect or camera. Otherwise the collider stays on to take the player's
// payment.
void BuildArea::SetPrice(const CostMap& cost) {
    PayArea::SetPrice(cost);
    createCollider->SetEnabled(!IsPaidOff());
    _isInstalled = false;
    if (!IsPaidOff()) return;
    Install();
    PlayEntrance(false);
}

PayArea::GaugeLayout BuildArea::ChooseGaugeLayout() const {
    return Game().curStage && !Game().curStage->isZeroRotation ? SIDEWAYS : UPWARDS;
}

// Buying.

bool BuildArea::OffersAd() const { return isADArea && Game().Switches().abCreateAD == 1; }

void BuildArea::OnPlayerStill() {
    if (OffersAd() && !IsPaidOff()) {
        StartCharging(adSlide, AD_CHARGE_STEPS, {this, &BuildArea::WatchAd});
    } else {
        StartPaying();
    }
}

void BuildArea::OnLastUnitTaken(ItemType) {
    // The level-up waits for the facility, so that its popup does not cover the payment.
    if (ExpType() != EStarLevelFacilityType::None) StarLevelManager::AddExp(ExpType(), true, false);
    OnBought();
}

void BuildArea::OnLastUnitLanded(ItemType) {
    // Saved before the gauge fills, because PlayAreaCompletion drops its callback when the pad is
    // deactivated, and the purchase must not be lost with it.
    Game().Saves().SaveInstanceData();
    PlayAreaCompletion(slide, slideMaxValue, {this, &BuildArea::Build});
}

void BuildArea::WatchAd() { RewardedAd::Watch(RewardedPlacement::open_table, {this, &BuildArea::BuildForFree}); }

void BuildArea::CreateForCheat() { BuildForFree(); }

void BuildArea::BuildForFree() {
    // The reward may arrive when the facility already stands. Going on would add its experience
    // again and repeat the show.
    if (IsBuilt()) return;
    Taptic::Light();
    WaiveCost();
    // Comes before the save, so that what an override changes here is saved together with the
    // purchase.
    OnBought();
    if (ExpType() != EStarLevelFacilityType::None) StarLevelManager::AddExp(ExpType());
    Game().Saves().SaveInstanceData();
    Build();
}

// Building.

void BuildArea::Install() {
    // Keeps the next Update from taking the facility for one switched on from elsewhere and
    // installing it a second time.
    _isInstalled = true;
    Facility()->SetActive(true);
    ReleasePlayer();
    Settle();
    createCollider->SetEnabled(false);
    ShowFloor(false);
}

void BuildArea::Build() {
    Unveil();
    // Unveil has just made the facility active, perhaps where the player stands, so he is moved
    // before the camera is sent.
    PutThePlayerBeside(*Facility());
    Present(Facility()->transform);
}

void BuildArea::Unveil() {
    Sounds().PlayFXOneShot(SoundId::BuildComplete);
    Install();
    PlayEntrance(true);
    Pools().PopFromPool(ParticleType::BuildEffect, Facility()->transform->Position());
    Game().Flow().StageProgressCheck();
    if (ExpType() != EStarLevelFacilityType::None) StarLevelHelper::AcquireExp(0, CurPlayer().transform->Position());
}

void BuildArea::Present(const Ref<Transform>& target) {
    if (GameCamera().isFollowingMode) {
        GameCamera().Focus(target, {.unlessShown = true, .focusAction = {this, &BuildArea::OnPresented}});
    } else {
        // With no camera trip there is no arrival to wait for, so what an override puts off until
        // then happens now.
        OnPresented();
    }
}

void BuildArea::PlayEntrance(bool animated) { Helper::CreateAnimation(appearAnimator, animated); }

void BuildArea::SetFacilityTrigger(bool enabled) {
    if (const Ref<Collider> trigger = Facility()->GetComponent<Collider>()) trigger->SetEnabled(enabled);
}

// StageZone searches this zone's lists alone and gives 1 for a pad found there; any other pad
// counts as 0.
const StageObjects& BuildArea::SecondZone() { return Game().curStage->stageObjects[ToInt(Zone::Zone_2)]; }

// The build guide.

void BuildArea::HideGuideAt(GuideStep step) {
    if (Guides().IsAt(step)) Game().GuideInActiveEvent.Raise();
}

void BuildArea::ShowGuideAt(GuideStep step) {
    if (Guides().IsAt(step)) Game().GuideActiveEvent.Raise(true);
}

// At any other step nothing is raised and the answer is false, so a facility built out of turn
// does not push the guide on.
bool BuildArea::PassGuideStep(GuideStep step) {
    if (!Guides().IsAt(step)) return false;
    Game().GuideInActiveEvent.Raise();
    Game().GuideNextEvent.Raise();
    return true;
}
