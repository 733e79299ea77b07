/*
 * Decides when and where customers appear. SpawnStart launches one routine per line, which enables
 * the line once its station is open; from then on Update checks each line for room, then its
 * countdown, then draws for a VIP. The spawn methods take a customer from the pool, register it
 * with its station and only then call WaveStart, which needs that station to find a place.
 * ChooseCounter relies on the isCustomerMax flags that UpdateCounterLine refreshes in the same
 * frame.
 */
#include "world/customers/customer_spawner.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/feature_buttons.h"
#include "game/session/one_time_flags.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "services/ads/ad_gate_keeper.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/lists.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/trouble_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_manager.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/upgrades/upgrade_object_view.h"

namespace {

constexpr float POLL_SECONDS = 0.25f;
constexpr float TWO_ZONE_TIME_FACTOR = 0.5f;
constexpr Vec3 TUTORIAL_CUSTOMER_OFFSET{0, 0, 10};
constexpr NavAreaMask DINER_AREAS = AreaMask(NavArea::Walkable);
// Kiosk and take-out customers may also cross Area1, which is closed to those of the counters.
constexpr NavAreaMask PASSER_BY_AREAS = DINER_AREAS | AreaMask(NavArea::Area1);

template <class Station>
bool IsOpen(const Ref<Station>& station) {
    return station && station->gameObject->ActiveInHierarchy();
}

bool IsAnyFirstZoneCounterOpen() { return std::ranges::any_of(Game().Objects().zoneCounters[0], IsOpen<Counter>); }
bool IsKioskOpen() { return IsOpen(Game().Objects().kiosk); }
bool IsTakeOutTableOpen() { return IsOpen(Game().Objects().takeOutTable); }

// An open first counter in the second zone halves the time, so 8 seconds become 4. IsDue applies
// this to all three lines.
float SpawnTime(float stageTime) {
    const std::vector<Ref<Counter>>& secondZone = Game().Objects().zoneCounters[1];
    return !secondZone.empty() && IsOpen(secondZone.front()) ? stageTime * TWO_ZONE_TIME_FACTOR : stageTime;
}

// A caller keeps its spot, so the places that have emptied ahead of it are no use to newcomers.
int PlacesTaken(const Counter& counter, int zone) {
    // The places between the caller's recorded index and its present one count as taken. With 5 in
    // the list and a caller who was at index 3 and is now at 1, the result is 5 + 2 = 7. A caller
    // who is not in this counter's list adds nothing.
    const TroubleManager& troubles = *Singletons::troubleManager();
    const int caller = troubles.zoneHasWaitCounterTrouble[zone]
                           ? Lists::IndexOf(counter.customerList, troubles.zoneWaitCounterTroubleCustomer[zone])
                           : Customer::NONE;
    return Lists::Count(counter.customerList) + (caller < 0 ? 0 : troubles.zoneWaitCounterTroubleIndex[zone] - caller);
}

// The list for the wanted kind must not be empty; DrawVip makes sure of that before it grants a
// VIP.
Ref<Customer> TakeCustomer(bool isVip, const Vec3& position) {
    const Stage& stage = *Game().curStage;
    const PoolKey kind =
        isVip ? PoolKey(Random::Pick(stage.customerVIPType)) : PoolKey(Random::Pick(stage.customerType));
    return Pools().PopFromPool<Customer>(kind, position);
}

void IntroduceVip(const Customer& vip) {
    if (OneTimeFlags::VIPCustomerGuide.IsSet()) return;
    // This returns before the flag is set, so a later VIP can still be introduced.
    if (const Ref<UpgradeObjectView>& view = Hud().upgradeObjectView; view && view->IsActiveAnyone()) return;
    OneTimeFlags::VIPCustomerGuide.Set();
    // The flag is used up on every stage, but the camera moves on stage 0 only.
    if (Game().StageId() == 0) GameCamera().FocusByItself(vip.transform);
}

// The mask is set for each visit, because the same pooled kinds serve lines with different areas.
// Call it after the station is assigned, as WaveStart looks for the place in its line.
void SendIn(Customer& customer, NavAreaMask areas) {
    customer.navAgent->areaMask = areas;
    customer.movement->WaveStart();
    if (customer.type == ECustomerType::VIP) IntroduceVip(customer);
}

}  // namespace

// A true result also restarts the countdown, so ask only when a customer can really be spawned.
// While a line is full nobody asks and its countdown stands still. At STOPPED it remains infinite
// and is never due.
bool CustomerSpawner::SpawnLine::IsDue(float spawnTime) {
    const bool isDue = countdownTimer <= 0;
    countdownTimer = isDue ? SpawnTime(spawnTime) : std::max(countdownTimer - Time::Delta(), 0.f);
    return isDue;
}

bool CustomerSpawner::SpawnLine::DrawVip() {
    if (!Game().Buttons().CheckVIPCustomerTime()) return false;
    const Stage& stage = *Game().curStage;
    // A rate of 5 beats the draws 0 to 4, and a rate of 0 beats none. The ad check comes last, so
    // it is made only for a draw that has won.
    if (!stage.customerVIPType.empty() && vipRate > static_cast<float>(Random::Range(0, 100)) &&
        Game().AdGates().CheckInterstitialTime()) {
        vipRate = 0;
        return true;
    }
    // With a stage rate of 5, the full chance is back after five normal customers.
    if (vipRate < stage.customerVIPRate) vipRate = std::min(vipRate + 1, stage.customerVIPRate);
    return false;
}

void CustomerSpawner::Awake() { Singletons::customerSpawner() = this; }

void CustomerSpawner::SpawnStart() {
    for (SpawnLine* line : {&_counter, &_kiosk, &_takeOutTable}) {
        // The first customer is due as soon as the line is enabled. A countdown that is already
        // running is kept.
        if (line->countdownTimer == STOPPED) line->countdownTimer = 0;
        line->vipRate = Game().curStage->customerVIPRate;
    }
    StartRoutine(EnableWhenOpen(&_counter, IsAnyFirstZoneCounterOpen, POLL_SECONDS));
    StartRoutine(EnableWhenOpen(&_kiosk, IsKioskOpen, 0));
    StartRoutine(EnableWhenOpen(&_takeOutTable, IsTakeOutTableOpen, 0));
}

void CustomerSpawner::SpawnStop() {
    // The routines go first, so that none of them can enable a line after the reset.
    StopAllRoutines();
    _counter = _kiosk = _takeOutTable = {};
    isSpawnTablePhoneOrder = isSpawnDeliveryPhoneOrder = false;
}

// Waits for the opening only once. A later closing does not clear spawnEnable, which is why the
// update methods test the station again.
Routine CustomerSpawner::EnableWhenOpen(SpawnLine* line, bool (*isOpen)(), float delay) {
    co_await WaitForEndOfFrame();
    while (!isOpen()) co_await WaitForSeconds(POLL_SECONDS);
    if (delay > 0) co_await WaitForSeconds(delay);
    line->spawnEnable = true;
}

void CustomerSpawner::Update() {
    if (_counter.spawnEnable) UpdateCounterLine();
    if (_kiosk.spawnEnable) UpdateKioskLine();
    if (_takeOutTable.spawnEnable) UpdateTakeOutTableLine();
}

void CustomerSpawner::UpdateCounterLine() {
    const Stage& stage = *Game().curStage;
    // Every counter gets its flag refreshed, even after one with room is found, because
    // ChooseCounter reads them all.
    bool hasRoom = false;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const Ref<Counter>& counter : Game().Objects().zoneCounters[zone]) {
            if (!counter) continue;
            counter->isCustomerMax = !IsOpen(counter) || PlacesTaken(*counter, zone) >= stage.maxCustomerCount;
            hasRoom |= !counter->isCustomerMax;
        }
    }

    // A delivery order needs neither room in a line nor the countdown.
    if (std::exchange(isSpawnDeliveryPhoneOrder, false)) SpawnPhoneOrderCustomer(OrderCustomerType::DeliveryCustomer);
    // A table order comes in even when all counters are full, but it waits for the countdown and
    // takes the turn of an ordinary customer. IsDue stands last because it restarts the countdown.
    if (!(hasRoom || isSpawnTablePhoneOrder) || !_counter.IsDue(stage.customerSpawnTime)) return;
    if (std::exchange(isSpawnTablePhoneOrder, false))
        SpawnPhoneOrderCustomer(OrderCustomerType::TableCustomer);
    else
        SpawnCustomer(_counter.DrawVip());
}

void CustomerSpawner::UpdateKioskLine() {
    if (!IsKioskOpen()) return;
    const Stage& stage = *Game().curStage;
    Kiosk& kiosk = *Game().Objects().kiosk;
    for (int line = 0; line < Kiosk::LINE_COUNT; ++line)
        kiosk.isKioskCustomerMax[line] = Lists::Count(kiosk.customerList[line]) >= stage.maxKioskCustomerCount;
    // All lines share one maximum, so if any has room, the shortest one that SpawnKioskCustomer
    // picks has room too.
    if (std::ranges::all_of(kiosk.isKioskCustomerMax, std::identity())) return;
    if (_kiosk.IsDue(stage.kioskCustomerSpawnTime)) SpawnKioskCustomer(_kiosk.DrawVip());
}

void CustomerSpawner::UpdateTakeOutTableLine() {
    if (!IsTakeOutTableOpen()) return;
    const Stage& stage = *Game().curStage;
    if (Lists::Count(Game().Objects().takeOutTable->customerList) >= stage.maxTakeOutTableCustomerCount) return;
    if (_takeOutTable.IsDue(stage.takeOutTableCustomerSpawnTime)) SpawnTakeOutTableCustomer(_takeOutTable.DrawVip());
}

// Takes the open counter with the shortest line. On a tie the earlier one wins: lengths 3, 2, 2
// give the second. The result holds no counter if none qualifies, so callers must test it.
CustomerSpawner::CounterChoice CustomerSpawner::ChooseCounter(bool evenIfFull) {
    CounterChoice best;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const Ref<Counter>& counter : Game().Objects().zoneCounters[zone]) {
            if (!IsOpen(counter) || (counter->isCustomerMax && !evenIfFull)) continue;
            if (!best.counter || counter->customerList.size() < best.counter->customerList.size())
                best = {counter, zone};
        }
    }
    return best;
}

// The very first customer appears close to the counter, so that a new player does not have to wait.
void CustomerSpawner::SpawnTutorialCustomer() {
    const auto [counter, zone] = ChooseCounter(false);
    // The last segment needs two points to exist.
    if (!counter || counter->customerPath.size() < 2) return;
    const int lastSegment = Lists::Count(counter->customerPath) - 2;
    const Ref<Customer> customer =
        TakeCustomer(false, counter->customerPath[lastSegment]->Position() + TUTORIAL_CUSTOMER_OFFSET);
    customer->Spawn(counter, zone, false);
    // This must come before SendIn: WaveStart aims at the waypoint after wavepointIndex and would
    // otherwise send the customer to the start of the path.
    customer->wavepointIndex = lastSegment;
    SendIn(*customer, DINER_AREAS);
}

void CustomerSpawner::SpawnCustomer(bool isVip) {
    // A VIP leaves the guide step alone. The tutorial customer comes in addition to the ordinary
    // one, for whom a counter is chosen afresh.
    if (!isVip && Guides().Complete(GuideStep::Wait_Customer)) SpawnTutorialCustomer();
    const auto [counter, zone] = ChooseCounter(false);
    if (!counter) return;
    const Ref<Customer> customer = TakeCustomer(isVip, counter->customerPath.at(0)->Position());
    customer->Spawn(counter, zone, isVip);
    SendIn(*customer, DINER_AREAS);
}

void CustomerSpawner::SpawnKioskCustomer(bool isVip) {
    const Kiosk& kiosk = *Game().Objects().kiosk;
    // Of equally short lines the first is taken, and its position in the array is the line number.
    const auto shortest = std::ranges::min_element(kiosk.customerList, {}, std::ranges::size);
    const int line = static_cast<int>(shortest - kiosk.customerList.begin());
    const Ref<Customer> customer = TakeCustomer(isVip, kiosk.customerPath[line].path.at(0)->Position());
    customer->SpawnKiosk(line, isVip);
    SendIn(*customer, PASSER_BY_AREAS);
}

void CustomerSpawner::SpawnTakeOutTableCustomer(bool isVip) {
    const Ref<Customer> customer = TakeCustomer(isVip, Game().Objects().takeOutTable->customerPath.at(0)->Position());
    customer->SpawnTakeOutTable(isVip);
    SendIn(*customer, PASSER_BY_AREAS);
}

// A table customer is handed to the counter like any other, full or not. A delivery customer takes
// only the zone from it.
void CustomerSpawner::SpawnPhoneOrderCustomer(OrderCustomerType type) {
    const auto [counter, zone] = ChooseCounter(true);
    if (!counter) return;
    const auto customer = Pools().PopFromPool<PhoneOrderCustomer>(type, counter->customerPath.at(0)->Position());
    if (type == OrderCustomerType::TableCustomer)
        customer->Spawn(counter, zone, false);
    else
        customer->zone = static_cast<Zone>(zone);
    // The manager knows its customer before the walk begins.
    Singletons::phoneOrderManager()->customer = customer;
    customer->movement->WaveStart();
}

// Other types are ignored. No walk is started here.
void CustomerSpawner::SpawnPhoneOrderCustomerForLoadTempData(OrderCustomerType type) {
    if (type == OrderCustomerType::TableCustomer || type == OrderCustomerType::DeliveryCustomer)
        Singletons::phoneOrderManager()->customer = Pools().PopFromPool<PhoneOrderCustomer>(type, Vec::ZERO);
}
