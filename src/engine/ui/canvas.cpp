/*
 * Paints and hit-tests trees of rectangles and fits root canvases to the screen or a camera's
 * view. Draw and Raycast first ask ShownRoot whether the canvas shows at all, take the group state
 * from above it, then walk the same tree in opposite orders: PaintTree back to front, RaycastTree
 * front to back. Both walks stop at child canvases that JoinsParent refuses. The walks find
 * graphics, masks and canvases through the `parts` of each rectangle, which the Awake methods here
 * fill in for canvases and scalers.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/kept_scale.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_to_rect.h"

namespace {

// Graphics at or below this are not painted. RaycastTree does not consult it, so a faded graphic
// can still be hit.
constexpr float INVISIBLE_ALPHA = 0.002f;

// Whether a child belongs to the same picture as its parent.
bool JoinsParent(Transform& child) {
    if (!child.ObjectActiveSelf()) return false;
    const RectTransform* rect = AsRect(&child);
    const Canvas* canvas = rect ? rect->parts.canvas.Get() : nullptr;
    // A disabled canvas cuts off all below it. One that overrides the sorting is left out because
    // its own Draw paints it, and it would otherwise be painted twice.
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting);
}

// Leaves out the transform's own group, since the walks enter it at their first node. Counting it
// here too would turn an alpha of 0.5 into 0.25.
GroupState GroupsAbove(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? GroupState::At(*parent) : GroupState{};
}

void PaintTree(DrawList& list, const Mat4& worldToList, Transform& node, GroupState groups) {
    const RectTransform* rect = AsRect(&node);
    if (rect) groups = groups.Entering(*rect);

    Graphic* graphic = rect ? IfRunning(rect->parts.graphic) : nullptr;
    if (graphic && graphic->color.a * groups.alpha > INVISIBLE_ALPHA) {
        const Color tint = graphic->color * graphic->stateTint;
        list.SetTransform(worldToList * node.LocalToWorld());
        graphic->Paint(list, rect->LocalRect(), tint.WithAlpha(tint.a * groups.alpha));
    }

    // Comes after the node's own graphic, so a mask clips the children but not the graphic beside
    // it. The push and the pop hang on the same pointer and stay paired.
    const RectMask* mask = rect ? IfRunning(rect->parts.mask) : nullptr;
    if (mask) {
        list.SetTransform(worldToList * node.LocalToWorld());
        list.PushClip(mask->margins.Shrink(rect->LocalRect()));
    }
    for (Transform* child : node.Children())
        if (JoinsParent(*child)) PaintTree(list, worldToList, *child, groups);
    if (mask) list.PopClip();
}

// Every rectangle that one walk reaches is seen through `camera`, its root canvas's, as the canvases that join their
// parent's picture share its root.
void RaycastTree(Vec2 point, const Camera* camera, Transform& node, GroupState groups, std::vector<PointerHit>& hits) {
    const RectTransform* rect = AsRect(&node);
    if (rect) groups = groups.Entering(*rect);

    const RectMask* mask = rect ? IfRunning(rect->parts.mask) : nullptr;
    if (!mask || RectContains(*rect, point, mask->margins, camera)) {
        // Last child first, and the node itself after its children: the reverse of painting, which
        // puts the topmost hit first in the list.
        for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
            if (JoinsParent(**child)) RaycastTree(point, camera, **child, groups, hits);
    }

    // The node's own graphic is tested even where the point lies outside its mask, just as it is
    // painted unclipped.
    Graphic* graphic = rect && groups.blocksRaycasts ? IfRunning(rect->parts.graphic) : nullptr;
    if (graphic && graphic->raycastTarget && CatchesTouchThrough(*graphic, point, camera))
        hits.push_back({node.gameObject, graphic, node.TransformPoint(Vec3(*ScreenToRect(*rect, point, camera), 0))});
}

// Where a root canvas and all the canvases within it are drawn.
DrawSpace SpaceOf(const Canvas& root) {
    if (root.renderMode == RenderMode::World) return DrawSpace::World;
    return root.renderMode == RenderMode::Camera && root.worldCamera ? DrawSpace::Camera : DrawSpace::Overlay;
}

// What a root canvas and all the canvases within it are seen through; empty for an overlay.
Ref<Camera> CameraOf(const Canvas& root) {
    if (root.renderMode == RenderMode::Overlay) return {};
    // A camera canvas without a camera gets none, which agrees with SpaceOf treating it as an
    // overlay. Only a world canvas falls back on the main camera.
    return root.worldCamera || root.renderMode == RenderMode::Camera ? root.worldCamera : Camera::Main();
}

}  // namespace

void Canvas::Awake() { RectOf(*this)->parts.canvas = this; }

void Canvas::OnEnable() {
    Drawable::OnEnable();
    EventSystem::Start();
    Roster<Canvas>& canvases = PerRun<Roster<Canvas>>();
    canvases.Join(*this, _canvasSlot);
    // Must follow Join, which has just put this canvas at the end of the roster. DrawTurn uses the
    // number to settle ties.
    _arrival = canvases.Entries().back().arrival;
    FitToScreen();
    Layout::MarkDirty(*RectOf(*this));
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    PerRun<Roster<Canvas>>().Leave(_canvasSlot);
}

Ref<Canvas> Canvas::ParentCanvas() const {
    for (Ref<Transform> above = transform->Parent(); above; above = above->Parent()) {
        const RectTransform* rect = AsRect(above.Get());
        if (!rect) continue;
        // A canvas that has never been active is not among the parts yet.
        const Ref<Canvas> canvas = rect->IsActiveAndEnabled() ? rect->parts.canvas : rect->GetComponent<Canvas>();
        // A disabled canvas counts as a parent too. ShownRoot relies on this to find it and hide
        // what lies within.
        if (canvas) return canvas;
    }
    return {};
}

Ref<Canvas> Canvas::RootCanvas() {
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->RootCanvas() : this;
}

Ref<Canvas> Canvas::SortingCanvas() {
    const Ref<Canvas> parent = ParentCanvas();
    return parent && !overrideSorting ? parent->SortingCanvas() : this;
}

Ref<Camera> Canvas::EventCamera() const { return CameraOf(Root()); }

Canvas::Turn Canvas::DrawTurn() const {
    const Canvas& root = Root();
    const DrawSpace space = SpaceOf(root);
    const Ref<Camera> camera = CameraOf(root);
    // Compared from left to right: overlays lie above all else, then the camera's depth, the
    // space, the sorting order and the arrival decide. Two overlays with the same order are told
    // apart by arrival, the greater one above.
    return {space == DrawSpace::Overlay, camera ? camera->depth : 0.f, space, sortingOrder, _arrival};
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const {
    const Canvas* root = ShownRoot();
    if (!root) return;
    const Ref<Camera> camera = CameraOf(*root);
    // Without a running camera there is nothing to see a world canvas through, and a null camera
    // would have the point read as for an overlay.
    if (SpaceOf(*root) == DrawSpace::World && !IfRunning(camera)) return;
    RaycastTree(screenPoint, camera.Get(), *transform, GroupsAbove(*transform), hits);
}

void Canvas::FitToScreen() {
    // World canvases keep the size their owner gave them, and nested ones belong to their root's
    // layout.
    if (renderMode == RenderMode::World || !IsRootCanvas()) return;
    const bool throughCamera = SpaceOf(*this) == DrawSpace::Camera;
    const Vec2 pixels = throughCamera ? worldCamera->PixelSize() : Screen::Size();
    RectTransform& rect = *RectOf(*this);
    // A scaler that has not awoken yet, as in the canvas's own first enabling, is not among the parts.
    const Ref<CanvasScaler> scaler = rect.parts.scaler ? rect.parts.scaler : GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;

    // On 1080 x 1920 pixels with a factor of 1.5 the canvas measures 720 x 1280 units, and the
    // local scale brings it back to pixels. The size has to be set before StandBeforeCamera, which
    // divides by it.
    rect.SetSize(pixels / _scaleFactor);
    if (throughCamera) {
        StandBeforeCamera(rect);
    } else {
        // Puts the lower left corner at the origin: with a pivot of 0.5 on 1080 x 1920 pixels, the
        // pivot goes to (540, 960).
        rect.SetPosition(Vec3(pixels * rect.Pivot(), 0));
        rect.SetLocalScale(_scaleFactor);
    }
}

DrawSpace Canvas::Space() const { return SpaceOf(Root()); }

void Canvas::Draw(DrawList& list, const Camera*) {
    // A nested canvas that does not override the sorting is painted by the walk of the canvas
    // around it.
    if ((!overrideSorting && !IsRootCanvas()) || !IsShown()) return;
    Mat4 worldToList(1);
    if (Space() == DrawSpace::Camera) {
        const RectTransform& root = *RectOf(Root());
        const float scale = ScaleFactor();
        // Takes world positions back into the root's units, then to pixels counted from its lower
        // corner, with the depth flattened. For a root of 720 x 1280 with a centred pivot and a
        // scale of 1.5, the corner (-360, -640) becomes (-540, -960) and is shifted by (540, 960)
        // to zero.
        worldToList = Compose(Vec3(-root.LocalRect().Min() * scale, 0), Quat(1, 0, 0, 0), {scale, scale, 0}) *
                      glm::inverse(root.LocalToWorld());
    }
    GroupState groups = GroupsAbove(*transform);
    // Read from the root on each walk, so nested canvases that paint by themselves fade along with
    // it.
    groups.alpha *= Clamp01(Root().paintAlpha);
    PaintTree(list, worldToList, *transform, groups);
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    while (const Ref<Canvas> parent = root->ParentCanvas()) root = parent.Get();
    return *root;
}

const Canvas* Canvas::ShownRoot() const {
    const Canvas* root = this;
    for (;;) {
        if (!root->IsActiveAndEnabled()) return nullptr;
        const Ref<Canvas> parent = root->ParentCanvas();
        if (!parent) break;
        root = parent.Get();
    }
    // A root in a camera's space also needs that camera running. SpaceOf gives Camera only where
    // `worldCamera` is set, so it can be followed here.
    return SpaceOf(*root) != DrawSpace::Camera || root->worldCamera->IsActiveAndEnabled() ? root : nullptr;
}

bool Canvas::IsShown() const { return ShownRoot(); }

void Canvas::StandBeforeCamera(RectTransform& rect) const {
    const Camera& camera = *worldCamera;
    const float halfHeight = camera.orthographic ? OrthographicHalfHeight(camera)
                                                 : planeDistance * std::tan(camera.fieldOfView / 2 * DEG_TO_RAD);
    rect.SetPosition(camera.ViewportToWorldPoint(Vec3(rect.Pivot(), planeDistance)));
    rect.SetRotation(camera.transform->Rotation());
    // Makes the rectangle as tall as the view at the plane's distance. A field of view of 60
    // degrees at distance 10 is about 11.55 high, so 1280 units get a scale of about 0.009.
    rect.SetLocalScale(2 * halfHeight / rect.Size().y);
}

void CanvasScaler::Awake() { RectOf(*this)->parts.scaler = this; }

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    // The smaller ratio lets both sides fit: 1080 x 2400 against 720 x 1280 gives 1.5 and 1.875,
    // so 1.5, and a canvas of 720 x 1600 units.
    if (match == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    // Blends by powers, so opposite ratios cancel out: 2 and 0.5 at a match of 0.5 give 1, where a
    // plain average would give 1.25.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}
