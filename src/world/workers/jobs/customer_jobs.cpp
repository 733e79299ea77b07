/*
 * Has workers deal with customers who need attention: those in trouble at the counter or asleep at
 * a table, and those of phone orders. A TroubleJob finds its customer through FacilityJob's search
 * and fills a gauge over time, then waits for the trouble to end. A PhoneOrderJob is given its
 * customer beforehand, only claims the slot, and lets the order's own routine do the selling. Each
 * class serves two jobs, which differ in the worker's target field.
 */
#include "ui/hud/world/object_gauge.h"
#include "world/customers/phone_orders/phone_order.h"
#include "world/customers/phone_orders/phone_order_customer.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/trouble_manager.h"
#include "world/workers/jobs/facility_job.h"

namespace {

// Stands by a customer in trouble until its gauge has filled, as the player would.
class TroubleJob final : public FacilityJob<Customer> {
public:
    constexpr TroubleJob(Ref<Customer> Worker::* target, Trouble trouble)
        : FacilityJob({target, &Customer::troubleCheckWorker}), _trouble(trouble) {}

private:
    Candidates Facilities() const override {
        const TroubleManager& troubles = *Singletons::troubleManager();
        return {_trouble == Trouble::Call ? troubles.zoneWaitCounterTroubleCustomer
                                          : troubles.zoneTableSleepTroubleCustomer};
    }

    bool HasWork(const Customer& customer, const Worker&) const override {
        return customer.isTrouble && !customer.isTroublePlayerEnter;
    }
    bool IsWorthTheTrip(const Worker& worker) const override { return Target(worker)->isTrouble; }
    // A player already standing there stops a worker from beginning, though not from coming over.
    bool MayBegin(const Worker& worker) const override { return !Target(worker)->isTroublePlayerEnter; }
    bool MayGoOn(const Worker& worker) const override { return Target(worker)->isTrouble; }

    Routine Work(Ref<Worker> worker) const override {
        const Ref<Customer> customer = Target(*worker);
        const float needed = Singletons::troubleManager()->troublePlayerCheckTime;
        // With 2 s needed, the gauge is a quarter full at 0.5 s. A need of zero skips the loop, so
        // nothing is divided by it.
        for (float timer = 0; timer < needed; timer += Time::Delta()) {
            if (const Ref<ObjectGauge>& gauge = customer->GaugeOf(_trouble))
                gauge->SetGaugeValue(timer / needed * ObjectGauge::FULL_CIRCLE);
            co_await NextFrame();
        }
        _trouble == Trouble::Call ? customer->WaitCounterTroubleEnd(true) : customer->TableSleepTroubleEnd(true);
        // The trouble may outlast the call that ends it, and the customer may be gone by then, so
        // the reference is tested before it is read.
        co_await WaitWhile([customer] { return customer && customer->isTrouble; });
    }

    Trouble _trouble;
};

// Hands food to the phone order's customer that the worker's target already names; no worker picks one by itself.
class PhoneOrderJob final : public FacilityJob<PhoneOrderCustomer> {
public:
    explicit constexpr PhoneOrderJob(Ref<PhoneOrderCustomer> Worker::* target)
        : FacilityJob({target, &PhoneOrderCustomer::phoneOrderCheckWorker}), _target(target) {}

    void Exit(Worker& worker) const override {
        Job::Exit(worker);
        // Idle reads prevState: while it is set, a worker without work waits a moment instead of
        // dozing off.
        worker.prevState = this;
    }

    void Release(Worker& worker) const override {
        if (IsHeldBy(worker)) {
            // The hand-over runs on the order and not on the worker, so it has to be stopped by
            // name. Both lines need the target, which the base Release empties.
            Target(worker)->phoneOrder->StopRoutine(HAND_OVER);
            Target(worker)->phoneOrder->isWorkerSellEnter = false;
        }
        FacilityJob::Release(worker);
    }

private:
    static constexpr std::string_view HAND_OVER = "WorkerFoodSell";

    bool Find(Worker& worker) const override {
        const Ref<PhoneOrderCustomer> customer = Target(worker);
        if (customer && HasWork(*customer, worker)) {
            // The target was named from outside, so only the other half of the reservation is made
            // here.
            customer->phoneOrderCheckWorker = worker;
            return true;
        }
        // Another worker holds the customer, or there is none, so the stale target is dropped and
        // not left to look like a claim.
        worker.*_target = {};
        return false;
    }

    Candidates Facilities() const override { return {}; }
    bool HasWork(const PhoneOrderCustomer& customer, const Worker& worker) const override {
        // A worker who already holds the slot may claim it again.
        return !customer.phoneOrderCheckWorker || customer.phoneOrderCheckWorker == &worker;
    }
    bool IsWorthTheTrip(const Worker&) const override {
        return static_cast<bool>(Singletons::phoneOrderManager()->customer);
    }

    Routine Work(Ref<Worker> worker) const override {
        const Ref<PhoneOrder> order = Target(*worker)->phoneOrder;
        if (order->isPlayerSellEnter || !order->gameObject->ActiveInHierarchy()) co_return;
        // Release clears the flag, so it is lowered after a finished hand-over as well as a broken
        // one.
        order->isWorkerSellEnter = true;
        co_await order->StartRoutine(HAND_OVER, order->WorkerFoodSell(worker));
    }

    // Kept beside the base's slot, which is private, because Find has to write to the target.
    Ref<PhoneOrderCustomer> Worker::* _target;
};

// Both kinds of trouble share the customer's one slot, so a single worker at a time sees to a
// customer.
constexpr TroubleJob CALLER(&Worker::targetCallCustomer, Trouble::Call);
constexpr TroubleJob SLEEPER(&Worker::targetSleepCustomer, Trouble::Sleep);
constexpr PhoneOrderJob COURIER(&Worker::targetDeliveryCustomer);
constexpr PhoneOrderJob STREAMER(&Worker::targetTableCustomer);

}  // namespace

const Job& Worker_State::ResolveCallCustomer = CALLER;
const Job& Worker_State::ResolveSleepCustomer = SLEEPER;
const Job& Worker_State::DeliveryCustomerSell = COURIER;
const Job& Worker_State::TableCustomerSell = STREAMER;
