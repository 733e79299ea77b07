#pragma once

#include <array>

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"
#include "world/stations/item_transfer.h"

class Worker;

// A zone's item for each of its food slots.
using FoodMap = OrderedMap<EFoodType, ItemType>;

// The side of a station that keeps one stack for each food, which the player and the workers fill: the counter, the
// kiosk, and the ingredients of the packaging and take-out tables. A `Ref<FoodStore>` serves all four.
class FoodStore {
public:
    static constexpr int SLOT_COUNT = ToInt(EFoodType::Total);
    static constexpr int STACK_LIMIT = 50;

    // The foods that it takes, in slot order.
    std::vector<ItemType> itemTypes;
    // One stack for each of them while the station is enabled. Hold no reference to one across a wait.
    OrderedMap<EFoodType, ItemList> foodList;
    // By slot: the worker who has claimed to fill it.
    std::array<Ref<Worker>, SLOT_COUNT> workerTargets;

    // Where the slot's stack stands, and where a worker stands to fill it. Empty when there is no such place.
    virtual Ref<Transform> FoodParent(EFoodType type) const = 0;
    virtual Ref<Transform> GetWorkerTransform(EFoodType type) const { return FoodParent(type); }

    int MaxItemValue() const { return STACK_LIMIT; }
    // 0 without such a stack.
    int StackCount(EFoodType type) const;
    bool HasAnyFood() const;

    // Restores a saved stack.
    void SetItemCount(EFoodType type, int count);
    // Puts an item that has landed on top of its stack.
    void Receive(EFoodType type, const Ref<Item>& item);
    // Lays one item of a stack, and refreshes the signs.
    void ItemReposition(EFoodType type, int index);

    // Who is filling a slot right now. A slot out of range logs an error and counts as free.
    bool GetPlayerStorageFoodEnter(EFoodType type) const;
    void SetPlayerStorageFoodEnter(EFoodType type, bool isEnter);
    bool GetWorkerStorageFoodEnter(EFoodType type) const;
    void SetWorkerStorageFoodEnter(EFoodType type, bool isEnter);
    bool IsPlayerStorageFoodEnter() const;
    bool IsWorkerStorageFoodEnter() const;
    // The player's food is going onto the stacks, until the last of it has landed.
    bool IsPlayerStoring() const;

    // For the drop zone: stores whatever the player carries, and stops doing so.
    Routine StoreCarriedFood();
    // Something that the player carries has a stack here, or he carries nothing.
    bool TakesAnyCarried() const;
    // Whether a food that the player carries belongs here and its stack has room for it.
    bool HasRoomForCarried() const;
    void StopPlayerStoring();

protected:
    FoodStore(Component& station, std::vector<ItemType> defaultTypes);
    ~FoodStore() = default;

    // The station calls these when it is enabled and disabled.
    void InitFoodList();
    void ClearStore();

    void TakeItemTypes(const FoodMap& foodTypes);
    ItemType ItemTypeOf(EFoodType type) const;
    void RepositionTop(EFoodType type) { ItemReposition(type, StackCount(type) - 1); }

    virtual void StorageGuideSetting(EFoodType type) = 0;
    // The player's foods whose stacks are lower than this are stored first.
    virtual float PreferredStackLimit() const { return STACK_LIMIT; }
    virtual void OnPlayerStoreBegins() = 0;
    virtual void OnPlayerStoreEnded() {}
    virtual void OnFoodRefused(EFoodType /*type*/) {}

private:
    using SlotFlags = std::array<bool, SLOT_COUNT>;

    Ref<Item> NextFoodToStore() const;
    Routine StorageFood(EFoodType type);
    bool StoreOne(EFoodType type, TransferPace& pace);

    Component& _station;
    SlotFlags _isPlayerStorageFoodEnter{}, _isWorkerStorageFoodEnter{};
    // By slot: the player's items that are still in the air.
    std::array<int, SLOT_COUNT> _landing{};
};
