#pragma once

#include "world/stations/service/self_service_station.h"

struct KioskPath {
    QueuePath path;
};

// Two lines of customers order at its screens and are served from its stock, with nobody at the till.
class Kiosk : public SelfServiceStation {
public:
    static constexpr int LINE_COUNT = 2;

    std::array<KioskPath, LINE_COUNT> customerPath;
    // Customers join and leave them themselves.
    std::array<CustomerLine, LINE_COUNT> customerList;
    // Kept by the customer spawner.
    std::array<bool, LINE_COUNT> isKioskCustomerMax{};

    Kiosk();

    void Awake() override;
    void OnEnable() override;

    // Restores the stock of the food at this index of `itemTypes`.
    void SetItemCount(int index, int count) { RestoreStack(index, count); }
    using FoodStore::SetItemCount;
    // See QueueTarget.
    std::optional<Vec3> GetTargetPos(int line, int customerIndex, int wavepointIndex) const;

protected:
    int FoodCountFor(int /*position*/) const override { return foodCount == 0 ? 1 : 2; }
    void OnFoodRefused(EFoodType type) override;

private:
    Routine WorkerSell(int line);
    void OnItemLanded(int line, const Ref<Customer>& customer, const FoodOrder& rest);
};
