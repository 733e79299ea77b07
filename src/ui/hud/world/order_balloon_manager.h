/*
 * Declares the one manager through which the game shows what customers, cars and phone callers
 * want, along with the balloon and picture records it works on. A caller names a balloon by its
 * zone, kiosk or table number and gives the speaker's position; the manager adds the height.
 * Setting a whole order at a counter, kiosk or take-out table also decides whether its balloon
 * shows, while the calls that set text alone leave that as it is. Checked indexing guards the
 * balloons, so a number out of range throws.
 */
#pragma once

#include "engine/render/assets.h"
#include "framework/collections/ordered_map.h"
#include "framework/lifetime/mono_singleton.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"
#include "statics/vocabulary/zone.h"

class DirectionBalloonView;
class ExpandConditionBalloonView;
class SpecialOrderBalloonView;
class SpriteRenderer;
class TextLabel;
class ZoneLockBalloonView;
enum class OrderCustomerType : int;

// A list of food pictures with counts, over a customer or a car.
struct OrderBalloon {
    Ref<Transform> orderTransform;
    Ref<TextLabel> orderText;
    Ref<SpriteRenderer> orderSpriteRenderer;

    // True once all three are linked; the other methods here use orderTransform without asking.
    explicit operator bool() const { return orderTransform && orderText && orderSpriteRenderer; }
    // Its own switch, whatever its parents' are: it may read as shown under a hidden parent.
    bool IsShown() const { return orderTransform->gameObject->ActiveSelf(); }
    void Show(bool shown) const { orderTransform->gameObject->SetActive(shown); }
};
using CustomerOrderBalloon = OrderBalloon;
using CarOrderBalloon = OrderBalloon;

// What <sprite=N> shows in one zone's balloons, by stage index.
struct StageSpriteAsset {
    // The outer list goes by stage index and the inner one holds that stage's pictures. An empty
    // outer list means that the zone has none, and its labels are then left alone.
    std::vector<std::vector<SpritePtr>> stageSpriteAssets;
};

// Owns the speech balloons of the world. Each exists once for its zone, kiosk or table, and is only moved, filled,
// shown and hidden. Positions are those of whoever speaks.
class OrderBalloonManager : public MonoSingleton<OrderBalloonManager> {
public:
    using Order = OrderedMap<ItemType, int>;

    // A zone, or its number.
    struct ZoneIndex {
        int value;
        // Both constructors convert implicitly, so a caller may pass a Zone or a loop's number;
        // neither checks the range.
        ZoneIndex(Zone zone) : value(ToInt(zone)) {}
        ZoneIndex(int index) : value(index) {}
    };

    std::array<Ref<SpecialOrderBalloonView>, ZONE_COUNT> zoneSpecialOrderBalloonView;
    std::array<CustomerOrderBalloon, ZONE_COUNT> zoneCustomerOrderBalloon;
    std::array<CarOrderBalloon, ZONE_COUNT> zoneCarOrderBalloon;
    // As many as the scene links, unlike the arrays, which go by zone.
    std::vector<CustomerOrderBalloon> kioskOrderBalloon, takeOutTableOrderBalloon;
    std::array<Ref<Transform>, ZONE_COUNT> zoneNoSeatBalloon;
    Ref<ExpandConditionBalloonView> expandConditionBalloonView;
    Ref<ZoneLockBalloonView> zoneUnlockBalloonView;
    Ref<DirectionBalloonView> directionBalloonView;
    // Main and event stages have tables of their own, and ChangeSpriteAsset picks one by the kind
    // of stage. They are not among the links below.
    std::array<StageSpriteAsset, ZONE_COUNT> zoneStageSpriteAssets, zoneEventStageSpriteAssets;
    LINKS(zoneSpecialOrderBalloonView, zoneCustomerOrderBalloon, zoneCarOrderBalloon, kioskOrderBalloon,
          takeOutTableOrderBalloon, zoneNoSeatBalloon, expandConditionBalloonView, zoneUnlockBalloonView,
          directionBalloonView)

    void Awake() override;

    // One line for each food. The text is good until the next one is built.
    std::string_view SetBalloonText(const Order& order, bool isPackage);
    // To be called for a new stage before its orders are shown, as the sprite numbers in a text
    // stay the same and only the pictures behind them change.
    void ChangeSpriteAsset(int stageId);

    // At a counter. An order without entries hides the balloon.
    void SetOrderBalloon(OrderCustomerType type, const Order& order, Vec3 position, ZoneIndex zone);
    // `menuCount` is the number of different entries: 0 hides the balloon, 1 gives the low one and
    // more the high one. `text` is not checked against it.
    void ActiveOrderBalloon(Vec3 position, std::string_view text, int menuCount, ZoneIndex zone);
    // For a balloon already set up: it keeps the size chosen for the order it was shown with.
    void SetCustomerOrderText(std::string_view text, ZoneIndex zone);
    // Shows the balloon with whatever place and text it last had.
    void ActiveCustomerOrder(ZoneIndex zone, bool isPhone);
    void InActiveCustomerOrder(ZoneIndex zone, bool isPhone);
    // In all zones at once.
    void InActiveCustomerOrder(bool isPhone);
    // Asks after the counter's balloon, not the phone order's.
    bool IsActiveCustomerOrderBalloon(ZoneIndex zone) const;

    void SetKioskOrderBalloon(const Order& order, Vec3 position, int kioskIndex);
    void SetKioskCustomerOrderText(std::string_view text, int kioskIndex);
    void InActiveKioskOrder(int kioskIndex) { kioskOrderBalloon.at(kioskIndex).Show(false); }
    void InActiveKioskOrder();
    bool IsActiveKioskOrderBalloon(int kioskIndex) const { return kioskOrderBalloon.at(kioskIndex).IsShown(); }

    // Shows the total of all counts rather than a line for each item.
    void SetTakeOutTableOrderBalloon(const Order& order, Vec3 position, int index);
    void InActiveTakeOutTableOrder(int index) { takeOutTableOrderBalloon.at(index).Show(false); }
    void InActiveTakeOutTableOrder();
    bool IsActiveTakeOutTableBalloon(int index) const { return takeOutTableOrderBalloon.at(index).IsShown(); }

    // Places and fills it, shown or not; ActiveCarOrder and InActiveCarOrder do the showing.
    void SetCarOrder(Vec3 position, std::string_view text, ZoneIndex zone);
    void SetCarOrderText(std::string_view text, ZoneIndex zone);
    void ActiveCarOrder(ZoneIndex zone) { zoneCarOrderBalloon.at(zone.value).Show(true); }
    void InActiveCarOrder(ZoneIndex zone) { zoneCarOrderBalloon.at(zone.value).Show(false); }
    bool IsActiveCarOrderBalloon(ZoneIndex zone) const { return zoneCarOrderBalloon.at(zone.value).IsShown(); }

    // Phone orders.
    void InitSpecialOrder(Vec3 position, ZoneIndex zone);
    // Follows InitSpecialOrder, which sets the view up over its customer.
    void RefreshSpecialOrder(EFoodType food, int heldCount, ZoneIndex zone);
    void RefreshTimer(std::string_view remainingTime);
    void InActivePhoneOrder() { InActiveCustomerOrder(true); }

    void ActiveNoSeatBalloon(Vec3 position, ZoneIndex zone);
    void InActiveNoSeatBalloon(ZoneIndex zone);

    // These follow their target.
    void ActiveExpandConditionBalloon(bool locked, Ref<Transform> target, Zone zone);
    // The same for a given stage, which need not be the current one.
    void ActiveOpenExpandConditionBalloon(bool locked, Ref<Transform> target, int stageId, Zone zone);
    void InActiveExpandConditionBalloon();
    void ActiveZoneLockBalloon(Ref<Transform> target, int level);
    void InActiveZoneLockBalloon();
    void ActiveDirectionBalloon(int characterType, Ref<Transform> target);
    void InActiveDirectionBalloon();

private:
    void AppendLine(int sprite, int count);
    // The phone order's view or the counter's balloon, as the object to switch on or off.
    Ref<GameObject> CustomerBalloonObject(ZoneIndex zone, bool isPhone) const;

    // Shared by SetBalloonText and SetTakeOutTableOrderBalloon, so a text kept from the first is
    // lost by calling either. Reusing it spares a new string for each order.
    std::string _sb;
};

// Throws outside the game scene.
OrderBalloonManager& Balloons();
