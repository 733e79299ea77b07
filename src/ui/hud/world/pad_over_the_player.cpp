#include "ui/hud/world/pad_over_the_player.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/solid.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/player.h"
#include "world/zones/camera_side_reach.h"

namespace {

// Over the player's figure, as a station's mark that he stops short of is, and under the ring at his feet: the lowest
// of the pad's layers, with the others in turn over it. Where a layer reaches the ring's order, the ring, nearer the
// camera, is still drawn over it.
constexpr int OVER_THE_PLAYER = Drawable::UNDER_FIGURES;
// In metres along the floor from the pad's middle: farther off, his figure reaches none of it.
constexpr float REACH = 5;

// Whether a box on the screen meets a four-sided shape without a dent, by the axes that could part them: the box's
// own, and those square to the shape's sides.
bool Overlaps(const Rect& box, const std::array<Vec2, 4>& shape) {
    const std::array<Vec2, 4> corners{box.Min(), Vec2(box.Max().x, box.Min().y), box.Max(),
                                      Vec2(box.Min().x, box.Max().y)};
    std::array<Vec2, 2 + 4> axes{Vec2(1, 0), Vec2(0, 1)};
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 side = shape[(i + 1) % shape.size()] - shape[i];
        axes.at(2 + i) = Vec2(-side.y, side.x);
    }
    for (const Vec2& axis : axes) {
        const auto span = [&](const std::array<Vec2, 4>& points) {
            float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
            for (const Vec2& point : points) {
                low = std::min(low, glm::dot(point, axis));
                high = std::max(high, glm::dot(point, axis));
            }
            return std::pair{low, high};
        };
        const auto [boxLow, boxHigh] = span(corners);
        const auto [shapeLow, shapeHigh] = span(shape);
        if (boxHigh < shapeLow || shapeHigh < boxLow) return false;
    }
    return true;
}

}  // namespace

void PadOverThePlayer::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Collider> body =
        Singletons::gameManager() && Game().curPlayer ? CurPlayer().GetComponent<Collider>() : Ref<Collider>{};
    SetOver(camera && body &&
            CoversItShort(*camera, body->WorldSolid(), CurPlayer().transform->Position(),
                          CurPlayer().transform->Forward()));
    if (!camera) return;
    StandAside(*camera, _isOver ? AsideOfHim(*camera).value_or(Vec2(0)) : Vec2(0));
    SetFaceUnderHim(_isOver && FaceIsOverHim(*camera));
}

void PadOverThePlayer::OnDisable() {
    SetOver(false);
    if (const Ref<Camera> camera = Camera::Main()) StandAside(*camera, Vec2(0));
}

namespace {

Rect AboveHisLegs(const Camera& camera) {
    const Rect figure = ClearOfThePlayer::PlayerOnScreen(camera);
    return Rect::FromMinMax(figure.Min() + Vec2(0, figure.height * SeenPastThePlayer::LEGS), figure.Max());
}

// Whether a point on the screen lies within a four-sided shape without a dent, whichever way round its corners go.
bool Inside(Vec2 point, const std::array<Vec2, 4>& shape) {
    float sign = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        const Vec2 side = shape[(i + 1) % shape.size()] - shape[i], to = point - shape[i];
        const float cross = side.x * to.y - side.y * to.x;
        if (cross * sign < 0) return false;
        if (cross != 0) sign = cross;
    }
    return true;
}

}  // namespace

bool PadOverThePlayer::FaceIsOverHim(const Camera& camera) const {
    return face && face->OnScreen(camera).Overlaps(AboveHisLegs(camera));
}

std::array<Vec2, 4> PadOverThePlayer::TileOnScreen(const Camera& camera) const {
    std::array<Vec2, 4> drawn;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 at(corner == 1 || corner == 2 ? 1 : -1, corner < 2 ? -1 : 1, 0);
        drawn[corner] = Vec2(camera.WorldToScreenPoint(tile->transform->TransformPoint(at * tile->extent)));
    }
    return drawn;
}

std::optional<Vec2> PadOverThePlayer::AsideOfHim(const Camera& camera) const {
    // In units of the layout, between the face and his figure.
    constexpr float GAP = 4;
    if (!face || !tile) return std::nullopt;
    const Rect shown = face->OnScreen(camera);
    if (shown.width <= 0) return std::nullopt;
    const Rect home = {shown.x - _aside.x, shown.y - _aside.y, shown.width, shown.height}, him = AboveHisLegs(camera);
    if (!home.Overlaps(him)) return Vec2(0);
    const float gap = GAP * HudClearance::Scale(camera.PixelSize());
    const std::array<Vec2, 4> drawn = TileOnScreen(camera);
    std::optional<Vec2> least;
    for (const Vec2& shift : {Vec2(him.x - gap - home.Max().x, 0), Vec2(him.Max().x + gap - home.x, 0),
                              Vec2(0, him.Max().y + gap - home.y)})
        if (Inside(home.Center() + shift, drawn) && (!least || glm::length(shift) < glm::length(*least))) least = shift;
    return least;
}

void PadOverThePlayer::StandAside(const Camera& camera, Vec2 pixels) {
    if (pixels == _aside || !face) return;
    const Ref<Transform> root = face->transform;
    if (_faceParts.empty())
        for (Transform* part : root->Children()) _faceParts.emplace_back(part, part->LocalPosition());
    _aside = pixels;
    const Vec3 home = root->Position();
    const Vec3 shift = root->InverseTransformPoint(HudClearance::AlongTheFloor(camera, home, pixels)) -
                       root->InverseTransformPoint(home);
    for (const auto& [part, own] : _faceParts)
        if (part) part->SetLocalPosition(own + shift);
}

bool PadOverThePlayer::CoversItShort(const Camera& camera, const Solid& body, Vec3 feet, Vec3 heading) const {
    if (!tile || !trigger || Distance(WithY(feet, 0), WithY(tile->transform->Position(), 0)) > REACH ||
        TakesHeading(*trigger, body, heading))
        return false;
    return Overlaps(ClearOfThePlayer::FigureOnScreen(camera, feet), TileOnScreen(camera));
}

void PadOverThePlayer::SetOver(bool over) {
    if (over == _isOver) return;
    _isOver = over;
    _isFaceUnderHim = false;
    if (over) {
        _drawn.clear();
        const Ref<Transform> drawnFace = face ? face->transform : Ref<Transform>();
        for (const Ref<Transform>& part : parts) {
            if (!part) continue;
            for (const Ref<Drawable>& drawable : part->gameObject->GetComponentsInChildren<Drawable>(true))
                _drawn.push_back({drawable, drawable->sortingOrder, 0, drawable->drawOnTop, part == drawnFace});
        }
        // Each layer of the pad keeps its place among the others: a sign's text over the tag that it is written on.
        std::set<int> layers;
        for (const Drawn& drawn : _drawn) layers.insert(drawn.sortingOrder);
        for (Drawn& drawn : _drawn) {
            const auto layer = static_cast<int>(std::distance(layers.begin(), layers.find(drawn.sortingOrder)));
            drawn.overOrder = drawn.drawable->sortingOrder = OVER_THE_PLAYER + layer;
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

// The outline over him still shows that the pad lies beyond his feet; where its icon and price cannot stand aside of
// him, they are drawn under him, for even faded they washed out his hat and face. Under him they keep their colours:
// faded as he came up to it, a pad that he could pay looked as if he could not.
void PadOverThePlayer::SetFaceUnderHim(bool under) {
    if (under == _isFaceUnderHim) return;
    _isFaceUnderHim = under;
    for (const Drawn& drawn : _drawn)
        if (drawn.drawable && drawn.onFace) drawn.drawable->sortingOrder = under ? drawn.sortingOrder : drawn.overOrder;
}
