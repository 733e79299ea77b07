#include "ui/hud/player_attention.h"

#include "engine/core/time.h"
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

bool MayOpenByItself() {
    const Ref<UIManager>& hud = Singletons::uiManager();
    return hud && hud->Area<AttentionClock>().MayOpenByItself();
}

bool LetsThroughToTheStick() {
    const Ref<UIManager>& hud = Singletons::uiManager();
    return hud && hud->Area<AttentionClock>().LetsThroughToTheStick();
}

bool MayOfferByItself() {
    const Ref<UIManager>& hud = Singletons::uiManager();
    return hud && hud->Area<AttentionClock>().MayOfferByItself();
}

bool MayTakeTheWorldByItself() {
    const Ref<UIManager>& hud = Singletons::uiManager();
    return hud && hud->Area<AttentionClock>().MayTakeTheWorldByItself();
}

bool IsScreenUp() {
    if (!Singletons::transitionManager() || !Singletons::followCamera() || !IsFree()) return true;
    return IsWorldCovered() || IsWatchingOpening() || IsAdUp() || VIPPackSubscriptionHelper::IsPopupShown() ||
           GameCamera().IsAway();
}

}  // namespace PlayerAttention

namespace {

// A screen that comes this long after the rule let it came by itself: the waits settle a moment before they show.
constexpr double CAME_BY_ITSELF_SECONDS = 0.5;

}  // namespace

void AttentionClock::Awake() { _screenAt = _steeredAt = Time::Now(); }

void AttentionClock::Update() {
    const double now = Time::Now();
    const Ref<Joystick>& stick = Singletons::joystick();
    if (IsComingByItself()) _cameAt = Time::UnscaledNow();
    const bool isScreenUp = PlayerAttention::IsScreenUp();
    if (isScreenUp) _screenAt = now;
    if (PlayerAttention::IsAdUp()) _adAt = now;
    _wasScreenUp = isScreenUp;
    _wasHeld = stick && stick->IsHeld();
    if (_wasHeld) _steeredAt = now;
}

bool AttentionClock::IsComingByItself() const {
    return !_wasScreenUp && Time::Now() - _allowedAt <= CAME_BY_ITSELF_SECONDS && PlayerAttention::IsScreenUp();
}

bool AttentionClock::LetsThroughToTheStick() const {
    return Time::UnscaledNow() - _cameAt < PlayerAttention::REACH_THROUGH_SECONDS || IsComingByItself();
}

bool AttentionClock::HasHadPlay() const {
    return Time::Now() - _screenAt >= PlayerAttention::PLAY_BETWEEN_SCREENS && !PlayerAttention::IsScreenUp();
}

bool AttentionClock::MayOpenByItself() {
    const double still = Time::Now() - _steeredAt;
    const bool isCalm = _wasHeld || still <= PlayerAttention::AS_THE_STICK_IS_LET_GO_SECONDS ||
                        still >= PlayerAttention::STANDING_STILL_SECONDS;
    if (!HasHadPlay() || !isCalm) return false;
    _allowedAt = Time::Now();
    return true;
}

bool AttentionClock::MayOfferByItself() {
    return Time::Now() - _adAt >= PlayerAttention::PLAY_AFTER_AN_AD && MayOpenByItself();
}

bool AttentionClock::MayTakeTheWorldByItself() { return !_wasHeld && MayOpenByItself(); }
