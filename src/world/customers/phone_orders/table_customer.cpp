/*
 * Drives a phone-order customer from the counter to a table, through the meal and out. Its talk at
 * the counter leads to a search that repeats until a wholly free table turns up. The search fixes
 * the zone, table and chair, and the movement component then takes it there. A restored customer
 * skips the walk and is seated directly from its record.
 */
#include "world/customers/phone_orders/table_customer.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/customers/lists.h"
#include "world/customers/phone_orders/phone_order_manager.h"

namespace {

constexpr std::string_view CHAIR_CHECK = "ChairCheckCoroutine";
constexpr float SEARCH_INTERVAL = 0.1f;

bool IsFree(const Ref<Table>& table) {
    return table && table->gameObject->ActiveInHierarchy() && !table->garbage && !table->customerSleep &&
           std::ranges::none_of(table->chairs, &Chair::isCustomer);
}

}  // namespace

void TableCustomer::Init() {
    type = ECustomerType::Table;
    orderCustomerType = OrderCustomerType::TableCustomer;
    PhoneOrderCustomer::Init();
    HideReactions();
    GO_live->SetActive(true);
}

void TableCustomer::HideReactions() {
    for (const Ref<GameObject>& effect : {PS_Talk, PS_Like, PS_UnLike}) HideBalloon(effect);
}

void TableCustomer::TalkToCounter() { StartRoutine(PlayTalkAnimation()); }

Routine TableCustomer::PlayTalkAnimation() {
    ShowBalloon(PS_Talk);
    co_await WaitForSeconds(PhoneOrderManager::STREAMER_TALK_TIME);
    HideBalloon(PS_Talk);
    navAgent->SetEnabled(true);
    // With a chair already set no new search starts, as that would draw table and chair afresh.
    if (chairIndex == NONE) CheckChair();
}

void TableCustomer::CheckChair() {
    // The search runs under a name so that a repeated call replaces it; two at once would each
    // pick a table.
    StopRoutine(CHAIR_CHECK);
    StopRoutine(TABLE_CLEAN_BALLOON);
    Customer::CheckChair();
    StartRoutine(CHAIR_CHECK, ChairCheckCoroutine());
}

int TableCustomer::ChooseTable() const {
    const StageObjectLists& objects = Game().Objects();
    const std::vector<Ref<Table>>& tables = objects.zoneTables.at(ZoneIndex());
    if (const Ref<Table>& selected = objects.selectedTable.at(ZoneIndex()); IsFree(selected))
        if (const int index = Lists::IndexOf(tables, selected); index != NONE) return index;

    // With four tables of which only 1 and 3 are free, the draw is between those two; with none
    // free, NONE keeps the search waiting.
    std::vector<int> candidates;
    for (int index = 0; index < Lists::Count(tables); ++index)
        if (IsFree(tables[index])) candidates.push_back(index);
    return candidates.empty() ? NONE : Random::Pick(candidates);
}

Routine TableCustomer::ChairCheckCoroutine() {
    while ((tableIndex = ChooseTable()) == NONE) co_await WaitForSeconds(SEARCH_INTERVAL);
    tableZone = ZoneIndex();
    StageObjectLists& objects = Game().Objects();
    // The pick becomes the zone's selected table, so the next search there tries it first.
    const Ref<Table> table = objects.selectedTable[tableZone] = objects.zoneTables[tableZone][tableIndex];
    chairIndex = Random::Range(0, Lists::Count(table->chairs));

    StopRoutine(TABLE_CLEAN_BALLOON);
    Balloons().InActiveNoSeatBalloon(zone);
    movement->MoveToTable();
}

void TableCustomer::Sit() {
    GO_live->SetActive(false);
    Customer::Sit();
}

// Without any table it stands where it sat, and takes the food in its hands.
void TableCustomer::RestorePlace(const CustomerData& record) {
    const ZoneLists<Table>& tables = Game().Objects().zoneTables;
    // With five tables in the zone, indices 0 to 4 are used as recorded, while -1 or 5 falls back
    // to the first table of zone 0.
    const bool isKnown = record.tableIndex >= 0 && record.tableIndex < Lists::Count(tables.at(ZoneIndex()));
    if (!isKnown && tables[0].empty()) return;
    tableZone = isKnown ? ZoneIndex() : 0;
    tableIndex = isKnown ? record.tableIndex : 0;
    chairIndex = record.chairIndex;
    targetTable = tables[tableZone][tableIndex];
    TakeUpAChair();
    Sit();
    EatReady();
}

void TableCustomer::SuccessAction() {
    PhoneOrderCustomer::SuccessAction();
    // Clears the talk balloon and any earlier reaction, so that the new one shows alone.
    HideReactions();
    ShowBalloon(PS_Like);
}

void TableCustomer::FailAction() {
    PhoneOrderCustomer::FailAction();
    HideReactions();
    ShowBalloon(PS_UnLike);
}

void TableCustomer::Eat(bool isHappy) {
    phoneOrder->InActiveCollider();
    // Without a table it skips the base class's meal and leaves at once, in the same mood.
    if (!targetTable) return Exit(isHappy);
    animator->SetBool(AnimHash::Eat, true);
    Customer::Eat(isHappy);
}

void TableCustomer::Exit(bool isHappy) {
    GO_live->SetActive(false);
    HideReactions();
    animator->SetBool(AnimHash::Eat, false);
    PhoneOrderCustomer::Exit(isHappy);
}
