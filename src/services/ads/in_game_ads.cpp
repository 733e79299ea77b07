/*
 * Fits frames to the ads in the world and turns presses on those ads into interactions. Frames are
 * rescaled when the ad's playback starts. The click handler polls the pointer in Update: a press
 * on the ad either interacts at once or starts a hold, which Hold then follows until it is full,
 * released or moved off the ad. Press and hold share one ray test from the viewing camera.
 */
#include "services/ads/in_game_ads.h"

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "statics/remote_config/remote_config.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr float RAYCAST_DISTANCE = 100;

struct ManualCamera {
    Ref<Camera> camera;
};

// The joystick lies over the whole world, and does not count.
bool IsOverBlockingUI(Vec2 point) {
    const PointerHit hit = EventSystem::TopHit(point);
    return hit.graphic && !hit.gameObject->GetComponentInParent<Joystick>();
}

}  // namespace

void InGameAds::SetManualCamera(const Ref<Camera>& camera) { PerRun<ManualCamera>().camera = camera; }

Ref<Camera> InGameAds::ViewingCamera() {
    const Ref<Camera>& camera = PerRun<ManualCamera>().camera;
    return camera ? camera : Camera::Main();
}

void AnzuControllerForVarnholt::Start() {
    const auto say = [this](std::string_view text) {
        Log::Info(Format("[Varnholt.AnzuControllerForVarnholt.Start] name: {0},  {1}", Name(), text));
    };
    // Without a remote value the flag keeps what it was set to.
    if (const auto value = RemoteConfigExtension::GetRemoteConfigValue(REMOTECONFIG_ENABLE_KEY)) {
        isAdEnabled = ParseInt(*value) == 1;
        say(Format("enabled: {0}", isAdEnabled));
    }
    if (stats) {
        stats->SetEnabled(false);
        say("turn-off Anzu.Stats");
    }
    if (ad) ad->playbackStarted.Add(this, &AnzuControllerForVarnholt::FollowScale);
}

// A free axis takes the ad's local scale plus the margin: 4 with a margin of 0.5 gives 4.5. A
// locked axis keeps the follower's own scale.
void AnzuControllerForVarnholt::FollowScale() {
    for (const ScaleChangesFollower& follower : scaleChangesFollowers) {
        const Vec3 own = follower.followerTransform->LocalScale(),
                   fitted = ad->transform->LocalScale() + follower.margin;
        follower.followerTransform->SetLocalScale(Vec3(follower.lockedX ? own.x : fitted.x,
                                                       follower.lockedY ? own.y : fitted.y,
                                                       follower.lockedZ ? own.z : fitted.z));
    }
}

void InteractWhenClicked::Awake() {
    _ad = GetComponent<InGameAdPlacement>();
    if (clickSpinner) _fillObjectImage = clickSpinner->GetComponent<Image>();
    SetClickState(ClickState::CS__IDLE);
}

void InteractWhenClicked::Update() {
    if (_clickState == ClickState::CS__WAIT_RELEASE) return Hold();
    if (!Input::PointerPressed() || !_ad->allowsInteraction || !IsPointedAt()) return;
    // A duration of 0 with spinnerWaitForButtonUp still goes through a hold, which is full at once
    // and interacts on release.
    if (clickDuration == 0 && !spinnerWaitForButtonUp) return Interact();
    _fillStartTime = Time::Now();
    SetClickState(ClickState::CS__WAIT_RELEASE);
}

bool InteractWhenClicked::IsPointedAt() const {
    const Ref<Camera> camera = InGameAds::ViewingCamera();
    if (!camera || IsOverBlockingUI(Input::PointerPosition())) return false;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), RAYCAST_DISTANCE);
    // The collider must sit on this very object; one on a child does not count.
    return hit && hit->collider->gameObject == gameObject;
}

void InteractWhenClicked::SetClickState(ClickState state) {
    _clickState = state;
    if (_fillObjectImage) _fillObjectImage->fillAmount = 0;
    if (clickSpinner) clickSpinner->SetActive(state == ClickState::CS__WAIT_RELEASE);
}

void InteractWhenClicked::Hold() {
    const auto elapsed = static_cast<float>(Time::Now() - _fillStartTime);
    const bool isFull = elapsed >= clickDuration;
    // A duration of 0 counts as full, so it is never divided by.
    if (_fillObjectImage) _fillObjectImage->fillAmount = isFull ? 1 : elapsed / clickDuration;
    const bool isOnAd = IsPointedAt();
    // The hold lasts while the pointer stays down on the ad, until it is full or, with
    // spinnerWaitForButtonUp, until release. With a duration of 2, letting go at 1.5 seconds or
    // sliding off the ad ends it without an interaction.
    if (isOnAd && Input::PointerHeld() && (!isFull || spinnerWaitForButtonUp)) return;
    if (isOnAd && isFull) Interact();
    SetClickState(ClickState::CS__IDLE);
}

void InteractWhenClicked::Interact() {
    Log::Warning("You clicked the ad: " + _ad->channelName);
    _ad->interacted.Raise(_ad->channelName, 0);
}
