#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"

class RectTransform;

// Tells whether an element is hidden behind the opaque graphics of the screens that have registered.
class CheckUIOcclusionMultipleCanvases : public Component {
public:
    std::vector<Ref<Canvas>> canvases;
    float alphaThreshold = 0.9f;

    void RegisterCanvas(const Ref<Canvas>& canvas);
    // True when its four corners and its centre are all covered. False for what is not on a canvas.
    bool IsUIOccluded(const Ref<Transform>& element);
    bool IsUIOccluded(const Ref<GameObject>& element) { return element && IsUIOccluded(element->transform); }
    // Whether `candidate` is painted over `target`, on a canvas above its own or later on the same one.
    static bool IsDrawnAbove(const RectTransform& candidate, const RectTransform& target);

private:
    bool IsPositionOccluded(Vec2 point, const RectTransform& element);
    bool Covers(const PointerHit& hit, const RectTransform& element) const;

    std::vector<PointerHit> _raycastResults;
};
