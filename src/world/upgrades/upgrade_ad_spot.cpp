#include "world/upgrades/upgrade_ad_spot.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/player/player.h"
#include "world/player/player_move.h"
#include "world/player/screen/joystick.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

constexpr float HANDOVER_SECONDS = 0.1f, DRAIN_SECONDS = 0.2f, SCALE_SECONDS = 0.25f;

// Neither steering nor just carried in by a step of his own, as when the spot appears under him.
bool IsPutDown() { return Stick().IsClear() && !CurPlayer().playerMove->HasJustWalked(); }

}  // namespace

void UpgradeAdSpot::PlaceAt(Vec3 position) { transform->SetPosition(position); }

void UpgradeAdSpot::OnDisable() {
    StopRoutine("TriggerEnter");
    ReleasePlayer();
    _isVisitSettled = false;
    Tweens::Kill(gauge);
    gauge->SetLocalScale({gauge->LocalScale().x, 0, gauge->LocalScale().z});
    Tweens::Kill(transform);
    transform->SetLocalScale(Vec3(1));
}

void UpgradeAdSpot::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    _isVisitSettled = false;
    if (!CanReact()) return;
    StopRoutine("TriggerEnter");
    StartRoutine("TriggerEnter", TriggerEnter());
}

// Takes a player who came while it could not react, as during a camera visit, once it can and he steers on it.
void UpgradeAdSpot::OnTriggerStay(Collider& other) {
    if (_isVisitSettled || _holdsPlayer || IsRoutineRunning("TriggerEnter") || !IsReactingTo(other)) return;
    if (!IsPutDown()) StartRoutine("TriggerEnter", TriggerEnter());
}

void UpgradeAdSpot::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    StopRoutine("TriggerEnter");
    _isVisitSettled = false;
    ReleasePlayer();
    ScaleTo(Vec3(1));
    // A gauge whose ad is under way stays full until the ad has answered.
    if (!pad->adCharge) UpdateAreaGauge(gauge, 0, DRAIN_SECONDS);
}

Routine UpgradeAdSpot::TriggerEnter() {
    if (IsPutDown()) co_return;
    _isVisitSettled = true;
    if (CurPlayer().isAreaEnter) {
        if (CurPlayer().enterArea == this) co_return;
        co_await WaitWhile([] { return CurPlayer().isAreaEnter; });
        co_await WaitForSeconds(HANDOVER_SECONDS);
    }
    TakePlayer();
    co_await WaitUntil([] { return Stick().IsClear() && CanReact(); });
    if (!pad->isADArea) co_return;
    co_await Charge(gauge, FULL_GAUGE, CHARGE_STEPS, {this, [this] { pad->OnAdCharged(); }});
}

void UpgradeAdSpot::TakePlayer() {
    _holdsPlayer = true;
    _claimedPlayer = Game().curPlayer;
    _claimedPlayer->isAreaEnter = true;
    _claimedPlayer->enterArea = this;
    ScaleTo(OCCUPIED_SCALE);
}

void UpgradeAdSpot::ReleasePlayer() {
    _holdsPlayer = false;
    const Ref<Player> player = std::exchange(_claimedPlayer, {});
    if (!player || player->enterArea != this) return;
    player->isAreaEnter = false;
    player->enterArea = {};
}

void UpgradeAdSpot::ScaleTo(Vec3 scale) {
    Tweens::Kill(transform);
    Tweens::Scale(transform, scale, SCALE_SECONDS);
}
