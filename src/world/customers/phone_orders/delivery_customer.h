#pragma once

#include "world/customers/phone_orders/phone_order_customer.h"

// The courier, who orders at the stage's delivery point.
class DeliveryCustomer : public PhoneOrderCustomer {
public:
    void Init() override {
        type = ECustomerType::Delivery;
        orderCustomerType = OrderCustomerType::DeliveryCustomer;
    }
};
