/*
 * Holds the player's, workers' and cleaner's upgrade levels and turns them into movement and
 * animation speeds. The player's total levels live in Preferences, one set for the main stages and
 * one for each event stage, and Totals caches them by owner. Setters write the level first and
 * then refresh the animation, which reads it back. Boosts are added only when the animation speed
 * is worked out and are never stored.
 */
#include "game/session/upgrade_levels.h"

#include "engine/animation/animator.h"
#include "engine/io/preferences.h"
#include "features/boosts/boost_state.h"
#include "features/staff/staff.h"
#include "framework/motion/anim_hash.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage.h"
#include "world/player/player.h"

namespace {

// Stands in for a stage id as the owner of the levels that all main stages share.
constexpr int MAIN_STAGES = -1;
constexpr float CLEANER_MOVE_SPEED_FIRST = 1, CLEANER_MOVE_SPEED_PLUS = 0.1f;
constexpr float CLEANER_CHARGE_TIME_FIRST = 180, CLEANER_CHARGE_TIME_PLUS = 10;
constexpr int STAFF_ROOM_LEVELS_PER_SPEED = 3;

// For MoveSpeed this gives PlayerTotalMoveSpeedLevel, or PlayerTotalEventMoveSpeedLevel7 for event
// stage 7. Players' saved levels lie under these names, so a changed format would lose them.
std::string TotalKey(std::string_view ability, int eventStageId) {
    return eventStageId == MAIN_STAGES ? Format("PlayerTotal{0}Level", ability)
                                       : Format("PlayerTotalEvent{0}Level{1}", ability, eventStageId);
}

}  // namespace

UpgradeLevels& GameManager::Levels() { return Own(_levels); }

void UpgradeLevels::SetPlayerMoveSpeedLevel(int level) {
    // Stored before the animation is refreshed, which reads this member on main stages.
    playerMoveSpeedLevel = level;
    SetPlayerMoveSpeedAnimation();
    CurPlayer().PlaySpeedUp(level > 0);
}

const UpgradeLevels::TotalLevels& UpgradeLevels::Totals() const {
    const int owner = _game.IsEventStage() ? _game.StageId() : MAIN_STAGES;
    const auto stored = [&](std::string_view ability) {
        return std::max(Preferences::GetInt(TotalKey(ability, owner)), 0);
    };
    // Preferences are read once per owner, with negative values raised to 0. The returned
    // reference holds only until SetTotal or DeleteEventLevels drops the entry.
    if (!_totals.contains(owner)) _totals[owner] = {stored("MaxCount"), stored("MoveSpeed"), stored("PriceUp")};
    return _totals[owner];
}

void UpgradeLevels::SetTotal(std::string_view ability, int level) {
    Preferences::SetInt(TotalKey(ability, _game.IsEventStage() ? _game.StageId() : MAIN_STAGES), level);
    // Drops the cache so that the next Totals reads the new level from Preferences.
    _totals.clear();
}

int UpgradeLevels::PlayerTotalMaxCountLevel() const { return Totals().maxCount; }
int UpgradeLevels::PlayerTotalMoveSpeedLevel() const { return Totals().moveSpeed; }
int UpgradeLevels::PlayerTotalPriceUpLevel() const { return Totals().priceUp; }
void UpgradeLevels::SetPlayerTotalMaxCountLevel(int level) { SetTotal("MaxCount", level); }
void UpgradeLevels::SetPlayerTotalPriceUpLevel(int level) { SetTotal("PriceUp", level); }

void UpgradeLevels::SetPlayerTotalMoveSpeedLevel(int level) {
    SetTotal("MoveSpeed", level);
    SetPlayerTotalMoveSpeedAnimation();
    CurPlayer().PlaySpeedUp(level > 0);
}

// The keys go too, or the next launch would bring the old event's levels back.
void UpgradeLevels::DeleteEventLevels(int stageId) {
    for (const char* ability : {"MaxCount", "MoveSpeed", "PriceUp"}) Preferences::DeleteKey(TotalKey(ability, stageId));
    // Without this, Totals would go on returning the deleted levels from its cache.
    _totals.erase(stageId);
}

int UpgradeLevels::CleanerSpeedLevel() const { return std::max(Preferences::GetInt("CleanerSpeedLevel"), 0); }
int UpgradeLevels::CleanerChargeTimeLevel() const { return std::max(Preferences::GetInt("CleanerChargeTimeLevel"), 0); }
void UpgradeLevels::SetCleanerSpeedLevel(int level) { Preferences::SetInt("CleanerSpeedLevel", level); }
void UpgradeLevels::SetCleanerChargeTimeLevel(int level) { Preferences::SetInt("CleanerChargeTimeLevel", level); }

float UpgradeLevels::GetCleanerMoveSpeed() const {
    // Level 5 gives 1 + 0.1 * 5 = 1.5.
    return CLEANER_MOVE_SPEED_FIRST + CLEANER_MOVE_SPEED_PLUS * static_cast<float>(CleanerSpeedLevel());
}

float UpgradeLevels::GetCleanerChargeTime() const {
    // Level 5 gives 180 + 10 * 5 = 230.
    return CLEANER_CHARGE_TIME_FIRST + CLEANER_CHARGE_TIME_PLUS * static_cast<float>(CleanerChargeTimeLevel());
}

void UpgradeLevels::SetPlayerMoveSpeedAnimation() {
    // Event stages use the stored total, while main stages use the level held in
    // playerMoveSpeedLevel.
    AnimatePlayer(_game.IsEventStage() ? PlayerTotalMoveSpeedLevel() : playerMoveSpeedLevel);
}

void UpgradeLevels::SetPlayerTotalMoveSpeedAnimation() { AnimatePlayer(PlayerTotalMoveSpeedLevel()); }

void UpgradeLevels::AnimatePlayer(int level) {
    const int boostSteps = _game.Boosts().Cur().playerMoveSpeed.level - Boost::NO_LEVEL;
    // A boost alone is not enough: the player rides only while the boost's object is also active.
    const bool rides = boostSteps > 0 && CurPlayer().moveSpeedBoostObject->ActiveSelf();
    // On foot the boost's steps count as extra levels; riding, they are left out and the slower
    // riding scale applies. Level 4 with 2 steps gives 1 + 0.025 * 6 = 1.15 on foot and 0.3 + 0.01
    // * 4 = 0.34 riding.
    CurPlayer().thisAnimator->SetFloat(AnimHash::MoveSpeed,
                                       AnimationSpeed(SaturatingAdd(level, rides ? 0 : boostSteps), rides));
}

void UpgradeLevels::SetWorkerMoveSpeedAnimation() {
    // Any worker boost puts all workers on the riding scale; its level adds nothing to theirs.
    const bool ride = _game.Boosts().CurWorkerMoveSpeedBoostLevel() != Boost::NO_LEVEL;
    const auto animate = [&](const Ref<Worker>& worker, int level) {
        if (worker->gameObject->ActiveSelf())
            worker->thisAnimator->SetFloat(AnimHash::MoveSpeed, AnimationSpeed(level, ride));
    };

    const Stage& stage = *_game.curStage;
    const int variant = _game.Switches().abStaffRoom;
    // Asked before the variant, because an event stage uses hired workers even when abStaffRoom
    // names another.
    if (_game.Switches().UsesHiredWorkers()) {
        for (int zone = 0; zone < ZONE_COUNT; ++zone)
            for (const Ref<Worker>& worker : stage.zoneWorkers[zone].workers)
                animate(worker, zoneWorkerMoveSpeedLevel[zone]);
    } else if (variant == RemoteSwitches::STAFF_ROOM) {
        // Integer division makes steps of three levels: level 1 gives 0, levels 2 to 4 give 1, and
        // level 5 gives 2.
        for (const Ref<Staff>& staff : stage.staffs) animate(staff, (staff->Level() + 1) / STAFF_ROOM_LEVELS_PER_SPEED);
    } else {
        for (const Ref<Staff>& staff : stage.equipStaffs) animate(staff, staff->Level());
    }
    // Extra workers have no level of their own: they borrow that of zone 0 under HIRED_WORKERS and
    // otherwise move at level 0.
    for (const Ref<Worker>& worker : stage.ExtraWorkers())
        animate(worker, variant == RemoteSwitches::HIRED_WORKERS ? zoneWorkerMoveSpeedLevel[0] : 0);
}

float UpgradeLevels::AnimationSpeed(int level, bool rides) {
    return rides ? 0.3f + 0.01f * static_cast<float>(level) : 1 + 0.025f * static_cast<float>(level);
}
