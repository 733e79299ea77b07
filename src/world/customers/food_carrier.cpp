/*
 * Lays the carried items out in stacks on one or more parent transforms and gives them back to the
 * pools when the carrier is disabled. The order of getItems is the stacking order, so positions
 * follow a change to that list only once ItemReposition has run.
 */
#include "world/customers/food_carrier.h"

#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/lists.h"
#include "world/player/items/item.h"

void FoodCarrier::OnEnable() {
    if (tray) tray->SetActive(false);
}

void FoodCarrier::OnDisable() {
    // The list is emptied first, so it holds no item that is already back in its pool, and it ends
    // up empty even when the pools have gone.
    const std::vector<Ref<Item>> carried = std::exchange(getItems, {});
    if (!Singletons::objectPoolManager()) return;
    for (const Ref<Item>& item : carried) Pools().PushToPool(item);
}

void FoodCarrier::ItemReposition(int menuKindCount) {
    const bool usesTray = menuKindCount > 1 && !Game().Objects().IsSingleFoodCarry();
    if (usesTray && tray) tray->SetActive(!getItems.empty());
    std::erase_if(getItems, [](const Ref<Item>& item) { return !item || !item->gameObject->ActiveSelf(); });

    std::span<const Ref<Transform>> parents(&itemParent, 1);
    if (usesTray) parents = menuKindCount == 2 ? std::span<const Ref<Transform>>(menuParentForTwo) : menuParentForThree;

    // Each kind takes the next stack as it first appears, and the last stack takes whatever is left.
    std::vector<EFoodType> kinds;
    std::array<float, 3> heights{};
    for (const Ref<Item>& item : getItems) {
        const int kind = usesTray ? Lists::Join(kinds, Helper::GetEFoodType(item->itemType)) : 0;
        // With two parents, a third kind has index 2 and goes to stack min(2, 1) = 1, on top of
        // the second kind.
        const int stack = std::min(kind, Lists::Count(parents) - 1);
        item->transform->SetParent(parents[stack]);
        item->transform->SetLocalPosition({0, heights[stack], 0});
        item->transform->SetLocalRotation(Euler(Vec::ZERO));
        heights[stack] += item->ItemSizeY();
    }
}
