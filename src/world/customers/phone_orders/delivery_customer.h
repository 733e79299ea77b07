#pragma once

#include "world/customers/phone_orders/phone_order_customer.h"

// The courier, who orders at the stage's delivery point and takes the food away.
class DeliveryCustomer : public PhoneOrderCustomer {
public:
    void Init() override;
    void Eat(bool isHappy) override;

private:
    DirectionCharacterType Role() const override { return DirectionCharacterType::Delivery; }
    void RestorePlace(const CustomerData& record) override;
};
