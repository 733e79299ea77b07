/*
 * A customer whose order lives in a separate Order component. The overrides that Sale uses to read
 * and reduce an order pass straight through to it, so a seller needs only the Customer interface.
 * The rest covers typing an order and finding a chair.
 */
#pragma once

#include "world/customers/customer.h"
#include "world/stations/service/order.h"

// A walk-in customer, who orders at a counter, the kiosk or the take-out table, and then looks for a chair.
class CounterCustomer : public Customer {
public:
    Ref<Order> order;
    LINKS_WITH(Customer, order)

    int FoodPrice() const { return order->foodPrice; }
    int FoodCount() const { return order->FoodCount(); }

    void OnDisable() override;

    bool HasAnyFoodOrder() const override { return order->HasAnyFoodOrder(); }
    void CopyFoodOrder(FoodOrder& copy) const override { order->CopyFoodOrder(copy); }
    int GetAllFoodOrderCount() const override { return order->GetAllFoodOrderCount(); }
    int GetFoodOrderCount(ItemType itemType) const override { return order->GetFoodOrderCount(itemType); }
    FoodOrderTypes GetFoodOrderType() const override { return order->GetFoodOrderType(); }
    void AddFoodOrderCount(ItemType itemType, int count) override { order->AddFoodOrderCount(itemType, count); }
    void RemoveFoodOrder(ItemType itemType) override;
    void ItemReposition() override;

    void Init() override { order->Init(); }
    void UnInit() override { order->UnInit(); }
    void TalkToCounter() override;
    void PlaceOrder() override;
    void Exit(bool isHappy) override;
    void CheckChair() override;
    void TakeUpAChair() override;

private:
    Routine KioskWait();
    Routine TakeOutTableWait();
    Routine TypeOrder(float seconds);
    void ReturnKioskBalloon();

    Routine SearchChair();
    // Both set tableZone and tableIndex when they return true; only SelectTable changes the zone's
    // selected table.
    bool JoinSelectedTable();
    bool SelectTable();

    // Set only while an order is being typed; ReturnKioskBalloon gives it back.
    Ref<Transform> _kioskBalloon;
};
