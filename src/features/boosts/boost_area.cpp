/*
 * Ties the boost objects on the floor to their popups through one shared field, selectedBoostArea.
 * An area sets it while the player stands there with the stick at rest and again on opening, and
 * clears it on closing or when disabled. The ride and money areas also draw a random model on each
 * enable, and that kind is handed to the popup.
 */
#include "features/boosts/boost_area.h"

#include "features/boosts/boost_object_item.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/money_boost_area.h"
#include "ui/hud/ui_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/screen/joystick.h"

namespace {

BoostPopups& Popups() { return Hud().Area<BoostPopups>(); }

}  // namespace

void BoostArea::OnDisable() {
    FloorOffer::OnDisable();
    // A hidden area must not stay selected, or the popups would go on pointing at it.
    Deselect();
}

void BoostArea::OnTriggerStay(Collider& other) {
    if (IsReactingTo(other) && Stick().IsClear()) Popups().selectedBoostArea = this;
}

void BoostArea::OpenPopup() {
    // Set before the popup opens, so that the selection is right even if another area held it
    // last.
    Popups().selectedBoostArea = this;
    switch (boostAreaType) {
        case BoostAreaType::MoneyBoost: return Popups().MoneyBoostUIOpen(_itemKind);
        case BoostAreaType::PlayerMoveSpeed: return Popups().PlayerMoveSpeedBoostUIOpen(_itemKind);
        case BoostAreaType::PlayerCapacity: return Popups().PlayerCapacityBoostUIOpen();
        case BoostAreaType::SalesChallengeScoreRatio: return Popups().SalesChallengeScoreRatioBoostUIOpen();
    }
}

void BoostArea::ClosePopup() {
    // The selection is already gone when the popup's own closing code runs.
    Deselect();
    switch (boostAreaType) {
        case BoostAreaType::MoneyBoost: return Popups().MoneyBoostUIClose();
        case BoostAreaType::PlayerMoveSpeed: return Popups().PlayerMoveSpeedBoostUIClose();
        case BoostAreaType::PlayerCapacity: return Popups().PlayerCapacityBoostUIClose();
        case BoostAreaType::SalesChallengeScoreRatio: return Popups().SalesChallengeScoreRatioBoostUIClose();
    }
}

void BoostArea::Deselect() {
    // At the end of the scene the HUD may have gone first.
    const Ref<BoostPopups> popups = Singletons::Slot<BoostPopups>();
    // Clears its own selection only; another area may have taken the field since.
    if (popups && popups->selectedBoostArea == this) popups->selectedBoostArea = {};
}

void MoveSpeedBoostArea::OnEnable() {
    BoostArea::OnEnable();
    // The upper bound is left out of the draw, hence the 1: a range of 2 gives 0, 1 or 2.
    _itemKind = Random::Range(0, itemKindRange + 1);
    moveSpeedItem->SelectItem(_itemKind);
}

void MoneyBoostArea::Awake() {
    if (moneyArea) moneyArea->transactionSystemName = "FloorMoney";
    BoostArea::Awake();
}

void MoneyBoostArea::OnEnable() {
    // The larger models need the label further in front of them.
    constexpr float LABEL_SHIFTS[] = {0, -0.2f, -0.25f};
    BoostArea::OnEnable();
    _itemKind = Random::Range(0, static_cast<int>(boostObjectItems_Money->boostObject.size()));
    boostObjectItems_Money->SelectItem(_itemKind);
    // Kind 1 shifts by -0.2 on both x and z. Kinds beyond the table get no shift, so a longer
    // model list does not read past its end.
    const float shift = _itemKind < std::ssize(LABEL_SHIFTS) ? LABEL_SHIFTS[_itemKind] : 0;
    TR_BoostInfoText->SetLocalPosition(TR_BoostInfoText->LocalPosition() + Vec3(shift, 0, shift));
}
