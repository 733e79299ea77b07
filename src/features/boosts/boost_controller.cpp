/*
 * Starting a boost adds time and a factor to the current stage's state and then redraws what that
 * boost shows. BoostRefresh takes the frame's time off each running boost, and the one that runs
 * out is reset and redrawn. When the player's capacity or speed ends, the ad scheduler is also
 * asked for a new floor offer. State must change before the Show methods run, since they read it
 * afresh each time.
 */
#include "features/boosts/boost_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "features/boosts/ad_object_scheduler.h"
#include "features/boosts/boost_object_item.h"
#include "features/boosts/boost_state.h"
#include "features/shop/decoration_manager.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/workers/worker.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

// Lies below kind 0, so it matches no ride and fails the `item > 0` test of the animator.
constexpr int NO_RIDE_ITEM = -1;
constexpr float RIDE_HEIGHT = 0.15f, SPARK_HEIGHT = 0.5f;

void Extend(Boost& boost, float seconds, const std::vector<float>& factors, int level) {
    // A level past the end takes the last factor: with three factors, level 5 uses the third. An
    // empty list keeps the old factor, yet the time is still added.
    if (!factors.empty()) boost.factor = factors[Clamp(level, 0, static_cast<int>(factors.size()) - 1)];
    boost.timer += seconds;
}

// A player's boost runs without its object while the premium one shows.
void PutOnPlayer(Boost& boost, const Ref<GameObject>& premiumObject) {
    boost.showsObject = !premiumObject->ActiveSelf();
    if (!boost.showsObject) return;
    boost.level = 0;
    BoostController::Spark(Game().curPlayer);
}

// True in the frame in which the boost ends.
bool RunsOut(Boost& boost, float seconds) {
    // A boost that is not running returns here, so its end is reported once and not in each frame
    // after.
    if (boost.timer <= 0) return false;
    boost.timer -= seconds;
    if (boost.timer > 0) return false;
    // Resets all but showsObject, which EndPlayerBoost still needs to know whether an object was
    // there to vanish.
    boost = {.showsObject = boost.showsObject};
    return true;
}

void ShowLevel(const BoostObject& objects, int level) {
    // A level that matches no index hides the whole set; empty entries are passed over.
    for (int i = 0; i < std::ssize(objects.boostObject); ++i)
        if (objects.boostObject[i]) objects.boostObject[i]->SetActive(i == level);
}

void Lift(const Character& character, bool rides) {
    // Sets the height outright rather than adding to it, so repeated calls do not raise the model
    // further.
    character.modelTransform->SetLocalPosition({0, rides ? RIDE_HEIGHT : 0, 0});
}

}  // namespace

BoostController& GameManager::BoostControl() { return Own(_boostControl); }

void BoostController::PlayerCapacityBoostOn(float boostTime) {
    Boost& boost = _game.Boosts().Cur().playerCapacity;
    PutOnPlayer(boost, CurPlayer().capacityPurchaseObject);
    Extend(boost, boostTime, _game.boostADData->playerCapacityBoost, 0);
    ShowPlayerBoosts();
}

void BoostController::PlayerMoveSpeedBoostOn(float boostTime, int kind) {
    StageBoosts& boosts = _game.Boosts().Cur();
    Boost& boost = boosts.playerMoveSpeed;
    // Must be read before Extend adds time, after which any boost would look like a running one.
    if (boost.timer > 0) kind = boosts.selectedPlayerMoveSpeedBoostItem;
    PutOnPlayer(boost, CurPlayer().moveSpeedPurchaseObject);
    // The kept item can be -1, if the boost began under the premium ride and so stored none. Once
    // the object may show, that becomes ride 0.
    if (boost.showsObject) boosts.selectedPlayerMoveSpeedBoostItem = std::max(kind, 0);
    Extend(boost, boostTime, _game.boostADData->playerMoveSpeedBoost, 0);
    ShowPlayerBoosts();
}

void BoostController::PlayerPriceUpBoostOn(float boostTime, int level) {
    // Nothing on the characters shows this boost, so there is no redraw.
    Extend(_game.Boosts().Cur().playerPriceUp, boostTime, _game.boostADData->playerPriceUpBoost, level);
}

void BoostController::WorkerCapacityBoostOn(float boostTime, int level) {
    WorkerBoostOn(_game.Boosts().Cur().workerCapacity, boostTime, _game.boostADData->workerCapacityBoost, level);
}

void BoostController::WorkerMoveSpeedBoostOn(float boostTime, int level) {
    WorkerBoostOn(_game.Boosts().Cur().workerMoveSpeed, boostTime, _game.boostADData->workerMoveSpeedBoost, level);
}

void BoostController::WorkerBoostOn(Boost& boost, float boostTime, const std::vector<float>& factors, int level) {
    // The level is stored as given, for the choice of model; only the factor's index is clamped.
    boost.level = level;
    Extend(boost, boostTime, factors, level);
    ShowWorkerBoosts();
    SparkWorkers();
}

void BoostController::FoodEatSpeedBoostOn(float boostTime, int level) {
    Extend(_game.Boosts().Cur().foodEatSpeed, boostTime, _game.boostADData->foodEatSpeedBoost, level);
    // Reaches the guests listed at a table now; the list may hold empty entries.
    for (const auto& tables : _game.Objects().zoneTables)
        for (const Ref<Table>& table : tables)
            for (const Ref<Customer>& guest : table->customerList)
                if (guest) Customer::ShowBalloon(guest->eatBoostParticle);
}

Routine BoostController::BoostRefresh() {
    co_await WaitWhile([this] { return _game.isLoading; });
    while (true) {
        // Between two stages there is nobody to take a boost from.
        if (_game.curStage && _game.curPlayer) Guarded("BoostRefresh", [this] { CountDown(Time::SmoothDelta()); });
        co_await NextFrame();
    }
}

void BoostController::CountDown(float seconds) {
    StageBoosts& boosts = _game.Boosts().Cur();
    // The boosts are counted down one by one, so several may end in the same frame.
    if (RunsOut(boosts.playerCapacity, seconds)) {
        // The object goes before the new offer is asked for, so the offer comes to a player
        // already shown without the boost.
        EndPlayerBoost(boosts.playerCapacity);
        _game.AdObjects().StartADObjectCheck(ADObject::Capacity);
    }
    if (RunsOut(boosts.playerMoveSpeed, seconds)) {
        boosts.selectedPlayerMoveSpeedBoostItem = NO_RIDE_ITEM;
        EndPlayerBoost(boosts.playerMoveSpeed);
        _game.AdObjects().StartADObjectCheck(ADObject::MoveSpeed);
    }
    // The result is not needed: the reset inside is all that its end takes.
    RunsOut(boosts.playerPriceUp, seconds);
    // The reset has put the level back to its default, and the redraw also gives the workers their
    // current speed.
    if (RunsOut(boosts.workerCapacity, seconds)) ShowWorkerBoosts();
    if (RunsOut(boosts.workerMoveSpeed, seconds)) ShowWorkerBoosts();
    RunsOut(boosts.foodEatSpeed, seconds);
}

void BoostController::EndPlayerBoost(Boost& boost) {
    // The flag is cleared before the redraw reads it. A boost that ran hidden under the premium
    // object ends without a puff.
    if (std::exchange(boost.showsObject, false)) Spark(_game.curPlayer);
    ShowPlayerBoosts();
}

void BoostController::SetBoostObject() {
    ShowPlayerBoosts();
    ShowWorkerBoosts();
}

void BoostController::ShowPlayerBoosts() {
    Player& player = CurPlayer();
    const StageBoosts& boosts = _game.Boosts().Cur();
    // The premium object is checked here as well as at the start, because it may have appeared
    // while the boost ran.
    const bool carries = boosts.playerCapacity.showsObject && !player.capacityPurchaseObject->ActiveSelf();
    const bool rides = boosts.playerMoveSpeed.showsObject && !player.moveSpeedPurchaseObject->ActiveSelf();
    const int item = rides ? boosts.selectedPlayerMoveSpeedBoostItem : NO_RIDE_ITEM;

    player.capacityBoostObject->SetActive(carries);
    player.moveSpeedBoostObject->SetActive(rides);
    if (rides) player.moveSpeedBoostObjectClass->SelectItem(item);
    // True for rides 1 and up; ride 0 and no ride keep the other pose.
    player.thisAnimator->SetBool(AnimHash::RideDuck, item > 0);
    // A player with onSegway set keeps that ride: neither RideASegway nor Lift is called for him.
    if (player.onSegway) {
        player.onTimeLimitSegway = false;
    } else {
        player.RideASegway(item == TIME_LIMITED_RIDE, false);
        // Follows RideASegway, so for other rides this has the last word on the height: 0.15 when
        // riding, 0 when not. The steered ride's height is left alone.
        if (item != TIME_LIMITED_RIDE) Lift(player, rides);
    }
    _game.Levels().SetPlayerMoveSpeedAnimation();
}

// Needs a current stage and does not check for one; BoostRefresh does so before it counts down.
void BoostController::ShowWorkerBoosts() {
    const StageBoosts& boosts = _game.Boosts().Cur();
    // Taken from the level and not from the timer, which is why WorkerBoostOn must store a level.
    const bool rides = boosts.workerMoveSpeed.level != Boost::NO_LEVEL;
    for (const Ref<Worker>& worker : _game.curStage->AllWorkers()) {
        ShowLevel(worker->capacityBoostObject, boosts.workerCapacity.level);
        ShowLevel(worker->moveSpeedBoostObject, boosts.workerMoveSpeed.level);
        // The particle is for enabled workers, while models and height are set on the rest too.
        if (worker->IsActiveAndEnabled()) worker->ActiveSpeedParticle(rides);
        Lift(*worker, rides);
    }
    WorkerMoveSpeedChange();
}

void BoostController::Spark(const Ref<Character>& character) {
    if (character && character->gameObject->ActiveInHierarchy())
        Pools().PopFromPool(ParticleType::BuildEffect, character->transform->Position() + Vec3(0, SPARK_HEIGHT, 0));
}

void BoostController::SparkWorkers() {
    for (const Ref<Worker>& worker : _game.curStage->AllWorkers()) Spark(worker);
}

void BoostController::WorkerMoveSpeedChange() {
    // Can be called from outside between two stages, when there are no workers to change.
    if (!_game.curStage) return;
    for (const Ref<Worker>& worker : _game.curStage->AllWorkers()) worker->thisAgent->speed = worker->MoveSpeed();
    _game.Levels().SetWorkerMoveSpeedAnimation();
}

void BoostController::SkinWorkerEmployCheck() {
    if (_game.curStage) EmployCheck(_game.curStage->skinWorkers, Skins().Bonus(ESkinAbilityType::StaffMore) >= 1);
}

void BoostController::DecorationWorkerEmployCheck() {
    if (_game.curStage)
        EmployCheck(_game.curStage->decorationWorkers,
                    Decorations().ApplyDecorationStats(EDecorationAbilityType::StaffMore) == 1);
}

void BoostController::EmployCheck(const std::vector<Ref<Worker>>& workers, bool isGranted) {
    if (workers.empty()) return;
    // Just the first worker in the list is ever called in or sent home here.
    const Ref<Worker> worker = workers.front();
    const Ref<HRUpgradeAreaOpenArea> office = _game.curStage->GetHrOpenArea();
    // Being granted is not enough: the staff office must exist and be active, so this has to be
    // called again when the office opens.
    const bool works = isGranted && office && office->hrUpgradeArea->gameObject->ActiveInHierarchy();
    worker->thisAgent->SetEnabled(works);
    worker->gameObject->SetActive(works);
    // The expansion areas check their conditions again only when the worker is at work, not when
    // he is sent home.
    if (!works) return;
    for (const StageObjects& zone : _game.curStage->stageObjects)
        for (const Ref<ExpandStageArea>& area : zone.expandStageAreas) area->ConditionCheck();
}
