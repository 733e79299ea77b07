#pragma once

#include "engine/scene/component.h"
#include "world/customers/customer_types.h"

class Customer;
class MoneyArea;

struct StageGoods {
    GoodsType goodsType = GoodsType::Goods02;
    // The upper price is never reached.
    int minPrice = 1, maxPrice = 2;
};

// A stand of souvenirs on the way out.
class GoodsTable : public Component {
public:
    StageGoods goods;
    Ref<MoneyArea> moneyArea;
    // Where a customer stands, and where the goods fly from.
    Ref<Transform> customerTargtet, itemParent;
    LINKS(moneyArea, customerTargtet, itemParent)

    void PickupGoods(const Ref<Customer>& customer);

private:
    int DrawPrice() const;
};
