/*
 * Holds what stations without a seller at the till share: the layout of the stock, its guides and
 * the payment. InitItemType must run before machines announce themselves, since FoodParentSet
 * ignores a food that is not in itemTypes. A newly announced food can switch the layout, which
 * moves all stacked items to the new anchors.
 */
#include "world/stations/service/self_service_station.h"

#include "framework/gameplay/helper.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "world/customers/customer.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/item.h"
#include "world/stations/player_trigger.h"

SelfServiceStation::SelfServiceStation(float orderSeconds)
    : FoodStore(*this, {ItemType::Zerazo1, ItemType::Coffee1}), orderTime(orderSeconds) {}

void SelfServiceStation::OnEnable() {
    InitFoodList();
    if (Guides().IsAt(GuideStep::PickUp_Coffee3)) Game().GuideActiveEvent.Raise(true);
    RefreshGuide();
}

void SelfServiceStation::OnDisable() {
    // Routines stop before the store is emptied, so none of them goes on with cleared stacks.
    StopAllRoutines();
    ClearStore();
}

void SelfServiceStation::InitItemType(const std::vector<FoodMap>& foodTypes) {
    itemTypes.clear();
    // Maps that begin with foods A, B and A give the list A, B; an empty map adds nothing.
    for (const FoodMap& foods : foodTypes)
        if (foods.Count() > 0 && std::ranges::count(itemTypes, foods.begin()->second) == 0)
            itemTypes.push_back(foods.begin()->second);
}

void SelfServiceStation::FoodParentSet(ItemType itemType) {
    const int position = static_cast<int>(std::ranges::find(itemTypes, itemType) - itemTypes.begin());
    // A food that was not found has a position equal to the list's size and is turned away here,
    // as is one that the current layout already has room for.
    if (position >= std::min(std::ssize(itemTypes), std::ssize(foodParent)) || position < foodCount) return;
    if (!foodParent[position].foodParentObject->ActiveSelf()) UseLayout(FoodCountFor(position));
}

void SelfServiceStation::UseLayout(int count) {
    // Set before the items are hung again, because GetFoodTransform picks the layout by it.
    foodCount = count;
    for (int i = 0; i < std::ssize(foodParent); ++i) foodParent[i].foodParentObject->SetActive(i == count - 1);
    for (const auto& [type, stack] : foodList)
        for (int i = 0; i < Transfer::Count(stack); ++i) {
            Transfer::Hang(*stack[i], GetFoodTransform(type));
            ItemReposition(type, i);
        }
    RefreshGuide();
}

Ref<Transform> SelfServiceStation::GetFoodTransform(EFoodType type) const {
    if (foodCount > 0) return AtPositionOf(type, foodParent.at(foodCount - 1).foodParents);
    DebugLogger::LogError("_foodParents is null");
    return {};
}

Ref<Transform> SelfServiceStation::GetWorkerTransform(EFoodType type) const { return AtPositionOf(type, workerPoints); }

Ref<Transform> SelfServiceStation::AtPositionOf(EFoodType type, const std::vector<Ref<Transform>>& anchors) const {
    const auto stack = std::ranges::find(foodList, type, [](const auto& entry) { return entry.first; });
    if (stack == foodList.end() || anchors.empty()) return {};
    // The remainder lets few anchors serve many foods: with a single anchor the second food gets 1
    // % 1 = 0, the same one. The check above keeps the divisor from being zero.
    return anchors[(stack - foodList.begin()) % std::ssize(anchors)];
}

void SelfServiceStation::RefreshGuide() {
    for (size_t position = 0; position < itemTypes.size(); ++position) {
        // A machine can announce itself while the stage is being put up and no stack exists.
        const int count = HasAnyFood() ? StackCount(Helper::GetEFoodType(itemTypes[position])) : 0;
        for (const FoodLayout& layout : foodParent) {
            // The lists may be shorter than the foods. A stack that is neither empty nor full
            // shows neither sign.
            if (position < layout.foodGuide.size()) layout.foodGuide[position]->SetActive(count == 0);
            if (position < layout.maxItemObject.size()) layout.maxItemObject[position]->SetActive(count >= STACK_LIMIT);
        }
    }
}

void SelfServiceStation::RestoreStack(int index, int count) {
    if (index >= 0 && index < std::ssize(itemTypes)) SetItemCount(Helper::GetEFoodType(itemTypes[index]), count);
}

Routine SelfServiceStation::GetFoodPrice(Ref<Customer> customer, CustomerLine* line) {
    Sale::Charge(customer, *moneyArea);
    co_await Sale::Release(customer);
    // The customer leaves the line only after the pause, so until then nobody behind becomes the
    // front. The line must outlive this routine, which holds just a pointer to it.
    std::erase(*line, customer);
    customer->Exit(true);
}

void SelfServiceStation::OnPlayerStoreBegins() { PlayerTrigger::CompleteGuideSilently(GuideStep::Put_It_Kiosk); }
