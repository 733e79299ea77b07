/*
 * Works out how much a stage's workers carry and how fast they move, and gathers those workers
 * into lists. A figure starts from a zone's table at its upgrade level, or from a staff member's
 * own record, and then passes through shared helpers that add boosts and outfit bonuses. The
 * remote switches decide who makes up the crew: the hired workers of the zones, or one of two
 * staff lists. Figures and gathered lists are made anew on each call, so they follow the current
 * switches, levels and boosts.
 */
#include "features/boosts/boost_state.h"
#include "features/staff/staff.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "framework/log/debug_logger.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/tuning/character_tuning.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/workers/worker_skin.h"

namespace {

constexpr int UNKNOWN_STAFF_CAPACITY = 2;
constexpr float UNKNOWN_STAFF_SPEED = 1;

// A hired worker's value at the zone's level, which counts only while workers are hired.
template <class T>
T AtLevel(const std::vector<T>& table, int zoneLevel, std::string_view fieldName) {
    // Local to the template, so each T has a flag type of its own and a report for one does not
    // silence another.
    struct InvalidDataLog {
        bool written = false;
    };
    const int level = Game().Switches().abStaffRoom == RemoteSwitches::HIRED_WORKERS ? zoneLevel : 0;
    // Clamped to the table: with five entries, level 7 reads index 4. An empty table has no valid
    // index, so at() throws.
    const T value = table.at(Clamp(level, 0, static_cast<int>(table.size()) - 1));
    // The flag is touched when a value is zero or less, so the first such value is logged and
    // later ones pass silently. The value is returned either way.
    if (value <= 0 && !std::exchange(PerRun<InvalidDataLog>().written, true))
        DebugLogger::LogError(Format("[Stage] {0} 스태틱 값이 {1} 입니다. level {2}", fieldName, value, level));
    return value;
}

int WithCapacityBonuses(int base) {
    return CeilToInt(Game().Boosts().CurWorkerCapacityBoost() * static_cast<float>(base)) +
           static_cast<int>(Skins().Bonus(ESkinAbilityType::StaffCapUp));
}

// The outfit bonus is added after the boost, so it is not multiplied: 2 * 1.5 + 0.3 is 3.3.
float WithSpeedBonuses(float base) {
    return base * Game().Boosts().CurWorkerMoveSpeedBoost() + Skins().Bonus(ESkinAbilityType::StaffSpeedUp);
}

// Lends a pointer that the map still owns; null for an unknown id.
template <class Inst>
const Inst* Find(const OrderedMap<int, std::shared_ptr<Inst>>& staff, int id) {
    return staff.ContainsKey(id) ? staff.At(id).get() : nullptr;
}

// The list must not be the target itself, because insert forbids iterators into its own vector.
template <class List>
void Append(std::vector<Ref<Worker>>& workers, const List& more) {
    workers.insert(workers.end(), more.begin(), more.end());
}

}  // namespace

int Stage::WorkerMaxCount(int zoneIndex) const {
    const int level = Game().Levels().zoneWorkerMaxCountLevel.at(zoneIndex);
    return WithCapacityBonuses(AtLevel(workerDatas[zoneIndex].workerData->maxCount, level, "Worker MaxCount"));
}

float Stage::WorkerMoveSpeed(int zoneIndex) const {
    const int level = Game().Levels().zoneWorkerMoveSpeedLevel.at(zoneIndex);
    return WithSpeedBonuses(AtLevel(workerDatas[zoneIndex].workerData->moveSpeed, level, "Worker MoveSpeed"));
}

// An unknown id gets the fallback as it stands, without bonuses.
int Stage::StaffMaxCount(int staffId) const {
    const StaffInst* staff = Find(Statics::StaffData::Insts(), staffId);
    return staff ? WithCapacityBonuses(staff->Capacity()) : UNKNOWN_STAFF_CAPACITY;
}

// Drawn staff get only the whole part of the outfit collection's bonus.
float Stage::StaffMoveSpeed(int staffId) const {
    const StaffInst* staff = Find(Statics::StaffData::Insts(), staffId);
    if (!staff) return UNKNOWN_STAFF_SPEED;
    // fmod leaves the fraction, so an unlock ability of 1.25 takes 0.25 off again and one of 2
    // takes nothing.
    return WithSpeedBonuses(staff->Speed()) - std::fmod(Skins().UnlockAbility(ESkinAbilityType::StaffSpeedUp), 1.f);
}

int Stage::StageStaffMaxCount(int id) const {
    const StaffRoomInst* staff = Find(Statics::StaffRoomData::Insts(), id);
    return staff ? WithCapacityBonuses(Statics::StaffRoomUpgradeData::GetLevelCapacityData(*staff))
                 : UNKNOWN_STAFF_CAPACITY;
}

float Stage::StageStaffMoveSpeed(int id) const {
    const StaffRoomInst* staff = Find(Statics::StaffRoomData::Insts(), id);
    return staff ? WithSpeedBonuses(Statics::StaffRoomUpgradeData::GetLevelSpeedData(*staff)) : UNKNOWN_STAFF_SPEED;
}

bool Stage::HiresWorkers() const { return Game().Switches().UsesHiredWorkers(); }

// Lends the stage's own list, not a copy. Any switch value but DRAWN_STAFF gives the stage's
// staffs.
const std::vector<Ref<Staff>>& Stage::StaffOnDuty() const {
    return Game().Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF ? equipStaffs : staffs;
}

Ref<Worker> Stage::AsWorker(const Ref<Staff>& staff) { return staff; }

std::vector<Ref<Worker>> Stage::Crew() const {
    std::vector<Ref<Worker>> crew;
    if (HiresWorkers()) {
        for (const StageWorker& zone : zoneWorkers) Append(crew, zone.workers);
    } else {
        Append(crew, StaffOnDuty());
    }
    return crew;
}

std::vector<Ref<Worker>> Stage::ExtraWorkers() const {
    std::vector<Ref<Worker>> workers = decorationWorkers;
    Append(workers, skinWorkers);
    Append(workers, productWorkers);
    return workers;
}

std::vector<Ref<Worker>> Stage::AllWorkers() const {
    std::vector<Ref<Worker>> workers;
    ForEachWorker([&](const Ref<Worker>& worker) { workers.push_back(worker); });
    return workers;
}

// Staff on duty and product workers are not candidates. Empty when no candidate is active.
Ref<Worker> Stage::SelectWorker() const {
    std::vector<Ref<Worker>> candidates;
    if (HiresWorkers()) candidates = Crew();
    Append(candidates, decorationWorkers);
    Append(candidates, skinWorkers);
    std::erase_if(candidates, [](const Ref<Worker>& worker) { return !worker->gameObject->ActiveSelf(); });
    if (candidates.empty()) return {};
    // Squared distance orders the same as distance. A tie goes to the earlier candidate, so the
    // crew comes before decoration and skin workers.
    return std::ranges::min(candidates, {}, [&](const Ref<Worker>& worker) {
        return SqrLength(worker->transform->Position() - player->transform->Position());
    });
}

// With no worker to select, it returns before any skin changes, on a load reward too.
void Stage::ChangeWorkerSkin(int level, bool isLoadReward) {
    const Ref<Worker> nearest = SelectWorker();
    if (!nearest) return;
    // Captures the level by value, as the camera may run this after the method has returned.
    const Callback<> change(this, [this, level] {
        for (const Ref<WorkerSkin>& skin : workerSkins) skin->Change(level);
    });
    if (isLoadReward) return change();
    GameCamera().Focus(nearest->transform, {.targetOffset = {0, 0.5f, 0}, .size = 5.5f, .goAction = change});
}

// Loops over a copy, so Clear may alter the stage's lists without breaking the iteration.
void Stage::ClearWorker() {
    for (const Ref<Worker>& worker : AllWorkers()) worker->Clear();
}
