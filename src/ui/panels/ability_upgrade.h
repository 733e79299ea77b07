#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "services/ads/ad_placements.h"
#include "services/analytics/analytics_vocabulary.h"
#include "statics/vocabulary/cost.h"
#include "statics/vocabulary/zone.h"

// All that the panels can raise. The player's plain levels belong to one main stage. The "total" ones are shared by the
// main stages, and each event stage has its own, which drive the player there.
NAMED_ENUM(UpgradeKind, PlayerSpeedUpgrade, PlayerCapacityUpgrade, PlayerPriceUpUpgrade, PlayerTotalSpeedUpgrade,
           PlayerTotalCapacityUpgrade, PlayerTotalPriceUpUpgrade, WorkerSpeedUpgrade, WorkerCapacityUpgrade,
           WorkerEmploy);

// What the ad and analytics services call an upgrade.
struct UpgradeNames {
    RewardedPlacement placement;
    EWhereToUse upgradeId;
    // With the stage id for {0}. An empty one is not reported.
    std::string_view transaction, alternatingTransaction;
};

// One ability on the current stage: its level, the price of the next, and what raising it does.
class AbilityUpgrade {
public:
    // Only the workers' abilities look at the zone.
    explicit AbilityUpgrade(UpgradeKind kind, Zone zone = Zone::Zone_1) : _kind(kind), _zone(ToInt(zone)) {}

    // Where money and ads alternate, the steps from levels 2, 4, 6 and so on take an ad.
    static bool IsADUpgradeButton(int level) { return level > 0 && level % 2 == 0; }

    const UpgradeNames& Names() const;
    bool IsTotal() const;
    // Steps bought; for hiring, the workers hired.
    int Level() const;
    int TopLevel() const;
    bool IsAtTop() const { return Level() >= TopLevel(); }
    // These two are for an ability below its top. The money is what the cost's count comes to on this stage.
    CostItem NextCost() const;
    int NextMoneyPrice() const;

    // Raises the level and stores it, without charging. False at the top.
    bool Apply() const;

private:
    const std::vector<CostData>& Costs() const;
    void Raise() const;
    void Employ() const;

    UpgradeKind _kind;
    int _zone;
};
