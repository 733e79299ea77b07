/*
 * Puts the speed, capacity, look and name of a staff record on a worker's body. A remote switch
 * picks the source, the collection or a stage's staff room, and OnEnable starts the matching wait.
 * That wait holds back UpdateCoroutine until a record has been given and SetWaitSpawn(false)
 * called, in either order. Where speed or capacity is asked for, a staff room record goes before a
 * collection record.
 */
#include "features/staff/staff.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage.h"
#include "statics/staff/staff_room_tables.h"

namespace {

// Animation speeds, not movement: at level 10 a walk plays at 1 + 0.025 * 10 = 1.25 and a ride at
// 0.3 + 0.01 * 10 = 0.4.
constexpr float WALK_BASE = 1, WALK_PER_LEVEL = 0.025f, RIDE_BASE = 0.3f, RIDE_PER_LEVEL = 0.01f;

// A staff room member's walk counts a third of its levels, to the nearest whole one.
int RoomWalkLevel(int level) { return level / 3 + (level % 3 == 2 ? 1 : 0); }

}  // namespace

void Staff::Awake() {
    Worker::Awake();
    if (!staffSkin) staffSkin = GetComponent<StaffSkin>();
}

void Staff::OnEnable() {
    const int variant = Game().Switches().abStaffRoom;
    if (variant == RemoteSwitches::DRAWN_STAFF) StartRoutine("StatSetWait", StatSetWait());
    if (variant == RemoteSwitches::STAFF_ROOM) StartRoutine("StageStatSetWait", StageStatSetWait());
}

// Closes the gate again, so a body that is enabled once more waits for a new SetWaitSpawn(false).
// Its record stays, so that alone is enough to start it.
void Staff::OnDisable() {
    Worker::OnDisable();
    _waitSpawn = true;
}

int Staff::Level() const { return _staffInst ? _staffInst->Level() : 0; }

// The current stage is dereferenced before any record is looked at, so a stage must exist even for
// the worker's own fallback.
int Staff::MaxCount() const {
    const Stage& stage = *Game().curStage;
    if (_staffRoomInst) return stage.StageStaffMaxCount(_staffRoomInst->ID());
    return _staffInst ? stage.StaffMaxCount(_staffInst->ID()) : Worker::MaxCount();
}

float Staff::MoveSpeed() const {
    const Stage& stage = *Game().curStage;
    if (_staffRoomInst) return stage.StageStaffMoveSpeed(_staffRoomInst->ID());
    return _staffInst ? stage.StaffMoveSpeed(_staffInst->ID()) : Worker::MoveSpeed();
}

// A staff room level of 5 counts as 5 / 3 = 1, plus 1 for the remainder of 2: the walk plays at
// 1.05 and the ride at 0.32. Without a record the level is 0 and the base speed is left.
float Staff::WalkAnimationSpeed() const {
    const int level = _staffRoomInst ? RoomWalkLevel(_staffRoomInst->Level()) : Level();
    const bool rides = Game().Boosts().CurWorkerMoveSpeedBoostLevel() != Boost::NO_LEVEL;
    return rides ? RIDE_BASE + RIDE_PER_LEVEL * static_cast<float>(level)
                 : WALK_BASE + WALK_PER_LEVEL * static_cast<float>(level);
}

void Staff::SetSpeeds() {
    thisAgent->speed = MoveSpeed();
    // An inactive animator is passed over here; the waits set its speed when the body starts.
    if (thisAnimator && thisAnimator->gameObject->ActiveInHierarchy())
        thisAnimator->SetFloat(AnimHash::MoveSpeed, WalkAnimationSpeed());
}

void Staff::Rename(const std::string& name) { gameObject->SetName("Staff - " + name); }

void Staff::ChangeSkin(int skinIndex) {
    if (!staffSkin) return;
    const int variant = Game().Switches().abStaffRoom;
    if (variant == RemoteSwitches::DRAWN_STAFF) staffSkin->Change(skinIndex);
    if (variant == RemoteSwitches::STAFF_ROOM)
        if (const auto* staff = Statics::StaffRoomData::Insts().Find(skinIndex)) staffSkin->ChangeStageSkin(**staff);
}

// An unknown id leaves the old record, look and name. The record must be taken before SetSpeeds,
// which reads it through MoveSpeed and Level.
void Staff::ChangeStaffID(int id) {
    const auto* staff = Statics::StaffData::Insts().Find(id);
    if (!staff) return;
    _staffInst = *staff;
    if (staffSkin) staffSkin->Change(id);
    SetSpeeds();
    Rename(_staffInst->Name());
}

// The index is a position in the stage's list, not a member's id; outside the list nothing
// changes.
void Staff::ChangeStageStaff(int stageId, int index) {
    const auto* staffs = Statics::StaffRoomData::StageInsts().Find(stageId);
    if (!staffs || index < 0 || index >= std::ssize(*staffs)) return;
    _staffRoomInst = staffs->at(index);
    if (staffSkin) staffSkin->ChangeStageSkin(*_staffRoomInst);
    SetSpeeds();
    Rename(_staffRoomInst->Name());
}

void Staff::StaffLevelUp() { SetSpeeds(); }

void Staff::UpdateLevel() {
    if (!_staffRoomInst) return;
    SetSpeeds();
    if (!levelText) return;
    StaffRoomManager::SetLevelText(*_staffRoomInst, levelText);
    levelText->gameObject->SetActive(true);
}

Routine Staff::StatSetWait() {
    co_await WaitWhile([this] { return !_staffInst || _waitSpawn; });
    thisAgent->speed = MoveSpeed();
    if (thisAnimator->gameObject->ActiveInHierarchy()) {
        thisAnimator->SetBool(AnimHash::Run, false);
        thisAnimator->SetFloat(AnimHash::MoveSpeed, WalkAnimationSpeed());
    }
    // A boost of exactly 1 leaves the speed as it is, so it shows no particles.
    ActiveSpeedParticle(Game().Boosts().CurWorkerMoveSpeedBoost() != 1);
    StartRoutine("UpdateCoroutine", UpdateCoroutine());
}

Routine Staff::StageStatSetWait() {
    co_await WaitWhile([this] { return !_staffRoomInst || _waitSpawn; });
    thisAgent->speed = MoveSpeed();
    if (thisAnimator->gameObject->ActiveInHierarchy()) thisAnimator->SetBool(AnimHash::Run, false);
    ActiveSpeedParticle(Game().Boosts().CurWorkerMoveSpeedBoost() != 1);
    StartRoutine("UpdateCoroutine", UpdateCoroutine());
    // Also sets the animator's walking speed, which this routine has not done above.
    UpdateLevel();
}
