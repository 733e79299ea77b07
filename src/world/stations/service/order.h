#pragma once

#include <ranges>
#include <vector>

#include "engine/scene/transform.h"
#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"

struct StageItem;
enum class ECustomerType : int;
enum class OrderCustomerType : int;

// How many of each item, in the order in which they were chosen.
using FoodOrder = OrderedMap<ItemType, int>;

// What one customer has ordered, what is still to be served, and the price of it all.
class Order : public Component {
public:
    int foodPrice = 0;

    // The price of one item after the player's bonuses, at least 1. The amenities base their fees on it.
    static int UnitPrice(int itemPrice);
    // The last steps of any unit price: the factor for those who bought their ads away, and the floor of 1.
    static int ChargedPrice(int unit);

    void Init();
    void UnInit() { Init(); }

    // Each builds the order, unless one was built since Init, and returns it as placed.
    const FoodOrder& PlaceOrder(OrderCustomerType orderCustomerType, ECustomerType customerType, int zoneIndex);
    const FoodOrder& KioskOrder(ECustomerType customerType);
    const FoodOrder& TakeOutOrder(ECustomerType customerType);
    // A saved phone order: what is still wanted, and what has been handed over. The price is for both.
    const FoodOrder& LoadPlaceOrderData(const OrderedMap<EFoodType, int>& orderItem,
                                        const OrderedMap<EFoodType, int>& holdItem, int zoneIndex);

    int MenuKindCount() const { return _menuKindCount; }
    // The number of items that are charged, which for a VIP is more than are served.
    int FoodCount() const { return _foodCount; }

    // What is still to be served.
    bool HasAnyFoodOrder() const { return _curFoodOrder.Count() > 0; }
    void CopyFoodOrder(FoodOrder& copy) const { copy = _curFoodOrder; }
    // The kinds, in the order in which they were chosen.
    auto GetFoodOrderType() const { return std::views::keys(_curFoodOrder); }
    int GetAllFoodOrderCount() const;
    int GetFoodOrderCount(ItemType itemType) const;
    void AddFoodOrderCount(ItemType itemType, int count) { _curFoodOrder[itemType] += count; }
    // Drops a kind, and tells the quests if it was served in full.
    void RemoveFoodOrder(ItemType itemType, ECustomerType customerType);

private:
    void FoodOrderSet(OrderCustomerType orderCustomerType, ECustomerType customerType, int zoneIndex);
    int OrderMenus(int count, int zoneIndex, bool forced);
    int OrderKinds(const std::vector<EFoodType>& kinds, int count);
    int OrderMenu(ItemType itemType, int count);
    void SetTotalFoodPrice(const StageItem& stageItem, int totalCount, ECustomerType customerType);

    FoodOrder _foodOrderSet, _curFoodOrder;
    int _menuKindCount = 0, _foodCount = 0;
};
