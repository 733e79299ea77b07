#pragma once

#include "world/customers/phone_orders/phone_order_customer.h"

// The streamer, who takes a whole table and orders there.
class TableCustomer : public PhoneOrderCustomer {
public:
    void Init() override {
        type = ECustomerType::Table;
        orderCustomerType = OrderCustomerType::TableCustomer;
    }
};
