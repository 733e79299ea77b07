#include "world/upgrades/upgrade_ad_spot.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "world/upgrades/upgrade_pad.h"

UpgradeAdSpot::UpgradeAdSpot() { _visit = {.needsWalkIn = true, .occupiedScale = {1.15f, 1, 1.15f}}; }

void UpgradeAdSpot::PlaceAt(Vec3 position) { transform->SetPosition(position); }

void UpgradeAdSpot::OnEnable() {
    StandingPad::OnEnable();
    picture->sprite = pad->upgradeIconRenderer->sprite;
    badge->sprite = pad->upgradeIconRenderer2->sprite;
}

void UpgradeAdSpot::OnDisable() {
    StandingPad::OnDisable();
    StopRoutine("CreateAD");
    Tweens::Kill(gauge);
    gauge->SetLocalScale({gauge->LocalScale().x, 0, gauge->LocalScale().z});
}

void UpgradeAdSpot::OnPlayerStill() {
    if (!pad->isADArea) return;
    StopRoutine("CreateAD");
    StartRoutine("CreateAD", Charge(gauge, FULL_GAUGE, AD_CHARGE_STEPS, {this, [this] { pad->OnAdCharged(); }}));
}

void UpgradeAdSpot::OnPlayerLeft() {
    StopRoutine("CreateAD");
    // A gauge whose ad is under way stays full until the ad has answered.
    if (!pad->adCharge) UpdateAreaGauge(gauge, 0, DRAIN_SECONDS);
}
