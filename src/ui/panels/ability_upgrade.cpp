/*
 * Maps an upgrade kind and a zone to the level, price list, cap and names that belong to it, and
 * raises the level. Nothing is cached: each call reads the current stage and levels again, so an
 * instance is cheap to create and follows a stage change. Callers check IsAtTop, ask for the
 * price, take payment themselves and then call Apply, which raises, plays the feedback and saves.
 * Total kinds take their costs and cap from PlayerTotalUpgradeDatas, the others from the stage's
 * data.
 */
#include "ui/panels/ability_upgrade.h"

#include "app/haptics/taptic.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "features/boosts/boost_controller.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "statics/stage/stage_data.h"
#include "statics/tuning/character_tuning.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/player_total_upgrade_datas.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/workers/worker.h"

namespace {

using enum UpgradeKind;
using enum RewardedPlacement;

// By kind.
constexpr UpgradeNames NAMES[] = {
    {player_speed, EWhereToUse::PlayerMoveSpeed, "Upgrade_Player_Speed_Stage_{0}", "Upgrade_B_Player_Speed_Stage_{0}"},
    {player_capacity, EWhereToUse::PlayerCapacity, "Upgrade_Player_Capacity_Stage_{0}",
     "Upgrade_B_Player_Capacity_Stage_{0}"},
    {player_price, EWhereToUse::PlayerPriceUp, "Upgrade_Player_PriceUp_Stage_{0}",
     "Upgrade_B_Player_PriceUp_Stage_{0}"},
    {player_speed, EWhereToUse::PlayerMoveSpeedTotal, "Upgrade_Total_Player_Speed_Stage_{0}",
     "Upgrade_Total_Player_Speed_Stage_{0}"},
    {player_capacity, EWhereToUse::PlayerCapacityTotal, "Upgrade_Total_Player_Capacity_Stage_{0}",
     "Upgrade_Total_Player_Capacity_Stage_{0}"},
    {player_price, EWhereToUse::PlayerPriceUpTotal, "Upgrade_Total_Player_PriceUp_Stage_{0}",
     "Upgrade_Total_Player_PriceUp_Stage_{0}"},
    {worker_speed, EWhereToUse::WorkerMoveSpeed, "Upgrade_Worker_Speed_Stage_{0}",
     "Upgrade_B_Worker_MoveSpeed_Stage_{0}"},
    {worker_capacity, EWhereToUse::WorkerCapacity, "Upgrade_Worker_Capacity_Stage_{0}",
     "Upgrade_B_Worker_Capacity_Stage_{0}"},
    {worker_employ, EWhereToUse::WorkerEmploy, "Upgrade_Worker_Employ_Stage_{0}", ""},
};

}  // namespace

// The kind's number is the row, so the rows of NAMES must keep the order of UpgradeKind. A kind
// added or moved in one has to be added or moved in the other.
const UpgradeNames& AbilityUpgrade::Names() const { return NAMES[ToInt(_kind)]; }

// Relies on the three total kinds standing next to each other in the enum.
bool AbilityUpgrade::IsTotal() const { return _kind >= PlayerTotalSpeedUpgrade && _kind <= PlayerTotalPriceUpUpgrade; }

int AbilityUpgrade::Level() const {
    const UpgradeLevels& levels = Game().Levels();
    switch (_kind) {
        case PlayerSpeedUpgrade: return levels.playerMoveSpeedLevel;
        case PlayerCapacityUpgrade: return levels.playerMaxCountLevel;
        case PlayerPriceUpUpgrade: return levels.playerPriceUpLevel;
        case PlayerTotalSpeedUpgrade: return levels.PlayerTotalMoveSpeedLevel();
        case PlayerTotalCapacityUpgrade: return levels.PlayerTotalMaxCountLevel();
        case PlayerTotalPriceUpUpgrade: return levels.PlayerTotalPriceUpLevel();
        case WorkerSpeedUpgrade: return levels.zoneWorkerMoveSpeedLevel.at(_zone);
        case WorkerCapacityUpgrade: return levels.zoneWorkerMaxCountLevel.at(_zone);
        default: return levels.zoneWorkerCount.at(_zone);
    }
}

// The zone's worker data is looked up even for a player kind, so _zone must exist on the stage in
// either case. Total kinds have no list here and would fall through to the hiring costs; TopLevel
// and NextCost branch off before that.
const std::vector<CostData>& AbilityUpgrade::Costs() const {
    const PlayerUpgradeData& player = *Game().curStage->playerUpgradeData;
    const WorkerUpgradeData& workers = *Game().curStage->workerDatas.at(_zone).workerUpgradeData;
    switch (_kind) {
        case PlayerSpeedUpgrade: return player.playerSpeedCostDatas;
        case PlayerCapacityUpgrade: return player.playerCapacityCostDatas;
        case PlayerPriceUpUpgrade: return player.playerPriceCostDatas;
        case WorkerSpeedUpgrade: return workers.workerSpeedCostDatas;
        case WorkerCapacityUpgrade: return workers.workerCapacityCostDatas;
        default: return workers.workerEmployCostDatas;
    }
}

int AbilityUpgrade::TopLevel() const {
    if (IsTotal()) return PlayerTotalUpgradeDatas::GetMaxUpgradeCount();
    size_t steps = Costs().size();
    // Hiring needs both a price and a worker placed in the zone: five prices and three workers
    // give a top of 3. This also keeps the index used in Employ within the list.
    if (_kind == WorkerEmploy) steps = std::min(steps, Game().curStage->zoneWorkers.at(_zone).workers.size());
    return static_cast<int>(steps);
}

CostItem AbilityUpgrade::NextCost() const {
    using namespace PlayerTotalUpgradeDatas;
    switch (_kind) {
        case PlayerTotalSpeedUpgrade: return {ItemType::Money, GetPlayerUpgradeSpeedCost(Level())};
        case PlayerTotalCapacityUpgrade: return {ItemType::Money, GetPlayerUpgradeCapacityCost(Level())};
        case PlayerTotalPriceUpUpgrade: return {ItemType::Money, GetPlayerUpgradePriceCost(Level())};
        // The current level is the index of the next step: at level 2 the third entry is the price
        // of reaching level 3. Only the first item of that step's cost is used.
        default: return Costs().at(Level()).cost.at(0);
    }
}

int AbilityUpgrade::NextMoneyPrice() const {
    // A negative count is priced as 0. A main or event stage multiplies the count by its
    // money_unit, so 5 at a unit of 100 costs 500, and a product too large for the type stays at
    // its limit. Total prices are already in money and are not multiplied.
    const int count = std::max(NextCost().itemCount, 0);
    return IsTotal() ? count : SaturatingMultiply(count, Game().CurStageData()->money_unit);
}

bool AbilityUpgrade::Apply() const {
    // Has to come before Raise, which does not check the cap itself.
    if (IsAtTop()) return false;
    Raise();
    Sounds().PlayFXOneShot(SoundId::Upgrade, 1);
    Taptic::Light();
    // The total levels store themselves.
    if (!IsTotal()) Game().Saves().SaveInstanceData();
    return true;
}

void AbilityUpgrade::Raise() const {
    UpgradeLevels& levels = Game().Levels();
    const int next = Level() + 1;
    switch (_kind) {
        case PlayerSpeedUpgrade: levels.SetPlayerMoveSpeedLevel(next); break;
        case PlayerCapacityUpgrade: levels.playerMaxCountLevel = next; break;
        case PlayerPriceUpUpgrade: levels.playerPriceUpLevel = next; break;
        case PlayerTotalSpeedUpgrade: levels.SetPlayerTotalMoveSpeedLevel(next); break;
        case PlayerTotalCapacityUpgrade: levels.SetPlayerTotalMaxCountLevel(next); break;
        case PlayerTotalPriceUpUpgrade: levels.SetPlayerTotalPriceUpLevel(next); break;
        case WorkerSpeedUpgrade:
            levels.zoneWorkerMoveSpeedLevel[_zone] = next;
            // Called after the new level is stored, so that whatever reads the level from here on
            // gets the new one.
            Game().BoostControl().WorkerMoveSpeedChange();
            break;
        case WorkerCapacityUpgrade: levels.zoneWorkerMaxCountLevel[_zone] = next; break;
        // Employ raises the count itself, so next is not used here.
        case WorkerEmploy: Employ(); break;
    }
}

void AbilityUpgrade::Employ() const {
    const Stage& stage = *Game().curStage;
    // The count before hiring is the index of the next worker: with two hired, index 2 is the
    // third. The count must therefore not rise before this line.
    const Ref<Worker> worker = stage.zoneWorkers[_zone].workers.at(Level());
    worker->thisAgent->SetEnabled(true);
    worker->gameObject->SetActive(true);
    // The count lives in both the levels and the instance data, and one increment sets both to the
    // same value.
    Game().CurInstanceData().zoneWorkerCount[_zone] = ++Game().Levels().zoneWorkerCount[_zone];

    Pools().PopFromPool(ParticleType::BuildEffect, worker->transform->Position() + Vec3(0, 1, 0));
    // Comes after the count has risen, so a condition that depends on it already includes the new
    // worker.
    for (const Ref<ExpandStageArea>& area : stage.stageObjects[_zone].expandStageAreas) area->ConditionCheck();
}
