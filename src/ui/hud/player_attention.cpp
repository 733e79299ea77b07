#include "ui/hud/player_attention.h"

#include "engine/core/time.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "game/game_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/dis_manager.h"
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

bool IsScreenUp() {
    if (!Singletons::transitionManager() || !Singletons::followCamera() || !IsFree()) return true;
    return IsWorldCovered() || IsWatchingOpening() || RewardedAd::IsRunning() || DISManager::IsInAdBreak() ||
           VIPPackSubscriptionHelper::IsPopupShown();
}

}  // namespace PlayerAttention

void AttentionClock::Awake() { _screenAt = _steeredAt = Time::Now(); }

void AttentionClock::Update() {
    const double now = Time::Now();
    if (PlayerAttention::IsScreenUp()) _screenAt = now;
    if (const Ref<Joystick>& stick = Singletons::joystick(); stick && stick->IsHeld()) _steeredAt = now;
}

bool AttentionClock::MayOpenByItself() const {
    const double now = Time::Now();
    return now - _screenAt >= PlayerAttention::PLAY_BETWEEN_SCREENS &&
           now - _steeredAt >= PlayerAttention::STICK_REST_SECONDS && !PlayerAttention::IsScreenUp();
}
