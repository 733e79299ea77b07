/*
 * Prices the money offer from the stage's own costs, taking the dearest pad on the floor or, when
 * there is none, the dearest of the listed level and creation costs. Both ways end in a mark kept
 * for each stage in the preferences, which only these functions raise, so the offer does not
 * shrink once a dear pad is bought. The result is in the stage's money units until InMoney
 * converts it.
 */
#include "features/boosts/money_ad_reward.h"

#include "engine/io/preferences.h"
#include "game/stage/stage_object_lists.h"
#include "statics/stage/stage_data.h"
#include "statics/tuning/station_tuning.h"
#include "world/stations/node.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/create_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/parking_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/self_drink_area.h"
#include "world/zones/skin_room_area.h"
#include "world/zones/table_area.h"
#include "world/zones/take_out_table_area.h"

namespace MoneyAdReward {

namespace {

// The greatest of the prices that it is shown.
class Dearest {
public:
    void OnFloor(const Ref<Area>& pad) {
        if (IsOnFloor(pad)) Consider(Saturate<int>(pad->maxCreateCost));
    }
    void Cost(std::span<const CostItem> cost) {
        // Only the first item of a cost is compared; an empty cost leaves the price as it was.
        if (!cost.empty()) Consider(cost.front().itemCount);
    }
    void Levels(const std::vector<CostData>& levels) {
        for (const CostData& level : levels) Cost(level.cost);
    }
    int Price() const { return _price; }

    // Also the null check for pads: one that is missing, hidden or free is passed over.
    static bool IsOnFloor(const Ref<Area>& pad) {
        return pad && pad->areaObject && pad->areaObject->ActiveInHierarchy() && pad->maxCreateCost > 0;
    }

private:
    void Consider(int price) { _price = std::max(_price, price); }

    int _price = 0;
};

// The entries may be null, so both callers go through IsOnFloor before they read a pad.
std::array<Ref<LevelCostArea>, 4> SinglePads(const StageObjectLists& objects) {
    return {objects.skinRoomArea, objects.parkingArea, objects.kioskArea, objects.takeOutTableArea};
}

// With a mark of 300, a price of 200 returns 300 and stores nothing, while 500 is stored and
// returned.
int RaiseMark(int price) {
    const std::string key = Format("Stage_{0}_MoneyBoost_Max", Game().StageId());
    const int mark = Preferences::GetInt(key);
    if (price > mark) Preferences::SetInt(key, price);
    return std::max(price, mark);
}

}  // namespace

int GetMoneyADObjectReward() {
    const StageObjectLists& objects = Game().Objects();
    Dearest dearest;
    const auto onFloor = [&](const auto& pads) {
        for (const auto& pad : pads) dearest.OnFloor(pad);
    };
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        onFloor(objects.zoneCreateAreas[zone]);
        onFloor(objects.zoneUpgradeAreas[zone]);
        onFloor(objects.zoneTableAreas[zone]);
        onFloor(objects.zoneTableUpgradeAreas[zone]);
        onFloor(objects.zoneHRUpgradeAreaOpenAreas[zone]);
    }
    onFloor(objects.playerUpgradeAreaOpenAreas);
    onFloor(SinglePads(objects));
    onFloor(objects.restRoomArea);
    onFloor(objects.selfDrinkArea);
    // Districts are chosen by their state rather than by a visible pad, so they bypass OnFloor.
    for (const Ref<DistrictArea>& district : objects.districtArea)
        if (district->State() == EDistrictAreaState::UnLock) dearest.Cost(district->createCost);
    // Zero means that nothing was found. The fallback raises the mark itself, so each path does so
    // once.
    return dearest.Price() > 0 ? RaiseMark(dearest.Price()) : GetMoneyADObjectRewardMax();
}

// Reads costs whether or not their pads show, apart from the four single pads. If it finds no cost
// at all, the price is 0 and the stage's earlier mark is returned.
int GetMoneyADObjectRewardMax() {
    const StageObjectLists& objects = Game().Objects();
    Dearest dearest;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const auto& pad : objects.zoneCreateAreas[zone])
            dearest.Levels(pad->node->GetUpgradableObject()->levelCost);
        for (const auto& pad : objects.zoneTableAreas[zone]) dearest.Levels(pad->levelCost);
        for (const auto& pad : objects.zoneHRUpgradeAreaOpenAreas[zone]) dearest.Cost(pad->createCost);
    }
    for (const auto& pad : objects.playerUpgradeAreaOpenAreas) dearest.Cost(pad->createCost);
    for (const auto& pad : SinglePads(objects))
        if (Dearest::IsOnFloor(pad)) dearest.Levels(pad->levelCost);
    for (const auto& pad : objects.restRoomArea) dearest.Levels(pad->levelCost);
    for (const auto& pad : objects.selfDrinkArea) dearest.Levels(pad->levelCost);
    for (const auto& pad : objects.districtArea) dearest.Cost(pad->createCost);
    return RaiseMark(dearest.Price());
}

// Widened to 64 bits before multiplying, then clamped: 3,000,000 units at 1,000 each would
// overflow an int, and gives 2,147,483,647 instead.
int InMoney() { return Saturate<int>(int64_t{GetMoneyADObjectReward()} * Game().CurStageData()->money_unit); }

}  // namespace MoneyAdReward
