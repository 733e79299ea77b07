/*
 * Gives a worker its body: the loop that drives its state machine, the stack in its hands, its
 * walking and its animation. Two named routines run side by side, one updating the state machine
 * each frame and one carrying out the current state. The states and jobs steer the worker through
 * PlayStateCoroutine, WalkTo, Catch and TakeTopItem. The held job and the carried stack are shared
 * between them, and OnDisable and Clear both give the two back through TargetClear and PushItems.
 */
#include "world/workers/worker.h"

#include "engine/animation/animator.h"
#include "features/boosts/boost_state.h"
#include "features/staff/staff.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/player.h"
#include "world/workers/jobs/job.h"
#include "world/workers/walking.h"
#include "world/workers/worker_skin.h"

namespace {

constexpr std::string_view UPDATE_ROUTINE = "UpdateCoroutine", STATE_ROUTINE = "StateCoroutine";

void SetPlaying(const Ref<ParticleBalloon>& effect, bool isPlaying) {
    if (effect) isPlaying ? effect->Play() : effect->Stop();
}

}  // namespace

void Worker::Awake() { _startPos = transform->Position(); }

void Worker::OnEnable() {
    const bool isHired = Game().Switches().abStaffRoom == RemoteSwitches::HIRED_WORKERS;
    // The upgrade level affects the animation for hired workers alone; in the other variants it
    // counts as 0.
    const int level = isHired ? Game().Levels().zoneWorkerMoveSpeedLevel[HomeZone()] : 0;
    const bool rides = Game().Boosts().CurWorkerMoveSpeedBoostLevel() != Boost::NO_LEVEL;
    thisAgent->speed = MoveSpeed();
    thisAgent->SetEnabled(true);
    thisAnimator->SetBool(AnimHash::Run, false);
    thisAnimator->SetFloat(AnimHash::MoveSpeed, UpgradeLevels::AnimationSpeed(level, rides));
    ActiveSpeedParticle(Game().Boosts().CurWorkerMoveSpeedBoost() != 1);
    StartRoutine(UPDATE_ROUTINE, UpdateCoroutine());
}

void Worker::OnDisable() {
    // Stops the state's routine first, so that it cannot go on using a target or an item that is
    // handed back below.
    StopAllRoutines();
    // While the whole scene goes down there is nobody left to give anything back to.
    if (!Singletons::gameManager() || !Singletons::objectPoolManager()) return;
    TargetClear();
    PushItems();
    ActiveSpeedParticle(false);
    ShowSleepBalloon(false);
}

Routine Worker::UpdateCoroutine() {
    co_await WaitWhile([] { return Game().isLoading; });
    // Each enabling starts afresh from Idle, because disabling stopped the loop in whatever state
    // it was.
    thisStateMachine.SetCurrentState(Worker_State::Idle);
    while (true) {
        thisStateMachine.Update();
        co_await NextFrame();
    }
}

void Worker::ChangeSkin(int skinIndex) {
    if (const Ref<WorkerSkin> skin = GetComponent<WorkerSkin>()) skin->Change(skinIndex);
}

void Worker::ActiveSpeedParticle(bool isActive) {
    SetPlaying(footFx1, isActive);
    SetPlaying(footFx2, isActive);
}

void Worker::ShowSleepBalloon(bool isShown) {
    // Returning early when nothing changes keeps repeated calls from restarting the effect.
    if (sleepBalloon->ActiveSelf() == isShown) return;
    sleepBalloon->SetActive(isShown);
    SetPlaying(sleepBalloon->GetComponent<ParticleBalloon>(), isShown);
}

void Worker::Clear() {
    TargetClear();
    PushItems();
    // The job and the items are given back even by an inactive worker; the animator, the state and
    // the position are reset only on an active one.
    if (!gameObject->ActiveSelf()) return;
    thisAnimator->SetFloat(AnimHash::Carry, 0);
    thisAnimator->SetFloat(AnimHash::MoveSpeed, 0);
    if (IsActiveAndEnabled()) {
        thisStateMachine.SetCurrentState(Worker_State::Idle);
        transform->SetPosition(_startPos);
    }
    gameObject->SetActive(false);
    thisAgent->SetEnabled(false);
}

// Where staff take the place of hired workers, an extra worker carries as much as the first of them.
int Worker::MaxCount() const {
    const Stage& stage = *Game().curStage;
    const int variant = Game().Switches().abStaffRoom;
    const auto& staff = variant == RemoteSwitches::DRAWN_STAFF ? stage.equipStaffs : stage.staffs;
    // With an empty staff list or an empty first place, the figure for hired workers in the home
    // zone applies.
    if (variant != RemoteSwitches::HIRED_WORKERS && !staff.empty() && staff.front()) return staff.front()->MaxCount();
    return stage.WorkerMaxCount(HomeZone());
}

float Worker::MoveSpeed() const { return Game().curStage->WorkerMoveSpeed(HomeZone()); }

int Worker::HomeZone() const {
    const auto isThis = [this](const Ref<Worker>& worker) { return worker.Get() == this; };
    // Only the second zone is searched, so a worker listed in neither zone counts as belonging to
    // zone 0.
    return std::ranges::any_of(Game().curStage->zoneWorkers[1].workers, isThis) ? 1 : 0;
}

EFoodType Worker::GetEFoodType() const {
    const Ref<Item> bottom = BottomItem();
    return bottom ? Helper::GetEFoodType(bottom->itemType) : EFoodType::None;
}

void Worker::Catch(const Ref<Item>& item) {
    thisAnimator->SetFloat(AnimHash::Carry, 1);
    // A lambda that holds only this fits in the callback itself, where a method would be allocated for each catch.
    Transfer::Throw(*item, itemParent->Position() + Vec::UP * Transfer::HeightOf(getItems),
                    {this, [this](Ref<Item> caught) { GetItem(std::move(caught)); }});
    // Listed at once, while the item is still in the air, so that counts of the stack include it
    // and the next catch aims above it. The throw comes first, because its height must not include
    // the item itself.
    getItems.push_back(item);
}

void Worker::GetItem(Ref<Item> item) {
    Transfer::Hang(*item, itemParent);
    ItemReposition();
}

Ref<Item> Worker::TakeTopItem() {
    const Ref<Item> top = Transfer::TakeTop(getItems);
    // Also runs when the stack was already empty; the result is then empty, and the caller has to
    // test it.
    if (getItems.empty()) thisAnimator->SetFloat(AnimHash::Carry, 0);
    return top;
}

void Worker::ItemReposition(float rotationY) {
    Transfer::DropMissing(getItems);
    if (getItems.empty()) return;
    // The bottom item decides the offset for the whole stack, which is taken to hold one kind of
    // thing.
    Vec3 place =
        IsPackage(BottomItem()->itemType) ? Vec3(0, Player::PACKAGE_POSITION_Y, Player::PACKAGE_POSITION_Z) : Vec::ZERO;
    for (const Ref<Item>& item : getItems) {
        // An item in flight is left to its curve, but its height still counts. With items 0.2 high
        // and the second in the air, the third is placed at 0.4 and the gap stays open.
        if (!item->HasActiveParabola()) {
            item->transform->SetParent(itemParent);
            item->transform->SetLocalPose(place, Euler(0, rotationY, 0), Vec::ONE);
        }
        place.y += item->ItemSizeY();
    }
}

void Worker::PushItems() {
    // The list is emptied before the first item goes to the pool, so a second call finds nothing
    // to return twice.
    for (const Ref<Item>& item : std::exchange(getItems, {})) Pools().PushToPool(item);
}

void Worker::WalkTo(Vec3 point) {
    ShowSleepBalloon(false);
    Walking::Start(*thisAgent, point);
    thisAnimator->SetBool(AnimHash::Run, true);
}

void Worker::StopWalking() {
    thisAgent->ResetPath();
    thisAnimator->SetBool(AnimHash::Run, false);
}

void Worker::PlayStateCoroutine(Routine routine) {
    // At most one state routine runs at a time: the old one has to stop before another starts
    // under the same name.
    ClearStateCoroutine();
    StartRoutine(STATE_ROUTINE, std::move(routine));
}

void Worker::ClearStateCoroutine() { StopRoutine(STATE_ROUTINE); }

void Worker::TargetClear() {
    // The field is emptied before Release runs, so a second or nested call finds no job and the
    // place is released once.
    if (const Job* held = std::exchange(job, nullptr)) held->Release(*this);
}
