/*
 * Turns rubbish into pooled empty cups, hands them one at a time to a caller's function, and
 * returns thrown items to the pool when they land.
 */
#include "world/workers/cups.h"

#include "framework/gameplay/object_pool_manager.h"
#include "world/customers/dining/table.h"
#include "world/player/items/item.h"
#include "world/stations/item_transfer.h"

namespace Cups {

Routine Take(Ref<Transform> from, int count, Taker take) {
    TransferPace pace(count);
    for (int left = count - 1; left >= 0; --left) {
        take(Pools().PopFromPool<Item>(ItemType::EmptyCup, from->Position()), left);
        co_await pace.Step();
    }
}

Routine ClearTable(Ref<Table> table, Taker take) {
    table->workerCleanEnter = true;
    // With no cups the taker is never called, so the garbage has to be cleared here.
    if (table->cupCount <= 0) table->ClearGarbage();
    co_await Take(table->itemParent, table->cupCount, [&](const Ref<Item>& cup, int left) {
        take(cup, left);
        // A customer who fell asleep here meanwhile keeps the garbage. The captures by reference
        // hold because this frame lives until Take ends.
        if (left == 0 && !table->customerSleep) table->ClearGarbage();
    });
}

void Discard(const Ref<Item>& item, Vec3 target) {
    Transfer::Throw(*item, target, {item, [](Ref<Item> landed) { Pools().PushToPool(landed); }});
}

bool IsDirty(const Table& table) {
    return table.gameObject->ActiveInHierarchy() && table.garbage && !table.customerSleep;
}

}  // namespace Cups
