#include "ui/hud/world/seen_past_the_player.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "world/player/player.h"

namespace {

void Show(const Ref<SpriteRenderer>& picture, bool shown) {
    if (picture && picture->IsEnabled() != shown) picture->SetEnabled(shown);
}

}  // namespace

void SeenPastThePlayer::Update() {
    const bool hasPlayer = Singletons::gameManager() && Game().curPlayer;
    const float apart =
        hasPlayer ? Distance(WithY(CurPlayer().transform->Position(), 0), WithY(transform->Position(), 0)) : reach;
    const bool isNear = apart < reach, isShort = isNear && apart > touch && IsCoveredByThePlayer();
    Show(whole, isShort);
    Show(edge, isNear && !isShort);
}

void SeenPastThePlayer::OnDisable() {
    Show(edge, false);
    Show(whole, false);
}

bool SeenPastThePlayer::IsCoveredByThePlayer() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<MarkOnTheFloor> mark = GetComponent<MarkOnTheFloor>();
    return camera && mark && mark->OnScreen(*camera).Overlaps(ClearOfThePlayer::PlayerOnScreen(*camera));
}
