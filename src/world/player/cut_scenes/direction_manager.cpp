#include "world/player/cut_scenes/direction_manager.h"

#include "engine/animation/timeline.h"
#include "engine/core/format.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_character.h"
#include "world/player/cut_scenes/direction_view.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"
#include "world/stations/service/counter.h"

namespace {

// A level's view that waits its turn waits for the scene too, since a scene that is asked for already holds the camera,
// so the scene must not wait for those views in turn: it comes once none shows, and the rest follow it.
bool IsScreenFree() { return !IsWorldCovered() && !Singletons::transitionManager()->IsTransitioning(); }

bool CanWalkUp() { return Game().curStage && Game().curPlayer && !Game().curStage->stageObjects[0].moneyAreas.empty(); }

}  // namespace

void DirectionManager::Awake() {
    Singletons::directionManager() = this;
    director->OnSignal(END_SIGNAL, this, [this] { EndDirection(); });
}

bool DirectionManager::IsSpecialOrder() const {
    return _type == DirectionCharacterType::Delivery || _type == DirectionCharacterType::Streamer;
}

void DirectionManager::Play(DirectionCharacterType type, const Ref<Transform>& balloonTarget, Callback<> endAction) {
    ++_requests;
    StartRoutine(CheckPlay(type, balloonTarget, std::move(endAction)));
}

Routine DirectionManager::CheckPlay(DirectionCharacterType type, Ref<Transform> balloonTarget, Callback<> endAction) {
    co_await WaitUntil([this] { return !_isOnStage && IsScreenFree(); });
    _isOnStage = true;
    _type = type;
    _endAction = std::move(endAction);
    director->SetTimeline(timelines[IsSpecialOrder() ? 0 : 1]);
    if (IsSpecialOrder() ? !balloonTarget : !CanWalkUp()) {
        EndDirection();
        co_return;
    }
    // A walk already on its way through the visit that brought a caller's scene goes on through the scene.
    if (!PlayerAttention::IsSteeringThrough()) Stick().Clear();
    director->Play();
    IsSpecialOrder() ? Arrive(balloonTarget) : WalkUp();
}

void DirectionManager::WalkUp() {
    _character = Pools().PopFromPool<DirectionCharacter>(_type, Game().curStage->directionStartPosition);
    _character->Move(CurPlayer().transform->Position(), {this, [this] {
                                                             TransformExtensions::LookAt_OnlyYAxis(
                                                                 *CurPlayer().transform, *_character->transform);
                                                             Arrive(_character->transform);
                                                         }});
}

void DirectionManager::Arrive(const Ref<Transform>& target) {
    Balloons().ActiveDirectionBalloon(ToInt(_type), target);
    view->ActiveButton(_type, {this, &DirectionManager::OnPlayButton});
    if (!IsSpecialOrder()) return;
    // A caller's scene comes by itself, on the heels of the camera's visit to him, over a chef who may be at work: a
    // key or a drag walks him on under it, as under any screen that came so, and answers it as its tick does. Its bars
    // and its word stood over the world as he walked, until he found the tick.
    PlayerAttention::LeadsByItself(Format("{0}'s scene", EnumName(_type)));
    StopRoutine(WALK_ON_ROUTINE);
    StartRoutine(WALK_ON_ROUTINE, AnswerAWalkOn());
}

// Its bars take a moment to grow, and a press counts only once they have.
Routine DirectionManager::AnswerAWalkOn() {
    const auto isAsking = [this] { return _isOnStage && view->IsAsking(); };
    co_await WaitUntil([=] { return !isAsking() || PlayerAttention::IsSteeringThrough(); });
    co_await WaitUntil([this] { return !director->IsPlaying(); });
    if (isAsking()) OnPlayButton();
}

void DirectionManager::OnPlayButton() {
    if (director->IsPlaying()) return;
    view->InActiveButton();
    Balloons().InActiveDirectionBalloon();
    director->Play();
    if (!IsSpecialOrder()) WalkAway();
}

void DirectionManager::WalkAway() {
    const auto& counters = Game().Objects().zoneCounters[0];
    const Vec3 exit =
        counters.empty() ? Game().curStage->directionStartPosition : counters[0]->customerOutPoint->Position();
    _character->Move(exit,
                     {this, [type = _type, walker = _character->transform] { Pools().PushToPool(type, walker); }});
}

void DirectionManager::EndDirection() {
    if (!std::exchange(_isOnStage, false)) return;
    --_requests;
    if (!IsSpecialOrder() || !Game().curPlayer) {
        _endAction();
        if (Game().curPlayer) StartRoutine(WaitAfterEndDirection());
        return;
    }
    GameCamera().Focus(CurPlayer().transform, {.isBack = false,
                                               .goTime = PhoneOrderManager::DELIVERY_CAMERA_FOCUS_GO_TIME,
                                               .focusTime = PhoneOrderManager::DELIVERY_CAMERA_STAY_TIME,
                                               .backTime = PhoneOrderManager::DELIVERY_CAMERA_FOCUS_BACK_TIME,
                                               .completeAction = _endAction});
}

// The player has the last word.
Routine DirectionManager::WaitAfterEndDirection() {
    constexpr float PAUSE_SECONDS = 1, TALK_SECONDS = 3, EFFECT_HEIGHT = 3;
    co_await WaitForSeconds(PAUSE_SECONDS);
    if (_isOnStage) co_return;
    Balloons().ActiveDirectionBalloon(ToInt(DirectionCharacterType::Player), CurPlayer().transform);
    co_await WaitForSeconds(TALK_SECONDS);
    if (!_isOnStage) Balloons().InActiveDirectionBalloon();
    const Ref<Transform> player = CurPlayer().transform;
    Common::Helper::ParticlePlay(ParticleType::DollerEffect, player->Position() + Vec::UP * EFFECT_HEIGHT, player);
}
