#pragma once

#include "engine/render/placed_roster.h"
#include "engine/scene/component.h"

class Camera;
class DrawList;

enum class DrawSpace {
    World,    // Among the meshes, for each camera that sees the object's layer. Positions are local to the object.
    Camera,   // Over the picture of `TargetCamera()` and under later cameras. Positions are pixels.
    Overlay,  // Over every camera. Positions are screen pixels from the bottom left.
};

// A component that paints flat triangles: a sprite, a text, a canvas. `Draw` is called only when a picture is made.
// Lower sorting orders are painted first; within one order, the world is painted from far to near.
class Drawable : public Component {
public:
    // World pictures sorted below this lie under the meshes that show through what stands in front of them
    // (`MeshRenderer::showsThrough`), which are painted over them again; even those drawn on top never hide them.
    static constexpr int UNDER_FIGURES = -8;

    int sortingOrder = 0;
    bool drawOnTop = false;  // In the world: meshes in front do not hide it.
    // An overlay that is opaque over the whole screen: while it is drawn, the cameras' pictures are not made.
    bool hidesCameras = false;

    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

    virtual DrawSpace Space() const { return DrawSpace::World; }
    // Without one, DrawSpace::Camera is drawn as an overlay.
    virtual Ref<Camera> TargetCamera() const { return {}; }
    // `camera` is null for an overlay. Must not enable or disable anything.
    virtual void Draw(DrawList& list, const Camera* camera) = 0;

private:
    RosterSlot _slot;
};
