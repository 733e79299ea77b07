#pragma once

#include <array>
#include <limits>

#include "framework/lifetime/mono_singleton.h"
#include "world/customers/customer_types.h"

class Counter;
class Customer;

// Brings customers in: to the counters, the kiosk and the take-out table, each on its own countdown.
class CustomerSpawner : public MonoSingleton<CustomerSpawner> {
public:
    // Between two customers in a line.
    float customerSize = 1.2f;
    // Requests of the phone orders, cleared when the customer comes.
    bool isSpawnTablePhoneOrder = false, isSpawnDeliveryPhoneOrder = false;

    void Awake() override;
    void Update() override;

    void SpawnStart();
    void SpawnStop();
    // The customer stands at the origin until its LoadTempData places it.
    void SpawnPhoneOrderCustomerForLoadTempData(OrderCustomerType type);

private:
    static constexpr float STOPPED = std::numeric_limits<float>::infinity();

    struct SpawnLine {
        float countdownTimer = STOPPED;
        // In percent. It drops to 0 with a VIP and climbs back by one with each normal customer.
        float vipRate = 0;
        bool spawnEnable = false;

        bool IsDue(float spawnTime);
        bool DrawVip();
    };

    struct CounterChoice {
        Ref<Counter> counter;
        int zone = 0;
    };

    Routine EnableWhenOpen(SpawnLine* line, bool (*isOpen)(), float delay);
    void UpdateCounterLine();
    void UpdateKioskLine();
    void UpdateTakeOutTableLine();

    static CounterChoice ChooseCounter(bool evenIfFull);
    static void SpawnTutorialCustomer();
    static void SpawnCustomer(bool isVip);
    static void SpawnKioskCustomer(bool isVip);
    static void SpawnTakeOutTableCustomer(bool isVip);
    static void SpawnPhoneOrderCustomer(OrderCustomerType type);

    SpawnLine _counter, _kiosk, _takeOutTable;
};
