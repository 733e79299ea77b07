#include "ui/hud/player_attention.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "game/game_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/dis_manager.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"

namespace PlayerAttention {

bool IsOnline() { return Platform::Current().device->IsNetworkReachable(); }

bool IsAdUp() {
    return RewardedAd::IsRunning() || DISManager::IsInAdBreak() ||
           (Singletons::uiManager() && Hud().Popups().IsActiveInterstitialPopup());
}

bool IsWatchingOpening() { return OnBoarding_CafeOpen::IsOnBoarding() || OnBoarding_CafeOpen_NewCam::IsOnBoarding(); }

bool IsFree() { return !Singletons::transitionManager()->IsTransitioning() && GameCamera().EnableFocus(); }

bool IsOccupied() {
    const Ref<Player>& player = Game().curPlayer;
    return (player && player->isAreaEnter) || Hud().IsStoreOpen() || IsWatchingOpening();
}

namespace {

// None before the HUD has woken, when no screen may come by itself.
AttentionClock* Clock() {
    const Ref<UIManager>& hud = Singletons::uiManager();
    return hud ? &hud->Area<AttentionClock>() : nullptr;
}

}  // namespace

bool MayOpenByItself() { return Clock() && Clock()->MayOpenByItself(); }
bool MayOfferByItself() { return Clock() && Clock()->MayOfferByItself(); }
bool LetsThroughToTheStick() { return Clock() && Clock()->LetsThroughToTheStick(); }
bool LetsKeysThroughToTheStick() { return Clock() && Clock()->LetsKeysThroughToTheStick(); }

void OpensByItself() {
    if (AttentionClock* clock = Clock()) clock->OpensByItself();
}

bool IsScreenUp() {
    if (!Singletons::transitionManager() || !Singletons::followCamera() || !IsFree()) return true;
    return IsWorldCovered() || IsWatchingOpening() || IsAdUp() || VIPPackSubscriptionHelper::IsPopupShown() ||
           GameCamera().IsAway();
}

}  // namespace PlayerAttention

namespace {

constexpr double COMING_SECONDS = 0.5;

}  // namespace

void AttentionClock::Awake() { _screenAt = _steeredAt = Time::Now(); }

void AttentionClock::Update() {
    const double now = Time::Now();
    const Ref<Joystick>& stick = Singletons::joystick();
    // A break always comes by itself.
    const bool isInAdBreak = DISManager::IsInAdBreak();
    if (isInAdBreak && !_wasInAdBreak) OpensByItself();
    _wasInAdBreak = isInAdBreak;
    const bool isScreenUp = PlayerAttention::IsScreenUp();
    if (isScreenUp) _screenAt = now;
    // What comes may take a moment to show.
    const bool hasGone = !isScreenUp && Time::UnscaledNow() - _cameAt > COMING_SECONDS;
    if (hasGone || Input::PointerPressed()) _isByItselfUp = false;
    if (PlayerAttention::IsAdUp()) _adAt = now;
    _wasHeld = stick && stick->IsHeld();
    if (_wasHeld) _steeredAt = now;
}

void AttentionClock::OpensByItself() {
    _cameAt = Time::UnscaledNow();
    _isByItselfUp = true;
}

bool AttentionClock::LetsThroughToTheStick() const {
    return Time::UnscaledNow() - _cameAt < PlayerAttention::REACH_THROUGH_SECONDS;
}

bool AttentionClock::HasHadPlay() const {
    return Time::Now() - _screenAt >= PlayerAttention::PLAY_BETWEEN_SCREENS && !PlayerAttention::IsScreenUp();
}

bool AttentionClock::IsPause(bool needsEmptyHands) const {
    using namespace PlayerAttention;
    const double still = Time::Now() - _steeredAt;
    if (!HasHadPlay() || _wasHeld) return false;
    if (Time::Now() - _screenAt >= PLAY_WITHOUT_A_PAUSE)
        return still <= AS_THE_STICK_IS_LET_GO_SECONDS || still >= STANDING_STILL_SECONDS;
    const bool isCarrying = Singletons::gameManager() && Game().curPlayer && Game().curPlayer->ItemCount() > 0;
    return still >= STANDING_STILL_SECONDS && !(needsEmptyHands && isCarrying);
}

bool AttentionClock::MayOpenByItself() const { return IsPause(false); }

bool AttentionClock::MayOfferByItself() const {
    return Time::Now() - _adAt >= PlayerAttention::PLAY_AFTER_AN_AD && IsPause(true);
}
