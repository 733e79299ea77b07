#pragma once

#include "world/customers/phone_orders/temp_data_manager.h"
#include "world/stations/item_transfer.h"

class Collider;
class Customer;
class Order;
class Worker;

// The order of a phone-order customer, and the trigger round it in which the player and the workers hand food over.
class PhoneOrder : public Component {
public:
    Ref<Order> order;
    // Enabled exactly while the order is open.
    Ref<Collider> collider;
    LINKS(order, collider)

    // Only one sells at a time. The player's lasts from the first sale until the player leaves, and a worker holds its
    // own round WorkerFoodSell.
    bool isPlayerSellEnter = false, isWorkerSellEnter = false;

    void Init(const Ref<Customer>& customer);
    void UnInit();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Builds the order where the customer stands, and starts its timer.
    void PlaceOrder();
    // Brings a recorded order back, with the food that was handed over.
    void LoadPlaceOrderData(const CustomerData& record);
    void InActiveCollider();
    Routine WorkerFoodSell(Ref<Worker> worker);

    // Both have the same keys while the order is open.
    const FoodCounts& OrderItems() const { return _orderItems; }
    const FoodCounts& HoldItems() const { return _holdItems; }
    const std::vector<ItemType>& ItemTypes() const { return _itemTypes; }
    bool InitOrderItems() const { return _orderItems.Count() > 0; }
    int MenuKindCount() const { return _orderItems.Count(); }
    bool HasAnyFoodOrder() const { return !IsComplete(_orderItems); }
    int FoodPrice() const;
    static bool IsComplete(const FoodCounts& orderItems);

private:
    void SetOrderItems(const OrderedMap<ItemType, int>& orderItem);
    void SetHoldItem();
    void OpenOrder();

    bool Wants(EFoodType foodType) const;
    // The topmost item that is still wanted: of any food, or of the one given.
    Ref<Item> TopWanted(const ItemList& stack, std::optional<EFoodType> only = {}) const;
    static constexpr const char* SHOW_ROUTINE = "ShowOrder";
    static constexpr const char* VISIT_ROUTINE = "VisitCaller";
    // Opens the order's popup, or with `isFocusUp` the visit to the caller, once zones react and the player has let go.
    Routine ShowOnceLetGo(bool isFocusUp);
    // Hands over what the chef carries while he stands there.
    Routine TriggerEnter();
    Routine FoodSell(EFoodType foodType);
    Routine FoodSell(EFoodType foodType, Ref<Worker> worker);
    void HandOver(const Ref<Item>& item, EFoodType foodType);
    void FoodToTable(const Ref<Item>& item);
    void FoodToHands(const Ref<Item>& item);

    Ref<Customer> _customer;
    // By food type, wrapping round: those of the zone's counter.
    std::vector<ItemType> _itemTypes{ItemType::Zerazo1, ItemType::Coke1, ItemType::Potato1};
    FoodCounts _orderItems, _holdItems;
};
