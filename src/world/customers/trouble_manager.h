#pragma once

#include <array>

#include "framework/lifetime/mono_singleton.h"
#include "statics/vocabulary/zone.h"

class Customer;
class Table;

// Decides when a customer holds up a line with a phone call or falls asleep at a table. One trouble runs at a time.
class TroubleManager : public MonoSingleton<TroubleManager> {
public:
    template <class T>
    using ByZone = std::array<T, ZONE_COUNT>;

    // Times are in seconds and rates in percent.
    float troublePlayerCheckDistance = 1.5f, troublePlayerCheckTime = 2, troubleAutoEndTime = 60;
    // The places in the line, counted from 1, among which the next caller is drawn.
    glm::ivec2 waitCounterTroubleRange{2, 4};
    int waitCounterTroubleRate = 50, tableSleepTroubleRate = 50;
    float waitCounterTroubleTime = 360, tableSleepTroubleTime = 480;

    // The line index of the next caller, and that of the present one when its call began.
    ByZone<int> zoneWaitCounterTroubleCheckIndex{}, zoneWaitCounterTroubleIndex{};
    ByZone<float> zoneWaitCounterTroubleTimer{}, zoneTableSleepTroubleTimer{};
    ByZone<bool> zoneHasWaitCounterTrouble{}, zoneHasTableSleepTrouble{};
    ByZone<Ref<Customer>> zoneWaitCounterTroubleCustomer, zoneTableSleepTroubleCustomer;
    bool hasWaitCounterTrouble = false, hasTableSleepTrouble = false;

    void Awake() override;
    void Update() override;

    // A newly earned unlock makes both troubles due at once.
    void AppearTrouble(bool isLoadReward);
    void DisAppearTrouble() { _isAppear = false; }
    void WaitCounterTroubleInit(int zoneIndex, float offset);
    void TableSleepTroubleInit(int zoneIndex, float offset);

    // A due call happens, is put off or is dropped. True when the customer is now the zone's caller.
    bool RollCall(int zoneIndex, Customer& customer);
    // The same at the end of a meal. Gives the sleeper, if any.
    Ref<Customer> RollSleep(int zoneIndex, Table& table);

private:
    bool _isAppear = false;
};
