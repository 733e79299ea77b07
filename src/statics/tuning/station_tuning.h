// The prices and per-grade values of each kind of station. Init takes them from the tables, and leaves what was set by
// hand wherever those have nothing. Tables of values read [grade].value[type].
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "statics/stage/stage_object.h"
#include "statics/vocabulary/ability_type.h"
#include "statics/vocabulary/cost.h"
#include "statics/vocabulary/type_value_float.h"

// The two pictures on an upgrade pad.
struct UpgradeSprite {
    SpritePtr upgrade0, upgrade1;
};

class StationData : public IStageObject {
public:
    // A machine's ends in "_" and its number, under which it is saved.
    std::string name;
    StageObjectKey upgradableObjectDataKey;
    // Entry 0 builds the station and entry g reaches grade g, so there is one for each grade.
    std::vector<CostData> levelCost;

    const Statics::StageObjectData* StageObjectData() const override { return upgradableObjectDataKey.Row(); }

protected:
    struct AbilityTable {
        std::vector<TypeValueFloat>& table;
        EAbilityType ability;
    };

    void InitTables(std::initializer_list<AbilityTable> tables);
};

// A station that gains a worker of its own.
class StaffedStationData : public StationData {
public:
    int employGrade = 1;
    // For the upgrade that reaches employGrade, and for the others.
    UpgradeSprite employSprites, upgradeSprites;
};

class CoffeeMachineData : public StationData {
public:
    // Seconds to make an item, and how many it holds.
    std::vector<TypeValueFloat> delayLevel, maxValueLevel;
    // By grade.
    std::vector<UpgradeSprite> upgradeSprite;

    void Init() override;
};

class CounterData : public StaffedStationData {
public:
    // Seconds that a worker takes to sell an item.
    std::vector<TypeValueFloat> workerSellTimerLevel;

    void Init() override;
};

class DriveCarCounterData : public StaffedStationData {
public:
    float workerSellTimer = 1.5f;
    // Extra money from each car.
    std::vector<TypeValueFloat> sellPriceLevel;

    void Init() override;
};

class PackageTableData : public StaffedStationData {
public:
    // Seconds to pack an item, and how many packages it holds.
    std::vector<TypeValueFloat> delayLevel, maxItemValueLevel;

    const Statics::StageObjectData* StageObjectData() const override;
    void Init() override;
};
