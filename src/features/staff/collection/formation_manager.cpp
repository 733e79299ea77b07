/*
 * Keeps which staff sits in which slot of each stage, and makes the bodies in the current stage
 * match. Place and Remove change the slots, the staff's own record and the stage totals together,
 * but leave the bodies alone. StaffUpdate brings those in line in a coroutine: it keeps bodies
 * whose staff are still seated, turns spare ones into newly seated staff, takes more from the pool
 * if needed and sends back what is left over. These refreshes queue by ticket, and each stops when
 * its stage or the game goes away.
 */
#include "features/staff/collection/formation_manager.h"
#include "world/upgrades/expand_condition_manager.h"

#include <algorithm>

#include "app/app.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/staff.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "world/player/player.h"
#include "world/workers/worker_states.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

constexpr float POP_SECONDS = 0.25f, WAVE_SECONDS = 2.25f, CROSS_FADE = 0.1f;
constexpr Vec3 BUILD_EFFECT_OFFSET{0, 1, 0}, SMILE_EFFECT_OFFSET{0, 3, 0}, UPGRADE_EFFECT_OFFSET{0, 0.5f, 0};

std::shared_ptr<StaffInst> RecordOf(int id) {
    const auto* staff = Statics::StaffData::Insts().Find(id);
    return staff ? *staff : nullptr;
}

// The office's door when the office stands, else where the stage begins.
Vec3 SpawnPoint(const Stage& stage) {
    if (const Ref<HRUpgradeAreaOpenArea> open = stage.GetHrOpenArea();
        open && open->hrUpgradeArea && open->hrUpgradeArea->gameObject->ActiveInHierarchy()) {
        const Ref<Transform>& door = open->hrUpgradeArea->staffSpawnTransform;
        return door ? door->Position() : open->transform->Position();
    }
    return stage.firstPosition;
}

// The caller must pass a body held outside stage.equipStaffs, since the erase at the end shifts
// that list while still comparing with it.
void Dismiss(Stage& stage, const Ref<Staff>& body) {
    body->PushItems();
    body->TargetClear();
    body->thisAgent->SetEnabled(false);
    body->gameObject->SetActive(false);
    Pools().PushToPoolStaff(body->transform);
    if (body->gameObject->ActiveSelf()) {
        body->thisAnimator->SetFloat(AnimHash::Carry, 0);
        body->thisStateMachine.SetCurrentState(Worker_State::Idle);
        body->gameObject->SetActive(false);
        body->thisAgent->SetEnabled(false);
    }
    std::erase(stage.equipStaffs, body);
}

}  // namespace

FormationManager::FormationManager() {
    // Indexing creates an empty entry, so that a stage without staff still gets its totals set to
    // zero.
    for (int stageId = 0; stageId < Game().stageManager->StageCount(); ++stageId) _formation[stageId];
}

OrderedMap<int, int>& FormationManager::GetFormationStaffs(int stageId) { return _formation[stageId]; }

std::shared_ptr<StaffInst> FormationManager::GetFormationStaff(int slotIndex, int stageId) {
    OrderedMap<int, int>& slots = GetFormationStaffs(stageId);
    const int* id = slots.Find(slotIndex);
    if (!id) return nullptr;
    std::shared_ptr<StaffInst> staff = RecordOf(*id);
    // A lookup can therefore change the formation. The totals need no refresh, as a slot without a
    // record adds nothing to them.
    if (!staff) slots.Remove(slotIndex);
    return staff;
}

// The manager's slot goes first when it is unlocked and free, then the others in the order of the
// unlock list. With 4, 5 and 6 unlocked, none of them the manager's, and 4 taken, the answer is 5;
// -1 means that no slot is free.
int FormationManager::FindEnalbeSlotIndex(int stageId) {
    const OrderedMap<int, int>& slots = GetFormationStaffs(stageId);
    const std::vector<int>* unlocked = StaffManager::Inventory()->StaffSlotUnlockIndex.Find(stageId);
    if (!unlocked) return -1;
    constexpr int MANAGER = StaffManager::staffManagerSlotIndex;
    if (Contains(*unlocked, MANAGER) && !slots.ContainsKey(MANAGER)) return MANAGER;
    for (const int slot : *unlocked)
        if (!slots.ContainsKey(slot)) return slot;
    return -1;
}

// Does nothing, and reports nothing, when the staff or the slot is locked.
void FormationManager::Place(int slotIndex, int stageId, StaffInst& staff) {
    OrderedMap<int, int>& slots = GetFormationStaffs(stageId);
    if (!staff.IsUnlock() || !StaffManager::Inventory()->IsSlotUnlocked(stageId, slotIndex)) return;
    // The old holder is freed before the id is overwritten; placing the same staff again frees
    // nobody.
    if (const int* held = slots.Find(slotIndex); held && *held != staff.ID())
        if (const std::shared_ptr<StaffInst> previous = RecordOf(*held)) previous->Unequip();
    slots[slotIndex] = staff.ID();
    staff.Equip(stageId, slotIndex);
    StaffStatRefresh();
}

void FormationManager::Place(int slotIndex, int stageId, int id) {
    if (const std::shared_ptr<StaffInst> staff = RecordOf(id)) Place(slotIndex, stageId, *staff);
}

void FormationManager::Remove(int slotIndex, int stageId) {
    OrderedMap<int, int>& slots = GetFormationStaffs(stageId);
    const int* held = slots.Find(slotIndex);
    if (!held) return;
    // The id lives in the slot, so the record is freed before the slot goes.
    if (const std::shared_ptr<StaffInst> staff = RecordOf(*held)) staff->Unequip();
    slots.Remove(slotIndex);
    StaffStatRefresh();
}

// Adds up every stage afresh instead of adjusting the old sums, so repeated calls can't drift. Two
// staff with capacities 2 and 3 give 5; ids without a record are passed over.
void FormationManager::StaffStatRefresh() {
    for (const auto& [stageId, slots] : _formation) {
        float speed = 0;
        int capacity = 0, income = 0;
        for (const auto& [slot, id] : slots)
            if (const std::shared_ptr<StaffInst> staff = RecordOf(id)) {
                speed += staff->Speed();
                capacity += staff->Capacity();
                income += staff->Income();
            }
        StaffManager::TotalSpeed()[stageId] = speed;
        StaffManager::TotalCapacity()[stageId] = capacity;
        StaffManager::TotalIncome()[stageId] = income;
    }
}

void FormationManager::StaffLevelUpUpdate() {
    StaffStatRefresh();
    if (const Ref<Stage>& stage = Game().curStage)
        for (const Ref<Staff>& body : stage->equipStaffs)
            if (body) body->StaffLevelUp();
}

// The totals are up to date on return, while the bodies may follow later. A refresh with ticket 3
// starts once _finishedRefreshes reaches 3, so refreshes run in the order of the calls.
void FormationManager::StaffUpdate(bool init) {
    StaffStatRefresh();
    App::Coroutine(RefreshBodies(init, _issuedRefreshes++));
}

Routine FormationManager::RefreshBodies(bool init, int ticket) {
    // Refreshes take turns, so that two of them never both give a staff a body.
    co_await WaitUntil([this, ticket] { return _finishedRefreshes == ticket; });
    // Counts the refresh as finished on every way out, including the early co_returns; a missed
    // count would leave all later tickets waiting forever.
    struct Finish {
        int& finished;
        ~Finish() { ++finished; }
    } finish{_finishedRefreshes};

    // The refresh outlives the game scene, which may close before a stage is there.
    co_await WaitWhile([] { return Singletons::gameManager() && !Game().curStage; });
    if (!Singletons::gameManager()) co_return;
    // The seated staff count towards the first stage's expansion.
    ExpandConditionManager::RecheckStage();
    const int stageId = Game().StageId();
    // To be asked after each wait, as the stage reference below must not be used once the game has
    // moved on to another stage.
    const auto stillHere = [stageId] {
        return Singletons::gameManager() && Game().curStage && Game().StageId() == stageId;
    };
    Stage& stage = *Game().curStage;

    _equipStaffIds.clear();
    for (const auto& [slot, id] : GetFormationStaffs(stageId)) _equipStaffIds.push_back(id);
    // This starts as all seated ids and loses one for each body that already fits; the other
    // bodies go to remove. With 4, 7 and 9 seated and bodies for 4 and 5, create is left with 7
    // and 9, and remove holds the body of 5. That body then becomes 7, and 9 comes from the pool.
    std::vector<int> create = _equipStaffIds;
    std::vector<Ref<Staff>> remove;
    for (const Ref<Staff>& body : stage.equipStaffs) {
        const auto kept =
            body && body->GetStaffInst() ? std::ranges::find(create, body->GetStaffInst()->ID()) : create.end();
        if (kept != create.end()) {
            create.erase(kept);
        } else if (body) {
            remove.push_back(body);
        }
    }

    for (const int id : create) {
        if (!stillHere()) co_return;
        if (!remove.empty()) {
            remove.back()->ChangeStaffID(id);
            remove.pop_back();
            continue;
        }
        const Ref<Staff> body = Pools().PopFromPoolStaff(SpawnPoint(stage))->gameObject->GetComponent<Staff>();
        if (!Contains(stage.equipStaffs, body)) stage.equipStaffs.push_back(body);
        // Held back, with its agent off, until its entrance is over.
        body->SetWaitSpawn(true);
        body->thisAgent->SetEnabled(false);
        body->gameObject->SetActive(true);
        body->ChangeStaffID(id);
        Tweens::Kill(body->transform);
        // On init the bodies appear at full size without a wait. Otherwise they come one after
        // another, each taking 0.25 seconds to pop up and, with an animator, 2.25 to wave: three
        // new ones take 7.5 seconds.
        if (init) {
            body->transform->SetLocalScale(Vec::ONE);
        } else {
            if (Game().curPlayer) {
                Vec3 player = Game().curPlayer->transform->Position();
                player.y = body->transform->Position().y;
                body->transform->LookAt(player);
            }
            Tweens::Scale(body->transform, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
            Helper::ParticlePlay(ParticleType::BuildEffect, body->transform->Position() + BUILD_EFFECT_OFFSET);
            co_await WaitForSeconds(POP_SECONDS);
            if (!body || !stillHere()) co_return;
            Helper::ParticlePlay(ParticleType::SmileEffect, body->transform->Position() + SMILE_EFFECT_OFFSET,
                                 body->transform);
            if (body->thisAnimator) {
                body->thisAnimator->SetBool(AnimHash::Waving, true);
                body->thisAnimator->CrossFade(AnimHash::Waving, CROSS_FADE);
                co_await WaitForSeconds(WAVE_SECONDS);
                if (!body || !stillHere()) co_return;
                body->thisAnimator->SetBool(AnimHash::Waving, false);
            }
        }
        body->thisAgent->SetEnabled(true);
        body->SetWaitSpawn(false);
    }
    if (!stillHere()) co_return;
    // Only bodies that no newly seated staff needed are left by now.
    for (const Ref<Staff>& body : remove)
        if (body) Dismiss(stage, body);

    std::vector<int>& levelledUp = StaffManager::LevelUpStaffList();
    if (!init)
        for (const Ref<Staff>& body : stage.equipStaffs)
            if (body && body->GetStaffInst() && Contains(levelledUp, body->GetStaffInst()->ID()))
                Helper::ParticlePlay(ParticleType::UpgradeEffect, body->transform->Position() + UPGRADE_EFFECT_OFFSET,
                                     body->transform);
    // Cleared on init too, so that older level-ups don't show their effect at a later refresh.
    levelledUp.clear();
}
