#pragma once

#include "features/boosts/boost_area.h"

class MoneyArea;

// An ad object that offers money.
class MoneyBoostArea : public BoostArea {
public:
    Ref<MoneyArea> moneyArea;
};
