/*
 * Turns orders into lines of sprite tags with counts, and places, sizes and shows the balloons
 * that carry them. Orders at counters, kiosks and take-out tables go through Present, which hides
 * a balloon whose order has no entries; a car's balloon is placed and filled in one call and shown
 * by another. Phone orders, conditions, locks and directions are handed to views of their own.
 * Texts are built in one shared buffer, so each is passed on to its label before the next is
 * begun.
 */
#include "ui/hud/world/order_balloon_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/menu_helper.h"
#include "framework/gameplay/pool_kinds.h"
#include "game/game_manager.h"
#include "game/singletons.h"
#include "game/stage/stage_manager.h"
#include "ui/hud/world/following_balloons.h"
#include "ui/hud/world/special_order_balloon_view.h"

namespace {

// Metres above the speaker's position, added to it whenever a balloon is placed.
constexpr Vec3 OVER_HEAD{0, 2.92f, 0}, OVER_PHONE_CUSTOMER{0, 3.7f, 0};
constexpr float TEXT_WIDTH = 1.5f, BACKGROUND_WIDTH = 1.6f;
// These are the N of <sprite=N>, so they must agree with the order of the lists that
// ChangeSpriteAsset hands to the labels.
constexpr int FIRST_FOOD_SPRITE = 1, PACKAGE_SPRITE = 2, THIRD_FOOD_SPRITE = 3, SECOND_FOOD_SPRITE = 4;
constexpr int OTHER_PACKAGE_SPRITE = 4;

// Type3 and Type4 share a picture, and a type not named here gets the first one.
int FoodSprite(ItemType item) {
    switch (Common::Helper::GetEFoodType(item)) {
        case EFoodType::Type2: return SECOND_FOOD_SPRITE;
        case EFoodType::Type3:
        case EFoodType::Type4: return THIRD_FOOD_SPRITE;
        default: return FIRST_FOOD_SPRITE;
    }
}

int PackageSprite(ItemType item) {
    return item == ItemType::ExpandStagePackage1 ? OTHER_PACKAGE_SPRITE : PACKAGE_SPRITE;
}

// The background grows upwards, away from the tail at its parent's origin.
void Resize(const OrderBalloon& balloon, int menuCount) {
    // `menuCount` counts an order's entries, not its pieces: five of one food still make the low
    // balloon of 1.3, two foods the high one of 1.6. The background's centre then lies at 0.65 or
    // 0.8, which keeps its lower edge at 0.
    const float textHeight = menuCount > 1 ? 1.3f : 1, backgroundHeight = menuCount > 1 ? 1.6f : 1.3f;
    // The sizes are in the world's units while the label's rect is in its own, hence the division.
    balloon.orderText->GetRect()->SetSize(Vec2(TEXT_WIDTH, textHeight) / TextLabel::WORLD_UNITS_PER_LABEL_UNIT);
    balloon.orderSpriteRenderer->size = {BACKGROUND_WIDTH, backgroundHeight};
    balloon.orderSpriteRenderer->transform->SetLocalPosition({0, backgroundHeight / 2, 0});
}

void Place(const OrderBalloon& balloon, Vec3 position, std::string_view text) {
    balloon.orderTransform->SetPosition(position + OVER_HEAD);
    balloon.orderText->SetText(text);
}

void Present(const OrderBalloon& balloon, Vec3 position, std::string_view text, int menuCount) {
    // With nothing ordered the old place, text and size stay as they were, and the balloon is just
    // hidden. Otherwise it is made ready before it shows.
    if (menuCount > 0) {
        Place(balloon, position, text);
        Resize(balloon, menuCount);
    }
    balloon.Show(menuCount > 0);
}

}  // namespace

OrderBalloonManager& Balloons() { return *Singletons::orderBalloonManager(); }

// Balloons() reaches the manager through this, so it must have run before the first call.
void OrderBalloonManager::Awake() { Singletons::orderBalloonManager() = this; }

// Three of a Type2 food and one of a Type3 food give "<sprite=4> 3" and, on the next line,
// "<sprite=3> 1". Packages get a line for each entry whatever its count, while foods leave out
// empty cups and counts of zero or less.
std::string_view OrderBalloonManager::SetBalloonText(const Order& order, bool isPackage) {
    _sb.clear();
    for (const auto& [item, count] : order) {
        if (isPackage)
            AppendLine(PackageSprite(item), count);
        else if (item != ItemType::EmptyCup && count > 0)
            AppendLine(FoodSprite(item), count);
    }
    return _sb;
}

void OrderBalloonManager::AppendLine(int sprite, int count) {
    // The break goes before a line and not after it, so the text never ends in an empty line. It
    // also means that a caller must clear the buffer before its first line.
    if (!_sb.empty()) _sb += '\n';
    _sb.append("<sprite=").append(std::to_string(sprite)).append("> ").append(std::to_string(count));
}

void OrderBalloonManager::ChangeSpriteAsset(int stageId) {
    const StageManager& stages = *Game().stageManager;
    const auto& zones = stages.IsEventStage(stageId) ? zoneEventStageSpriteAssets : zoneStageSpriteAssets;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        // A zone without pictures for this kind of stage keeps those its labels already have.
        if (zones[zone].stageSpriteAssets.empty()) continue;
        // Throws when the zone has a list, but none for this stage's index.
        const std::vector<SpritePtr>& sprites = zones[zone].stageSpriteAssets.at(stages.GetStageIndex(stageId));
        zoneCustomerOrderBalloon[zone].orderText->SetInlineSprites(sprites);
        zoneCarOrderBalloon[zone].orderText->SetInlineSprites(sprites);
        // Kiosks are matched to zones by number here, so there must be a kiosk for each zone that
        // has pictures.
        kioskOrderBalloon.at(zone).orderText->SetInlineSprites(sprites);
        if (zone == 0) takeOutTableOrderBalloon.at(0).orderText->SetInlineSprites(sprites);
    }
}

void OrderBalloonManager::SetOrderBalloon(OrderCustomerType type, const Order& order, Vec3 position, ZoneIndex zone) {
    // These two are served by the special order's view, which gets its food and count later
    // through RefreshSpecialOrder; `order` is not read for them.
    if (type == OrderCustomerType::DeliveryCustomer || type == OrderCustomerType::TableCustomer) {
        InitSpecialOrder(position, zone);
        ActiveCustomerOrder(zone, true);
    } else {
        ActiveOrderBalloon(position, SetBalloonText(order, false), order.Count(), zone);
    }
}

void OrderBalloonManager::ActiveOrderBalloon(Vec3 position, std::string_view text, int menuCount, ZoneIndex zone) {
    Present(zoneCustomerOrderBalloon.at(zone.value), position, text, menuCount);
}

void OrderBalloonManager::SetCustomerOrderText(std::string_view text, ZoneIndex zone) {
    // Place, size and visibility stay as they were when the balloon was last presented.
    zoneCustomerOrderBalloon.at(zone.value).orderText->SetText(text);
}

// Each zone has two customer balloons, the phone order's view and the counter's, and showing or
// hiding one leaves the other alone.
Ref<GameObject> OrderBalloonManager::CustomerBalloonObject(ZoneIndex zone, bool isPhone) const {
    return isPhone ? zoneSpecialOrderBalloonView.at(zone.value)->gameObject
                   : zoneCustomerOrderBalloon.at(zone.value).orderTransform->gameObject;
}

void OrderBalloonManager::ActiveCustomerOrder(ZoneIndex zone, bool isPhone) {
    CustomerBalloonObject(zone, isPhone)->SetActive(true);
}

void OrderBalloonManager::InActiveCustomerOrder(ZoneIndex zone, bool isPhone) {
    CustomerBalloonObject(zone, isPhone)->SetActive(false);
}

void OrderBalloonManager::InActiveCustomerOrder(bool isPhone) {
    for (int zone = 0; zone < ZONE_COUNT; ++zone) InActiveCustomerOrder(zone, isPhone);
}

bool OrderBalloonManager::IsActiveCustomerOrderBalloon(ZoneIndex zone) const {
    return zoneCustomerOrderBalloon.at(zone.value).IsShown();
}

void OrderBalloonManager::SetKioskOrderBalloon(const Order& order, Vec3 position, int kioskIndex) {
    Present(kioskOrderBalloon.at(kioskIndex), position, SetBalloonText(order, false), order.Count());
}

void OrderBalloonManager::SetKioskCustomerOrderText(std::string_view text, int kioskIndex) {
    kioskOrderBalloon.at(kioskIndex).orderText->SetText(text);
}

void OrderBalloonManager::InActiveKioskOrder() {
    for (const OrderBalloon& balloon : kioskOrderBalloon) balloon.Show(false);
}

void OrderBalloonManager::SetTakeOutTableOrderBalloon(const Order& order, Vec3 position, int index) {
    int total = 0;
    // All packages are summed into one line: two of one kind and three of another read "<sprite=4>
    // 5".
    for (const auto& [item, count] : order) total += count;
    _sb.clear();
    AppendLine(OTHER_PACKAGE_SPRITE, total);
    Present(takeOutTableOrderBalloon.at(index), position, _sb, order.Count());
}

void OrderBalloonManager::InActiveTakeOutTableOrder() {
    for (const OrderBalloon& balloon : takeOutTableOrderBalloon) balloon.Show(false);
}

void OrderBalloonManager::SetCarOrder(Vec3 position, std::string_view text, ZoneIndex zone) {
    // Neither shows the balloon nor changes its size; ActiveCarOrder shows it.
    Place(zoneCarOrderBalloon.at(zone.value), position, text);
}

void OrderBalloonManager::SetCarOrderText(std::string_view text, ZoneIndex zone) {
    zoneCarOrderBalloon.at(zone.value).orderText->SetText(text);
}

void OrderBalloonManager::InitSpecialOrder(Vec3 position, ZoneIndex zone) {
    // This view stands higher than the others, at 3.7 rather than 2.92.
    zoneSpecialOrderBalloonView.at(zone.value)->Init(position + OVER_PHONE_CUSTOMER);
}

void OrderBalloonManager::RefreshSpecialOrder(EFoodType food, int heldCount, ZoneIndex zone) {
    zoneSpecialOrderBalloonView.at(zone.value)->Refresh(food, heldCount);
}

void OrderBalloonManager::RefreshTimer(std::string_view remainingTime) {
    // One time serves all zones, and a hidden view is passed over, so it keeps its old text until
    // a refresh finds it shown.
    for (const auto& view : zoneSpecialOrderBalloonView)
        if (view->gameObject->ActiveSelf()) view->RefreshTimer(remainingTime);
}

void OrderBalloonManager::ActiveNoSeatBalloon(Vec3 position, ZoneIndex zone) {
    const Ref<Transform>& balloon = zoneNoSeatBalloon.at(zone.value);
    // Moved while still hidden, so that it does not show at its last place first.
    balloon->SetPosition(position + OVER_HEAD);
    balloon->gameObject->SetActive(true);
}

void OrderBalloonManager::InActiveNoSeatBalloon(ZoneIndex zone) {
    zoneNoSeatBalloon.at(zone.value)->gameObject->SetActive(false);
}

void OrderBalloonManager::ActiveExpandConditionBalloon(bool locked, Ref<Transform> target, Zone zone) {
    // The usual case, for the stage being played.
    ActiveOpenExpandConditionBalloon(locked, target, Game().StageId(), zone);
}

void OrderBalloonManager::ActiveOpenExpandConditionBalloon(bool locked, Ref<Transform> target, int stageId, Zone zone) {
    // The views that follow a target may be left unlinked, and opening or closing them then does
    // nothing.
    if (expandConditionBalloonView) expandConditionBalloonView->Open(locked, target, stageId, zone);
}

void OrderBalloonManager::InActiveExpandConditionBalloon() {
    if (expandConditionBalloonView) expandConditionBalloonView->Close();
}

void OrderBalloonManager::ActiveZoneLockBalloon(Ref<Transform> target, int level) {
    if (zoneUnlockBalloonView) zoneUnlockBalloonView->Open(target, level);
}

void OrderBalloonManager::InActiveZoneLockBalloon() {
    if (zoneUnlockBalloonView) zoneUnlockBalloonView->Close();
}

void OrderBalloonManager::ActiveDirectionBalloon(int characterType, Ref<Transform> target) {
    if (directionBalloonView) directionBalloonView->Open(characterType, target);
}

void OrderBalloonManager::InActiveDirectionBalloon() {
    if (directionBalloonView) directionBalloonView->Close();
}
