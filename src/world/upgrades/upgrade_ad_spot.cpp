/*
 * Runs the floor spot on which standing still fills a gauge, and a full gauge calls the pad's
 * OnAdCharged. Enabling copies the pad's pictures and sets the marker bobbing; leaving drains the
 * gauge, while disabling empties it at once.
 */
#include "world/upgrades/upgrade_ad_spot.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/upgrades/upgrade_pad.h"

UpgradeAdSpot::UpgradeAdSpot() { _visit = {.needsWalkIn = true, .occupiedScale = {1.15f, 1, 1.15f}}; }

void UpgradeAdSpot::PlaceAt(Vec3 position) {
    transform->SetPosition(position);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The camera's forward is flattened first, so its tilt neither lifts the sign nor shortens its
    // reach.
    const Vec3 towards = -Normalized(WithY(camera->transform->Forward(), 0));
    sign->SetPosition(position + towards * SIGN_REACH);
    sign->SetRotation(LookAtTheCamera::Facing());
}

void UpgradeAdSpot::LateUpdate() {
    const Vec3 scale = gauge->LocalScale();
    // x copies y, so a fill of 0.4 shows as 0.4 both ways; z stays as it is.
    if (scale.x != scale.y) gauge->SetLocalScale({scale.y, scale.y, scale.z});
}

void UpgradeAdSpot::Awake() {
    StandingPad::Awake();
    // Read before the first bob moves the marker, so that later ones start from the same height.
    _markerHeight = marker->LocalPosition().y;
}

void UpgradeAdSpot::OnEnable() {
    // As an offer's model on the floor bobs.
    constexpr float BOB = 0.25f, BOB_SECONDS = 1;
    StandingPad::OnEnable();
    picture->sprite = pad->upgradeIconRenderer->sprite;
    badge->sprite = pad->upgradeIconRenderer2->sprite;
    Tweens::LocalMove(marker, Tweens::Y, _markerHeight, BOB_SECONDS)
        .From(_markerHeight + BOB)
        .Linear()
        .Yoyo()
        .KillWhenInactive(gameObject);
}

void UpgradeAdSpot::OnDisable() {
    StandingPad::OnDisable();
    StopRoutine("CreateAD");
    // A drain still running would write over the zero set next.
    Tweens::Kill(gauge);
    gauge->SetLocalScale({0, 0, gauge->LocalScale().z});
}

void UpgradeAdSpot::OnPlayerStill() {
    if (!pad->isADArea) return;
    // Ends an earlier charge, so that two do not drive the gauge together.
    StopRoutine("CreateAD");
    StartRoutine("CreateAD", Charge(gauge, FULL_GAUGE, AD_CHARGE_STEPS, {this, [this] { pad->OnAdCharged(); }}));
}

void UpgradeAdSpot::OnPlayerLeft() {
    StopRoutine("CreateAD");
    // A gauge whose ad is under way stays full until the ad has answered.
    if (!pad->adCharge) UpdateAreaGauge(gauge, 0, DRAIN_SECONDS);
}
