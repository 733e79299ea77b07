#pragma once

#include "engine/scene/component.h"
#include "world/customers/customer_types.h"

// What a meal leaves on a table.
class Garbage : public Component {
public:
    GarbageType garbageType = GarbageType::Garbage01;
};
