#include "world/zones/standing_pad.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/game_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/player_move.h"
#include "world/player/screen/joystick.h"
#include "world/zones/camera_side_reach.h"

namespace {

constexpr float HANDOVER_SECONDS = 0.1f;

}  // namespace

void StandingPad::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    _isVisitSettled = false;
    if (!MayAnswer() || !AcceptsPlayer()) return;
    StopRoutine("TriggerEnter");
    StartRoutine("TriggerEnter", TriggerEnter());
}

void StandingPad::OnTriggerStay(Collider& other) {
    // Heading off a pad that takes him only so, he has left it.
    if (enterPlayer && IsPlayer(other) && !TakesThePlayer()) return OnTriggerExit(other);
    if (IsRoutineRunning("TriggerEnter") || !IsReactingTo(other) || _isVisitSettled || enterPlayer) return;
    if (AcceptsPlayer() && !IsPutDown()) StartRoutine("TriggerEnter", TriggerEnter());
}

void StandingPad::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    _isVisitSettled = _isTakenAgain = false;
    StopRoutine("TriggerEnter");
    Settle();
    ReleasePlayer();
    OnPlayerLeft();
}

void StandingPad::OnDisable() {
    _isVisitSettled = false;
    ReleasePlayer();
    Tweens::Kill(Floor());
    Floor()->SetLocalScale(1);
}

bool StandingPad::IsPutDown() const {
    return !_isTakenAgain && _visit.needsWalkIn && Stick().IsClear() && !CurPlayer().playerMove->HasJustWalked();
}

Routine StandingPad::TriggerEnter() {
    // He is taken once he steers on it.
    if (IsPutDown()) co_return;
    if (!TakesThePlayer()) co_await WaitUntil([this] { return TakesThePlayer(); });
    if (_visit.claimsPlayer && CurPlayer().isAreaEnter) {
        if (CurPlayer().enterArea == this) co_return;
        co_await WaitWhile([] { return CurPlayer().isAreaEnter; });
        co_await WaitForSeconds(HANDOVER_SECONDS);
    }
    TakePlayer();
    if (!OnPlayerTaken()) co_return;
    // A player who comes to rest while the camera is away is served once it is back, and one who stops where it does
    // not answer him once he stops where it does.
    co_await WaitUntil([this] { return Stick().IsClear() && CanReact() && IsStoppedOn(); });
    if (AcceptsPlayer()) OnPlayerStill();
}

void StandingPad::TakePlayer() {
    enterPlayer = true;
    _isTakenAgain = false;
    _isVisitSettled = true;
    if (_visit.claimsPlayer) {
        _claimedPlayer = Game().curPlayer;
        _claimedPlayer->isAreaEnter = true;
        _claimedPlayer->enterArea = this;
    }
    ScalePad(_visit.occupiedScale);
}

void StandingPad::ReleasePlayer() {
    enterPlayer = false;
    const Ref<Player> player = std::exchange(_claimedPlayer, {});
    if (!player || player->enterArea != this) return;
    player->isAreaEnter = false;
    player->enterArea = {};
}

namespace {

// A chef who has come to a pile for its money heads onto nothing else: a pad beyond it takes him only where it takes
// one who stands still, facing anywhere. Copper Kettle's drive-through's upgrade, beyond its pile, spent the takings as
// they flew into his wallet.
bool TakesHimHeading(const StandingPad& pad, Vec3 heading) {
    const Ref<PadTrigger> trigger = pad.GetComponent<PadTrigger>();
    const Ref<Collider> body = CurPlayer().GetComponent<Collider>();
    if (!trigger || !body) return true;
    const Solid solid = body->WorldSolid();
    return trigger->Takes(solid, StandsAtAPileTaken(solid) ? Vec3(0) : heading);
}

}  // namespace

bool StandingPad::TakesThePlayer() const { return TakesHimHeading(*this, CurPlayer().transform->Forward()); }

bool StandingPad::TakesThePlayerOnHisWay() const {
    return TakesHimHeading(*this, HeadingAtRest(CurPlayer().transform->Forward()));
}

void StandingPad::TakeAgain() {
    StopRoutine("TriggerEnter");
    ReleasePlayer();
    _isVisitSettled = false;
    _isTakenAgain = true;
}

void StandingPad::ScalePad(Vec3 scale) {
    Tweens::Kill(Floor());
    Tweens::Scale(Floor(), scale, SETTLE_SECONDS);
}

void StandingPad::Settle() { ScalePad(Vec3(1)); }
