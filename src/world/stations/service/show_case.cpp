/*
 * Sells a single stack to the front customer while the player stands in the trigger. One run of
 * FoodSell serves one customer, and the landing of the last item starts the payment, which starts
 * the next run if the player is still there.
 */
#include "world/stations/service/show_case.h"

#include "framework/gameplay/object_pool_manager.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/customer.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/stations/player_trigger.h"

void ShowCase::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    isPlayerEnter = true;
    RestartSelling();
}

void ShowCase::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    isPlayerEnter = false;
    PlayerTrigger::Stop(*this);
}

void ShowCase::SetItemCount(int count) {
    for (int i = 0; i < count; ++i) {
        getItems.push_back(Pools().PopFromPool<Item>(itemType));
        Transfer::Hang(*getItems.back(), itemParent);
    }
    ItemReposition();
}

void ShowCase::ItemReposition() {
    Transfer::DropMissing(getItems);
    for (int i = 0; i < Transfer::Count(getItems); ++i) Transfer::Lay(getItems, i);
}

void ShowCase::RestartSelling() { PlayerTrigger::Restart(*this, FoodSell()); }

Routine ShowCase::FoodSell() {
    // Filling the stock does not start a sale, so after this the player has to enter again.
    if (getItems.empty()) co_return;
    co_await WaitUntil([this] {
        return Sale::OrderingCustomer(customerList) && Balloons().IsActiveCustomerOrderBalloon(Zone::Zone_1);
    });
    Guides().Complete(GuideStep::Sell_Coffee);
    // The wait has just found an ordering customer at the front, so the line is not empty here.
    Sale sale(customerList.front(), Sale::LandingOf<&ShowCase::OnItemLanded>(this));
    TransferPace pace(customerList.front()->GetAllFoodOrderCount());
    while (!getItems.empty() && getItems.back() && sale.Wants(getItems.back()->itemType)) {
        pace.Tick();
        sale.HandOver(getItems);
        co_await pace.Step();
    }
}

void ShowCase::OnItemLanded(Ref<Customer> customer, const FoodOrder& rest) {
    // An order of three lands with 2, 1 and 0 left; only the landing with 0 leads to the payment.
    if (rest.Count() > 0)
        Balloons().SetCustomerOrderText(Balloons().SetBalloonText(rest, false), customer->zone);
    else if (IsActiveAndEnabled())
        StartRoutine("GetFoodPrice", GetFoodPrice(customer));
}

Routine ShowCase::GetFoodPrice(Ref<Customer> customer) {
    Balloons().InActiveCustomerOrder(Zone::Zone_1, false);
    // The balloon is taken down first, so the new run waits for the next guest's.
    if (isPlayerEnter) RestartSelling();
    Sale::Charge(customer, *moneyArea);
    co_await Sale::Release(customer);
    customer->CheckChair();
}
