#include "ui/hud/world/pad_over_the_player.h"

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/solid.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "world/player/player.h"

namespace {

// Over the player's figure, as a station's mark that he stops short of is, and under the ring at his feet: the lowest
// of the pad's layers, with the others in turn over it. Where a layer reaches the ring's order, the ring, nearer the
// camera, is still drawn over it.
constexpr int OVER_THE_PLAYER = Drawable::UNDER_FIGURES;
// In metres along the floor from the pad's middle: farther off, his figure reaches none of it.
constexpr float REACH = 5;

}  // namespace

void PadOverThePlayer::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> body =
        Singletons::gameManager() && Game().curPlayer ? CurPlayer().GetComponent<Collider>() : Ref<Collider>{};
    SetOver(camera && body && CoversItShort(*camera, body->WorldSolid(), CurPlayer().transform->Position()));
}

void PadOverThePlayer::OnDisable() { SetOver(false); }

bool PadOverThePlayer::CoversItShort(const Camera& camera, const Solid& body, Vec3 feet) const {
    if (!tile || !trigger || Distance(WithY(feet, 0), WithY(tile->transform->Position(), 0)) > REACH ||
        trigger->Touches(body))
        return false;
    HudClearance::ScreenBox middle;
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f})
            middle.Add(
                camera.WorldToScreenPoint(tile->transform->TransformPoint(Vec3(x, y, 0) * tile->extent * MIDDLE)));
    return Rect::FromMinMax(middle.low, middle.high).Overlaps(ClearOfThePlayer::FigureOnScreen(camera, feet));
}

void PadOverThePlayer::SetOver(bool over) {
    if (over == _isOver) return;
    _isOver = over;
    if (over) {
        _drawn.clear();
        for (const Ref<Transform>& part : parts) {
            if (!part) continue;
            for (const Ref<Drawable>& drawable : part->gameObject->GetComponentsInChildren<Drawable>(true))
                _drawn.push_back({drawable, drawable->sortingOrder, drawable->drawOnTop});
        }
        // Each layer of the pad keeps its place among the others: a sign's text over the tag that it is written on.
        std::set<int> layers;
        for (const Drawn& drawn : _drawn) layers.insert(drawn.sortingOrder);
        for (const Drawn& drawn : _drawn) {
            const auto layer = static_cast<int>(std::distance(layers.begin(), layers.find(drawn.sortingOrder)));
            drawn.drawable->sortingOrder = OVER_THE_PLAYER + layer;
            drawn.drawable->drawOnTop = true;
        }
        return;
    }
    for (const Drawn& drawn : _drawn) {
        if (!drawn.drawable) continue;
        drawn.drawable->sortingOrder = drawn.sortingOrder;
        drawn.drawable->drawOnTop = drawn.drawOnTop;
    }
    _drawn.clear();
}
