/*
 * Sells from one shared stock to two lines of customers, with a WorkerSell routine for each line.
 * A routine waits until its front customer can be served, then throws items one by one through a
 * Sale. Each landing comes back to OnItemLanded, which updates the balloon or, after the last
 * item, starts the payment.
 */
#include "world/stations/service/kiosk.h"

#include "engine/core/format.h"
#include "framework/log/debug_logger.h"
#include "game/singletons.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/customer.h"
#include "world/customers/customer_spawner.h"
#include "world/player/items/money_area.h"

namespace {

constexpr float ORDER_SECONDS = 5;

}  // namespace

Kiosk::Kiosk() : SelfServiceStation(ORDER_SECONDS) {}

void Kiosk::Awake() { moneyArea->transactionSystemName = "Kiosk"; }

void Kiosk::OnEnable() {
    SelfServiceStation::OnEnable();
    for (int line = 0; line < LINE_COUNT; ++line) StartRoutine("WorkerSell", WorkerSell(line));
}

std::optional<Vec3> Kiosk::GetTargetPos(int line, int customerIndex, int wavepointIndex) const {
    return QueueTarget(customerPath.at(line).path, Singletons::customerSpawner()->customerSize, customerIndex,
                       wavepointIndex);
}

// A passing player may well carry a food that the kiosk does not sell, so this is no error.
void Kiosk::OnFoodRefused(EFoodType type) { DebugLogger::Log(Format("{0} isn't exist in GetFoodList", type)); }

Routine Kiosk::WorkerSell(int line) {
    const auto canServe = [this, line] {
        const Ref<Customer> customer = Sale::OrderingCustomer(customerList[line]);
        // The balloon appears only once the customer has finished typing, so nothing is handed
        // over before that.
        return customer && Balloons().IsActiveKioskOrderBalloon(line) && Sale::HasStockFor(*this, *customer);
    };
    const auto landed = [this, line](Ref<Customer> customer, const FoodOrder& rest) {
        OnItemLanded(line, customer, rest);
    };
    while (true) {
        co_await WaitUntil(canServe);
        Sale sale(customerList[line].front(), {this, landed});
        // The stock is asked again for each item, as the other line may have emptied it during the
        // pause. If it runs out, the loop ends, and a new Sale goes on with the rest of the order
        // later.
        for (EFoodType food; (food = sale.NextFood(*this)) != EFoodType::None;) {
            sale.HandOver(*this, food, Sale::STAFF_YAW);
            // No pause follows the last item, and IsOpen also guards Pause against a customer who
            // is gone.
            if (sale.IsOpen()) co_await WaitForSeconds(sale.Pause(sellTimer));
        }
    }
}

void Kiosk::OnItemLanded(int line, const Ref<Customer>& customer, const FoodOrder& rest) {
    if (rest.Count() > 0) return Balloons().SetKioskCustomerOrderText(Balloons().SetBalloonText(rest, false), line);
    // Items can land after the kiosk was disabled, and then no payment routine is started.
    if (!IsActiveAndEnabled()) return;
    Balloons().InActiveKioskOrder(line);
    StartRoutine("GetFoodPrice", GetFoodPrice(customer, &customerList[line]));
}
