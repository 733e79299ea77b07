#pragma once

#include "engine/core/color.h"
#include "engine/render/assets.h"
#include "engine/ui/rect_transform.h"

class DrawList;

// Whatever a canvas paints in a rectangle. An object has at most one. Parents are painted under their children, and
// earlier siblings under later ones.
class Graphic : public Component {
public:
    Color color;
    // Multiplies the colour. A control shows with it that it is pressed or disabled.
    Color stateTint;
    MaterialPtr material;
    // Whether touches stop here.
    bool raycastTarget = false;
    // A narrower or lower graphic catches touches as if it had this length.
    float minTouchLength = 0;

    // An override must call these.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RectTransform> GetRect() const { return RectOf(*this); }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Its own alpha times that of the canvas groups around it.
    float EffectiveAlpha() const;

    bool CatchesTouch(Vec2 screenPoint) const;

    // The list is set to its local space. `tint` is its colour, with the state's tint and the groups' alpha.
    virtual void Paint(DrawList& list, const Rect& rect, Color tint) = 0;
    // What a size fitter makes of it. The height is asked once the width is set.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }
    // Asked for a point inside its rectangle; false lets the touch through.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return true; }

protected:
    // Call when the preferred size may have changed.
    void MarkLayoutDirty();
};

// Catches touches and shows nothing.
class TouchArea final : public Graphic {
public:
    TouchArea() { raycastTarget = true; }

    void Paint(DrawList&, const Rect&, Color) override {}
};

// Clips the painting and the touches of all that lies below it to its rectangle.
class RectMask final : public Component {
public:
    Insets margins;

    void Awake() override { RectOf(*this)->parts.mask = this; }
};
