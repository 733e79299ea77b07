#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(ECustomerType, Normal, VIP, Table, Delivery);

// How a customer orders. The first two key the phone-order pools; Total is a walk-in customer at a counter.
NAMED_ENUM(OrderCustomerType, DeliveryCustomer, TableCustomer, Kiosk, TakeOutTable, Total);

// Keys of the pools.
NAMED_ENUM(CustomerType, Customer, Total);
NAMED_ENUM(CustomerVIPType, VIPCustomer, Total);
NAMED_ENUM(GoodsType, Goods02, Goods03, Goods04, Goods05, Goods06, Goods07, Total);
// A clean table is saved as Total.
NAMED_ENUM(GarbageType, Garbage01, Garbage02, Garbage03, Total);
