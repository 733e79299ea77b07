#include "ui/hud/world/seen_past_the_player.h"

#include "engine/render/sprite_renderer.h"
#include "world/player/player.h"

void SeenPastThePlayer::Update() {
    const bool isNear = Singletons::gameManager() && Game().curPlayer &&
                        Distance(WithY(CurPlayer().transform->Position(), 0), WithY(transform->Position(), 0)) < reach;
    if (picture->IsEnabled() != isNear) picture->SetEnabled(isNear);
}

void SeenPastThePlayer::OnDisable() {
    if (picture) picture->SetEnabled(false);
}
