// The tuning of any stage's stations and people, already filled from the tables. Names are those of
// assets/tables/stage_objects.py; the second zone's rows are found by the zone. Upgrade pictures are left to the
// caller.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "statics/tuning/character_tuning.h"
#include "statics/tuning/station_tuning.h"
#include "statics/vocabulary/zone.h"

// One zone of one stage: `Tuning(2, Zone::Zone_2).Key("Table_1")` is "Stage_3_Expand_Table_1".
class Tuning {
public:
    explicit Tuning(int stageId, Zone zone = Zone::Zone_1) : _stageId(stageId), _zone(zone) {}

    std::string Key(std::string_view name) const;
    // For zones that must know their price before the stage hands out its rows, or that have no row of their own.
    std::vector<CostItem> BuildCost(std::string_view name) const;
    std::vector<CostData> LevelCost(std::string_view name) const;

    // Machines count from 1 in each zone.
    std::shared_ptr<CoffeeMachineData> Machine(int number) const;
    std::shared_ptr<CounterData> Counter() const;
    std::shared_ptr<DriveCarCounterData> DriveThru() const;
    std::shared_ptr<PackageTableData> PackageTable() const;

    std::shared_ptr<WorkerData> Workers() const;
    std::shared_ptr<WorkerUpgradeData> WorkerUpgrades() const;
    // The same in both zones.
    std::shared_ptr<PlayerData> Player() const;
    std::shared_ptr<PlayerUpgradeData> PlayerUpgrades() const;

private:
    int _stageId;
    Zone _zone;
};
