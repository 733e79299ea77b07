/*
 * Answers three questions in screen space: whether the guide arrow's drawn mesh covers a box,
 * which watched things it points at, and how far a point lies outside the ellipse that fits a box.
 * The first works on the projected triangles rather than the arrow's bounding rectangle, so the
 * empty corners around the arrow do not count.
 */
#include "support/drawn_arrow.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "ui/hud/world/kept_in_sight.h"
#include "world/player/guide/guide_arrow.h"

namespace {

// Apart along the box's axes or the normal of one of the triangle's edges.
bool TriangleOverlaps(const std::array<Vec2, 3>& corners, const Rect& box) {
    // Mere contact counts as apart: a triangle starting at x = 10 does not overlap a box ending
    // there.
    for (const int axis : {0, 1}) {
        const auto [low, high] = std::minmax({corners[0][axis], corners[1][axis], corners[2][axis]});
        if (high <= box.Min()[axis] || low >= box.Max()[axis]) return false;
    }
    const std::array<Vec2, 4> ends{box.Min(), box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)};
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i], edge = corners[(i + 1) % 3] - from, normal{-edge.y, edge.x};
        // Tells on which side of the edge the triangle's third corner lies, so the test works for
        // either winding. Zero means a triangle without area, whose edge cannot separate anything.
        const float side = glm::dot(corners[(i + 2) % 3] - from, normal);
        if (side == 0) continue;
        // A product of zero or less for all four corners puts the whole box on the far side of
        // this edge.
        if (std::ranges::all_of(ends, [&](Vec2 end) { return glm::dot(end - from, normal) * side <= 0; })) return false;
    }
    return true;
}

}  // namespace

bool ArrowDrawnOver(const Camera& camera, const GuideArrow& arrow, const Rect& box) {
    // The cheap rectangle test spares projecting the mesh when the two are nowhere near each
    // other.
    if (!arrow.renderer->IsEnabled() || !arrow.OnScreen().Overlaps(box)) return false;
    const Mesh& mesh = *arrow.renderer->mesh;
    const Mat4& pose = arrow.renderer->transform->LocalToWorld();
    const auto onScreen = [&](uint32_t index) {
        return Vec2(camera.WorldToScreenPoint(Vec3(pose * Vec4(mesh.Vertices().at(index).position, 1))));
    };
    const std::vector<uint32_t>& indices = mesh.Indices();
    // Three indices make a triangle; the bound leaves out an incomplete one at the end.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (TriangleOverlaps({onScreen(indices[i]), onScreen(indices[i + 1]), onScreen(indices[i + 2])}, box))
            return true;
    return false;
}

std::optional<Rect> NamedByTheArrow(const Camera& camera, const GuideArrow& arrow) {
    constexpr float NAMED_REACH = 1.6f;
    const Vec3 target = arrow.transform->Position();
    const Vec2 onScreen = Vec2(camera.WorldToScreenPoint(target));
    std::optional<Rect> named;
    // Nearness is measured on the ground, with heights set to 0. When several boxes contain the
    // arrow's point, the result grows to enclose them all; it is empty when none does.
    for (const Ref<KeptInSight>& watched : FindObjectsOfType<KeptInSight>())
        if (Distance(WithY(watched->transform->Position(), 0), WithY(target, 0)) < NAMED_REACH)
            if (const Rect box = watched->OnScreen(camera); box.width > 0 && box.Contains(onScreen))
                named = named ? Rect::FromMinMax(glm::min(named->Min(), box.Min()), glm::max(named->Max(), box.Max()))
                              : box;
    return named;
}

float OffTheRoundIn(const Rect& box, Vec2 point) {
    // The floor keeps the division below defined for a box without width or height.
    const Vec2 radii = glm::max(box.Size() / 2.f, Vec2(1e-3f));
    const float within = Length((point - box.Center()) / radii);
    // Measured along the line from the centre, not to the nearest point of the ellipse. For a box
    // 20 wide, a point 20 to the right of the centre gives within = 2 and 20 * (1 - 1/2) = 10.
    return within <= 1 ? 0 : Distance(point, box.Center()) * (1 - 1 / within);
}
