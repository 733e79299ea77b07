/*
 * Keeps count of what a caller still wants and what it has received, and moves food to it from the
 * player's or a worker's stack. PlaceOrder or LoadPlaceOrderData fills the counts and opens the
 * trigger; the sale loops then pick items through TopWanted and pass them to HandOver, which
 * updates counts, balloon and popup. Wants reads the trigger's enabled state, so disabling it also
 * leaves the loops nothing to sell. Init has to come first, because placing, loading and handing
 * over all read the customer.
 */
#include "world/customers/phone_orders/phone_order.h"

#include <ranges>

#include "engine/physics/collider.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage_object_lists.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/dining/table.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/stations/player_trigger.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/order.h"
#include "world/workers/worker.h"
#include "world/zones/area.h"

void PhoneOrder::Init(const Ref<Customer>& customer) {
    _customer = customer;
    UnInit();
}

void PhoneOrder::UnInit() {
    InActiveCollider();
    isWorkerSellEnter = false;
    _orderItems.Clear();
    _holdItems.Clear();
    order->UnInit();
}

int PhoneOrder::FoodPrice() const { return order->foodPrice; }

bool PhoneOrder::IsComplete(const FoodCounts& orderItems) {
    // True for an empty list as well, so HasAnyFoodOrder is false before an order has been placed.
    return std::ranges::all_of(orderItems, [](const auto& food) { return food.second < 1; });
}

void PhoneOrder::PlaceOrder() {
    PhoneOrders().Play();
    SetOrderItems(order->PlaceOrder(_customer->orderCustomerType, _customer->type, _customer->ZoneIndex()));
    OpenOrder();
    // Saved last, as the record takes its food counts and price from the order that was just
    // built.
    PhoneOrders().Save();
}

void PhoneOrder::SetOrderItems(const OrderedMap<ItemType, int>& orderItem) {
    // An order that is already filled in keeps its counts. Within a new one, the first entry of a
    // food type wins and later ones of that type are skipped.
    if (InitOrderItems()) return;
    for (const auto& [itemType, count] : orderItem) {
        const EFoodType foodType = Helper::GetEFoodType(itemType);
        if (_orderItems.ContainsKey(foodType)) continue;
        _orderItems.Add(foodType, count);
        _holdItems.Add(foodType, 0);
    }
}

void PhoneOrder::LoadPlaceOrderData(const CustomerData& record) {
    _orderItems = record.orderItems;
    _holdItems = record.holdItems;
    // Both counts are restored before this call, which is given them, and before SetHoldItem,
    // which walks the held ones.
    order->LoadPlaceOrderData(_orderItems, _holdItems, _customer->ZoneIndex());
    SetHoldItem();
    OpenOrder();
}

void PhoneOrder::SetHoldItem() {
    const Ref<Table> table = _customer->IsTableCustomer() ? _customer->targetTable : Ref<Table>();
    for (const auto& [foodType, held] : _holdItems) {
        const ItemType itemType = Helper::GetStageItemType(foodType);
        if (table && held > 0) {
            table->SetTray();
            table->SetFoodParent({{itemType, held}});
        }
        // The held count already includes these items, so they are added directly; going through
        // HandOver would count them a second time and lower what is still wanted.
        for (int i = 0; i < held; ++i)
            table ? table->AddItem(itemType) : _customer->TakeItem(Pools().PopFromPool<Item>(itemType));
    }
}

void PhoneOrder::OpenOrder() {
    if (const auto& counters = Game().Objects().zoneCounters.at(_customer->ZoneIndex()); !counters.empty())
        _itemTypes = counters.front()->itemTypes;
    Balloons().SetOrderBalloon(_customer->orderCustomerType, {}, transform->Position(), _customer->zone);
    // Comes last, so that counts and item types are in place before Wants can accept any food.
    collider->SetEnabled(true);
}

// A trigger that is disabled sends no exit, so the player's sale is ended here.
void PhoneOrder::InActiveCollider() {
    collider->SetEnabled(false);
    isPlayerSellEnter = false;
    PlayerTrigger::Stop(*this);
}

// A chef who walks on while a visit comes back to him may step up meanwhile: he is shown the order and served once the
// camera is back. One who walks past the caller with his thumb down hands over what he carries and keeps his walk: the
// order's popup waits until he lets go there.
void PhoneOrder::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other) || !Area::MayAnswer()) return;
    StopRoutine(SHOW_ROUTINE);
    StartRoutine(SHOW_ROUTINE, ShowOnceLetGo(false));
    PlayerTrigger::Restart(*this, TriggerEnter());
}

void PhoneOrder::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    StopRoutine(SHOW_ROUTINE);
    Hud().PhoneOrders().ClosePhoneOrderPopupUI();
    isPlayerSellEnter = false;
    PlayerTrigger::Stop(*this);
    CurPlayer().CarryAnimation();
    PhoneOrders().Save();
}

bool PhoneOrder::Wants(EFoodType foodType) const {
    // Null for a food that is not part of this order, which then counts as not wanted.
    const int* remaining = _orderItems.Find(foodType);
    return remaining && *remaining > 0 && collider->IsEnabled();
}

Ref<Item> PhoneOrder::TopWanted(const ItemList& stack, std::optional<EFoodType> only) const {
    // The end of the list is the top of the stack, so the search runs backwards.
    for (const Ref<Item>& item : stack | std::views::reverse) {
        const EFoodType foodType = Helper::GetEFoodType(item->itemType);
        // Without a given food, value_or compares the food type with itself and lets every food
        // through. The item must also be the very type listed for its food: with three listed
        // types, food type 4 is checked against entry 4 % 3 = 1.
        if (foodType == only.value_or(foodType) && Wants(foodType) &&
            item->itemType == _itemTypes.at(ToInt(foodType) % _itemTypes.size()))
            return item;
    }
    return {};
}

// What his step opens lets the next walk through, as a mat's screen does: one who lifted his thumb on the caller
// between two drags had the popup take the second, and stood under it until he closed it.
Routine PhoneOrder::ShowOnceLetGo(bool isFocusUp) {
    co_await WaitUntil([] { return Area::CanReact() && Area::HasLetGo(); });
    if (!isFocusUp) MatStep::Answered("a caller's order");
    Hud().PhoneOrders().OpenPhoneOrderPopupUI(isFocusUp);
}

Routine PhoneOrder::TriggerEnter() {
    while (isWorkerSellEnter) co_await NextFrame();
    // Goes on waiting frame by frame while he carries only unwanted food, and ends once his hands
    // are empty or the trigger stops it.
    while (CurPlayer().ItemCount() > 0) {
        if (const Ref<Item> item = TopWanted(CurPlayer().getItems)) {
            // Makes a worker's loops stop before their next item. It stays set between foods,
            // until the player leaves or the trigger is closed.
            isPlayerSellEnter = true;
            co_await FoodSell(Helper::GetEFoodType(item->itemType));
        } else {
            co_await NextFrame();
        }
    }
}

Routine PhoneOrder::FoodSell(EFoodType foodType) {
    const Ref<Player> player = Game().curPlayer;
    TransferPace pace(player->ItemCount(), PlayerTrigger::CarriedCount(Helper::GetStageItemType(foodType)));
    // Looked up afresh each round, since the stack and the order may both change while the routine
    // waits between two items.
    while (const Ref<Item> item = TopWanted(player->getItems, foodType)) {
        pace.Tick();
        player->RemoveItemReposition(item);
        Game().Objects().ItemCountInit();
        HandOver(item, foodType);
        // The chef stepped up with the food: the visit to the caller answers him as soon as his thumb is off, and
        // goes on if he walks away meanwhile.
        if (!Wants(foodType)) {
            // Reached when this food's count runs out, even if other foods are still wanted. The
            // visit has a routine name of its own because OnTriggerExit stops SHOW_ROUTINE only.
            StopRoutine(SHOW_ROUTINE);
            StartRoutine(VISIT_ROUTINE, ShowOnceLetGo(true));
        }
        co_await pace.Step();
    }
    player->CarryAnimation();
    co_await WaitForSeconds(pace.Interval());
}

Routine PhoneOrder::WorkerFoodSell(Ref<Worker> worker) {
    while (!isPlayerSellEnter) {
        const Ref<Item> item = TopWanted(worker->getItems);
        if (!item) break;
        // Sells one food until it runs out, then looks for the next wanted one from the top of the
        // stack.
        co_await FoodSell(Helper::GetEFoodType(item->itemType), worker);
    }
}

Routine PhoneOrder::FoodSell(EFoodType foodType, Ref<Worker> worker) {
    TransferPace pace(Transfer::Count(worker->getItems));
    while (!isPlayerSellEnter) {
        const Ref<Item> item = TopWanted(worker->getItems, foodType);
        if (!item) break;
        pace.Tick();
        std::erase(worker->getItems, item);
        worker->ItemReposition(0);
        HandOver(item, foodType);
        // A worker's sale opens the visit only when the whole order is filled, whereas the
        // player's does so after each food.
        if (!HasAnyFoodOrder()) Hud().PhoneOrders().OpenPhoneOrderPopupUI(true, true);
        co_await pace.Step();
    }
    co_await WaitForSeconds(pace.Interval());
}

void PhoneOrder::HandOver(const Ref<Item>& item, EFoodType foodType) {
    _customer->IsTableCustomer() && _customer->targetTable ? FoodToTable(item) : FoodToHands(item);
    // Moves one portion from wanted to held, so their sum stays the size of the order: 3 and 0,
    // then 2 and 1, down to 0 and 3. Both lookups need the food's key to exist, which Wants has
    // checked through TopWanted.
    --_orderItems.At(foodType);
    const int held = ++_holdItems.At(foodType);
    Balloons().RefreshSpecialOrder(foodType, held, _customer->zone);
    PhoneOrders().RefreshUI(foodType, held);
    AnalyticsForStageData::AddSellFoodCount(item->itemType);
}

void PhoneOrder::FoodToTable(const Ref<Item>& item) {
    Table& table = *_customer->targetTable;
    table.SetTray();
    // Only the first item of a type sets up a place for it on the table; later ones join it there.
    if (!table.getItems.ContainsKey(item->itemType)) table.SetFoodParent({{item->itemType, 1}});
    table.Serve(item);
}

void PhoneOrder::FoodToHands(const Ref<Item>& item) {
    item->transform->SetRotation(Euler(Vec::ZERO));
    // Aims at the average stack height: food 1.2 high in an order of two kinds gives 0.6 above the
    // parent. The kind count is at least 1 here, since HandOver has just updated an entry.
    const float height = Transfer::HeightOf(_customer->getItems) / static_cast<float>(MenuKindCount());
    Transfer::Throw(*item, _customer->itemParent->Position() + Vec::UP * height,
                    {_customer, [customer = _customer](Ref<Item> landed) { customer->TakeItem(landed); }});
}
