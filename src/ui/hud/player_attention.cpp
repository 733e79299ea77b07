#include "ui/hud/player_attention.h"

#include "game/game_manager.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"
#include "world/player/player.h"

namespace PlayerAttention {

bool IsOnline() { return Platform::Current().device->IsNetworkReachable(); }

bool IsWatchingOpening() { return OnBoarding_CafeOpen::IsOnBoarding() || OnBoarding_CafeOpen_NewCam::IsOnBoarding(); }

bool IsFree() { return !Singletons::transitionManager()->IsTransitioning() && GameCamera().EnableFocus(); }

bool IsOccupied() {
    const Ref<Player>& player = Game().curPlayer;
    return (player && player->isAreaEnter) || Hud().IsStoreOpen() || IsWatchingOpening();
}

}  // namespace PlayerAttention
