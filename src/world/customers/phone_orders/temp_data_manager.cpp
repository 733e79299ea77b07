/*
 * Keeps one order record tagged with its stage, replaced by each save and given out only for that
 * stage.
 */
#include "world/customers/phone_orders/temp_data_manager.h"

#include "game/game_manager.h"

namespace {

struct PendingOrder {
    std::optional<int> stageId;
    CustomerData record;
};

PendingOrder& Pending() { return PerRun<PendingOrder>(); }

}  // namespace

namespace TempDataManager {

void Init() { Pending() = {}; }

void UnInit() { Init(); }

void Save(CustomerData record) { Pending() = {Game().StageId(), std::move(record)}; }

const CustomerData* Load(int stageId) { return Pending().stageId == stageId ? &Pending().record : nullptr; }

const CustomerData* Load() { return Load(Game().StageId()); }

void Remove(int stageId) {
    // Clearing the id is enough, since an empty optional equals no stage number.
    if (Pending().stageId == stageId) Pending().stageId.reset();
}

}  // namespace TempDataManager
