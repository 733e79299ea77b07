#include "world/upgrades/district_area.h"

#include "engine/physics/collider.h"
#include "engine/ui/text_label.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "statics/stage/data_parse_helper.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"

namespace {

// A second of standing opens a district that has no price.
constexpr int FREE_CHARGE_STEPS = 10;

// Heights on the pad's face. A price needs room below the icon and the label.
struct UnlockedLook {
    float iconScale, iconY, labelY;
};
constexpr UnlockedLook FREE_LOOK{0.9f, 0.32f, -0.45f}, PRICED_LOOK{0.58f, 0.66f, 0.12f};

}  // namespace

const Statics::StageObjectData* DistrictArea::StageObjectData() const { return upgradableObjectDataKey.Row(ROW_TAG); }

void DistrictArea::Init() {
    if (!upgradableObjectDataKey.IsEmpty()) {
        if (auto cost = DataParseHelper::TryParseCostItem(StageObjectData())) createCost = std::move(*cost);
    }
    LayOutUnlockedLook();
}

void DistrictArea::LayOutUnlockedLook() {
    const UnlockedLook& look = HasCost() ? PRICED_LOOK : FREE_LOOK;
    TF_UnlockIcon->SetLocalScale({look.iconScale, look.iconScale, 1});
    TF_UnlockIcon->SetLocalPosition({0, look.iconY, 0});
    TF_UnlockText->SetLocalPosition({0, look.labelY, 0});
    costObject->SetActive(HasCost());
}

void DistrictArea::Set(int level, bool isPlayDirectionArea) {
    _level = level + 1;
    TMP_Condition_Level->SetText(std::to_string(_level));
    _isPlayDirection = isPlayDirectionArea;
}

void DistrictArea::Awake() {
    PayArea::Awake();
    LayOutUnlockedLook();
    if (curCost.Count() == 0) InitPrice();
}

// A district without a price saves nothing, so after a restart it is the flow that shows it open.
void DistrictArea::Update() {
    if (_state != EDistrictAreaState::Expand && GO_Opened->ActiveSelf()) return Expand(true);
    // The rewards of a star level, which open its district, wait for the level's screen, and that waits for the player
    // to rest; the pad shows its lock only until the level is reached. A player whom it turned away for want of the
    // level, and who waits on it, is taken then, unless he works in a panel or a screen that he opened where he
    // stands, as at an office beside it.
    if (_state == EDistrictAreaState::Lock && IsLevelReached()) Unlock();
    if (_state == EDistrictAreaState::UnLock && _isTurnedAway && Stick().IsClear() && !Hud().IsUpgradePanelOpen() &&
        Hud().OpenPopupCount() == 0) {
        _isTurnedAway = false;
        Balloons().InActiveZoneLockBalloon();
        TakeAgain();
    }
}

void DistrictArea::InitPrice() {
    if (HasCost()) PayArea::InitPrice();
}

void DistrictArea::SetPrice(const CostMap& cost) {
    if (!HasCost()) return;
    PayArea::SetPrice(cost);
    if (IsPaidOff()) Expand(true);
}

void DistrictArea::Reset() {
    Active();
    PayArea::Reset();
}

// The three states.

void DistrictArea::Show(EDistrictAreaState state) {
    const bool isOpen = state == EDistrictAreaState::Expand;
    _state = state;
    GO_Lock->SetActive(state == EDistrictAreaState::Lock);
    GO_Unlock->SetActive(state == EDistrictAreaState::UnLock);
    GO_Opened->SetActive(isOpen);
    barrier->SetActive(!isOpen);
    createCollider->SetEnabled(!isOpen);
    ShowFloor(!isOpen);
}

void DistrictArea::Active() { Show(EDistrictAreaState::Lock); }

void DistrictArea::Unlock() {
    Balloons().InActiveZoneLockBalloon();
    if (GO_Opened->ActiveSelf()) {
        Expand(true);
    } else {
        Show(EDistrictAreaState::UnLock);
    }
}

void DistrictArea::Expand(bool isUnlock) {
    ReleasePlayer();
    Settle();
    ShowFloor(false);
    createCollider->SetEnabled(false);
    if (!isUnlock && _isPlayDirection && Game().StageId() == 0) {
        Singletons::directionManager()->Play({this, &DistrictArea::ExpandNow});
    } else {
        ExpandNow();
    }
}

void DistrictArea::ExpandNow() {
    Show(EDistrictAreaState::Expand);
    SetGauge(slide, 0);
    if (!Game().curStage->DistrictIsExpand(false, 0)) return;
    if (Guides().IsAt(GuideStep::Open_DistrictArea)) Game().GuideNextEvent.Raise();
    if (Guides().IsAt(GuideStep::Open_HROffice)) Game().GuideActiveEvent.Raise(true);
}

bool DistrictArea::IsLevelReached() const { return Game().CurInstanceData().stageStarLevel + 1 >= _level; }

void DistrictArea::CreateForCheat() {
    if (!IsLevelReached()) return;
    WaiveCost();
    Expand(false);
    Game().Saves().SaveInstanceData();
}

// A visit.

bool DistrictArea::OnPlayerTaken() {
    if (_state != EDistrictAreaState::Lock) return true;
    if (!IsLevelReached()) {
        Balloons().ActiveZoneLockBalloon(CurPlayer().transform, _level);
        _isTurnedAway = true;
        return false;
    }
    Unlock();
    return true;
}

void DistrictArea::OnPlayerStill() {
    if (HasCost()) {
        StartPaying();
        return;
    }
    if (Guides().IsAt(GuideStep::Open_DistrictArea) && !Game().curStage->DistrictIsExpand(false, 0))
        Game().GuideInActiveEvent.Raise();
    StartCharging(slide, FREE_CHARGE_STEPS, {this, [this] { Expand(false); }});
}

void DistrictArea::OnPlayerLeft() {
    _isTurnedAway = false;
    if (!HasCost()) UpdateAreaGauge(slide, 0, SETTLE_SECONDS);
    Balloons().InActiveZoneLockBalloon();
}

void DistrictArea::OnLastUnitLanded(ItemType) {
    Game().Saves().SaveInstanceData();
    PlayAreaCompletion(slide, slideMaxValue, {this, [this] { Expand(false); }});
}
