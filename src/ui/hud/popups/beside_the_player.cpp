#include "ui/hud/popups/beside_the_player.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/world/clear_of_the_player.h"

void BesideThePlayer::OnEnable() {
    _shownAt = Time::UnscaledNow();
    _placed = false;
}

void BesideThePlayer::OnDisable() {
    if (const Ref<RectTransform> rect = RectOf(*this); rect && _home) rect->SetAnchoredPosition(*_home);
    _across = 0;
}

void BesideThePlayer::LateUpdate() {
    if (_placed) return;
    const Ref<RectTransform> rect = RectOf(*this);
    if (!rect || !rect->ParentRect()) return;
    if (!_home) _home = rect->AnchoredPosition();
    // Whether it came by itself is known within the moment that it takes to show; what the player opened stays put.
    if (Time::UnscaledNow() - _shownAt > PlayerAttention::COMING_SECONDS) _placed = true;
    const Vec2 screen = Screen::Size();
    const Ref<Camera> camera = Camera::Main();
    // Laid out only at the end of the frame in which it first shows.
    if (_placed || screen.x <= screen.y || !PlayerAttention::HasJustComeByItself() || !camera ||
        !Singletons::gameManager() || !Game().curPlayer || rect->Size().x <= 0 || rect->Size().y <= 0)
        return;
    _placed = true;
    // As it stands whole, not as it grows in.
    const RectTransform& parent = *rect->ParentRect();
    const float perUnit = parent.LocalToScreen({1, 0}).x - parent.LocalToScreen({0, 0}).x;
    if (perUnit <= 0) return;
    const Vec2 half = rect->Size() * perUnit / 2.f, middle = rect->ScreenCenter();
    const Rect window = Rect::FromMinMax(middle - half, middle + half);
    Rect chef = ClearOfThePlayer::PlayerOnScreen(*camera);
    chef = Rect::FromMinMax(chef.Min() - Vec2(MARGIN), chef.Max() + Vec2(MARGIN));
    if (!window.Overlaps(chef)) return;
    const float right = chef.Max().x - window.x, left = chef.x - window.Max().x;
    const bool fitsRight = window.Max().x + right <= screen.x - MARGIN, fitsLeft = window.x + left >= MARGIN;
    if (!fitsRight && !fitsLeft) return;
    _across = fitsRight && (!fitsLeft || right <= -left) ? right : left;
    rect->SetAnchoredPosition(*_home + Vec2(_across / perUnit, 0));
}
