#include "ui/hud/world/seen_past_the_player.h"

#include <limits>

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
    // With no chef, as on a picture of the station alone, he is nowhere near it.
    const bool hasPlayer = Singletons::gameManager() && Game().curPlayer;
    const float apart = hasPlayer
                            ? Distance(WithY(CurPlayer().transform->Position(), 0), WithY(transform->Position(), 0))
                            : std::numeric_limits<float>::infinity();
    const Ref<Camera> camera = Camera::Main();
    // Looked for only near him: most pads are far from him in most frames.
    const Ref<MarkOnTheFloor> mark =
        !(apart >= std::max(reach, covers)) && camera ? GetComponent<MarkOnTheFloor>() : Ref<MarkOnTheFloor>();
    if (!mark) {
        Show(whole, false);
        Show(rim, false);
        Show(overTheHead, false);
        Show(edge, apart < reach);
        if (edge) edge->screenClip.reset();
        return;
    }
    const Rect onScreen = mark->OnScreen(*camera), player = ClearOfThePlayer::PlayerOnScreen(*camera);
    const Vec3 feet = WithY(CurPlayer().transform->Position(), 0);
    const Solid disc{.center = WithY(transform->Position(), 0), .radius = touch};
    const Vec3 heading = HeadingAtRest(CurPlayer().transform->Forward());
    const bool isTouched =
        cameraSide.Touches(disc, {.center = feet}) ||
        (spot && spot->TakesBeside(CurPlayer().GetComponent<Collider>()->WorldSolid(), heading)) ||
        (headedFor.reach > cameraSide.reach && HeadsOntoAMark(headedFor, disc, {.center = feet}, heading));
    const bool isCovered = onScreen.Overlaps(player), isShort = !isTouched && isCovered;
    const Vec2 size = camera->PixelSize();
    const float head = player.y + player.height * BELOW_THE_HEAD;
    Show(whole, isShort);
    if (whole) whole->screenClip = Rect::FromMinMax(-size, {2 * size.x, head});
    // Over his hat the mark shows see-through under its rim, where drawn solid it would hide his head: a chef who stops
    // further short has the whole mark behind his head and hat, and seemed to stand on it, and with only the rim drawn
    // there he seemed to stand in a ring. His face it leaves clear, as the floor behind him shows round it.
    const float hat = player.y + player.height * BELOW_THE_HAT;
    const bool reachesOverTheHead = isShort && onScreen.Max().y > hat;
    const Rect overHisHead = Rect::FromMinMax({-size.x, hat}, 2.f * size);
    for (const Ref<SpriteRenderer>& picture : {rim, overTheHead}) {
        Show(picture, reachesOverTheHead);
        if (picture) picture->screenClip = overHisHead;
    }
    if (isShort) {
        Show(edge, false);
        return;
    }
    // Where he stands at its near rim, the far rim lies behind his body and head, and drawn over them it would read as
    // a ring round him: the edge shows over his legs only.
    const bool overHisLegs = onScreen.Max().y <= player.y + player.height * LEGS;
    Show(edge, apart < reach && (!isCovered || overHisLegs));
    if (edge) edge->screenClip.reset();
}

void SeenPastThePlayer::OnDisable() {
    Show(edge, false);
    Show(whole, false);
    Show(rim, false);
    Show(overTheHead, false);
}
