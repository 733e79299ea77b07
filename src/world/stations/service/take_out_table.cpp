/*
 * Two loops run side by side while the table is enabled. MakeIngredients turns two ingredients
 * from the store into a bag on a free slot, and WorkerSell throws bags to the front customer. They
 * meet only in the list of packages and the slots, so a full table halts the bagging until a bag
 * is sold. Payment waits for the last bag to land.
 */
#include "world/stations/service/take_out_table.h"

#include "engine/core/format.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/customer.h"
#include "world/customers/customer_spawner.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"

namespace {

constexpr float ORDER_SECONDS = 3;
constexpr int NEED_INGREDIENT_COUNT = 2;
// The table has one line, and so one balloon.
constexpr int BALLOON = 0;

}  // namespace

TakeOutTable::TakeOutTable() : SelfServiceStation(ORDER_SECONDS) {}

void TakeOutTable::Awake() { moneyArea->transactionSystemName = "TakeOutTable"; }

void TakeOutTable::OnEnable() {
    // The base sets up the food stacks that both loops read.
    SelfServiceStation::OnEnable();
    StartRoutine("MakeIngredients", MakeIngredients());
    StartRoutine("WorkerSell", WorkerSell());
}

void TakeOutTable::OnDisable() {
    SelfServiceStation::OnDisable();
    packages.clear();
}

void TakeOutTable::SetItemCount(int count) {
    // A count of 9 still gives at most 6 packages, and fewer if the slots run out first.
    for (int i = 0; i < count && FreeSlot(); ++i) AddPackage(FreeSlot());
}

void TakeOutTable::RefreshGuide() {
    SelfServiceStation::RefreshGuide();
    maxItemObject->SetActive(Transfer::Count(packages) >= MAX_PACKAGES);
}

std::optional<Vec3> TakeOutTable::GetTargetPos(int customerIndex, int wavepointIndex) const {
    return QueueTarget(customerPath, Singletons::customerSpawner()->customerSize, customerIndex, wavepointIndex);
}

// A passing player may well carry a food that the table does not use, so this is no error.
void TakeOutTable::OnFoodRefused(EFoodType type) {
    DebugLogger::Log(Format("{0} isn't exist in StorageIngredients", type));
}

Ref<Transform> TakeOutTable::FreeSlot() const {
    // The limit counts packages, so it holds even with more slots than that.
    if (Transfer::Count(packages) >= MAX_PACKAGES) return {};
    const auto slot = std::ranges::find_if(itemParents, [](const Ref<Transform>& s) { return s->ChildCount() == 0; });
    return slot == itemParents.end() ? Ref<Transform>() : *slot;
}

// A bag takes two of the one food, or one of each of the two.
bool TakeOutTable::CanMake() const {
    int count = 0;
    // With one food in use, a stack of 2 counts 2 and is enough. With two foods each stack counts
    // at most 1, so 5 and 0 give 1 and must wait, while 1 and 1 give 2.
    for (const auto& [type, stack] : foodList) count += foodCount == 1 ? Transfer::Count(stack) : !stack.empty();
    return count >= NEED_INGREDIENT_COUNT && FreeSlot();
}

Routine TakeOutTable::MakeIngredients() {
    while (true) {
        co_await WaitUntil([this] { return CanMake(); });
        co_await WaitForSeconds(createDelay);
        // Stock and slots may have changed during the delay, and UseIngredients relies on both
        // ingredients being there.
        if (!CanMake()) continue;
        UseIngredients();
        AddPackage(FreeSlot());
    }
}

void TakeOutTable::UseIngredients() {
    // Each pass takes one item from every stack that has any until two are gone: a single food
    // needs two passes, two foods one. Call it only when CanMake holds, since with too few
    // ingredients the outer loop would not end.
    for (int needed = NEED_INGREDIENT_COUNT; needed > 0;)
        for (auto& [type, stack] : foodList) {
            if (stack.empty() || needed == 0) continue;
            Pools().PushToPool(Transfer::TakeTop(stack));
            RepositionTop(type);
            --needed;
        }
}

void TakeOutTable::AddPackage(const Ref<Transform>& slot) {
    const Ref<Item> package = Pools().PopFromPool<Item>(itemType);
    Transfer::Hang(*package, slot);
    package->transform->SetLocalPose(Vec::ZERO, {}, Vec::ONE);
    packages.push_back(package);
    RefreshGuide();
}

Routine TakeOutTable::WorkerSell() {
    const auto canServe = [this] {
        const Ref<Customer> customer = Sale::OrderingCustomer(customerList);
        return customer && Balloons().IsActiveTakeOutTableBalloon(BALLOON) && !packages.empty() &&
               customer->GetFoodOrderCount(itemType) > 0;
    };
    while (true) {
        co_await WaitUntil(canServe);
        Sale sale(customerList.front(), Sale::LandingOf<&TakeOutTable::OnItemLanded>(this));
        // If the bags run out first, the loop ends and a new Sale takes up the rest of the order
        // once another bag is made.
        while (!packages.empty() && sale.Wants(itemType)) {
            sale.HandOver(packages, Sale::STAFF_YAW);
            // Takes down the full sign once a bag has left.
            RefreshGuide();
            // No pause follows the last bag, as the order is then closed.
            if (sale.IsOpen()) co_await WaitForSeconds(sale.Pause(sellTimer));
        }
    }
}

void TakeOutTable::OnItemLanded(Ref<Customer> customer, const FoodOrder& rest) {
    if (rest.Count() > 0) return Balloons().SetTakeOutTableOrderBalloon(rest, customer->transform->Position(), BALLOON);
    if (!IsActiveAndEnabled()) return;
    Balloons().InActiveTakeOutTableOrder();
    StartRoutine("GetFoodPrice", GetFoodPrice(customer, &customerList));
}
