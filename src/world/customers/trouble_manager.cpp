/*
 * Times two kinds of trouble per zone and rolls for them when asked. Update advances the timers,
 * and a running trouble stops the timers of its own kind in every zone. A roll starts the trouble,
 * puts it off by lowering the timer, or drops it by resetting the zone. Both rolls check the flags
 * of both kinds, which keeps the two from overlapping.
 */
#include "world/customers/trouble_manager.h"

#include "game/singletons.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/stations/service/counter.h"

namespace {

// How long a due trouble is put off when it does not fit in.
constexpr float POSTPONEMENT = 60;

bool HasOpenCounter(int zone) {
    const std::vector<Ref<Counter>>& counters = Game().Objects().zoneCounters.at(zone);
    return !counters.empty() && counters.front() && counters.front()->gameObject->ActiveInHierarchy();
}

bool HasTables(int zone) { return Game().Objects().zoneActiveTableCount.at(zone) > 0; }

// A zone that is not open yet only works off its late start, and only while the first zone is open.
void Count(TroubleManager::ByZone<float>& timers, bool (*isOpen)(int)) {
    for (int zone = 0; zone < ZONE_COUNT; ++zone)
        if (isOpen(zone) || (timers[zone] < 0 && isOpen(0))) timers[zone] += Time::Delta();
}

}  // namespace

void TroubleManager::Awake() {
    Singletons::troubleManager() = this;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        // Zones other than 0 start half a period behind: with the default 360 seconds the call
        // timer begins at -180, so it needs 540 seconds of counting.
        const float lateStart = zone == 0 ? 0 : -0.5f;
        WaitCounterTroubleInit(zone, lateStart * waitCounterTroubleTime);
        TableSleepTroubleInit(zone, lateStart * tableSleepTroubleTime);
    }
}

void TroubleManager::Update() {
    if (!_isAppear) {
        // Runs on each update while switched off, so the late starts from Awake last only if
        // troubles are switched on before the first one.
        zoneWaitCounterTroubleTimer = zoneTableSleepTroubleTimer = {};
        return;
    }
    if (!hasWaitCounterTrouble) Count(zoneWaitCounterTroubleTimer, HasOpenCounter);
    if (!hasTableSleepTrouble) Count(zoneTableSleepTroubleTimer, HasTables);
}

void TroubleManager::AppearTrouble(bool isLoadReward) {
    _isAppear = true;
    if (isLoadReward) return;
    zoneWaitCounterTroubleTimer.fill(waitCounterTroubleTime);
    zoneTableSleepTroubleTimer.fill(tableSleepTroubleTime);
}

void TroubleManager::WaitCounterTroubleInit(int zoneIndex, float offset) {
    // The shared flag goes with the zone's own, so a reset of one zone lets the timers of all
    // zones run again.
    hasWaitCounterTrouble = zoneHasWaitCounterTrouble.at(zoneIndex) = false;
    // The upper end is excluded: the range 2 to 4 gives indices 1 to 3, so the head of the line is
    // not drawn.
    zoneWaitCounterTroubleCheckIndex[zoneIndex] =
        Random::Range(waitCounterTroubleRange.x - 1, waitCounterTroubleRange.y);
    zoneWaitCounterTroubleTimer[zoneIndex] = offset;
    zoneWaitCounterTroubleIndex[zoneIndex] = 0;
    zoneWaitCounterTroubleCustomer[zoneIndex] = {};
}

void TroubleManager::TableSleepTroubleInit(int zoneIndex, float offset) {
    hasTableSleepTrouble = zoneHasTableSleepTrouble.at(zoneIndex) = false;
    zoneTableSleepTroubleTimer[zoneIndex] = offset;
    zoneTableSleepTroubleCustomer[zoneIndex] = {};
}

// Unlike RollSleep, this does not compare the timer, so it must be called only once a call is due.
bool TroubleManager::RollCall(int zoneIndex, Customer& customer) {
    if (hasWaitCounterTrouble) return false;
    if (hasTableSleepTrouble) {
        zoneWaitCounterTroubleTimer.at(zoneIndex) -= POSTPONEMENT;
        return false;
    }
    // The draw is 0 to 99, so a rate of 50 lets 0 to 49 through. A miss costs the zone a full new
    // wait.
    if (customer.isTrouble || Random::Range(0, 100) >= waitCounterTroubleRate) {
        WaitCounterTroubleInit(zoneIndex, 0);
        return false;
    }
    hasWaitCounterTrouble = zoneHasWaitCounterTrouble.at(zoneIndex) = true;
    zoneWaitCounterTroubleCustomer[zoneIndex] = customer;
    return true;
}

Ref<Customer> TroubleManager::RollSleep(int zoneIndex, Table& table) {
    float& timer = zoneTableSleepTroubleTimer.at(zoneIndex);
    if (table.customerList.empty() || table.isGround || Game().IsEventStage()) return {};
    if (hasTableSleepTrouble || timer < tableSleepTroubleTime) return {};
    if (hasWaitCounterTrouble || table.HasGuest(ECustomerType::Table)) {
        // A timer at 480 drops to 420 and is due again after a minute of counting.
        timer -= POSTPONEMENT;
        return {};
    }
    if (Random::Range(0, 100) >= tableSleepTroubleRate || table.customerSleep) {
        TableSleepTroubleInit(zoneIndex, 0);
        return {};
    }
    table.customerSleep = hasTableSleepTrouble = zoneHasTableSleepTrouble[zoneIndex] = true;
    // The check for an empty list at the top guarantees that there is someone to pick.
    return zoneTableSleepTroubleCustomer[zoneIndex] = Random::Pick(table.customerList);
}
