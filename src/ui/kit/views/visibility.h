#pragma once

#include "engine/engine.h"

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
