#pragma once

#include "framework/gameplay/pool_kinds.h"

// Who a guest is. How it orders is its OrderCustomerType, where Total stands for "at a counter".
NAMED_ENUM(ECustomerType, Normal, VIP, Table, Delivery);

// A phone call that holds up a line, or a nap that blocks a table.
enum class Trouble { Call, Sleep };
