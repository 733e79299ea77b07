#include "engine/render/camera.h"

#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/runtime.h"
#include "engine/render/camera_view.h"
#include "engine/render/kept_scale.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace {

struct ViewSerials {
    uint64_t last = 0;
};

}  // namespace

Ref<Camera> Camera::Main() {
    for (const auto& entry : PerRun<Roster<Camera>>().Entries())
        if (entry.member->isMain) return entry.member;
    return {};
}

void Camera::OnEnable() { PerRun<Roster<Camera>>().Join(*this, _slot); }

void Camera::OnDisable() { PerRun<Roster<Camera>>().Leave(_slot); }

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

float OrthographicHalfHeight(const Camera& camera) {
    const float aspect = camera.Aspect();
    const float size = camera.orthographicSize * camera.widening;
    return aspect > 1 && camera.GetComponent<KeepsScaleWhenWide>() ? size / std::sqrt(aspect) : size;
}

// The scale of the object does not affect the view.
Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(transform->Rotation())), -transform->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (_customProjection) return *_customProjection;
    if (!orthographic) return glm::perspective(fieldOfView * DEG_TO_RAD, Aspect(), nearClipPlane, farClipPlane);
    const float halfHeight = OrthographicHalfHeight(*this), halfWidth = halfHeight * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
}

// The pose is compared only when its matrix has been worked out again since it was taken.
bool Camera::HasLens(const Lens& lens) const {
    const Mat4& pose = transform->LocalToWorld();
    return (lens.poseChanges == transform->WorldChanges() || lens.pose == pose) && lens.pixels == PixelSize() &&
           lens.fieldOfView == fieldOfView && lens.nearClipPlane == nearClipPlane &&
           lens.farClipPlane == farClipPlane && lens.orthographicSize == orthographicSize &&
           lens.widening == widening && lens.orthographic == orthographic;
}

const CameraView& Camera::View() const {
    if (!_view || !HasLens(_viewLens)) {
        _view.emplace(*this, ++PerRun<ViewSerials>().last);
        const Mat4& pose = transform->LocalToWorld();
        _viewLens = {pose,         transform->WorldChanges(), PixelSize(), fieldOfView, nearClipPlane,
                     farClipPlane, orthographicSize,          widening,    orthographic};
    }
    return *_view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return View().ViewportPoint(world); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return View().ScreenPoint(world); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Mat4 projection = ProjectionMatrix();
    const Vec4 onAxis = projection * Vec4(0, 0, viewport.z, 1);
    const Vec2 clip = (Vec2(viewport) * 2.f - 1.f) * onAxis.w;
    const Vec2 across = (clip - Vec2(onAxis)) / Vec2(projection[0].x, projection[1].y);
    return transform->Position() + transform->Rotation() * Vec3(across, viewport.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClipPlane}) - origin)};
}

void Camera::Render() {
    if (targetTexture) PerRun<SceneRenderer>().DrawToTexture(*this);
}

CameraView::CameraView(const Camera& camera, uint64_t serial)
    : _view(camera.ViewMatrix()),
      _projection(camera.ProjectionMatrix()),
      _pixels(camera.PixelSize(), 1),
      _serial(serial) {
    const Mat4& p = _projection;
    _isUpright = p[1].x == 0 && p[2].x == 0 && p[3].x == 0 && p[0].y == 0 && p[2].y == 0 && p[3].y == 0 &&
                 p[0].w == 0 && p[1].w == 0;
}

namespace {

// Where a view and a projection put a point; `isUpright` as CameraView has it. Inlined where a box's corners are
// placed.
[[gnu::always_inline]] inline Vec3 ViewportOf(const Mat4& view, const Mat4& projection, bool isUpright, Vec3 world) {
    if (!isUpright) {
        const Vec4 seen = view * Vec4(world, 1);
        const Vec4 clip = projection * seen;
        if (clip.w == 0) return Vec::ZERO;
        return {Vec2(clip) / clip.w / 2.f + 0.5f, seen.z};
    }
    // The same sums as the matrices' products, in the same order, less the terms that are zero: a view's last row is
    // (0, 0, 0, 1), and clip x and y each take one term of such a projection, and clip w two. Adding a zero changes
    // no sum but a zero's sign, which the division and the half that is added then lose.
    const auto row = [&](int i) {
        return (view[0][i] * world.x + view[1][i] * world.y) + (view[2][i] * world.z + view[3][i]);
    };
    const Vec3 seen{row(0), row(1), row(2)};
    const float w = projection[2].w * seen.z + projection[3].w;
    if (w == 0) return Vec::ZERO;
    return {Vec2(projection[0].x * seen.x, projection[1].y * seen.y) / w / 2.f + 0.5f, seen.z};
}

}  // namespace

Vec3 CameraView::ViewportPoint(Vec3 world) const { return ViewportOf(_view, _projection, _isUpright, world); }

namespace {

// Four corners of a box side by side, each worked out with the same sums as on its own.
using Lanes = float __attribute__((vector_size(16)));

}  // namespace

namespace {

bool IsFinite(Vec3 low, Vec3 high) {
    return std::isfinite(low.x) && std::isfinite(low.y) && std::isfinite(low.z) && std::isfinite(high.x) &&
           std::isfinite(high.y) && std::isfinite(high.z);
}

const Mat4 NO_POSE(1);

}  // namespace

std::pair<Vec2, Vec2> CameraView::BoxOnScreen(Vec3 low, Vec3 high) const {
    if (!_isUpright || !IsFinite(low, high)) return BoxOnScreen(low, high, NO_POSE, Vec3(0));
    return UprightBoxOnScreen(low, high, nullptr, Vec3(0));
}

std::pair<Vec2, Vec2> CameraView::BoxOnScreen(Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift) const {
    // The corners go in the order x, then y, then z, low before high.
    if (!_isUpright) {
        Vec2 least{std::numeric_limits<float>::max()}, greatest{std::numeric_limits<float>::lowest()};
        for (const float x : {low.x, high.x})
            for (const float y : {low.y, high.y})
                for (const float z : {low.z, high.z}) {
                    const Vec2 point(ViewportOf(_view, _projection, false, Vec3(pose * Vec4(x, y, z, 1)) + shift) *
                                     _pixels);
                    least = glm::min(least, point);
                    greatest = glm::max(greatest, point);
                }
        return {least, greatest};
    }
    const bool worldBox = IsFinite(low, high) && pose == NO_POSE && shift == Vec3(0);
    return UprightBoxOnScreen(low, high, worldBox ? nullptr : &pose, shift);
}

std::pair<Vec2, Vec2> CameraView::UprightBoxOnScreen(Vec3 low, Vec3 high, const Mat4* posed, Vec3 shift) const {
    Vec2 least{std::numeric_limits<float>::max()}, greatest{std::numeric_limits<float>::lowest()};
    const auto add = [&](Vec2 point) {
        least = glm::min(least, point);
        greatest = glm::max(greatest, point);
    };
    if (!posed && _projection[2].w == 0 && _projection[3].w != 0) {
        // Seen without perspective, w is the projection's own, and each rounded product and sum below rises or falls
        // with each coordinate alone, so the least and the greatest of the eight corners along each of the screen's
        // axes are those of the two corners that go furthest along it and against it.
        const float w = _projection[3].w;
        const auto reach = [&](int i, float scale, float pixels) {
            const auto seenAt = [&](bool furthest) {
                const auto pick = [&](int axis) { return (_view[axis][i] >= 0) == furthest ? high[axis] : low[axis]; };
                return (_view[0][i] * pick(0) + _view[1][i] * pick(1)) + (_view[2][i] * pick(2) + _view[3][i]);
            };
            const auto onScreen = [&](float seen) { return (scale * seen / w / 2.f + 0.5f) * pixels; };
            const bool rises = (scale > 0) == (w > 0);
            return std::pair(onScreen(seenAt(!rises)), onScreen(seenAt(rises)));
        };
        const auto [leftmost, rightmost] = reach(0, _projection[0].x, _pixels.x);
        const auto [lowest, highest] = reach(1, _projection[1].y, _pixels.y);
        if (std::isfinite(leftmost) && std::isfinite(rightmost) && std::isfinite(lowest) && std::isfinite(highest))
            return {{leftmost, lowest}, {rightmost, highest}};
    }
    // A lane for each (x, y), and a set of lanes for each z.
    const Lanes xs{low.x, low.x, high.x, high.x}, ys{low.y, high.y, low.y, high.y};
    const float zs[2] = {low.z, high.z};
    // Row i of the view's product with each corner in the world: (view[0][i] x + view[1][i] y) + (view[2][i] z +
    // view[3][i]), as ViewportOf sums it.
    Lanes seen[2][3];
    if (!posed) {
        // A box along the world's axes has its finite corners in the world as they are, but for the sign of a zero,
        // which the view loses (see ViewportOf).
        for (int i = 0; i < 3; ++i) {
            const Lanes across = _view[0][i] * xs + _view[1][i] * ys;
            for (int z = 0; z < 2; ++z) seen[z][i] = across + (_view[2][i] * zs[z] + _view[3][i]);
        }
    } else {
        const Mat4& pose = *posed;
        // Each corner in the world is the pose's product with it, (pose[0] x + pose[1] y) + (pose[2] z + pose[3]),
        // moved by the shift.
        Lanes world[2][3];
        for (int axis = 0; axis < 3; ++axis) {
            const Lanes across = pose[0][axis] * xs + pose[1][axis] * ys;
            for (int z = 0; z < 2; ++z)
                world[z][axis] = (across + (pose[2][axis] * zs[z] + pose[3][axis])) + shift[axis];
        }
        for (int z = 0; z < 2; ++z)
            for (int i = 0; i < 3; ++i)
                seen[z][i] =
                    (_view[0][i] * world[z][0] + _view[1][i] * world[z][1]) + (_view[2][i] * world[z][2] + _view[3][i]);
    }
    Lanes screenX[2], screenY[2], w[2];
    for (int z = 0; z < 2; ++z) {
        w[z] = _projection[2].w * seen[z][2] + _projection[3].w;
        screenX[z] = (_projection[0].x * seen[z][0] / w[z] / 2.f + 0.5f) * _pixels.x;
        screenY[z] = (_projection[1].y * seen[z][1] / w[z] / 2.f + 0.5f) * _pixels.y;
    }
    for (int lane = 0; lane < 4; ++lane)
        for (int z = 0; z < 2; ++z) add(w[z][lane] == 0 ? Vec2(0) : Vec2(screenX[z][lane], screenY[z][lane]));
    return {least, greatest};
}
