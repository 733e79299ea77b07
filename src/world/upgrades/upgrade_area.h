#pragma once

#include "engine/render/assets.h"
#include "world/zones/pay_area.h"

class Node;
class ObjectGauge;

// The pad beside a station on which its next grade is paid for. What remains of that price is curCost.
class UpgradeArea : public PayArea {
public:
    Ref<GameObject> upgradeAreaObject;
    Ref<Node> node;
    Ref<ObjectGauge> adTimerGauge;
    // A paid grade waits to be applied.
    bool isUpgrade = false;

    std::span<const CostItem> FullCost() const override;
    // Loads the next grade's price, or retires the pad at the top grade.
    void PriceSetting();
    void SetPrice(const CostMap& cost) override;
    void CreateForCheat() override;
    // A null picture leaves its icon as it is.
    void SetSprite(SpritePtr sprite1, SpritePtr sprite2);

protected:
    bool AcceptsPlayer() const override;
    void OnLastUnitLanded(ItemType type) override;
};
