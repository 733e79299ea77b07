#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "world/customers/customer_types.h"

// A souvenir from the goods table.
class Goods : public Component {
public:
    GoodsType goodsType = GoodsType::Goods02;

    // The arc rises by `height` times the distance. Ignored during another flight.
    void Parabola(const Vec3& target, float timer, float height, Callback<> callback);
    void ParabolaLocal(const Vec3& target, float timer, float height, Callback<> callback);

private:
    RoutineHandle _flight;
};
