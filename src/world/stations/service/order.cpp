/*
 * Draws what a customer wants and works out its price. For a new order, kinds and a count are
 * chosen, OrderMenu writes them into two maps, and SetTotalFoodPrice adds the cost. _foodOrderSet
 * keeps the order as placed, while _curFoodOrder counts down as items are handed over. Init must
 * run before a pooled customer orders again, because a filled _foodOrderSet makes the order
 * methods return the old order, and prices are added up rather than replaced.
 */
#include "world/stations/service/order.h"

#include "app/user/user.h"
#include "features/boosts/boost_state.h"
#include "features/progression/quest_triggers.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/renovation_upgrade_manager.h"
#include "framework/gameplay/helper.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/customer_types.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"

namespace {

using enum EFoodType;
using Kinds = std::vector<EFoodType>;

// A roll under the first takes every kind on offer; the other two divide the rest.
constexpr int ALL_ORDER_MENU_PERCENT = 80, FIRST_MENU_PERCENT = 90, TWO_MENU_PERCENT = 95, MAX_PERCENT = 100;
constexpr int TABLES_FOR_BIG_ORDERS = 2;
constexpr int GUIDED_MAX_COUNT = 2;

Stage& CurStage() { return *Game().curStage; }

// The slot's number is a bit position in the mask: a slot of value 2 tests for 4.
bool HasMachineFor(EFoodType slot) { return (ToInt(CurStage().GetActiveMachineTypes()) & (1 << ToInt(slot))) != 0; }

// More tables make for bigger orders, and a VIP adds the biggest normal one to its own.
int DrawCount(const StageItem& stageItem, int tables, ECustomerType customerType) {
    // The division drops the remainder, so only full groups of tables count: 5 tables in groups of
    // 2, at 1 item a group, give 2. The max avoids dividing by zero.
    const int bonus = tables / std::max(CurStage().orderCountPerTableCount, 1) * CurStage().orderCountPerTable;
    // The upper bound is exclusive, hence the + 1. With a bonus of 2, a minimum of 1 and a maximum
    // of 3, a normal customer gets 3 to 5 and a VIP 8 to 10.
    const int count = Random::Range(bonus + stageItem.minCount, bonus + stageItem.maxCount + 1);
    return customerType == ECustomerType::Normal ? count : count + bonus + stageItem.maxCount;
}

int ChargedCount(int total, ECustomerType customerType) {
    // Rounded up, and used for the price only: at a rate of 1.5, a VIP served 5 items is charged
    // for 8.
    return customerType == ECustomerType::Normal ? total : CeilToInt(BoostState::VipPriceRate * total);
}

Kinds DrawCounterKinds(bool forced) {
    const bool hasThree = HasMachineFor(Type3) || HasMachineFor(Type6);
    if (!hasThree && !HasMachineFor(Type2) && !HasMachineFor(Type5)) return {Type1};
    // A forced roll stays below ALL_ORDER_MENU_PERCENT, so it takes every kind on offer.
    const int roll = Random::Range(0, forced ? ALL_ORDER_MENU_PERCENT : MAX_PERCENT);
    if (!hasThree) {
        // Of 100 rolls, 80 take both kinds, 10 only the first and 10 only the second.
        if (roll < ALL_ORDER_MENU_PERCENT) return {Type1, Type2};
        return {roll < FIRST_MENU_PERCENT ? Type1 : Type2};
    }
    Kinds kinds{Type1, Type2, Type3};
    if (roll < ALL_ORDER_MENU_PERCENT) return kinds;
    const int pick = Random::Range(0, 3);
    // Rolls 95 to 99 keep the picked kind alone, while 80 to 94 drop one kind and keep the other
    // two.
    if (roll >= TWO_MENU_PERCENT) return {kinds[pick]};
    kinds.erase(kinds.end() - 1 - pick);
    return kinds;
}

// While only some of the kiosk's foods are in stock, those are picked first.
Kinds DrawKioskKinds() {
    Kinds candidates, inStock;
    if (const Ref<Kiosk> kiosk = Game().Objects().kiosk) {
        for (const EFoodType slot : {Type1, Type2, Type3, Type4, Type5, Type6}) {
            if (!HasMachineFor(slot) || !kiosk->foodList.ContainsKey(slot)) continue;
            candidates.push_back(slot);
            if (kiosk->StackCount(slot) > 0) inStock.push_back(slot);
        }
    }
    if (candidates.empty()) return {Type1};

    // There are at most as many kinds as candidates, and each pick removes one, so the list cannot
    // run dry in the loop.
    Kinds kinds(Random::Range(1, static_cast<int>(candidates.size()) + 1));
    for (EFoodType& kind : kinds) {
        // With Type1 to Type3 on offer and only Type2 in stock, an order of two kinds takes Type2
        // first and then Type1 or Type3, which the customer has to wait for.
        kind = Random::Pick(inStock.empty() ? candidates : inStock);
        std::erase(candidates, kind);
        std::erase(inStock, kind);
    }
    return kinds;
}

void ReportServed(ItemType itemType, int count, ECustomerType customerType) {
    if (Game().IsEventStage()) {
        const int slot = ToInt(Helper::GetEFoodType(itemType));
        // Only the first three foods have a sales quest in an event stage; others report nothing.
        if (slot < ToInt(Type1) || slot > ToInt(Type3)) return;
        const auto condition = static_cast<EQuestConditionType>(ToInt(EQuestConditionType::QCN_E_SELL_1) + slot);
        EventStageQuestEventTrigger::EventOccurred(condition, count);
    } else if (customerType == ECustomerType::VIP) {
        RollingQuestEventTrigger::EventOccurred(ERollingQuestType::VIP, 1);
    }
}

}  // namespace

int Order::UnitPrice(int itemPrice) {
    const Ref<DecorationManager> decorations = Singletons::decorationManager();
    const int decoration =
        Saturate(decorations ? decorations->ApplyDecorationStats(EDecorationAbilityType::SinglePriceUp) : 0);
    const int skin = Saturate(Skins().Bonus(ESkinAbilityType::SinglePriceUp));
    // The decoration bonus multiplies and the other two add: a price of 10 with bonuses of 2, 3
    // and 1 gives 10 * 3 + 4 = 34, before the last steps.
    return ChargedPrice(SaturatingAdd(SaturatingMultiply(itemPrice, 1 + decoration), CurPlayer().PriceUp() + skin));
}

int Order::ChargedPrice(int unit) {
    const float debuff = Game().Boosts().iapItemPriceDebuff;
    // Rounds down, so a factor of 0.5 turns 5 into 2, and 1 into 0, which the floor lifts back to
    // 1.
    return std::max(User::NoAds() && debuff != 1 ? FloorToInt(debuff * unit) : unit, 1);
}

void Order::Init() {
    _foodOrderSet.Clear();
    _curFoodOrder.Clear();
    foodPrice = _foodCount = 0;
}

const FoodOrder& Order::PlaceOrder(OrderCustomerType orderCustomerType, ECustomerType customerType, int zoneIndex) {
    // Drawing again would change the order under a waiting customer and add a second price to the
    // first.
    if (_foodOrderSet.Count() == 0) FoodOrderSet(orderCustomerType, customerType, zoneIndex);
    return _foodOrderSet;
}

const FoodOrder& Order::KioskOrder(ECustomerType customerType) {
    if (_foodOrderSet.Count() > 0) return _foodOrderSet;
    const StageItem& stageItem = CurStage().customerCoffeeOrder[0];
    // The kiosk serves the whole stage, so it counts the tables of every zone, unlike a counter's
    // walk-in order.
    const int count = DrawCount(stageItem, Game().Objects().totalActiveTableCount, customerType);
    SetTotalFoodPrice(stageItem, ChargedCount(OrderKinds(DrawKioskKinds(), count), customerType), customerType);
    return _foodOrderSet;
}

const FoodOrder& Order::TakeOutOrder(ECustomerType customerType) {
    if (_foodOrderSet.Count() > 0) return _foodOrderSet;
    _menuKindCount = 1;
    const Ref<TakeOutTable> table = Game().Objects().takeOutTable;
    // Without a take-out table the order stays empty and costs nothing.
    const int total = table ? OrderMenu(table->itemType, 1) : 0;
    SetTotalFoodPrice(CurStage().customerCoffeeOrder[0], ChargedCount(total, customerType), customerType);
    return _foodOrderSet;
}

const FoodOrder& Order::LoadPlaceOrderData(const OrderedMap<EFoodType, int>& orderItem,
                                           const OrderedMap<EFoodType, int>& holdItem, int zoneIndex) {
    if (_foodOrderSet.Count() > 0) return _foodOrderSet;
    int total = 0;
    for (const auto& [slot, count] : orderItem) {
        _foodOrderSet[Helper::GetStageItemType(slot)] = count;
        total += count;
    }
    // Food already handed over is not wanted again but is still paid for: 3 wanted and 2 held are
    // charged as 5.
    for (const auto& [slot, count] : holdItem) total += count;
    SetTotalFoodPrice(CurStage().customerCoffeeOrder.at(zoneIndex), total, ECustomerType::Normal);
    return _foodOrderSet;
}

int Order::GetAllFoodOrderCount() const {
    int total = 0;
    for (const auto& [itemType, count] : _curFoodOrder) total += count;
    return total;
}

int Order::GetFoodOrderCount(ItemType itemType) const {
    const int* count = _curFoodOrder.Find(itemType);
    return count ? *count : 0;
}

void Order::RemoveFoodOrder(ItemType itemType, ECustomerType customerType) {
    const int *left = _curFoodOrder.Find(itemType), *ordered = _foodOrderSet.Find(itemType);
    // Zero left means that the last item was handed over. A kind dropped with items still left is
    // not reported, and stays in _foodOrderSet.
    if (left && *left == 0 && ordered && *ordered > 0) {
        ReportServed(itemType, *ordered, customerType);
        _foodOrderSet.Remove(itemType);
    }
    _curFoodOrder.Remove(itemType);
}

void Order::FoodOrderSet(OrderCustomerType orderCustomerType, ECustomerType customerType, int zoneIndex) {
    StageObjectLists& objects = Game().Objects();
    StageItem& stageItem = CurStage().customerCoffeeOrder.at(zoneIndex);
    const bool isSingleFood = objects.IsSingleFoodCarry();
    if (const auto& counters = objects.zoneCounters[zoneIndex]; isSingleFood && !counters.empty())
        stageItem.itemType = counters.front()->itemTypes.at(0);

    const int zoneTables = objects.zoneActiveTableCount[zoneIndex];
    const bool isAtTable = orderCustomerType == OrderCustomerType::TableCustomer;
    if (isAtTable || orderCustomerType == OrderCustomerType::DeliveryCustomer) {
        const int tables = isAtTable ? zoneTables : objects.totalActiveTableCount;
        const int count = PhoneOrderManager::MENU_COUNT + tables * CurStage().orderCountPerTable;
        // These orders take every kind on offer and are charged for exactly what is served,
        // without the VIP's extra count.
        return SetTotalFoodPrice(stageItem, OrderMenus(count, zoneIndex, true), customerType);
    }
    // With fewer than two active tables in the zone the count is 1, even for a VIP.
    const int count = zoneTables < TABLES_FOR_BIG_ORDERS ? 1 : DrawCount(stageItem, zoneTables, customerType);
    // A pooled customer may come from a stage with more foods.
    _menuKindCount = 1;
    const int total = isSingleFood ? OrderMenu(stageItem.itemType, count) : OrderMenus(count, zoneIndex, false);
    SetTotalFoodPrice(stageItem, ChargedCount(total, customerType), customerType);
}

int Order::OrderMenus(int count, int zoneIndex, bool forced) {
    // Zone 0 sells the varied menu, and the other zones sell Type4 alone.
    return OrderKinds(zoneIndex == 0 ? DrawCounterKinds(forced) : Kinds{Type4}, count);
}

int Order::OrderKinds(const Kinds& kinds, int count) {
    _menuKindCount = static_cast<int>(kinds.size());
    // Rounds up so that each kind gets the same number: 5 items over 3 kinds become 2 of each. The
    // returned total is then 6, which is what the price must be based on.
    const int each = (count + _menuKindCount - 1) / _menuKindCount;
    int total = 0;
    for (const EFoodType slot : kinds) total += OrderMenu(Helper::GetStageItemType(slot), each);
    return total;
}

int Order::OrderMenu(ItemType itemType, int count) {
    const bool isGuided = Game().StageId() == 0 && Guides().guideIndex <= ToInt(GuideStep::Clean_Table);
    // During the early guide steps of the first stage a larger count is drawn anew as 1 or 2.
    // Callers must therefore use the returned count, not the one they passed.
    if (isGuided && count > GUIDED_MAX_COUNT) count = Random::Range(1, GUIDED_MAX_COUNT + 1);
    for (FoodOrder* order : {&_foodOrderSet, &_curFoodOrder}) {
        // Removing first replaces an earlier count for this item instead of keeping or adding to
        // it, and both maps start out equal.
        order->Remove(itemType);
        order->Add(itemType, count);
    }
    return count;
}

void Order::SetTotalFoodPrice(const StageItem& stageItem, int totalCount, ECustomerType customerType) {
    // Each item costs the same whatever its kind, as the price comes from the one stage entry
    // passed in.
    foodPrice = SaturatingAdd(foodPrice, SaturatingMultiply(totalCount, UnitPrice(stageItem.itemPrice)));
    _foodCount += totalCount;
    const Ref<RenovationUpgradeManager> renovations = Singletons::renovationUpgradeManager();
    if (customerType != ECustomerType::VIP || !renovations) return;
    const float bonus = renovations->GetUpgradeValue(ERenovationUpgradeType::VipCustomerPrice);
    // The bonus is a fraction on top of the whole price: 0.5 turns 60 into 90.
    if (bonus > 0) foodPrice = CeilToInt((bonus + 1) * foodPrice);
}
