/*
 * Ties a goods table to the shared paying and building steps, with its price held on the pad
 * itself.
 */
#pragma once

#include "world/zones/build_area.h"

class GoodsTable;

// Builds a goods table, at a price that the stage sets.
class GoodsTableCreateArea : public BuildArea {
public:
    Ref<GoodsTable> createGoodsTable;
    std::vector<CostItem> createCost;
    LINKS_WITH(BuildArea, createGoodsTable, createCost)

    GoodsTableCreateArea() { _rules.lastFlyingUnits = 1; }

    // The span views createCost, so changing that vector's size can leave it dangling.
    std::span<const CostItem> FullCost() const override { return createCost; }
    Ref<GameObject> Facility() const override;

protected:
    bool OffersAd() const override { return false; }
    EStarLevelFacilityType ExpType() const override { return EStarLevelFacilityType::None; }
    void Install() override;
    void Build() override;
};
