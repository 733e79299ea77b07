/*
 * Decides whether an element is hidden by casting rays at five of its points and looking for a
 * cover at each. A hit counts as a cover when it is opaque enough, belongs to a registered canvas,
 * is unrelated to the element in the hierarchy and is painted later. Paint order comes from the
 * sorting canvases, or from the hierarchy where both share one. With no canvas registered, nothing
 * is occluded.
 */
#include "ui/hud/widgets/ui_occlusion.h"

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/singletons.h"
#include "ui/hud/ui_manager.h"

namespace {

int Depth(const Transform* transform) {
    int depth = 0;
    while ((transform = transform->Parent().Get())) ++depth;
    return depth;
}

// For two that share a root, neither of which lies within the other.
bool IsTransformRenderedAbove(const Transform* candidate, const Transform* target) {
    // The deeper one climbs first: at depths 5 and 3, the candidate goes up two parents. Then both
    // climb together until they are siblings, whose order decides.
    for (int extra = Depth(candidate) - Depth(target); extra > 0; --extra) candidate = candidate->Parent().Get();
    for (int extra = Depth(target) - Depth(candidate); extra > 0; --extra) target = target->Parent().Get();
    while (candidate->Parent() != target->Parent()) {
        candidate = candidate->Parent().Get();
        target = target->Parent().Get();
    }
    return candidate->SiblingIndex() > target->SiblingIndex();
}

// Both must have an enclosing canvas, which is used here without a check; callers test for it
// beforehand.
bool IsRenderedAboveTarget(const RectTransform& candidate, const RectTransform& target) {
    const Ref<Canvas> over = candidate.EnclosingCanvas()->SortingCanvas(),
                      under = target.EnclosingCanvas()->SortingCanvas();
    return over == under ? IsTransformRenderedAbove(&candidate, &target) : over->IsDrawnAbove(*under);
}

}  // namespace

bool CheckUIOcclusionMultipleCanvases::IsDrawnAbove(const RectTransform& candidate, const RectTransform& target) {
    return candidate.EnclosingCanvas() && target.EnclosingCanvas() && IsRenderedAboveTarget(candidate, target);
}

void CheckUIOcclusionMultipleCanvases::RegisterCanvas(const Ref<Canvas>& canvas) {
    if (canvas && std::ranges::find(canvases, canvas) == canvases.end()) canvases.push_back(canvas);
}

bool CheckUIOcclusionMultipleCanvases::IsUIOccluded(const Ref<Transform>& element) {
    // Destroyed canvases go first, since Covers dereferences each one that is left.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    const Ref<RectTransform> rect = RectOf(element);
    if (canvases.empty() || !rect || !rect->EnclosingCanvas()) return false;

    const Vec2 min = rect->LocalRect().Min(), max = rect->LocalRect().Max();
    // For a rect from (0, 0) to (100, 40) these are the corners and (50, 20). Different graphics
    // may cover different points.
    const Vec2 samples[] = {min, {min.x, max.y}, max, {max.x, min.y}, (min + max) / 2.f};
    return std::ranges::all_of(samples,
                               [&](Vec2 sample) { return IsPositionOccluded(rect->LocalToScreen(sample), *rect); });
}

bool CheckUIOcclusionMultipleCanvases::IsPositionOccluded(Vec2 point, const RectTransform& element) {
    EventSystem::RaycastAll(point, _raycastResults);
    return std::ranges::any_of(_raycastResults, [&](const PointerHit& hit) { return Covers(hit, element); });
}

bool CheckUIOcclusionMultipleCanvases::Covers(const PointerHit& hit, const RectTransform& element) const {
    // At the default threshold of 0.9, a graphic of alpha 0.85 hides nothing and one of 0.9 does.
    if (!hit.graphic || hit.graphic->EffectiveAlpha() < alphaThreshold) return false;
    // A touch area has a colour, but shows nothing.
    if (hit.graphic.As<TouchArea>()) return false;
    if (Singletons::uiManager() && hit.gameObject == Hud().adScreenGuard) return false;

    const RectTransform& cover = *hit.graphic->GetRect();
    // Its own parts and its containers do not count, which also keeps to what
    // IsTransformRenderedAbove requires.
    if (cover.IsChildOf(element) || element.IsChildOf(cover)) return false;
    const auto holdsCover = [&](const Ref<Canvas>& canvas) { return cover.IsChildOf(*canvas->transform); };
    return std::ranges::any_of(canvases, holdsCover) && IsRenderedAboveTarget(cover, element);
}
