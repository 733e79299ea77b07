/*
 * Takes the price from a stage-object row: Init parses the row into levelCost, and FullCost hands
 * out the first entry's cost, or nothing while the table is empty.
 */
#include "world/zones/level_cost_area.h"

#include "statics/stage/data_parse_helper.h"

std::span<const CostItem> LevelCostArea::FullCost() const {
    if (levelCost.empty()) return {};
    return levelCost.front().cost;
}

void LevelCostArea::Init() {
    if (upgradableObjectDataKey.IsEmpty()) return;
    // A failed parse leaves levelCost as it was.
    if (auto costs = DataParseHelper::TryParseCostData(StageObjectData())) levelCost = std::move(*costs);
}

void LevelCostArea::InitPrice() {
    BuildArea::InitPrice();
    // PayArea::Reset comes through here too, so going back to the full price also hides the
    // facility.
    Facility()->SetActive(false);
}
