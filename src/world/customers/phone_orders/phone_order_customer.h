#pragma once

#include "world/customers/customer.h"
#include "world/customers/phone_orders/phone_order.h"

// Base of the two guests whose large order the player fills against the clock.
class PhoneOrderCustomer : public Customer {
public:
    Ref<PhoneOrder> phoneOrder;
    // Shown as it leaves.
    Ref<GameObject> smileParticle, angryParticle;
    LINKS_WITH(Customer, phoneOrder, smileParticle, angryParticle)

    // The worker that has taken this order on.
    Ref<Worker> phoneOrderCheckWorker;

    void Init() override;
    void UnInit() override;
    void ReturnToPool() override;

    // What is still wanted of each food, and what has been handed over.
    const FoodCounts& GetOrderItems() const { return phoneOrder->OrderItems(); }
    const FoodCounts& GetHoldItems() const { return phoneOrder->HoldItems(); }
    int GetOrderItemCount(EFoodType foodType) const { return GetOrderItems().At(foodType); }
    int GetHoldItemCount(EFoodType foodType) const { return GetHoldItems().At(foodType); }
    bool HasAnyFoodOrder() const override { return phoneOrder->HasAnyFoodOrder(); }
    int FoodPrice() const { return phoneOrder->FoodPrice(); }
    void ItemReposition() override;

    // The first of each kind on a device has a word with the player before it orders.
    void PlaceOrder() override;
    void SaveTempData() override;
    void LoadTempData() override;
    virtual void SuccessAction();
    virtual void FailAction();
    void Exit(bool isHappy) override;

protected:
    virtual DirectionCharacterType Role() const = 0;
    // Takes up again the place where it ordered.
    virtual void RestorePlace(const CustomerData& record) = 0;

private:
    bool IsCalled() const;
    void PlayIntroduction();
};
