/*
 * Keeps one stage's settings as hand-set fields and lets table rows replace its two prices. Init
 * parses the coffee and package rows into the price lists, and the two getters then read the first
 * entry of each.
 */
#pragma once

#include <string>
#include <vector>

#include "statics/stage/data_parse_helper.h"
#include "statics/stage/stage_object.h"

// A stage's settings as an asset. The shipped stages use their StageData rows instead.
class StageDataPrev : public IStageObject {
public:
    std::string stage_key;
    bool isEventStage = false, use_player_total_data = false;
    int food_type_count = 0, worker_count = 0;
    int progressMax = 16, moneyUnit = 1, cameraAngle = 45;
    int offlineRewardPlus = 10, offlineRewardPlusStep = 1, offlineRewardPlusMax = 20;
    float offlineReward = 1;
    StageObjectKey coffeeDataKey, packageDataKey;
    std::vector<CostItem> coffeePrice, driveCarCoffeePrice;

    const Statics::StageObjectData* StageObjectData() const override {
        return coffeeDataKey.Row(StageObjectKey::STAGE_OBJECT_TAG);
    }
    void Init() override {
        InitPrice(coffeePrice, coffeeDataKey);
        InitPrice(driveCarCoffeePrice, packageDataKey);
    }

    // Both getters throw std::out_of_range on an empty list, so a price must have been set by hand
    // or read by Init first.
    CostItem GetCoffeeCostItem() const { return coffeePrice.at(0); }
    CostItem GetPackageCostItem() const { return driveCarCoffeePrice.at(0); }

private:
    static void InitPrice(std::vector<CostItem>& price, const StageObjectKey& key) {
        // An empty key skips the lookup, and a row that does not parse leaves the price as it
        // stood.
        if (!key.IsEmpty())
            price = DataParseHelper::TryParseCostItem(key.Row(StageObjectKey::STAGE_OBJECT_TAG)).value_or(price);
    }
};
