/*
 * Decides where food and packages go by going through the stations that are built and take the
 * item. ForEachStore and WindowsOf do that filtering for food stores and for drive-through
 * windows, and the Routing functions score, add up or measure what they yield. StoreFor and
 * WindowFor pick a place but reserve nothing; the caller must enter itself as the holder before
 * another worker asks. RoomFor spans both kinds of place and subtracts what workers carry.
 */
#include "world/workers/jobs/routing.h"

#include <ranges>

#include "framework/gameplay/helper.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/workers/worker.h"

namespace {

constexpr int LOW_STOCK_PERCENT = 10;
// A table that has nowhere to put its packages counts as having this many more ingredients.
constexpr int FULL_OUTPUT_PENALTY = 20;

// The order is the order of preference, because StoreFor scans an array indexed by these values.
// STORE_KINDS gives the size of that array and has to stay last.
enum StoreKind { COUNTER, PACKAGE_TABLE, KIOSK, TAKE_OUT_TABLE, STORE_KINDS };

// Multiplied out to avoid integer division. With a maximum of 20, a count of 2 is low (200 <= 200)
// and 3 is not.
bool IsLowStock(int count, int maxCount) { return count * 100 <= maxCount * LOW_STOCK_PERCENT; }

// Calls `visit(store, kind, isOutputFull)` for each built station that takes the food.
template <class Visit>
void ForEachStore(ItemType food, Visit visit) {
    const auto takes = [food](const auto& station) {
        return station && station->gameObject->ActiveInHierarchy() && std::ranges::count(station->itemTypes, food) > 0;
    };
    const StageObjectLists& objects = Game().Objects();
    for (const Ref<Counter>& counter : objects.zoneCounters | std::views::join)
        if (takes(counter)) visit(counter, COUNTER, false);
    for (const Ref<PackageTable>& table : objects.zonePackageTables | std::views::join)
        if (takes(table))
            visit(table, PACKAGE_TABLE, Transfer::Count(table->storageItems) >= table->GetMaxValueLevel());
    if (takes(objects.kiosk)) visit(objects.kiosk, KIOSK, false);
    if (const Ref<TakeOutTable>& table = objects.takeOutTable; takes(table))
        visit(table, TAKE_OUT_TABLE, Transfer::Count(table->packages) >= TakeOutTable::MAX_PACKAGES);
}

auto WindowsOf(ItemType package) {
    return Game().Objects().zoneDriveCarCounters | std::views::join |
           std::views::filter([package](const Ref<DriveCarCounter>& window) {
               return window->gameObject->ActiveInHierarchy() && window->itemType == package;
           });
}

}  // namespace

namespace Routing {

Ref<FoodStore> StoreFor(ItemType food) {
    const EFoodType slot = Helper::GetEFoodType(food);
    // None has no slot of its own, so it must not reach the lookups below that are indexed by the
    // food.
    if (slot == EFoodType::None) return {};

    struct Candidate {
        Ref<FoodStore> store;
        // The largest int lets the first usable store of a kind win against the empty entry.
        int score = std::numeric_limits<int>::max();
    };
    std::array<Candidate, STORE_KINDS> best;
    ForEachStore(food, [&](const Ref<FoodStore>& store, StoreKind kind, bool isOutputFull) {
        const int count = store->StackCount(slot);
        if (count >= store->MaxItemValue() || !store->FoodParent(slot)) return;
        // Each food slot of a store has its own holder, so two workers can serve one store with
        // different foods.
        if (store->workerTargets[ToInt(slot)] || store->GetPlayerStorageFoodEnter(slot)) return;
        // A table with 3 of the food and a full output scores 23 and loses to one with 10 and
        // space for packages. It is still chosen if nothing better is found.
        const int score = count + (isOutputFull ? FULL_OUTPUT_PENALTY : 0);
        if (score < best[kind].score) best[kind] = {store, score};
    });

    // Low stock beats the order of kinds. With maxima of 20, a counter at 5 and a kiosk at 1 give
    // the kiosk; with the kiosk at 4 neither is low, and the second loop returns the counter.
    for (const auto& [store, score] : best)
        if (store && IsLowStock(score, store->MaxItemValue())) return store;
    for (const Candidate& candidate : best)
        if (candidate.store) return candidate.store;
    return {};
}

Ref<DriveCarCounter> WindowFor(ItemType package) {
    Ref<DriveCarCounter> emptiest;
    for (const Ref<DriveCarCounter>& window : WindowsOf(package)) {
        if (window->isPlayerStorageEnter || window->workerTarget) continue;
        // Starting from the window's own maximum keeps a full one from being chosen. On a tie the
        // earlier window stays.
        const int fewest = emptiest ? Transfer::Count(emptiest->getItems) : window->MaxItemValue();
        if (Transfer::Count(window->getItems) < fewest) emptiest = window;
    }
    return emptiest;
}

int RoomFor(ItemType item) {
    int room = 0;
    ForEachStore(item, [&](const Ref<FoodStore>& store, StoreKind, bool) {
        // Clamped for each store, so that one holding more than its maximum does not use up the
        // room of the others.
        room += std::max(store->MaxItemValue() - store->StackCount(Helper::GetEFoodType(item)), 0);
    });
    for (const Ref<DriveCarCounter>& window : WindowsOf(item))
        room += std::max(window->MaxItemValue() - Transfer::Count(window->getItems), 0);
    Game().curStage->ForEachWorker([&](const Ref<Worker>& worker) {
        // The bottom item speaks for the whole stack. With 5 free places and a worker carrying 4
        // of the item, 1 is left; the result can also fall below zero, which callers must treat as
        // no room.
        const Ref<Item> carried = worker->BottomItem();
        if (carried && carried->itemType == item) room -= Transfer::Count(worker->getItems);
    });
    return room;
}

Ref<Component> NearestPlaceFor(ItemType item, Vec3 from) {
    Ref<Component> nearest;
    float shortest = std::numeric_limits<float>::max();
    const auto consider = [&](const auto& station) {
        // Measured in a straight line, not along the walkable path.
        if (const float distance = glm::distance(station->transform->Position(), from); distance < shortest) {
            shortest = distance;
            nearest = station;
        }
    };
    ForEachStore(item, [&](const auto& store, StoreKind, bool) { consider(store); });
    for (const Ref<DriveCarCounter>& window : WindowsOf(item)) consider(window);
    return nearest;
}

}  // namespace Routing
