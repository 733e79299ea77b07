#pragma once

#include <tuple>

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

enum class RenderMode {
    Overlay,  // Fills the screen, over every camera. Its world units are screen pixels.
    Camera,   // Fills the view of `worldCamera`, standing in front of it. Without a camera it is an overlay.
    World,    // Stands where its transform puts it.
};

// Something under a screen point: a graphic, or else a collider.
struct PointerHit {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vec3 worldPosition{0};
};

// Paints and hit-tests the graphics below it. One that lies within another takes the mode of the outermost, the root,
// and is painted in its turn unless it overrides the sorting. Disabling a canvas hides all below it.
class Canvas final : public Drawable {
public:
    RenderMode renderMode = RenderMode::Overlay;
    // The main camera stands in for a world canvas that has none.
    Ref<Camera> worldCamera;
    float planeDistance = 10;
    bool overrideSorting = false;
    // Of a root canvas: fades all that it and the canvases within it paint, over their groups' alpha, while hit tests
    // go on as before. Free for one owner that fades whole layers, as a group's alpha is used to hide and show.
    float paintAlpha = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Canvas> ParentCanvas() const;
    Ref<Canvas> RootCanvas();
    bool IsRootCanvas() const { return !ParentCanvas(); }
    // The canvas whose sorting order decides when this one is painted.
    Ref<Canvas> SortingCanvas();
    // Screen pixels for each canvas unit.
    float ScaleFactor() const { return Root()._scaleFactor; }
    // What it is seen through; empty for an overlay.
    Ref<Camera> EventCamera() const;
    // It and every canvas around it are enabled.
    bool IsShown() const;
    // Its place among sorting canvases: one of a greater turn is drawn above.
    using Turn = std::tuple<bool, float, DrawSpace, int, uint64_t>;
    Turn DrawTurn() const;
    bool IsDrawnAbove(const Canvas& other) const { return DrawTurn() > other.DrawTurn(); }

    // Appends the raycast targets under the point that this canvas paints, topmost first.
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) const;
    // Sizes a root canvas for the screen. This happens by itself in every frame.
    void FitToScreen();

    DrawSpace Space() const override;
    Ref<Camera> TargetCamera() const override { return Root().worldCamera; }
    void Draw(DrawList& list, const Camera* camera) override;

private:
    const Canvas& Root() const;
    // The root, where it and every canvas around it is enabled, as IsShown asks, found in the same walk; else none.
    const Canvas* ShownRoot() const;
    void StandBeforeCamera(RectTransform& rect) const;

    float _scaleFactor = 1;
    uint64_t _arrival = 0;
    RosterSlot _canvasSlot;
};

enum class ScreenMatch {
    Expand,         // The reference always fits; the canvas is wider or taller than it.
    WidthOrHeight,  // By `matchWidthOrHeight`.
};

// Scales the root canvas on its object with the screen. Without one, a canvas unit is a pixel.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    ScreenMatch match = ScreenMatch::Expand;
    // 0 matches the width and 1 the height.
    float matchWidthOrHeight = 0;

    void Awake() override;
    float ScaleFor(Vec2 screenSize) const;
};
