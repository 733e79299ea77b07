#pragma once

#include "engine/engine.h"

class Graphic;
class RectTransform;

namespace UICullingHelper {
Rect GetWorldRect(const RectTransform& rect);
// Rectangles that only touch do not count.
bool CalculateVisibility(const Ref<RectTransform>& element, const Ref<RectTransform>& viewport);
}  // namespace UICullingHelper

// Base of an element that wants to know when it enters or leaves a viewport.
class UICuller : public Component {
public:
    void LateUpdate() override;

protected:
    virtual Ref<RectTransform> RTF() const = 0;
    virtual Ref<RectTransform> Viewport() const = 0;
    virtual void OnChangeVisible(bool visible) = 0;
    virtual void OnLateUpdate() {}

private:
    bool _isVisible = false;
};

// Switches other objects on a frame after its own, and off together with it.
class VisibleTogether : public Component {
public:
    std::vector<Ref<GameObject>> objects;

    void OnEnable() override { StartRoutine(ShowNextFrame()); }
    void OnDisable() override;

private:
    Routine ShowNextFrame();
    void SetVisibleFollowers(bool visible);
};
using VisibleFollower = VisibleTogether;

// Fades a backing in and out with the graphic that lies over it, as the dark band under a blinking prompt: at the
// graphic's full alpha the backing shows at `alpha`, and while the graphic is hidden so is the backing.
class FadesWith : public Component {
public:
    Ref<Graphic> leader;
    float alpha = 1;
    LINKS(leader)

    void LateUpdate() override;
};
