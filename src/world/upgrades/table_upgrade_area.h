#pragma once

#include "world/zones/pay_area.h"

class ObjectGauge;
class TableArea;

// The pad beside a dining table on which its next grade is paid for. What remains of that price is curCost.
class TableUpgradeArea : public PayArea {
public:
    Ref<GameObject> upgradeAreaObject;
    Ref<TableArea> tableArea;
    Ref<ObjectGauge> adTimerGauge;
    // A paid grade waits to be applied.
    bool isUpgrade = false;

    std::span<const CostItem> FullCost() const override;
    // Loads the next grade's price, or retires the pad at the top grade.
    void PriceSetting();
    void SetPrice(const CostMap& cost) override;
    void CreateForCheat() override;

protected:
    bool AcceptsPlayer() const override;
    void OnLastUnitLanded(ItemType type) override;
};
