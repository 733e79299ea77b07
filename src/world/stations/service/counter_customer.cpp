/*
 * Takes a walk-in customer from ordering to a chair. PlaceOrder orders at once at a counter, while
 * at the kiosk or the take-out table a routine types for a while and draws the order afterwards.
 * CheckChair later starts SearchChair, which polls until it has a table, picks a free chair and
 * sends the customer there. Customers of one zone share the table kept in selectedTable, so the
 * one found by a customer is tried first by the next.
 */
#include "world/stations/service/counter_customer.h"

#include "engine/animation/animator.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"

namespace {

constexpr Vec3 KIOSK_BALLOON_OFFSET{0, 2.2f, 0};
constexpr float SEARCH_SECONDS = 0.1f;

template <class T, class Test>
std::vector<int> IndexesWhere(const std::vector<T>& list, Test test) {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(list); ++i)
        if (test(list[i])) indexes.push_back(i);
    return indexes;
}

bool IsFree(const Chair& chair) { return !chair.isCustomer; }

bool HasFreeChair(const Ref<Table>& table) { return table && std::ranges::any_of(table->chairs, IsFree); }

// HasFreeChair comes first because it also rejects a null table, which the later tests would
// dereference.
bool IsWelcoming(const Ref<Table>& table) {
    return HasFreeChair(table) && table->gameObject->ActiveInHierarchy() && !table->garbage && !table->customerSleep;
}

}  // namespace

void CounterCustomer::OnDisable() {
    // A customer disabled in the middle of TypeOrder still holds a balloon, which goes back to the
    // pool here.
    ReturnKioskBalloon();
    Customer::OnDisable();
}

// Passes the customer's type along, as a VIP's finished kind counts for a different quest.
void CounterCustomer::RemoveFoodOrder(ItemType itemType) { order->RemoveFoodOrder(itemType, type); }

void CounterCustomer::ItemReposition() { FoodCarrier::ItemReposition(order->MenuKindCount()); }

void CounterCustomer::TalkToCounter() {
    Customer::TalkToCounter();
    PlaceOrder();
}

void CounterCustomer::PlaceOrder() {
    if (targetCounter) {
        const FoodOrder& placed = order->PlaceOrder(orderCustomerType, type, ZoneIndex());
        Balloons().SetOrderBalloon(orderCustomerType, placed, transform->Position(), zone);
    } else if (targetKiosk) {
        StartRoutine("KioskWait", KioskWait());
    } else if (targetTakeOutTable) {
        StartRoutine("TakeOutTableWait", TakeOutTableWait());
    }
}

void CounterCustomer::Exit(bool isHappy) {
    isHappy ? InActiveEatBalloon() : InActiveAngryBalloon();
    movement->Exit(false);
}

void CounterCustomer::CheckChair() {
    Customer::CheckChair();
    StartRoutine("SearchChair", SearchChair());
}

void CounterCustomer::TakeUpAChair() { targetTable->chairs.at(chairIndex).isCustomer = true; }

Routine CounterCustomer::KioskWait() {
    // The kinds are drawn only after the typing, so the kiosk's stock at that moment decides which
    // are preferred.
    co_await TypeOrder(targetKiosk->orderTime);
    Balloons().SetKioskOrderBalloon(order->KioskOrder(type), transform->Position(), kioskIndex);
}

Routine CounterCustomer::TakeOutTableWait() {
    co_await TypeOrder(targetTakeOutTable->orderTime);
    Balloons().SetTakeOutTableOrderBalloon(order->TakeOutOrder(type), transform->Position(), 0);
}

Routine CounterCustomer::TypeOrder(float seconds) {
    animator->SetBool(AnimHash::Kiosk, true);
    ReturnKioskBalloon();
    _kioskBalloon = Pools().PopFromPoolKioskBalloon(transform->Position() + KIOSK_BALLOON_OFFSET);
    _kioskBalloon->gameObject->SetActive(true);
    co_await WaitForSeconds(seconds);
    ReturnKioskBalloon();
    animator->SetBool(AnimHash::Kiosk, false);
}

void CounterCustomer::ReturnKioskBalloon() {
    // Emptying the field first makes a second call do nothing, so a balloon is not pushed into the
    // pool twice.
    const Ref<Transform> balloon = std::exchange(_kioskBalloon, {});
    if (balloon && Singletons::objectPoolManager()) Pools().PushToPoolKioskBalloon(balloon);
}

// A meal starts only when every chair is taken, so all who wait fill one table before they open another.
Routine CounterCustomer::SearchChair() {
    while (!JoinSelectedTable() && !SelectTable()) co_await WaitForSeconds(SEARCH_SECONDS);
    // One of the two calls has just returned true with no wait since, so the selected table exists
    // and has a free chair to pick.
    const std::vector<int> freeChairs = IndexesWhere(Game().Objects().selectedTable[ZoneIndex()]->chairs, IsFree);
    chairIndex = Random::Pick(freeChairs);
    StopRoutine(TABLE_CLEAN_BALLOON);
    Balloons().InActiveNoSeatBalloon(zone);
    movement->MoveToTable();
}

bool CounterCustomer::JoinSelectedTable() {
    const StageObjectLists& objects = Game().Objects();
    const Ref<Table> table = objects.selectedTable[ZoneIndex()];
    if (!IsWelcoming(table)) return false;
    // The selected table may stand in another zone than the customer's, so its zone is looked up
    // rather than assumed.
    tableZone = ZoneOf(objects.zoneTables, table.Get());
    const std::vector<Ref<Table>>& tables = objects.zoneTables[tableZone];
    tableIndex = static_cast<int>(std::ranges::find(tables, table) - tables.begin());
    // A table missing from its zone's list gives an index equal to the size, and false sends the
    // caller on to SelectTable.
    return tableIndex < std::ssize(tables);
}

bool CounterCustomer::SelectTable() {
    StageObjectLists& objects = Game().Objects();
    // The customer's own zone is searched before the next one, and the modulo wraps the last zone
    // round to zone 0.
    for (const int searched : {ZoneIndex(), (ZoneIndex() + 1) % ZONE_COUNT}) {
        const std::vector<int> candidates = IndexesWhere(objects.zoneTables[searched], IsWelcoming);
        if (candidates.empty()) continue;
        tableZone = searched;
        tableIndex = Random::Pick(candidates);
        // Stored under the customer's zone even if the table is in the other, since
        // JoinSelectedTable looks there.
        objects.selectedTable[ZoneIndex()] = objects.zoneTables[searched][tableIndex];
        return true;
    }
    return false;
}
