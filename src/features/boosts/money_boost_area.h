#pragma once

#include "features/boosts/boost_area.h"

class MoneyArea;

// An ad object that offers money.
class MoneyBoostArea : public BoostArea {
public:
    Ref<BoostObjectItem> boostObjectItems_Money;
    LINKS_WITH(BoostArea, boostObjectItems_Money)
    // Where the money lands. It must outlast this object's hiding, so it lies beside it.
    Ref<MoneyArea> moneyArea;

    MoneyBoostArea() { boostAreaType = BoostAreaType::MoneyBoost; }

    void Awake() override;
    void OnEnable() override;
};
