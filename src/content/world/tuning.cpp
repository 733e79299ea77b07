/*
 * Turns a stage and a zone into row keys, and the rows into prices or filled data objects. `Key`
 * makes each name, the templates put the names into the key fields, and `Init` runs last, after
 * the keys are in place. Nothing is kept between calls: asking twice gives two separate objects,
 * so a caller who wants to share one has to hold on to it.
 */
#include "content/world/tuning.h"

#include "engine/core/format.h"
#include "statics/stage/data_parse_helper.h"

namespace {

template <class Asset>
std::shared_ptr<Asset> Station(const std::string& key) {
    auto station = std::make_shared<Asset>();
    station->name = key;
    station->upgradableObjectDataKey = key;
    station->Init();
    return station;
}

template <class Asset>
std::shared_ptr<Asset> PlayerLines(const Tuning& tuning) {
    auto player = std::make_shared<Asset>();
    player->speedDataKey = tuning.Key("PlayerMoveSpeed");
    player->capacityDataKey = tuning.Key("PlayerCapacity");
    player->priceUpDataKey = tuning.Key("PriceUp");
    player->Init();
    return player;
}

template <class Asset>
std::shared_ptr<Asset> WorkerLines(const Tuning& tuning) {
    auto workers = std::make_shared<Asset>();
    workers->speedDataKey = tuning.Key("WorkerMoveSpeed");
    workers->capacityDataKey = tuning.Key("WorkerCapacity");
    // Lets one template serve both worker types: the line is compiled just for a type that has
    // this field. Rename the field and the assignment drops out without an error.
    if constexpr (requires { workers->employDataKey; }) workers->employDataKey = tuning.Key("WorkerEmployment");
    workers->Init();
    return workers;
}

}  // namespace

std::string Tuning::Key(std::string_view name) const {
    // A first-zone name goes in bare, so stage 0 gives "Stage_1_Counter" and its second zone
    // "Stage_1_Expand_Counter".
    return Statics::StageObjectData::Key(_stageId, (_zone == Zone::Zone_2 ? "Expand_" : "") + std::string(name));
}

std::vector<CostItem> Tuning::BuildCost(std::string_view name) const {
    // A row that does not parse as a cost comes back as an empty list, which the caller cannot
    // tell from a price with no items.
    return DataParseHelper::TryParseCostItem(StageObjectKey(Key(name)).Row()).value_or(std::vector<CostItem>());
}

std::vector<CostData> Tuning::LevelCost(std::string_view name) const {
    return DataParseHelper::TryParseCostData(StageObjectKey(Key(name)).Row()).value_or(std::vector<CostData>());
}

std::shared_ptr<CoffeeMachineData> Tuning::Machine(int number) const {
    return Station<CoffeeMachineData>(Key(Format("CoffeeMachine_{0}", number)));
}

std::shared_ptr<CounterData> Tuning::Counter() const { return Station<CounterData>(Key("Counter")); }
std::shared_ptr<DriveCarCounterData> Tuning::DriveThru() const {
    return Station<DriveCarCounterData>(Key("DriveThru"));
}
std::shared_ptr<PackageTableData> Tuning::PackageTable() const {
    return Station<PackageTableData>(Key("PackageTable"));
}

std::shared_ptr<WorkerData> Tuning::Workers() const { return WorkerLines<WorkerData>(*this); }
std::shared_ptr<WorkerUpgradeData> Tuning::WorkerUpgrades() const { return WorkerLines<WorkerUpgradeData>(*this); }
// The zone is dropped on purpose: a fresh `Tuning` falls back to the first zone, so no "Expand_"
// gets into the player's keys.
std::shared_ptr<PlayerData> Tuning::Player() const { return PlayerLines<PlayerData>(Tuning(_stageId)); }
std::shared_ptr<PlayerUpgradeData> Tuning::PlayerUpgrades() const {
    return PlayerLines<PlayerUpgradeData>(Tuning(_stageId));
}
