/*
 * Draws a frame from the cameras, lights, meshes and drawables on the run's rosters. DrawScreen
 * draws cameras with a texture first, then the others into one screen target, and lays the overlay
 * on top. DrawCamera queues the meshes in view and draws them in two parts, with flat pictures
 * after each. DrawFlat queues, sorts and draws the flat pictures of one space. Photograph can run
 * in the middle of this, and so has a camera, a queue and a mesh pass of its own.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/framing.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace {

constexpr Color EMPTY_SCREEN = Color::Hex(0x2A2F55);
constexpr int PHOTO_OVERSAMPLING = 3;
constexpr float PHOTO_MARGIN = 1.04f;

// From above the viewer's left shoulder.
Vec3 DefaultSunDirection(const Quat& viewer) { return Normalized(viewer * Vec3(0.4f, -0.25f, 0.6f) - Vec::UP * 0.55f); }

// Takes the sun from the latest light to arrive that shares a layer with the camera. Without one,
// the sun follows the viewer and the lighting keeps its defaults.
MeshView ViewOf(const Camera& camera) {
    MeshView view{camera.CullingMatrix(), camera.PixelSize(), DefaultSunDirection(camera.transform->Rotation())};
    std::optional<uint64_t> latest;
    for (const auto& [light, slot, arrival] : PerRun<Roster<Light>>().Entries()) {
        // An empty optional is less than any number, so the first fitting light is always taken.
        // The roster has no order, so arrivals are compared: 4, 9 and 6 leave the light that came
        // as 9.
        if (!(light->cullingMask & camera.cullingMask) || arrival < latest) continue;
        latest = arrival;
        view.sunDirection = light->transform->Forward();
        view.lighting = light->lighting;
    }
    return view;
}

// A drawable for a camera that it does not have goes to the overlay instead, so that it is still
// drawn.
DrawSpace SpaceOf(const Drawable& drawable) {
    const DrawSpace space = drawable.Space();
    return space == DrawSpace::Camera && !drawable.TargetCamera() ? DrawSpace::Overlay : space;
}

}  // namespace

struct SceneRenderer::Device {
    // First, as everything else needs a context to be made and to be freed.
    std::unique_ptr<GlContext> ownContext = GlContext::IsCurrent() ? nullptr : GlContext::OpenOffscreen();
    // Declared ahead of the passes, which are made with it and so are freed before it.
    GpuCache cache;
    MeshPass meshPass{cache};
    // A picture of a model is taken while a frame is drawn, as a sprite of one is first painted among the world's flat
    // pictures, between the meshes under the figures and those over them: it has buffers of its own.
    MeshPass photoPass{cache};
    FlatPass flatPass{cache};
    RenderTarget screen;
};

SceneRenderer::SceneRenderer() : _device(std::make_unique<Device>()) {}

// Defaulted here, where Device is complete, as its unique_ptr needs to delete it.
SceneRenderer::~SceneRenderer() = default;

GpuUsage SceneRenderer::Usage() const { return _device->cache.Usage(); }

void SceneRenderer::DrawScreen() {
    _stats = {.recording = _recording};
    if (_recording) _recording->Clear();
    _atlas.Trim();
    _device->cache.DropUnused();

    _cameras.clear();
    for (const auto& entry : PerRun<Roster<Camera>>().Entries()) _cameras.emplace_back(entry.arrival, entry.member);
    // By depth, and by arrival among equals: leaving the roster moves its last entry into the gap,
    // so its own order can change.
    std::ranges::sort(_cameras, {}, [](const auto& entry) { return std::pair(entry.second->depth, entry.first); });
    // Before the screen, so that what is drawn there can show this frame's textures.
    for (const auto& [arrival, camera] : _cameras)
        if (camera->targetTexture) DrawToTexture(*camera);
    std::erase_if(_cameras, [](const auto& entry) { return entry.second->targetTexture != nullptr; });
    // Comes after the textures, which are drawn even while an overlay hides the screen's cameras.
    if (IsScreenHidden()) _cameras.clear();

    // A camera that sees no layer draws no meshes, and only meshes need smoothing: such a screen is quick to start.
    const bool drawsMeshes =
        std::ranges::any_of(_cameras, [](const auto& entry) { return entry.second->cullingMask != 0; });
    RenderTarget& screen = _device->screen;
    screen.Begin(Screen::Width(), Screen::Height(), drawsMeshes ? Quality::Preset().samples : 1);
    // A first camera with a solid colour clears the screen itself in DrawCamera; otherwise nothing
    // else would clear its colours.
    if (_cameras.empty() || _cameras.front().second->clear != CameraClear::SolidColor) screen.Clear(EMPTY_SCREEN);
    for (const auto& [arrival, camera] : _cameras) DrawCamera(*camera, screen);
    // The overlay is drawn after the samples are resolved, as it holds only flat pictures, which
    // need no smoothing.
    screen.Resolve();
    DrawFlat(DrawSpace::Overlay, nullptr, screen);
}

Bitmap SceneRenderer::ReadScreen() { return _device->screen.ReadPixels(); }

void SceneRenderer::Present(int width, int height) { _device->screen.CopyToWindow(width, height); }

void SceneRenderer::Finish() { GlContext::Finish(); }

void SceneRenderer::DrawToTexture(const Camera& camera) {
    RenderTexture& texture = *camera.targetTexture;
    RenderTarget& target = _device->cache.TargetOf(texture);
    target.Begin(texture.Width(), texture.Height(), Quality::Preset().samples);
    // DrawCamera clears only the depth for such a camera, so the last frame's colours must go
    // here.
    if (camera.clear != CameraClear::SolidColor) target.Clear(Color::CLEAR);
    DrawCamera(camera, target);
    target.Resolve();
}

Bitmap SceneRenderer::ReadPixels(RenderTexture& texture) { return _device->cache.TargetOf(texture).ReadPixels(); }

Bitmap SceneRenderer::Photograph(const GameObject& model, Vec3 viewAngles, int width, int height) {
    const Ref<GameObject> tripod = GameObject::Create("Photograph");
    // Inactive before it gets its camera, which is therefore not enabled and does not join the
    // roster that DrawScreen draws from.
    tripod->SetActive(false);
    Destroy(tripod);
    Camera& camera = *tripod->AddComponent<Camera>();
    camera.cullingMask = 0;  // No light of the scene reaches the picture.
    // Drawn at three times the width and height and then shrunk, which smooths the edges: a
    // picture of 100 by 100 is drawn at 300 by 300.
    camera.targetTexture = RenderTexture::Create(width * PHOTO_OVERSAMPLING, height * PHOTO_OVERSAMPLING);
    FrameModel(camera, model, viewAngles, PHOTO_MARGIN);

    const MeshView view = ViewOf(camera);
    // Not the queue of the frame, which DrawCamera may still be halfway through drawing. Full
    // detail is used at every quality level.
    _photoMeshes.Begin(view.viewProjection, false);
    for (const Ref<MeshRenderer>& renderer : ShownMeshes(model)) _photoMeshes.Add(*renderer);
    _photoMeshes.Finish();

    RenderTarget& target = _device->cache.TargetOf(*camera.targetTexture);
    target.Clear(Color::CLEAR);
    // Keeps the photograph's draws out of the frame's statistics.
    FrameStats uncounted;
    _device->photoPass.Draw(_photoMeshes, view, target, uncounted);
    return target.ReadPixels().Resized(width, height);
}

void SceneRenderer::DrawCamera(const Camera& camera, RenderTarget& target) {
    // The screen is always opaque, while a texture keeps the alpha of its background. Any other
    // kind of clearing leaves the colours, so that the camera draws over those before it, but
    // drops the depth, so that nothing they drew hides its own.
    if (camera.clear == CameraClear::SolidColor)
        target.Clear(camera.targetTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
    else
        target.ClearDepth();

    const MeshView view = ViewOf(camera);
    _meshes.Begin(view.viewProjection, Quality::Preset().lowDetail);
    // The renderers, their poses and their meshes lie apart in memory: those ahead are asked for while the one at hand
    // is culled, first the renderer and its pose, then, once the renderer is in, its mesh.
    constexpr size_t AHEAD = 8;
    const auto& renderers = PerRun<PlacedRoster<MeshRenderer>>().Entries();
    for (size_t at = 0; at < renderers.size(); at++) {
        if (at + AHEAD < renderers.size() && camera.Sees(renderers[at + AHEAD].kept.layer)) {
            Prefetch(renderers[at + AHEAD].member);
            renderers[at + AHEAD].kept.transform->PrefetchWorld();
        }
        if (at + AHEAD / 2 < renderers.size() && camera.Sees(renderers[at + AHEAD / 2].kept.layer))
            if (const Mesh* mesh = renderers[at + AHEAD / 2].member->mesh.get()) Prefetch(mesh);
        const auto& [renderer, slot, arrival, kept] = renderers[at];
        if (camera.Sees(kept.layer)) _meshes.Add(*renderer, kept.transform->LocalToWorld());
    }
    _meshes.Finish();
    // The order matters: flat pictures that belong beneath the figures must be down before the
    // figures are drawn over them, and the remaining ones follow. The camera's own pictures come
    // last, over its whole view.
    _device->meshPass.Draw(_meshes, view, target, _stats, MeshPass::Part::UnderFigures);
    DrawFlat(DrawSpace::World, &camera, target, true);
    _device->meshPass.Draw(_meshes, view, target, _stats, MeshPass::Part::Figures);
    DrawFlat(DrawSpace::World, &camera, target);
    DrawFlat(DrawSpace::Camera, &camera, target);
}

// With no camera it draws the overlay, in the size of the screen. Only the world's pictures take
// their object's transform and may be hidden by depth; in the other spaces the list starts from
// the identity.
void SceneRenderer::DrawFlat(DrawSpace space, const Camera* camera, RenderTarget& target, bool under) {
    QueueDrawables(space, camera, under);
    const bool inWorld = space == DrawSpace::World;
    if (inWorld)
        _list.Begin(camera->CullingMatrix(), camera->PixelSize());
    else
        _list.BeginScreen(camera ? camera->PixelSize() : Screen::Size());

    for (const QueuedDrawable& queued : _drawables) {
        Drawable& drawable = *queued.drawable;
        _list.SetTransform(inWorld ? drawable.transform->LocalToWorld() : Mat4(1));
        _list.SetDepthTested(inWorld && !drawable.drawOnTop);
        // When a draw fails, the clips it may have left open are cleared, so that they do not cut
        // off the drawables after it.
        if (!Guarded(typeid(drawable), [&] { drawable.Draw(_list, camera); })) _list.ClearClips();
    }
    _device->flatPass.Draw(_list, target, _stats);
}

bool SceneRenderer::IsScreenHidden() {
    return std::ranges::any_of(PerRun<PlacedRoster<Drawable>>().Entries(), [](const auto& entry) {
        return entry.member->hidesCameras && SpaceOf(*entry.member) == DrawSpace::Overlay;
    });
}

// Collects the drawables of one space in the order of painting. The camera is needed for the
// world, where its layers and direction count; `under` picks one side of UNDER_FIGURES there and
// has no effect elsewhere.
void SceneRenderer::QueueDrawables(DrawSpace space, const Camera* camera, bool under) {
    const Vec3 forward = space == DrawSpace::World ? camera->transform->Forward() : Vec::ZERO;
    _drawables.clear();
    const auto& drawables = PerRun<PlacedRoster<Drawable>>().Entries();
    for (size_t at = 0; at < drawables.size(); at++) {
        // Those ahead are asked for while the one at hand is looked at, as over the renderers.
        constexpr size_t AHEAD = 8;
        if (at + AHEAD < drawables.size()) {
            Prefetch(drawables[at + AHEAD].member);
            drawables[at + AHEAD].kept.transform->PrefetchWorld();
        }
        const auto& [drawable, slot, arrival, kept] = drawables[at];
        if (space == DrawSpace::World && !camera->Sees(kept.layer)) continue;
        if (SpaceOf(*drawable) != space) continue;
        if (space == DrawSpace::World && (drawable->sortingOrder < Drawable::UNDER_FIGURES) != under) continue;
        if (space == DrawSpace::Camera && drawable->TargetCamera() != camera) continue;
        // In whole steps, so that the layers of one sign keep their order in spite of rounding.
        constexpr float STEPS_PER_UNIT = 256;
        // Measured along the view from the world's origin, not from the camera: that shifts all
        // distances alike and leaves their order. Outside the world forward is zero, and so is
        // each distance.
        const float distance = glm::dot(forward, kept.transform->Position());
        // Distances of 5 and 5.001 both round to 1280 steps, so the arrival decides between them.
        _drawables.push_back({drawable, std::round(distance * STEPS_PER_UNIT), arrival});
    }
    // Lower sorting orders are painted first, then the farther before the nearer, then the earlier
    // arrivals. As no two arrivals are equal, the order cannot flicker between frames.
    std::ranges::sort(_drawables, {}, [](const QueuedDrawable& queued) {
        return std::tuple(queued.drawable->sortingOrder, -queued.distance, queued.arrival);
    });
}
