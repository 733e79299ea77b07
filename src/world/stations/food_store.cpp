/*
 * Keeps a station's food in one stack for each type and moves carried food onto them.
 * StoreCarriedFood picks an item, runs a storing routine for its food on the station, and picks
 * again until the hands are empty or a food is refused. A key in foodList means that the food is
 * accepted here, so the keys must be filled in before anything is stored. Flags, landing counts
 * and worker targets are kept by food slot. Items in the air count as taking up room.
 */
#include "world/stations/food_store.h"

#include <ranges>

#include "engine/core/format.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "game/stage/stage_object_lists.h"
#include "world/player/player.h"
#include "world/stations/player_trigger.h"

namespace {

constexpr std::string_view STORAGE_ROUTINE = "StorageFood";

// Used both for the throw and for laying the stack, so that an item does not turn when it lands.
float YawOf(EFoodType type) { return type == EFoodType::Type3 ? 180 : 0; }

// Guards the flag arrays, which are indexed by the food's number. For a food outside the slots,
// the getters answer false and the setters change nothing, and an error is logged.
bool IsSlot(EFoodType type, std::string_view operation, std::string_view flags) {
    if (ToInt(type) >= 0 && ToInt(type) < FoodStore::SLOT_COUNT) return true;
    DebugLogger::LogError(Format("{0} {1} is index error", operation, flags));
    return false;
}

}  // namespace

FoodStore::FoodStore(Component& station, std::vector<ItemType> defaultTypes)
    : itemTypes(std::move(defaultTypes)), _station(station) {}

int FoodStore::StackCount(EFoodType type) const {
    const ItemList* stack = foodList.Find(type);
    return stack ? Transfer::Count(*stack) : 0;
}

bool FoodStore::HasAnyFood() const {
    return std::ranges::any_of(foodList, [](const auto& entry) { return !entry.second.empty(); });
}

void FoodStore::SetItemCount(EFoodType type, int count) {
    // Adds the keys first, since ItemTypeOf knows only foods that have a stack. The count is cut
    // off at the limit, as in Receive's stacks filled by StoreOne.
    InitFoodList();
    if (count < 1 || !foodList.ContainsKey(type)) return;
    const Ref<Transform> anchor = FoodParent(type);
    if (!anchor) return;
    for (int i = 0; i < count && StackCount(type) < STACK_LIMIT; ++i) {
        const Ref<Item> item = Pools().PopFromPool<Item>(ItemTypeOf(type));
        Transfer::Hang(*item, anchor);
        foodList[type].push_back(item);
        RepositionTop(type);
    }
}

void FoodStore::Receive(EFoodType type, const Ref<Item>& item) {
    Transfer::LandOnStack(item, FoodParent(type), foodList[type]);
    RepositionTop(type);
}

void FoodStore::ItemReposition(EFoodType type, int index) {
    if (const ItemList* stack = foodList.Find(type)) Transfer::Lay(*stack, index, YawOf(type));
    StorageGuideSetting(type);
}

bool FoodStore::GetPlayerStorageFoodEnter(EFoodType type) const {
    return IsSlot(type, "GetPlayerStorageFoodEnter", "_isPlayerStorageFoodEnter") &&
           _isPlayerStorageFoodEnter[ToInt(type)];
}

void FoodStore::SetPlayerStorageFoodEnter(EFoodType type, bool isEnter) {
    if (IsSlot(type, "SetPlayerStorageFoodEnter", "_isPlayerStorageFoodEnter"))
        _isPlayerStorageFoodEnter[ToInt(type)] = isEnter;
}

bool FoodStore::GetWorkerStorageFoodEnter(EFoodType type) const {
    return IsSlot(type, "GetWorkerStorageFoodEnter", "_isWorkerStorageFoodEnter") &&
           _isWorkerStorageFoodEnter[ToInt(type)];
}

void FoodStore::SetWorkerStorageFoodEnter(EFoodType type, bool isEnter) {
    if (IsSlot(type, "SetWorkerStorageFoodEnter", "_isWorkerStorageFoodEnter"))
        _isWorkerStorageFoodEnter[ToInt(type)] = isEnter;
}

// Compares with an array of unset flags, so one raised slot is enough.
bool FoodStore::IsPlayerStorageFoodEnter() const { return _isPlayerStorageFoodEnter != SlotFlags{}; }

bool FoodStore::IsPlayerStoring() const { return _station.IsRoutineRunning(STORAGE_ROUTINE); }

bool FoodStore::IsWorkerStorageFoodEnter() const { return _isWorkerStorageFoodEnter != SlotFlags{}; }

void FoodStore::InitFoodList() {
    for (const ItemType itemType : itemTypes) {
        const EFoodType type = Helper::GetEFoodType(itemType);
        // The index operator creates the stack if it is absent. A repeated call keeps the items of
        // a stack that is already there.
        if (type != EFoodType::None) foodList[type].reserve(STACK_LIMIT);
    }
}

// The items stay out: the stage switch that disables a station takes back everything pooled.
void FoodStore::ClearStore() {
    _isPlayerStorageFoodEnter = _isWorkerStorageFoodEnter = {};
    workerTargets = {};
    _landing = {};
    foodList.Clear();
}

void FoodStore::TakeItemTypes(const FoodMap& foodTypes) {
    itemTypes.clear();
    // Goes by slot number, so itemTypes ends up in slot order, and slots without a food are passed
    // over.
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (const ItemType* itemType = foodTypes.Find(static_cast<EFoodType>(slot))) itemTypes.push_back(*itemType);
}

ItemType FoodStore::ItemTypeOf(EFoodType type) const {
    return foodList.ContainsKey(type) ? Helper::GetStageItemType(type) : ItemType::Total;
}

Routine FoodStore::StoreCarriedFood() {
    while (const Ref<Item> item = NextFoodToStore()) {
        const EFoodType type = Helper::GetEFoodType(item->itemType);
        if (type == EFoodType::None) co_return;
        // The keys may be absent before the first use or after ClearStore, so they are filled in
        // once more before the food is refused.
        if (!foodList.ContainsKey(type)) InitFoodList();
        if (!foodList.ContainsKey(type)) co_return OnFoodRefused(type);
        co_await _station.StartRoutine(STORAGE_ROUTINE, StorageFood(type));
    }
}

bool FoodStore::TakesAnyCarried() const {
    const ItemList& carried = CurPlayer().getItems;
    // Empty hands count as accepted, so that a player who has stored everything is not told of a
    // refusal.
    return carried.empty() || std::ranges::any_of(carried, [this](const Ref<Item>& item) {
               return item && foodList.ContainsKey(Helper::GetEFoodType(item->itemType));
           });
}

bool FoodStore::HasRoomForCarried() const {
    return std::ranges::any_of(CurPlayer().getItems, [this](const Ref<Item>& item) {
        if (!item) return false;
        const EFoodType type = Helper::GetEFoodType(item->itemType);
        // Also looks in itemTypes, because the stacks may not have been created yet.
        const bool belongs = foodList.ContainsKey(type) || std::ranges::count(itemTypes, item->itemType) > 0;
        // The test for None must stand before the landing count is read, since the food's number
        // is the index.
        return type != EFoodType::None && belongs && StackCount(type) + _landing[ToInt(type)] < STACK_LIMIT;
    });
}

void FoodStore::StopPlayerStoring() {
    // Stopping the routine skips its own reset, so the flags are lowered here. Items in the air
    // remain counted until they land.
    _isPlayerStorageFoodEnter = {};
    _station.StopRoutine(STORAGE_ROUTINE);
}

// The topmost food with room to spare, else the topmost that belongs here at all, else the bottom item.
Ref<Item> FoodStore::NextFoodToStore() const {
    const ItemList& carried = CurPlayer().getItems;
    // Three passes, each less strict. With a preferred limit of 10, the first takes a food whose
    // stack holds fewer than 10, the second one below the full limit, and the third also one whose
    // stack is full. That last pass keeps a waiting player's storing alive until room appears.
    for (const float limit : {PreferredStackLimit(), float{STACK_LIMIT}, float{STACK_LIMIT + 1}})
        for (const Ref<Item>& item : carried | std::views::reverse) {
            const ItemList* stack = item ? foodList.Find(Helper::GetEFoodType(item->itemType)) : nullptr;
            if (stack && Transfer::Count(*stack) < limit) return item;
        }
    // Nothing carried has a stack here, so the bottom item is handed back and StoreCarriedFood
    // decides whether to refuse it.
    return carried.empty() ? Ref<Item>() : carried.front();
}

Routine FoodStore::StorageFood(EFoodType type) {
    const auto isWorkerStoring = [this, type] { return GetWorkerStorageFoodEnter(type); };
    co_await WaitWhile(isWorkerStoring);
    // Counted after the wait for the worker, as the hands may have changed in the meantime.
    const int carried = PlayerTrigger::CarriedCount(ItemTypeOf(type));
    if (carried < 1) co_return;

    SetPlayerStorageFoodEnter(type, true);
    OnPlayerStoreBegins();
    TransferPace pace(CurPlayer().ItemCount(), carried);
    while (true) {
        if (isWorkerStoring()) co_await WaitWhile(isWorkerStoring);
        if (!StoreOne(type, pace)) break;
        co_await pace.Step();
    }
    CurPlayer().CarryAnimation();
    // Lowered once the throwing is over, while the last items may still be in the air.
    // OnPlayerStoreEnded is held back until this food's landing count is zero.
    SetPlayerStorageFoodEnter(type, false);
    StorageGuideSetting(type);

    co_await WaitForSeconds(pace.Interval());
    co_await WaitWhile([this, type] { return _landing[ToInt(type)] > 0; });
    OnPlayerStoreEnded();
}

bool FoodStore::StoreOne(EFoodType type, TransferPace& pace) {
    Player& player = CurPlayer();
    const ItemType itemType = ItemTypeOf(type);
    int index = player.ItemCount() - 1;
    while (index >= 0 && !(player.getItems[index] && player.getItems[index]->itemType == itemType)) --index;
    const int storageItemCount = StackCount(type) + _landing[ToInt(type)];
    if (index < 0 || storageItemCount >= STACK_LIMIT) return false;
    const Ref<Transform> anchor = FoodParent(type);
    // Checked before the item leaves the hands, so that without an anchor the player keeps it.
    if (!anchor) return false;

    const Ref<Item> item = player.getItems[index];
    player.RemoveItemReposition(index);
    Game().Objects().ItemCountInit();
    pace.Tick();
    item->transform->SetRotation(Euler(0, YawOf(type), 0));
    // Raised before the throw, so the next call already counts this item: 47 on the stack and 3 in
    // the air refuse another.
    ++_landing[ToInt(type)];
    const auto land = [this, type](Ref<Item> landed) {
        // ClearStore may have zeroed the count during the flight, so it is kept from going below
        // zero.
        _landing[ToInt(type)] = std::max(_landing[ToInt(type)] - 1, 0);
        Receive(type, landed);
    };
    Transfer::Throw(*item, Transfer::AimAtStack(*item, *anchor, Transfer::StackHeight(*item, storageItemCount)),
                    {_station, land}, pace.Interval());
    return true;
}
