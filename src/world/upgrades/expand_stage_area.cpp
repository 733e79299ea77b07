/*
 * Sells a zone of the stage from a pad that stays locked until the zone's condition is met. The
 * condition is checked on enabling and at each recheck, and preferences remember which of the two
 * shows has been used up and how much money is still owed. Whether the zone is bought comes from
 * the stage's save. The balloon follows these states: it marks a locked or purchasable zone, and
 * goes while the player stands still to pay and once the zone is bought.
 */
#include "world/upgrades/expand_stage_area.h"

#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "save/instance_save_data.h"
#include "statics/stage/data_parse_helper.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/expand_condition_manager.h"

namespace {

// Preferences, by stage and zone. Each of the two shows plays once.
constexpr std::string_view LOCK_SHOWN = "Direct_Lock_ExpandArea_{0}_{1}";
constexpr std::string_view UNLOCK_SHOWN = "Direct_UnLock_ExpandArea_{0}_{1}";
// The stage's record has no place for a part payment.
constexpr std::string_view MONEY_OWED = "Remain_ExpandArea_{0}_{1}";

constexpr float LOCK_BALLOON_SECONDS = 3, UNLOCK_FOCUS_SECONDS = 1.5f, UNLOCK_PAUSE_SECONDS = 0.3f;

}  // namespace

const Statics::StageObjectData* ExpandStageArea::StageObjectData() const {
    // A missing row is logged under the district's tag, as this pad has none of its own.
    return upgradableObjectDataKey.Row(DistrictArea::ROW_TAG);
}

std::string ExpandStageArea::PreferenceKey(std::string_view pattern) const {
    // The stage and zone in the key keep pads apart: stage 0 and Zone_1 give names ending in
    // "_0_Zone_1".
    return Format(pattern, Game().StageId(), EnumName(startZone));
}

// The flag is read here, as every save writes it back whether the pad has awoken or not.
void ExpandStageArea::Init() {
    if (!upgradableObjectDataKey.IsEmpty()) {
        if (auto cost = DataParseHelper::TryParseCostItem(StageObjectData())) createCost = std::move(*cost);
    }
    Game().CurInstanceData().stageZone.TryGetValue(startZone, isExpand);
}

void ExpandStageArea::InitPrice() {
    BuildArea::InitPrice();
    createObject->SetActive(false);
    disableObject->SetActive(true);
}

void ExpandStageArea::Awake() {
    BuildArea::Awake();
    if (isExpand) {
        SetPrice({{ItemType::Money, 0}});
    } else if (const int owed = Preferences::GetInt(PreferenceKey(MONEY_OWED)); owed > 0) {
        CostMap remainder = curCost;
        // Only the money is replaced, so other items in the price keep their amounts. Of a price
        // of 500 with 200 paid, 300 is restored.
        remainder[ItemType::Money] = owed;
        SetPrice(remainder);
    }
    icon->sprite = spriteStorage->Get(ExpandConditionManager::GetTypeSpriteIdInGame(Game().StageId(), startZone));
}

void ExpandStageArea::OnEnable() {
    BuildArea::OnEnable();
    // The check below returns at once for a bought zone, so the balloon has to be taken down here.
    if (isExpand) HideBalloon();
    ConditionCheck();
}

// Loading hides the zone again if the game was left before the step that waits for it had completed.
void ExpandStageArea::Start() {
    if (isExpand && !IsBuilt()) SetPrice({{ItemType::Money, 0}});
}

void ExpandStageArea::OnDisable() {
    BuildArea::OnDisable();
    HideBalloon();
}

// The condition.

void ExpandStageArea::ConditionCheck() {
    // An inactive pad must not get as far as the flags, or a show would be marked as played
    // without being seen. Enabling it checks again.
    if (!gameObject->ActiveInHierarchy() || isExpand) return;
    _isMeetCondition = ExpandConditionManager::IsMeetCondition(Game().StageId(), startZone);
    // Both flags are read before they are written below; otherwise the lock would always seem to
    // have been seen, and its show would never play.
    const bool wasSeen = Preferences::GetBool(PreferenceKey(LOCK_SHOWN));
    const bool wasUnlocked = Preferences::GetBool(PreferenceKey(UNLOCK_SHOWN));
    Preferences::SetBool(PreferenceKey(LOCK_SHOWN), true);
    if (_isMeetCondition) Preferences::SetBool(PreferenceKey(UNLOCK_SHOWN), true);

    // The unlocking is shown only to a player who has seen the lock. A zone whose condition is met
    // at the first look goes straight on sale.
    if (_isMeetCondition && wasSeen && !wasUnlocked) {
        // A lock show still in its three seconds would otherwise hide the balloon that the
        // unlocking puts up.
        StopRoutine("LockCoroutine");
        StartRoutine("UnLockCoroutine", UnLockCoroutine());
        // The signs are not refreshed yet: the pad keeps its locked look until the routine swaps
        // it.
        return;
    }
    ConditionRefresh();
    if (_isMeetCondition) {
        ShowBalloon(false, Floor());
    } else if (!wasSeen) {
        StartRoutine("LockCoroutine", LockCoroutine());
    }
}

void ExpandStageArea::ConditionRefresh() {
    conditionObject->SetActive(!_isMeetCondition);
    expandObject->SetActive(_isMeetCondition);
    conditionText->SetText(ExpandConditionManager::GetConditionText(Game().StageId(), startZone));
    RefreshSigns();
}

void ExpandStageArea::RefreshSigns() {
    // Read from the sign and not from the condition, which is already met while the unlocking
    // still waits to be shown; the price must not appear beside the lock.
    const bool isOnSale = !conditionObject->ActiveSelf();
    costObject->SetActive(isOnSale && !OffersAd());
    adObject->SetActive(isOnSale && OffersAd());
}

void ExpandStageArea::ShowBalloon(bool locked, const Ref<Transform>& over) {
    Balloons().ActiveExpandConditionBalloon(locked, over, startZone);
}

void ExpandStageArea::HideBalloon() {
    // The scene may be closing.
    if (const auto balloons = Singletons::orderBalloonManager()) balloons->InActiveExpandConditionBalloon();
}

Routine ExpandStageArea::LockCoroutine() {
    ShowBalloon(true, Floor());
    co_await WaitForSeconds(LOCK_BALLOON_SECONDS);
    HideBalloon();
}

Routine ExpandStageArea::UnLockCoroutine() {
    conditionText->SetText(ExpandConditionManager::GetConditionText(Game().StageId(), startZone));
    co_await WaitUntil([] { return GameCamera().EnableFocus(); });
    // If the camera is not following the player by now, the signs change without a camera visit.
    if (!GameCamera().isFollowingMode) {
        ConditionRefresh();
        co_return;
    }
    const auto pop = [this] { StartRoutine("WaitConditionDirect", WaitConditionDirect()); };
    GameCamera().Focus(Floor(), {.focusTime = UNLOCK_FOCUS_SECONDS, .unlessShown = true, .focusAction = {this, pop}});
}

Routine ExpandStageArea::WaitConditionDirect() {
    co_await WaitForSeconds(UNLOCK_PAUSE_SECONDS);
    ConditionRefresh();
    HideBalloon();
    // An earlier tween still scaling the floor would fight with the next one.
    Tweens::Kill(Floor());
    // Two passes take the width and depth from 1 to 0 and back, so the floor ends at its full
    // size.
    co_await Tweens::Scale(Floor(), Vec3(0, 1, 0), SETTLE_SECONDS).From(1).Yoyo(2).Finished();
    // The zone may have been bought during the animation, and then nothing is left to offer.
    if (!isExpand) ShowBalloon(false, Floor());
}

// A visit.

bool ExpandStageArea::OnPlayerTaken() {
    // The lock balloon goes over the player here, not over the pad, and the visit is refused.
    if (!_isMeetCondition) ShowBalloon(true, CurPlayer().transform);
    return _isMeetCondition;
}

void ExpandStageArea::OnPlayerStill() {
    HideBalloon();
    BuildArea::OnPlayerStill();
}

void ExpandStageArea::OnPlayerLeft() {
    BuildArea::OnPlayerLeft();
    if (_isMeetCondition && !isExpand) {
        // Brings back the offer that was hidden when the player stood still.
        ShowBalloon(false, Floor());
    } else {
        HideBalloon();
    }
}

void ExpandStageArea::OnPartlyPaid(bool paidAnything) {
    Preferences::SetInt(PreferenceKey(MONEY_OWED), RemainingMoneyCost());
    // Written out at once, so that the remainder survives if the game is closed before the next
    // payment.
    Preferences::Save();
    BuildArea::OnPartlyPaid(paidAnything);
}

void ExpandStageArea::OnBought() {
    // From here on the flag keeps the condition check and the player's leaving from putting the
    // offer back up.
    isExpand = true;
    Preferences::DeleteKey(PreferenceKey(MONEY_OWED));
    HideBalloon();
}

void ExpandStageArea::Install() {
    // Ends the look that InitPrice gave the unsold zone.
    disableObject->SetActive(false);
    BuildArea::Install();
}

void ExpandStageArea::Build() {
    Unveil();
    PS_Confetti->Restart();
    Present(Floor());
}
