/*
 * Pairs the cost fields of a record with the pads of a stage and moves costs along those pairs in
 * either direction. ForEachZoneCost and ForEachStageWideCost hold the pairing and hand each pair
 * to a visitor: CopyFromPads fills the record, PricePads prices the pads. A pair added there thus
 * takes part in both saving and loading. AdoptFolded reuses the zone pairing to bring pads into
 * line with a record that changed after Capture.
 */
#include "save/stage_costs.h"

#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/create_area.h"
#include "world/zones/door_create_area.h"
#include "world/zones/goods_table_create_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/parking_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/self_drink_area.h"
#include "world/zones/skin_room_area.h"
#include "world/zones/table_area.h"
#include "world/zones/take_out_table_area.h"

namespace StageCosts {
namespace {

using CostList = InstanceSaveData::CostList;

// These two pair each saved cost, or list of costs, with its pad or pads.
void ForEachZoneCost(auto& record, const StageObjectLists& objects, int zone, auto visit) {
    visit(record.zoneCreateAreaCostCount[zone], objects.zoneCreateAreas[zone]);
    visit(record.zoneUpgradeAreaCostCount[zone], objects.zoneUpgradeAreas[zone]);
    visit(record.zoneTableAreaCostCount[zone], objects.zoneTableAreas[zone]);
    visit(record.zoneTableUpgradeAreaCostCount[zone], objects.zoneTableUpgradeAreas[zone]);
    visit(record.zoneDoorAreaCostCount[zone], objects.zoneDoorCreateAreas[zone]);
    visit(record.zoneHRUpgradeOpenAreaCostCount[zone], objects.zoneHRUpgradeAreaOpenAreas[zone]);
    visit(record.zoneGoodsTableAreaCostCount[zone], objects.zoneGoodsTableCreateAreas[zone]);
}

void ForEachStageWideCost(auto& record, const StageObjectLists& objects, auto visit) {
    // The type of the field picks the visitor's overload: a CostMap goes with a single pad, a
    // CostList with a vector of pads.
    visit(record.restRoomAreaCostCount, objects.restRoomArea);
    visit(record.selfDrinkAreaCostCount, objects.selfDrinkArea);
    visit(record.parkingAreaCostCount, objects.parkingArea);
    visit(record.kioskAreaCostCount, objects.kioskArea);
    visit(record.takeOutTableAreaCostCount, objects.takeOutTableArea);
    visit(record.skinRoomAreaCostCount, objects.skinRoomArea);
    visit(record.districtAreaCostCount, objects.districtArea);
    visit(record.playerUpgradeOpenAreaCostCount, objects.playerUpgradeAreaOpenAreas);
}

struct CopyFromPads {
    // A pad that is gone leaves its entry as it was; an entry that the resize below has just added
    // is empty.
    void operator()(CostMap& saved, const Ref<PayArea>& pad) const {
        if (pad) saved = pad->curCost;
    }

    template <class Pad>
    void operator()(CostList& saved, const std::vector<Ref<Pad>>& pads) const {
        // Entry i belongs to pad i. With three pads of which the second is gone, entries 0 and 2
        // are filled, and entry 2 still finds the third pad on loading.
        saved.resize(pads.size());
        for (size_t i = 0; i < pads.size(); ++i) (*this)(saved[i], pads[i]);
    }
};

struct PricePads {
    template <class Pad>
    void operator()(const CostMap& saved, const Ref<Pad>& pad) const {
        if (!pad) return;
        if (pad->gameObject->ActiveSelf() && saved.Count() > 0) {
            pad->SetPrice(saved);
        } else if constexpr (requires { pad->PriceSetting(); }) {
            // Chosen at compile time: a pad type that has PriceSetting() uses it, the others fall
            // back on InitPrice().
            pad->PriceSetting();
        } else {
            pad->InitPrice();
        }
    }

    template <class Pad>
    void operator()(const CostList& saved, const std::vector<Ref<Pad>>& pads) const {
        // A list shorter than the pads is padded with empty costs: with two saved entries and four
        // pads, the last two pads get no saved price. Surplus entries are ignored.
        for (size_t i = 0; i < pads.size(); ++i) (*this)(i < saved.size() ? saved[i] : CostMap(), pads[i]);
    }
};

}  // namespace

void Capture(const StageObjectLists& objects, InstanceSaveData& record) {
    for (int zone = 0; zone < ZONE_COUNT; ++zone) ForEachZoneCost(record, objects, zone, CopyFromPads());
    ForEachStageWideCost(record, objects, CopyFromPads());
}

// Needs a Capture of the same pads beforehand, so that the record's lists reach every pad that
// still exists. Pads whose cost already agrees are not written.
void AdoptFolded(const InstanceSaveData& record, const StageObjectLists& objects) {
    ForEachZoneCost(record, objects, ToInt(Zone::Zone_1), [](const CostList& saved, const auto& pads) {
        for (size_t i = 0; i < pads.size(); ++i) {
            if (pads[i] && pads[i]->curCost != saved.at(i)) pads[i]->curCost = saved[i];
        }
    });
}

void RestoreZone(const InstanceSaveData& record, const StageObjectLists& objects, int zone) {
    ForEachZoneCost(record, objects, zone, PricePads());
}

void RestoreStageWide(const InstanceSaveData& record, const StageObjectLists& objects) {
    ForEachStageWideCost(record, objects, PricePads());
}

}  // namespace StageCosts
